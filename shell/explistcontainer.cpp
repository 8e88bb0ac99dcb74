/*
 * Surrounds a paged session table with a tool bar, search box, context menu and note editor, and
 * turns what the user does there into calls on the list's model. Filters and edits go to the
 * model, which queues its requests to the service; sending a session instead opens a content
 * source of its own. The note panel follows the table's current row, but m_noteItem, not that row,
 * decides which session a typed note belongs to. Modal questions and blocking calls run event
 * loops inside these methods, so rows may reload or the widget may be destroyed before they
 * return.
 */
#include "shell/explistcontainer.h"

#include "app/appconfig.h"
#include "app/blockingcall.h"
#include "app/deployment.h"
#include "app/experimenttypes.h"
#include "app/htmlsafety.h"
#include "app/utils.h"
#include "lists/explistmodel.h"
#include "lists/exptypesmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/listkeys.h"
#include "reports/smalltexteditorwidget.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/servicemessages.h"
#include "server/servicemethods.h"
#include "shell/cardlabelsdialog.h"
#include "shell/jsontablewidgets.h"
#include "shell/labelmenus.h"
#include "shell/shellkeys.h"
#include "tools/calcscriptwindow.h"
#include "ui_explistcontainer.h"
#include "widgets/datefilterpopup.h"
#include "widgets/iconsource.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {
// The result codes that get their own sentence in on_actionSend_triggered. Another non-zero code,
// including the -1 of a failed call, shows only the general error text.
const int SendInvalidLogin = 10;
const int SendAlreadySent = 20;
const int NoteMinHeight = 80;
// Room kept at the sides of the note caption row.
const int NoteCaptionSideRoom = 4;
// The least width of the note caption on one line: "Add a note" whole in English.
const int NoteCaptionLeastWidth = 100;

} // namespace

