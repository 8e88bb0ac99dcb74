/*
 * Keeps one document record and a cache of result windows, and shows whichever window suits the
 * loaded session. loadFile fills the record, takes the window for its type from the cache or makes
 * it, lets the window read the record, then brings its page and tool bar to the front. The current
 * tool bar, the current path and the full-screen flag are shared by nearly all steps, and
 * clearTopPanel resets the panel before anything else is shown. Full-screen mode swaps the viewer
 * for a placeholder in its splitter and adds a title and a logo to the current tool bar, so these
 * entries must move along whenever that bar changes.
 */
#include "results/viewexpwidget.h"
#include "ui_viewexpwidget.h"

#include "app/deployment.h"
#include "app/htmlsafety.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "lists/carditem.h"
#include "results/bawindow.h"
#include "results/energywindow.h"
#include "results/expwindow.h"
#include "results/ofwindow.h"
#include "results/parameterswindow.h"
#include "results/propertiesdialog.h"
#include "results/resultkeys.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "timeseries/medwindow.h"
#include "timeseries/monwindow.h"
#include "widgets/filedialogs.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShortcut>
#include <QSplitter>
#include <QToolBar>

namespace {
// The cache key of the one empty window shown when the account may not view results.
constexpr int NoViewKey = -1;
} // namespace

ViewExpWidget::ViewExpWidget(QWidget* parent)
    : QWidget(parent)
    , m_session(new DataFile(this))
    , ui(std::make_unique<Ui::ViewExpWidget>())
{
    ui->setupUi(this);
    // Shared by every viewer: the picture is parsed and drawn once.
    ui->FullViewButton->setIcon(
        loadPlainIconFromResource(ResultKeys::key(ResultKeys::FullScreenIcon)));
    // A page bar of many pages beside it keeps its pages in sight before the button's caption.
    keepCaptionBesideToolBars(ui->FullViewButton, ui->TopPanelWidget);
    // Made after the page went into the stack: the stack shows (and so styles) its first page
    // at once, and the label would be styled again when the viewer goes into its parent.
    m_loadingLabel = new QLabel(ui->LoadingPage);
    m_loadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->setProperty("class", QStringLiteral("largetitle"));
    // Download errors carry the service's and the network's words: shown as text.
    m_loadingLabel->setTextFormat(Qt::PlainText);
    ui->verticalLayout_2->addWidget(m_loadingLabel);
    // Brings the panel into its empty state: no current tool bar and a disabled button until
    // loadFile succeeds.
    clearTopPanel();
    ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
    // The shortcut works while the viewer or one of its children has the focus, and does nothing
    // outside full-screen mode.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_fullScreen)
            on_FullViewButton_clicked();
    });
    addAction(ui->actionExport);
}

// Defined here, where the generated Ui class is complete, as the unique_ptr needs for deleting it.
ViewExpWidget::~ViewExpWidget() = default;

QToolButton* ViewExpWidget::fullViewButton() const
{
    return ui->FullViewButton;
}

ExpWindow* ViewExpWidget::currentWindow() const
{
    return qobject_cast<ExpWindow*>(ui->stackedWidget->currentWidget());
}

bool ViewExpWidget::loadFile(
    const QString& path, const QSharedPointer<CardItem>& card, int expId, const QString& comments)
{
    // Without a card the fallback person has an empty name, sex 0 and an invalid birthday.
    if (!card)
        return loadFile(path, QString(), 0, QDate(), expId, comments);
    return loadFile(path, card->name(), card->sex(), card->birthday(), expId, comments);
}

bool ViewExpWidget::loadFile(const QString& path, const QString& userName, int userSex,
    const QDate& userBirthday, int expId, const QString& comments)
{
    // An empty path never counts as the one shown. On this early return the given person, session
    // id and comments are not taken over.
    if (!m_currentPath.isEmpty() && path == m_currentPath)
        return true;
    // Forgotten before the load, so that after a failure the next call loads again, even for the
    // path shown before.
    m_currentPath.clear();

    // Set before load, since the document's own person header has to win over these values.
    m_session->setFallbackPerson(userName, userSex, userBirthday);
    if (!m_session->load(path))
        return false;
    m_session->setComments(comments);
    m_session->setExpId(expId);

    // Has to run while m_currentToolBar is still the former bar: the full-screen entries are taken
    // out of that one before the pointer moves on.
    clearTopPanel();
    ExpWindow* window = getExpWindow(m_session->expType());
    if (!window || !window->loadFile(m_session))
        return false;

    ui->stackedWidget->setCurrentWidget(window);
    ui->FullViewButton->setEnabled(true);
    // A window may have no tool bar; the panel then stays empty beside the button.
    m_currentToolBar = window->getToolbarWidget();
    if (m_currentToolBar)
        m_currentToolBar->show();
    // clearTopPanel took the entries off the former bar, so in full-screen mode the new bar gets
    // its own.
    if (m_fullScreen)
        addFullScreenEntries();
    m_currentPath = path;
    // Gives the window a resize event once the event loop runs, even though its size did not
    // change. The event queue takes ownership of the event and deletes it, so it must come from
    // new.
    QCoreApplication::postEvent(window, new QResizeEvent(window->size(), window->size()));
    return true;
}