// The order of the steps matters. setupUi comes first because it creates the actions and expLayout
// that later steps use, and it connects the on_action..._triggered slots by name. The note panel
// must exist before placeTableAboveNotes puts it into the splitter. The last calls set the first
// state by hand, since no signal has reported the rows or the current row yet.
ExpListContainer::ExpListContainer(
    ExpModel* model, JSONTableView* table, JSONTableWidget* tableWidget, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_table(table)
    , m_tableWidget(tableWidget)
    , m_labelModel(new LabelJSONModel(this))
    , m_dateFilterPopup(new DatefilterPopup(this))
    , ui(std::make_unique<Ui::ExpListContainer>())
    , m_contextMenu(new QMenu(this))
    , m_labelFilterMenu(new QMenu(tr("Label"), this))
    , m_labelMenu(new QMenu(this))
    , m_typeFilterMenu(new QMenu(this))
{
    ui->setupUi(this);
    setUpToolBar();
    setUpSearchPanel();
    setUpNotePanel();
    placeTableAboveNotes();
    setUpContextMenu();
    buildTypeFilterMenu();
    connectTable();
    setUpLabelMenus();
    connectDateFilter();

    updateList();
    currentExpRowChanged(QModelIndex(), QModelIndex());
    addCalcScriptShortcut();
}

// Defined here, where the generated Ui class is complete. The header only declares that class, and
// unique_ptr needs the full type to delete it.
ExpListContainer::~ExpListContainer() = default;

void ExpListContainer::setUpToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ExpToolBar"));
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(toolIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QString right = QStringLiteral("right_border");
    const QString left = QStringLiteral("left_border");
    // The Compare and date buttons are kept in members: Compare is handed out through
    // compareButton(), and the date button gives the popup its position.
    m_compareButton = addActionToToolBar(m_toolBar, ui->actionCompare, right);
    addActionToToolBar(m_toolBar, ui->actionSend, right);
    addActionToToolBar(m_toolBar, ui->actionDelete, right);
    // With InstantPopup a click opens the label menu at once instead of triggering the action. The
    // menu itself is attached later, in setUpLabelMenus.
    if (QToolButton* button = addActionToToolBar(m_toolBar, ui->actionExpLabel, right))
        button->setPopupMode(QToolButton::InstantPopup);
    addSpacerToToolBar(m_toolBar, nullptr, 0);
    m_dateFilterButton = addActionToToolBar(m_toolBar, ui->actionFilterByDate, left);
    if (QToolButton* button = addActionToToolBar(m_toolBar, ui->actionFilterByType, left))
        button->setPopupMode(QToolButton::InstantPopup);
    correctToolBar(m_toolBar, false);
    ui->expLayout->addWidget(m_toolBar);
}

void ExpListContainer::setUpSearchPanel()
{
    m_searchPanel = new QWidget(this);
    m_searchPanel->setObjectName(QStringLiteral("SearchPanel"));
    auto* searchLayout = new QHBoxLayout(m_searchPanel);
    searchLayout->setSpacing(0);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* search = new QLineEdit(m_searchPanel);
    search->setObjectName(QStringLiteral("QFilterEdit"));
    // Only a click gives the field focus, so moving through the window with Tab passes it by.
    search->setFocusPolicy(Qt::ClickFocus);
    search->setProperty("class", QStringLiteral("searchedit notop_border"));
    search->setPlaceholderText(tr("Type to search..."));
    placeSearchGlyph(search);
    // Each change of the text goes straight to the model, so the list is filtered while the user
    // types, without a confirming key.
    connect(search, &QLineEdit::textChanged, m_model, &JSONModel::setFilterUpdate);
    searchLayout->addWidget(search);
    ui->expLayout->addWidget(m_searchPanel);
}

void ExpListContainer::setUpNotePanel()
{
    m_notePanel = new QWidget(this);
    m_notePanel->setObjectName(QStringLiteral("NotePanel"));
    auto* noteLayout = new QVBoxLayout(m_notePanel);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    auto* captionRow = new QWidget(m_notePanel);
    auto* captionLayout = new QHBoxLayout(captionRow);
    captionLayout->setContentsMargins(0, 0, 0, 0);
    m_noteLabel = new QLabel(tr("Add a note"), captionRow);
    m_noteLabel->setObjectName(QStringLiteral("NoteCaption"));
    m_noteLabel->setProperty("class", QStringLiteral("headline"));
    // Short of room (a small screen, a long-worded language) the caption goes on two lines
    // rather than lose its end.
    m_noteLabel->setWordWrap(true);
    // The caption takes the room the button leaves; what it does not fill stays empty.
    captionLayout->addWidget(m_noteLabel, 1);
    m_saveNoteButton = new QToolButton(captionRow);
    m_saveNoteButton->setObjectName(QStringLiteral("AddNoteToExperimentButton"));
    m_saveNoteButton->setText(tr("Save"));
    m_saveNoteButton->setToolTip(tr("Save changes"));
    m_saveNoteButton->setIcon(QIcon(QStringLiteral(":/images/icons/content-save.svg")));
    m_saveNoteButton->setIconSize(toolIconSize());
    m_saveNoteButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_saveNoteButton->setProperty("class", QStringLiteral("btn_small"));
    connect(m_saveNoteButton, &QToolButton::clicked, this,
        &ExpListContainer::onexpSaveChangesButtonClicked);
    captionLayout->addWidget(m_saveNoteButton);
    noteLayout->addWidget(captionRow);
    // The list keeps the width its note caption and button need in the language shown; a
    // long caption gives way down to its longest word on a small screen.
    m_noteLabel->ensurePolished();
    // Caption and button are polished before they are measured. Otherwise the style sheet's fonts
    // and paddings might not yet count in the widths below.
    m_saveNoteButton->ensurePolished();
    // The text's full width, capped at 100, but never less than the label's own minimum. A text
    // 140 wide whose minimum is 60 gives 100 and wraps; a text 70 wide gives 70; a minimum of 120
    // gives 120, above the cap, so that the longest word is not cut.
    const int caption = qMax(m_noteLabel->minimumSizeHint().width(),
        qMin(m_noteLabel->fontMetrics().horizontalAdvance(m_noteLabel->text()),
            NoteCaptionLeastWidth));
    // The minimum width is only ever raised here. With a caption of 100, a spacing of 6 and a
    // button of 80 it becomes at least 100 + 6 + 80 + 2 * 4 = 194.
    setMinimumWidth(qMax(minimumWidth(),
        caption + captionLayout->spacing() + m_saveNoteButton->sizeHint().width()
            + 2 * NoteCaptionSideRoom));
    m_noteEditor = new SmallTextEditorWidget(m_notePanel);
    m_noteEditor->setObjectName(QStringLiteral("NoteEditor"));
    m_noteEditor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_noteEditor->setMinimumHeight(NoteMinHeight);
    m_noteEditor->setPlaceholderText(tr("Type to enter text..."));
    noteLayout->addWidget(m_noteEditor);
}

void ExpListContainer::placeTableAboveNotes()
{
    // Inside the paged table widget.
    auto* splitter = new QSplitter(Qt::Vertical, m_tableWidget);
    splitter->setObjectName(QStringLiteral("NoteSplitter"));
    splitter->addWidget(m_table);
    splitter->addWidget(m_notePanel);
    // Extra height is shared 99 to 1, so enlarging the window enlarges the table and leaves the
    // note panel nearly as it was.
    splitter->setStretchFactor(0, 99);
    splitter->setStretchFactor(1, 1);
    decorateSplitter(splitter);
    m_table->setProperty("class", QStringLiteral("notop_border"));
    // Index 0 puts the splitter ahead of whatever the paged widget's layout already holds. The
    // table has become the splitter's child by now, so moving the splitter moves both parts.
    m_tableWidget->boxLayout()->insertWidget(0, splitter);
    ui->expLayout->addWidget(m_tableWidget);
}

void ExpListContainer::setUpContextMenu()
{
    m_contextMenu->addAction(ui->actionCompare);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionSend);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionCut);
    m_contextMenu->addAction(ui->actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionDelete);
    // With this policy a right click emits customContextMenuRequested, which connectTable leads to
    // showContextMenu. Without it the menu would not open.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void ExpListContainer::connectTable()
{
    connect(this, &QWidget::customContextMenuRequested, this, &ExpListContainer::showContextMenu);
    // This binds to the selection model the table has at this moment, so the table must have its
    // model before the container is built. If the selection model were replaced later, the note
    // panel would no longer follow the current row.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &ExpListContainer::currentExpRowChanged);
    // The check is asked before a move and can refuse it, while currentExpRowChanged runs after
    // the move. Both are needed: the first covers moves the table asks about, the second the rows
    // the model takes away.
    m_table->setRowChangeCheck([this](const QModelIndex& next) { return mayMoveTo(next); });
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &ExpListContainer::updateList);
}

void ExpListContainer::setUpLabelMenus()
{
    m_labelModel->setIsExperimentLabels(true);
    connect(m_labelModel, &JSONModel::endLoading, this, &ExpListContainer::endExpLabelLoading);
    connect(m_labelFilterMenu, &QMenu::aboutToShow, this,
        &ExpListContainer::labelsExpFilterMenuAboutToShow);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &ExpListContainer::labelsMenuAboutToShow);
    ui->actionExpLabel->setMenu(m_labelMenu);
}

void ExpListContainer::connectDateFilter()
{
    connect(
        m_dateFilterPopup, &DatefilterPopup::applyFilter, this, &ExpListContainer::applyDateFilter);
    connect(m_dateFilterPopup, &DatefilterPopup::onHide, this, &ExpListContainer::onHideDateFilter);
}

void ExpListContainer::addCalcScriptShortcut()
{
    auto* calcScript = new QAction(this);
    calcScript->setObjectName(QStringLiteral("actionCalcScript"));
    calcScript->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut acts only while this widget or one of its children has the focus, so several
    // lists in one window can each have their own.
    calcScript->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(calcScript, &QAction::triggered, this, &ExpListContainer::actionCalcScript_triggered);
    addAction(calcScript);
}

void ExpListContainer::buildTypeFilterMenu()
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    QAction* all = m_typeFilterMenu->addAction(tr("All"));
    all->setToolTip(tr("All"));
    // The entry's data is what setTypeFilter hands to the model. -1 stands for no restriction by
    // type.
    all->setData(-1);
    all->setCheckable(true);
    all->setChecked(true);
    group->addAction(all);
    connect(all, &QAction::triggered, this, [this, all] { setTypeFilter(all); });

    ExpTypesModel* types = ExpTypesModel::instance();
    // The types are read once, during construction. When the types model has no rows yet, the four
    // built-in types below fill the menu, so it is never left with "All" alone.
    if (types->rowCount() > 0) {
        for (int row = 0; row < types->rowCount(); ++row) {
            const QModelIndex index = types->index(row, 0);
            addFilterTypeMenuItem(m_typeFilterMenu, group, index.data(Qt::DisplayRole).toString(),
                index.data(ExpTypesModel::TypeRole).toInt(),
                index.data(ExpTypesModel::IconRole).value<QIcon>());
        }
    } else {
        for (ExperimentTypes::Type type :
            {ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
                ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN}) {
            addFilterTypeMenuItem(m_typeFilterMenu, group, types->getExpName(type), int(type),
                IconSource::instance()->icon(type));
        }
    }
    m_labelFilterMenu->setIcon(QIcon(QStringLiteral(":/images/icons/tag.svg")));
    // The label filter is a submenu at the end of the type filter. Its entries come later, when
    // endExpLabelLoading rebuilds them.
    m_typeFilterMenu->addMenu(m_labelFilterMenu);
    ui->actionFilterByType->setMenu(m_typeFilterMenu);
}