void ViewExpWidget::setLoadingProgress(const QString& progress, const QString& prefix)
{
    // In full-screen mode this also drops the title and logo while the mode stays on; the next
    // successful loadFile adds them again.
    clearTopPanel();
    m_loadingLabel->setText(prefix + QLatin1Char(' ') + progress);
    ui->stackedWidget->setCurrentWidget(ui->LoadingPage);
    m_currentPath.clear();
}

bool ViewExpWidget::save() const
{
    ExpWindow* window = currentWindow();
    // With no window there is nothing to lose, so this counts as success.
    return !window || window->saveFile();
}

bool ViewExpWidget::saveAs()
{
    ExpWindow* window = currentWindow();
    if (!window)
        return false;
    const QString filter
        = tr("%1 files (*.gmd);;All Files (*)").arg(QLatin1String(Deployment::OrganisationName));
    const QString proposed
        = m_session->defaultSaveFileName(ResultKeys::key(ResultKeys::DocumentExtension));
    const QString path = getSaveFileName(this, tr("Save As"), proposed, filter);
    if (path.isEmpty())
        return false;
    // saveFile takes no path, so the new name has to be in the session before the window writes.
    if (path != m_session->fileName())
        m_session->setFileName(path);
    if (window->saveFile())
        return true;
    showPlainMessage(
        this, QMessageBox::Warning, tr("Save As"), tr("Can't write %1.").arg(shownPath(path)));
    return false;
}

bool ViewExpWidget::showProperties(bool editable)
{
    auto* dialog = new PropertiesDialog(this);
    PropertiesDialog::Header header;
    header.fileName
        = m_session->defaultSaveFileName(ResultKeys::key(ResultKeys::DocumentExtension));
    header.created = m_session->created();
    header.modified = m_session->modified();
    header.name = m_session->userName();
    // The dialog gets only 0 or 1: 0 stays 0 and every other value, such as 2, becomes 1.
    header.sex = m_session->userSex() == 0 ? 0 : 1;
    header.birthday = m_session->userBirthday();
    header.comments = HtmlSafety::noteToPlainText(m_session->comments());
    dialog->setHeader(header);
    dialog->setEditable(editable);

    // A read-only dialog closed with OK counts as not accepted, so the session stays untouched.
    const bool accepted = dialog->exec() == QDialog::Accepted && editable;
    if (accepted) {
        const PropertiesDialog::Header edited = dialog->header();
        m_session->setModified(QDateTime::currentDateTimeUtc());
        m_session->setUserName(edited.name);
        m_session->setUserSex(edited.sex);
        m_session->setUserBirthday(edited.birthday);
        // The dialog held only the plain text of the note, so the stored note is passed along with
        // the edited text.
        m_session->setComments(HtmlSafety::editedNote(m_session->comments(), edited.comments));
    }
    delete dialog;
    return accepted;
}

void ViewExpWidget::onexpDataChanged(ExpWindow* sender)
{
    emit expDataChanged(sender);
}

void ViewExpWidget::on_actionExport_triggered()
{
    saveAs();
}

ExpWindow* ViewExpWidget::getExpWindow(ExperimentTypes::Type type)
{
    // With the view right each type has its own key; without it all types share NoViewKey and so
    // one plain window. The right is checked on every call, so a change takes effect at the next
    // load while windows already made stay cached.
    const int key
        = UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionView))
        ? int(type)
        : NoViewKey;
    if (ExpWindow* window = m_windows.value(key))
        return window;
    // Done once per key: the connection, the page in the stack and the tool bar in the panel's
    // layout last as long as the cached window.
    ExpWindow* window = createExpWindow(key);
    connect(window, &ExpWindow::expDataChanged, this, &ViewExpWidget::onexpDataChanged);
    ui->stackedWidget->addWidget(window);
    window->initTopPanel(ui->ToolBarContainerLayout);
    m_windows.insert(key, window);
    return window;
}

ExpWindow* ViewExpWidget::createExpWindow(int key)
{
    // Built inside the stack: a finished window moved into it is styled a second time.
    QWidget* stack = ui->stackedWidget;
    switch (key) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return new MonWindow(stack, this, {0, 1});
    case ExperimentTypes::FULL_SCAN:
        return new EnergyWindow(stack, this);
    case ExperimentTypes::MEDITATION_SCAN:
        return new MedWindow(stack, this);
    case ExperimentTypes::STRESSTEST_SCAN:
        return new ParametersWindow(stack, this);
    case ExperimentTypes::BA_SCAN:
        return new BAWindow(stack, this);
    case ExperimentTypes::ONEFINGER_SCAN:
        return new OfWindow(stack, this);
    default:
        // Types without a window of their own, and every type without view rights.
        return new ExpWindow(stack, this);
    }
}