// The group makes the entries exclude each other, so the caller must pass the one that also holds
// "All". The type travels in the action's data, and the lambda hands the action itself to
// setTypeFilter.
void ExpListContainer::addFilterTypeMenuItem(
    QMenu* menu, QActionGroup* group, const QString& name, int type, const QIcon& icon)
{
    auto* entry = new QAction(name, this);
    // Type names come from the service: shown as text, never as markup.
    entry->setToolTip(Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal));
    entry->setData(type);
    entry->setCheckable(true);
    entry->setIcon(icon);
    group->addAction(entry);
    menu->addAction(entry);
    connect(entry, &QAction::triggered, this, [this, entry] { setTypeFilter(entry); });
}

QAction* ExpListContainer::compareAction() const
{
    return ui->actionCompare;
}

QAction* ExpListContainer::action(const char* objectName) const
{
    // Searches the children by object name, so it finds the actions of the form as well as
    // actionCalcScript. An unknown name gives null.
    return findChild<QAction*>(QLatin1String(objectName));
}

QVector<QSharedPointer<ExpItem>> ExpListContainer::getSelectedExpList() const
{
    QVector<QSharedPointer<ExpItem>> result;
    // The result takes one entry for each item the model returns. An item that is not an ExpItem
    // would come out of the cast as a null pointer.
    for (const QSharedPointer<BaseItem>& item : m_model->getItemsById(m_table->selectedIds()))
        result.append(item.objectCast<ExpItem>());
    return result;
}

bool ExpListContainer::isEmpty() const
{
    return m_model->rowCount() == 0;
}

void ExpListContainer::showFilter(bool show)
{
    m_searchPanel->setVisible(show);
}

void ExpListContainer::setSessionLookup(const std::function<bool(int id)>& lookup)
{
    m_sessionLookup = lookup;
}

QSharedPointer<ExpItem> ExpListContainer::currentItem() const
{
    const int row = m_table->currentRow();
    if (row < 0)
        return QSharedPointer<ExpItem>();
    return m_model->getItemByRow(row).objectCast<ExpItem>();
}

void ExpListContainer::updateList()
{
    const bool enabled = m_model->rowCount() > 0 && ShellKeys::canEditDatabase();
    // These actions depend only on the list having rows and the database being editable. Cut is
    // narrowed further in prepareContextMenu, which also asks for a current row.
    ui->actionSend->setEnabled(enabled);
    ui->actionDelete->setEnabled(enabled);
    ui->actionCut->setEnabled(enabled);
    ui->actionExpLabel->setEnabled(enabled);
}

// Suppose a note is typed for session 7. A reload first reports no current row, and the panel
// stays untouched. If 7 comes back, only m_noteItem changes, to the newly loaded object, so a
// later save goes into that one. If 9 comes instead, the question is asked. On Cancel the panel
// goes on showing the note of 7 although 9 is current, which is why saving uses m_noteItem and not
// currentItem().
void ExpListContainer::currentExpRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Q_UNUSED(previous)
    const QSharedPointer<ExpItem> item = current.isValid()
        ? m_model->getItemByRow(current.row()).objectCast<ExpItem>()
        : QSharedPointer<ExpItem>();
    if (hasUnsavedNote()) {
        // A reload takes every row away before its rows come: the typed note stays for its
        // session, which may come back (and is saved to it even when it does not).
        if (!item)
            return;
        if (item->id() == m_noteItem->id()) {
            m_noteItem = item;
            return;
        }
        // Only rows taken away by the model move on without the check: the question comes now.
        if (!askAboutNote(false))
            return;
    }
    showNote(item);
}

void ExpListContainer::showNote(const QSharedPointer<ExpItem>& item)
{
    m_noteItem = item;
    if (!item) {
        m_noteEditor->clear();
        m_noteEditor->setEnabled(false);
        m_saveNoteButton->setEnabled(false);
        return;
    }
    // A note typed in a plain field is shown as it was typed.
    m_noteEditor->setText(HtmlSafety::noteToHtml(item->comments()));
    const bool editable = ShellKeys::canEditDatabase();
    m_noteEditor->setEnabled(editable);
    m_saveNoteButton->setEnabled(editable);
}

bool ExpListContainer::hasUnsavedNote() const
{
    // True implies that m_noteItem is set, and callers rely on this when they read its id without
    // a check of their own.
    return m_noteItem && m_noteEditor->isModified();
}

bool ExpListContainer::mayMoveTo(const QModelIndex& next)
{
    if (!hasUnsavedNote())
        return true;
    const QSharedPointer<ExpItem> item = next.isValid()
        ? m_model->getItemByRow(next.row()).objectCast<ExpItem>()
        : QSharedPointer<ExpItem>();
    // The order spares needless questions: no next row (a reload) and the same session pass at
    // once, and only a different session reaches the dialog. A chosen Save is queued without
    // waiting, so the move is not held up by the service.
    return !item || item->id() == m_noteItem->id() || askAboutNote(false);
}

bool ExpListContainer::askAboutNote(bool waitForAnswer)
{
    // A reload that ends while the question is open leaves the rows to the answer.
    if (m_askingAboutNote)
        return false;
    // The question runs an event loop, in which a reload can lead back here. The flag turns such a
    // nested call away and is reset on every way out; it also stays set while saveNote waits for
    // its answer.
    const QScopedValueRollback<bool> asking(m_askingAboutNote, true);
    const QString session = leftToRightIsolate(formatExpTimes(quint32(m_noteItem->dt()), 0));
    switch (askAboutUnsavedWork(this, windowTitle(),
        tr("The note of the session of %1 is not saved.\nDo you want to save it?").arg(session))) {
    case UnsavedWork::Save:
        return saveNote(waitForAnswer);
    case UnsavedWork::Discard:
        m_noteEditor->setModified(false);
        return true;
    case UnsavedWork::Cancel:
        break;
    }
    return false;
}

bool ExpListContainer::leaveUnsavedNote(bool waitForAnswer)
{
    return !hasUnsavedNote() || askAboutNote(waitForAnswer);
}