void ViewExpWidget::clearTopPanel()
{
    // Comes first, because it needs m_currentToolBar, which is set to null below.
    removeFullScreenEntries();
    // The bars are only hidden, since their cached windows show them again later. Layout items
    // without a widget are skipped.
    for (int i = 0; i < ui->ToolBarContainerLayout->count(); ++i) {
        if (QWidget* widget = ui->ToolBarContainerLayout->itemAt(i)->widget())
            widget->hide();
    }
    m_currentToolBar = nullptr;
    ui->FullViewButton->setEnabled(false);
}

void ViewExpWidget::addFullScreenEntries()
{
    // m_titleAction stands for all three entries: when it is set they are already in the bar and
    // must not be added twice.
    if (!m_currentToolBar || m_titleAction)
        return;
    auto* title = new QLabel(
        QStringLiteral("  ") + leftToRightIsolate(m_session->defaultSaveFileName()), this);
    title->setTextFormat(Qt::PlainText);
    title->setProperty("class", QStringLiteral("headline"));
    m_titleAction = m_currentToolBar->addWidget(title);
    // The expanding spacer between title and logo pushes the logo to the far end of the bar.
    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_spacerAction = m_currentToolBar->addWidget(spacer);
    auto* logo = new QLabel(this);
    const int height = ui->FullViewButton->height();
    // The picture plus its margin of 2 on both sides fills the button's height: 30 gives a picture
    // of 26. The lower limit of 1 keeps the height positive for a very small button.
    logo->setPixmap(loadPixmapFromResource(ResultKeys::key(ResultKeys::SmallLogo))
                        .scaledToHeight(qMax(1, height - 4), Qt::SmoothTransformation));
    logo->setMaximumHeight(height);
    logo->setMargin(2);
    m_logoAction = m_currentToolBar->addWidget(logo);
}

void ViewExpWidget::removeFullScreenEntries()
{
    // Deleting a widget action deletes the widget it carries.
    for (QAction** entry : {&m_titleAction, &m_logoAction, &m_spacerAction}) {
        // Each pointer is set to null after the delete, so a second call does nothing and
        // addFullScreenEntries can add new entries.
        if (*entry) {
            if (m_currentToolBar)
                m_currentToolBar->removeAction(*entry);
            delete *entry;
            *entry = nullptr;
        }
    }
}

void ViewExpWidget::on_FullViewButton_clicked()
{
    if (m_fullScreen)
        leaveFullScreen();
    else
        enterFullScreen();
}

void ViewExpWidget::enterFullScreen()
{
    // The viewer leaves a placeholder in its splitter; a host without one keeps it in place.
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    // Returns before anything has changed, so m_fullScreen stays false and the button keeps its
    // caption.
    if (!splitter)
        return;
    ui->FullViewButton->setText(tr("Back"));
    ui->FullViewButton->setIcon(
        loadPlainIconFromResource(ResultKeys::key(ResultKeys::FullScreenExitIcon)));
    addFullScreenEntries();
    // Pending events are handled while the viewer still sits in its splitter and m_fullScreen is
    // still false.
    QCoreApplication::processEvents();

    m_formerParent = splitter;
    // The index is read before the swap and used again on the way back; the placeholder holds the
    // pane meanwhile.
    m_splitterIndex = splitter->indexOf(this);
    m_placeholder = new QWidget;
    splitter->replaceWidget(m_splitterIndex, m_placeholder);
    // Only a widget without a parent is a window that can fill the screen.
    setParent(nullptr);
    showFullScreen();
    m_fullScreen = true;
}

void ViewExpWidget::leaveFullScreen()
{
    showNormal();
    // The guarded pointer is null if the splitter was destroyed in the meantime; the viewer then
    // stays a window of its own.
    if (m_formerParent) {
        // The splitter hands back the widget it gave up, now without a parent. Only our own
        // placeholder is deleted.
        QWidget* replaced = m_formerParent->replaceWidget(m_splitterIndex, this);
        if (replaced == m_placeholder)
            delete replaced;
        // A change of parent hides a widget, so it is shown again.
        show();
    }
    ui->FullViewButton->setText(tr("Full screen"));
    ui->FullViewButton->setIcon(
        loadPlainIconFromResource(ResultKeys::key(ResultKeys::FullScreenIcon)));
    removeFullScreenEntries();
    m_fullScreen = false;
}

void ViewExpWidget::closeEvent(QCloseEvent* event)
{
    // A full-screen viewer is left with its button or Escape, never closed.
    if (m_fullScreen)
        event->ignore();
    else
        event->accept();
}