void ExpListContainer::onexpSaveChangesButtonClicked()
{
    // Sent even unchanged: the service's copy is written again.
    if (const QSharedPointer<ExpItem> item = takeNote())
        m_model->edit(item);
}

// Writes the editor's text into the session object and marks the editor unmodified before anything
// is sent. From here hasUnsavedNote() is false, so a caller whose save fails has to set the mark
// again.
QSharedPointer<ExpItem> ExpListContainer::takeNote()
{
    const QSharedPointer<ExpItem> item = m_noteItem;
    if (!item)
        return item;
    const QString text = m_noteEditor->text();
    if (text != item->comments())
        item->setComments(text);
    m_noteEditor->setModified(false);
    return item;
}

bool ExpListContainer::saveNote(bool waitForAnswer)
{
    const QSharedPointer<ExpItem> item = takeNote();
    if (!item)
        return true;
    // Here true means only that the edit is queued. A later failure is not reported by this
    // method.
    if (!waitForAnswer) {
        m_model->edit(item);
        return true;
    }
    QPointer<ExpListContainer> self(this);
    QString error;
    const bool saved = editAndWait(item, &error);
    // When the container was destroyed during the wait, its members must not be touched any more,
    // so this return comes before the editor and the message box are used.
    if (!self || saved)
        return saved;
    // takeNote has cleared the mark. Setting it again makes the text count as unsaved, so the next
    // attempt to leave asks once more instead of dropping it.
    m_noteEditor->setModified(true);
    showPlainMessage(this, QMessageBox::Warning, windowTitle(),
        tr("Can't save the note of the session of %1: %2")
            .arg(leftToRightIsolate(formatExpTimes(quint32(item->dt()), 0)), error));
    return false;
}

bool ExpListContainer::editAndWait(const QSharedPointer<ExpItem>& item, QString* error)
{
    BlockingCall blocking;
    QPointer<ExpListContainer> self(this);
    // Requests go out one at a time in their order: this one ends after those queued before.
    int ahead = m_model->queuedRequests();
    bool ended = false;
    bool failed = true;
    QEventLoop loop;
    // Connected before edit() so that no answer is missed. The loop is the context object: the
    // connection ends with it, before the local variables that the lambda holds by reference go.
    connect(m_model, &JSONModel::endLoading, &loop,
        [&](bool isError, const QString& text, JSONRequest::JSONRequestType) {
            if (ahead-- > 0)
                return;
            ended = true;
            failed = isError;
            *error = text;
            loop.quit();
        });
    // If the model disappears while waiting, no answer can come. The loop then ends with ended
    // still false, which is reported below as an unreachable service.
    connect(m_model, &QObject::destroyed, &loop, &QEventLoop::quit);
    m_model->edit(item);
    // The answer may already arrive inside edit(). A quit() before exec() has no effect, so
    // entering the loop then would wait for a signal that has already passed.
    if (!ended)
        loop.exec();
    if (!self)
        return false;
    if (!ended)
        *error = ServiceMessages::unreachable();
    return ended && !failed;
}

void ExpListContainer::updateExpData(const QString& data)
{
    const QSharedPointer<ExpItem> item = currentItem();
    if (!item)
        return;
    if (data != item->expdata())
        item->setExpdata(data);
    // Sent even when the data is unchanged. This uses the table's current row, unlike the note,
    // which is bound to m_noteItem.
    m_model->edit(item);
}

void ExpListContainer::setTypeFilter(const QAction* entry)
{
    m_model->setTypeFilter(entry->data().toInt());
    // The check mark is taken from the model's state after the change, not from the click, so
    // choosing "All" can clear it.
    ui->actionFilterByType->setChecked(m_model->isTypeFiltered());
}

void ExpListContainer::on_actionFilterByDate_triggered()
{
    // Opens the popup right below its button, or at this widget's top left corner when the tool
    // bar gave no button.
    m_dateFilterPopup->move(m_dateFilterButton
            ? m_dateFilterButton->mapToGlobal(QPoint(0, m_dateFilterButton->height()))
            : mapToGlobal(QPoint(0, 0)));
    m_dateFilterPopup->show();
}

void ExpListContainer::onHideDateFilter()
{
    ui->actionFilterByDate->setChecked(false);
}

void ExpListContainer::applyDateFilter(int Y, int M, int D)
{
    m_model->setYMDFilter(Y, M, D);
    ui->actionFilterByDate->setChecked(m_model->isYMDFiltered());
}

void ExpListContainer::prepareContextMenu()
{
    const bool editable = ShellKeys::canEditDatabase();
    ui->actionCut->setEnabled(m_table->currentRow() >= 0 && editable);
    const auto* perCard = qobject_cast<const ExpListModel*>(m_model);
    // Paste needs a list that belongs to a card and a clipboard holding the model's first MIME
    // type. A list of another model class fails the cast and leaves Paste disabled.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The recent and received lists have no card to paste into.
    ui->actionPaste->setEnabled(
        perCard && perCard->cardId() > 0 && data && data->hasFormat(m_model->mimeTypes().value(0)));
}

void ExpListContainer::showContextMenu(const QPoint& pos)
{
    prepareContextMenu();
    m_contextMenu->exec(mapToGlobal(pos));
}

void ExpListContainer::on_actionCut_triggered()
{
    // Cut only puts the selected sessions on the clipboard. The rows stay where they are until a
    // paste moves them, so a cut without a paste changes nothing. The clipboard takes ownership of
    // the data object.
    QApplication::clipboard()->setMimeData(
        m_model->mimeData(m_table->selectionModel()->selectedIndexes()), QClipboard::Clipboard);
}

void ExpListContainer::on_actionPaste_triggered()
{
    QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    auto* perCard = qobject_cast<ExpListModel*>(m_model);
    // Without a card shown there is nowhere to move the sessions to.
    if (!data || !perCard || perCard->cardId() <= 0)
        return;
    const QVector<int> ids = m_model->getIdListFromMimeData(data);
    if (ids.isEmpty())
        return;
    // Each id is checked by itself: with 4 and 9 on the clipboard and only 4 known, 4 is moved and
    // 9 is skipped without a message.
    for (int id : ids) {
        // Ids that no loaded list shows (a stale or foreign clipboard) are not sent.
        const bool known = m_sessionLookup ? m_sessionLookup(id) : m_model->itemExists(id);
        if (known)
            m_model->moveExperiment(id, perCard->cardId());
    }
    // Emptied after the paste, even if no id was known, so the same cut cannot be pasted a second
    // time.
    clipboard->clear();
}

// Both label menus are rebuilt only after a successful request that changes the labels. After an
// error they keep their former entries.
void ExpListContainer::endExpLabelLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(errorString)
    if (isError || !LabelMenus::changesLabels(rtype))
        return;
    LabelMenus::rebuild(m_labelFilterMenu, m_labelMenu, m_labelModel->getAllLabels(),
        {tr("All"), tr("No label"), tr("Empty label"), tr("Edit labels...")}, m_model, m_table,
        this, &ExpListContainer::actionEditExpLabelsTriggered);
}

void ExpListContainer::labelsExpFilterMenuAboutToShow()
{
    LabelMenus::showFilterState(m_labelFilterMenu, m_model->getLabelFilter());
}

void ExpListContainer::labelsMenuAboutToShow()
{
    // The marks are worked out each time the menu opens, because the selection may have changed
    // since the last time.
    LabelMenus::showSelectionState(m_labelMenu, m_table, m_model);
}

void ExpListContainer::actionEditExpLabelsTriggered()
{
    auto dialog = std::make_unique<cardLabelsDialog>(m_labelModel, this);
    dialog->exec();
    // Emitted however the dialog was closed, since its result is not looked at.
    emit labelListChanged();
}

// Deletes the current row's session only, even when several are selected. The note's modified mark
// is cleared before remove(), because losing the row moves the current one and would otherwise ask
// whether to save a note for the deleted session.
void ExpListContainer::on_actionDelete_triggered()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    if (!askQuestion(this, tr("Question"), tr("Delete experiment?")))
        return;
    // The note typed for the session goes with it.
    if (m_noteItem && m_noteItem->id() == id)
        m_noteEditor->setModified(false);
    m_model->remove(id);
}

void ExpListContainer::on_actionSend_triggered()
{
    // A blocking call runs an event loop, so this slot can be triggered again while one is in
    // progress. Such a second start is ignored.
    if (BlockingCall::isRunning())
        return;
    const QVector<int> ids = m_table->selectedIds();
    if (ids.isEmpty())
        return;

    AppConfig* config = AppConfig::instance();
    // The logins used before are stored as the keys of this group, so reading the keys gives the
    // choices for the input box. The box is editable, so a new login can be typed as well.
    config->beginGroup(QLatin1String(ShellKeys::SendLogins));
    const QStringList logins = config->childKeys();
    config->endGroup();
    bool ok = false;
    const QString login = QInputDialog::getItem(this, windowTitle(),
        tr("Please enter LOGIN of the %1 user whom to send experiment to.")
            .arg(QLatin1String(Deployment::ProductName)),
        logins, logins.indexOf(m_lastSendLogin), true, &ok, Qt::MSWindowsFixedSizeDialogHint)
                              .trimmed();
    if (!ok || login.isEmpty())
        return;

    QPointer<ExpListContainer> self(this);
    // Sessions go out one after another and the first failure stops the run. With 3, 5 and 8
    // selected and 5 failing, 3 stays sent, 8 is not tried, and the login is not remembered.
    for (int id : ids) {
        const int result = sendExperiment(id, login);
        if (!self)
            return;
        if (result == 0)
            continue;
        QString text = tr("Error sending experiment.");
        if (result == SendInvalidLogin)
            text += tr(" Invalid login.");
        else if (result == SendAlreadySent)
            text += tr(" Experiment already sent.");
        QMessageBox::critical(this, windowTitle(), text);
        return;
    }

    m_lastSendLogin = login;
    config->beginGroup(QLatin1String(ShellKeys::SendLogins));
    // Only the key matters, as it is what gets read back above; the value 1 is a filler. A login
    // already stored is not written again.
    if (!config->childKeys().contains(login))
        config->setValue(login, 1);
    config->endGroup();
    QMessageBox::information(this, windowTitle(), tr("Experiment has been sent."));
}

int ExpListContainer::sendExperiment(int expid, const QString& login)
{
    BlockingCall blocking;
    QPointer<ExpListContainer> self(this);
    // The source is a child of this widget and is made for one call. If the container is destroyed
    // during the request, the source goes with it, so the early return below has nothing to
    // delete.
    QPointer<ContentSource> source = ContentSourceManager::instance()->createSource(this);
    const QJsonObject params {
        {QLatin1String(ListKeys::KeyExpId), expid}, {QLatin1String(ListKeys::KeySendLogin), login}};
    // The whole container is disabled during the request, so that the user cannot change the list
    // or start another action while the event loop runs.
    setEnabled(false);
    // Only a whole number is a result code; anything else is no confirmation.
    const ServiceCode answer
        = source->sendCodeRequest(QLatin1String(ServiceMethods::ExpSendExp), params);
    if (!self)
        return -1;
    setEnabled(true);
    delete source;
    return answer.code();
}

void ExpListContainer::actionCalcScript_triggered()
{
    const QVector<int> ids = m_table->selectedIds();
    if (ids.isEmpty())
        return;
    QStringList files;
    // The window receives file names, not session objects, so it does not depend on the list's
    // rows after it opens.
    for (int id : ids)
        files.append(ContentSourceManager::instance()->getExpFileName(id));
    auto* window = new CalcScriptWindow(files, this);
    window->show();
}
