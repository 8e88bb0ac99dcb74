#include "shell/mainwindow.h"

#include "app/appconfig.h"
#include "app/blockingcall.h"
#include "app/deployment.h"
#include "app/htmlsafety.h"
#include "app/themeicon.h"
#include "app/thememanager.h"
#include "app/utils.h"
#include "capture/experimenttempfile.h"
#include "capture/newexpwidget.h"
#include "compare/trackerwidget.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/listkeys.h"
#include "lists/uploadwidget.h"
#include "results/singleexperimentwindow.h"
#include "server/accountkeys.h"
#include "server/updater.h"
#include "server/userdata.h"
#include "shell/cardlistwidget.h"
#include "shell/editofflineexpdialog.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "shell/shellkeys.h"
#include "shell/videolistwindow.h"
#include "ui_mainwindow.h"
#include "widgets/badgeicons.h"
#include "widgets/layoutstate.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>

namespace {
// The least size of the window (as its form sets it) where the screen has room for it.
const QSize LeastSize(1000, 600);
const char* const ArgumentSeparator = "##########";
const char* const DebugArgument = "-d";
const char* const LogoPicture = ":/images/logo_small.png";
const QSize LogoSize(103, 32);
const int CardListMinimumWidth = 130;
const int TrackerCardListMinimumWidth = 200;
const int SessionListMinimumWidth = 170;
const int SplitterListSize = 200;
const int SplitterRestSize = 1000;
const int DatabaseListWidth = 220;
const int OtherListWidth = 320;

bool permitted(const char* function, const char* option = nullptr)
{
    return UserData::instance()->checkPermission(
        AccountKeys::key(function), option ? AccountKeys::key(option) : QString());
}

QByteArray storedState(const char* key)
{
    return AppConfig::instance()->value(QLatin1String(key)).toByteArray();
}

// A page's card list beside what it chooses for, in the layout, as the stored state has them.
QSplitter* cardListSplitter(
    QLayout* layout, const QString& name, QWidget* cards, QWidget* rest, const char* stateKey)
{
    auto* splitter = new QSplitter(layout->parentWidget());
    splitter->setObjectName(name);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(cards);
    splitter->addWidget(rest);
    splitter->setSizes({SplitterListSize, SplitterRestSize});
    LayoutState::restoreSplitter(splitter, storedState(stateKey));
    decorateSplitter(splitter);
    layout->addWidget(splitter);
    return splitter;
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
{
    setRTL(this);
    ui->setupUi(this);
    setMinimumSize(leastSize());
    setWindowTitle(QStringLiteral("%1 %2 - %3")
                       .arg(QLatin1String(Deployment::ProductName), QStringLiteral(GLIMORA_VERSION),
                           UserData::instance()->login()));
    centerWindowOnDesktop(this);
    // The import shortcut works on every page; the slot decides whether it applies.
    addAction(ui->actionImportOldFiles);

    setUpToolBar();
    setUpDatabasePage();

    m_expLastWidget = new ExpLastWidget(this);
    setUpSessionPage(
        m_expLastWidget, &MainWindow::expLastChanged, &MainWindow::expLastLabelListChanged);
    m_lastScansView = new ExpListView(m_expLastWidget, this,
        QLatin1String(ShellKeys::MainLastScansSplitter), OtherListWidth, ui->LastScansPage);
    m_lastScansView->setObjectName(QStringLiteral("LastScansView"));
    ui->LastScansLayout->addWidget(m_lastScansView);

    m_expRecvWidget = new ExpRecvWidget(this);
    setUpSessionPage(
        m_expRecvWidget, &MainWindow::expRecvChanged, &MainWindow::expRecvLabelListChanged);
    m_receivedScansView = new ExpListView(m_expRecvWidget, this,
        QLatin1String(ShellKeys::MainReceivedScansSplitter), OtherListWidth, ui->ReceivedScansPage);
    m_receivedScansView->setObjectName(QStringLiteral("ReceivedScansView"));
    ui->RecvScansLayout->addWidget(m_receivedScansView);

    // A paste moves only sessions that the lists have shown.
    for (ExpListWidgetBase* list : {static_cast<ExpListWidgetBase*>(m_expListWidget),
             static_cast<ExpListWidgetBase*>(m_expLastWidget),
             static_cast<ExpListWidgetBase*>(m_expRecvWidget)})
        list->container->setSessionLookup([this](int id) { return sessionIsListed(id); });

    ui->actionCompare->setVisible(permitted(AccountKeys::FunctionView));
    setUpTrackerPage();

    LayoutState::restoreGeometry(this, storedState(ShellKeys::MainGeometry));

    m_cardsList->cardsModel->refreshData();
    m_cardsList->labelModel->refreshData();
    for (ExpListWidgetBase* list : {static_cast<ExpListWidgetBase*>(m_expListWidget),
             static_cast<ExpListWidgetBase*>(m_expLastWidget),
             static_cast<ExpListWidgetBase*>(m_expRecvWidget)})
        list->container->labelModel()->refreshData();

    m_uploadWidget = new UploadWidget(ui->UploadPage);
    m_uploadWidget->setObjectName(QStringLiteral("UploadWidget"));
    m_uploadWidget->setOfflineEditorFactory(EditOfflineExpDialog::editorFactory());
    connect(m_uploadWidget, &UploadWidget::endUploading, this, &MainWindow::endUploading);
    connect(m_uploadWidget, &UploadWidget::uploadRemoved, this, &MainWindow::updateUploadButton);
    ui->UploadLayout->addWidget(m_uploadWidget);
    updateUploadButton();

    uploadLeftOverJournal();

    m_videoListWindow = new VideoListWindow(ui->VideoPage);
    m_videoListWindow->setObjectName(QStringLiteral("VideoListWindow"));
    connect(m_videoListWindow, &VideoListWindow::videoRemoved, this, &MainWindow::onVideoRemoved);
    ui->VideosLayout->addWidget(m_videoListWindow);
    ui->actionVideo->setVisible(
        permitted(AccountKeys::FunctionAddons, AccountKeys::OptionRecordVideo));

    drawReceivedCounter();

    connect(ui->MainStackedWidget, &QStackedWidget::currentChanged, this,
        &MainWindow::updateScanActions);
    gotoDatabaseTab();
    updateScanActions();
    // The pictures of the tool bars and buttons built so far follow the theme.
    themeIcons(this);

    Updater* updater = Updater::instance();
    connect(updater, &Updater::updateAvailable, this, &MainWindow::updateAvailable);
    const QString updateAddress = UserData::instance()->getFunctionOptionString(
        AccountKeys::key(AccountKeys::FunctionUrls), AccountKeys::key(AccountKeys::OptionUpdate));
    // An account without an update channel is not checked at all.
    if (!updateAddress.trimmed().isEmpty())
        updater->check(updateAddress + QStringLiteral("%1"), QStringLiteral(GLIMORA_VERSION));

    connect(
        ThemeManager::instance(), &ThemeManager::changed, this, &MainWindow::updateCounterIcons);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::action(const char* objectName) const
{
    return findChild<QAction*>(QLatin1String(objectName));
}

void MainWindow::setUpToolBar()
{
    auto* logo = new QLabel(ui->toolBar);
    logo->setObjectName(QStringLiteral("LogoLabel"));
    logo->setPixmap(QPixmap(QLatin1String(LogoPicture)));
    logo->setScaledContents(true);
    logo->setFixedSize(LogoSize);
    logo->setContentsMargins(4, 1, 4, 1);
    ui->toolBar->insertWidget(ui->actionDatabase, logo);

    m_tabGroup = new QActionGroup(this);
    m_tabGroup->setExclusive(true);
    for (QAction* tab :
        {ui->actionDatabase, ui->actionRecent, ui->actionCompare, ui->actionReceived,
            ui->actionUpload, ui->actionCalibration, ui->actionVideo, ui->actionTracker})
        m_tabGroup->addAction(tab);

    m_accountMenu = new QMenu(this);
    m_accountMenu->setObjectName(QStringLiteral("AccountMenu"));
    m_accountMenu->addAction(ui->actionMy_Account);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(ui->actionSettings);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(ui->actionViewDebugInfo);
    m_accountMenu->addAction(ui->actionSaveDebugInfo);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(ui->actionTuneDevice);
    m_accountMenu->addSeparator();
    m_accountMenu->addAction(ui->actionLog_out);
    ui->actionAccount->setMenu(m_accountMenu);
    if (QToolButton* button = addActionToToolBar(
            ui->toolBar, ui->actionAccount, QString(), Qt::ToolButtonTextUnderIcon))
        button->setPopupMode(QToolButton::InstantPopup);

    const int icon = largeToolIcons() ? 32 : 24;
    ui->toolBar->setIconSize(QSize(icon, icon));

    // The scan buttons the account offers, captioned by the account.
    if (permitted(AccountKeys::FunctionScan)) {
        addSpacerToToolBar(ui->toolBar, nullptr, 0);
        const struct
        {
            const char* option;
            QAction* action;
            const char* caption;
        } scans[] = {
            {AccountKeys::OptionFullScan, ui->actionNewEnergyField,
                AccountKeys::OptionFullScanName},
            {AccountKeys::OptionStressTest, ui->actionNewParameters,
                AccountKeys::OptionStressTestName},
            {AccountKeys::OptionOneFinger, ui->actionNewOneFingerScan,
                AccountKeys::OptionOneFingerName},
            {AccountKeys::OptionEnvironment, ui->actionNewEnv, AccountKeys::OptionEnvironmentName},
        };
        for (const auto& scan : scans) {
            if (!permitted(AccountKeys::FunctionScan, scan.option))
                continue;
            const QString caption = UserData::instance()->getTranslated(
                AccountKeys::key(AccountKeys::FunctionScan), AccountKeys::key(scan.caption));
            scan.action->setText(caption);
            // The account's caption is shown as text.
            scan.action->setToolTip(HtmlSafety::plainToHtml(caption));
            addActionToToolBar(ui->toolBar, scan.action, QString(), Qt::ToolButtonTextUnderIcon);
        }
        ui->actionCalibration->setVisible(
            permitted(AccountKeys::FunctionScan, AccountKeys::OptionCalibration));
    } else {
        ui->actionCalibration->setVisible(false);
    }
    // The theme's style sheet would give the buttons the application's font; the bar's small
    // one is theirs.
    for (QToolButton* button : ui->toolBar->findChildren<QToolButton*>())
        button->setFont(ui->toolBar->font());
    keepToolBarActionsInSight(ui->toolBar);
}

QSize MainWindow::leastSize()
{
    const QSize room = getWindowRoomOnScreen(this);
    return room.isEmpty() ? LeastSize : LeastSize.boundedTo(room);
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The window keeps its least size within the screen it is on, and grows it to what its
    // pages need in the language shown, so that no page is squeezed below the room its texts
    // take.
    const QEvent::Type type = event->type();
    if ((type == QEvent::LayoutRequest || type == QEvent::Show
            || type == QEvent::ScreenChangeInternal)
        && layout()) {
        const QSize needed = layout()->minimumSize().expandedTo(leastSize());
        if (needed != minimumSize())
            setMinimumSize(needed);
    }
    return handled;
}

void MainWindow::setUpDatabasePage()
{
    const bool canEdit = ShellKeys::canEditDatabase();
    m_cardsList = new CardListWidget(true, this);
    m_cardsList->setObjectName(QStringLiteral("CardsList"));
    keepLeastWidth(m_cardsList, CardListMinimumWidth);
    if (canEdit)
        m_cardsList->cardsTable->enableDragAndDrop(true, QAbstractItemView::DropOnly);
    connect(m_cardsList->cardsModel, &JSONModel::dropped, this, &MainWindow::expDropped);
    connect(m_cardsList->cardsTable->selectionModel(), &QItemSelectionModel::currentRowChanged,
        this, &MainWindow::currentCardsRowChanged);
    connect(m_cardsList, &CardListWidget::onUpdateCardList, this, &MainWindow::updateScanActions);

    m_expListWidget = new ExpListWidget(m_cardsList, this);
    // Another card shows other sessions: a note typed and not saved asks first.
    m_cardsList->cardsTable->setRowChangeCheck([this](const QModelIndex& next) {
        const auto* sessions = qobject_cast<const ExpListModel*>(m_expListWidget->model);
        return !sessions || !next.isValid()
            || sessions->cardId() == m_cardsList->cardsModel->getIdByRow(next.row())
            || m_expListWidget->container->leaveUnsavedNote(false);
    });
    if (canEdit)
        m_expListWidget->enableDragAndDrop(true, QAbstractItemView::DragOnly);
    setUpSessionPage(
        m_expListWidget, &MainWindow::expListChanged, &MainWindow::expListLabelListChanged);
    m_expListView = new ExpListView(m_expListWidget, this,
        QLatin1String(ShellKeys::MainExpListSplitter), DatabaseListWidth, nullptr);
    m_expListView->setObjectName(QStringLiteral("ExpListView"));

    m_cardsSplitter = cardListSplitter(ui->DatabaseLayout, QStringLiteral("CardsSplitter"),
        m_cardsList, m_expListView, ShellKeys::MainCardsSplitter);
}

void MainWindow::setUpSessionPage(
    ExpListWidgetBase* list, void (MainWindow::*changed)(), void (MainWindow::*labelsChanged)())
{
    keepLeastWidth(list, SessionListMinimumWidth);
    connect(list, &ExpListWidgetBase::compareClicked, this, &MainWindow::compareClicked);
    connect(list, &ExpListWidgetBase::dataChanged, this, changed);
    connect(list->container, &ExpListContainer::labelListChanged, this, labelsChanged);
    connect(list, &ExpListWidgetBase::listChanged, this,
        [this, list] { rememberListedSessions(list); });
    // The per-card list's rows change with the card, not with the person lists.
    if (list != m_expListWidget)
        connect(list, &ExpListWidgetBase::listChanged, this, &MainWindow::updateScanActions);
}

void MainWindow::setUpTrackerPage()
{
    m_trackerCardsList = new CardListWidget(false, this);
    m_trackerCardsList->setObjectName(QStringLiteral("TrackerCardsList"));
    keepLeastWidth(m_trackerCardsList, TrackerCardListMinimumWidth);
    connect(m_trackerCardsList->cardsTable->selectionModel(),
        &QItemSelectionModel::currentRowChanged, this, &MainWindow::currentTrackerCardsRowChanged);
    connect(m_trackerCardsList, &CardListWidget::onUpdateCardList, this,
        &MainWindow::updateScanActions);
    m_trackerWidget = new TrackerWidget(this);
    m_trackerWidget->setObjectName(QStringLiteral("TrackerWidget"));

    m_trackerSplitter = cardListSplitter(ui->TrackerLayout, QStringLiteral("TrackerSplitter"),
        m_trackerCardsList, m_trackerWidget, ShellKeys::MainTrackerSplitter);
    ui->actionTracker->setVisible(
        permitted(AccountKeys::FunctionAddons, AccountKeys::OptionTracker));
}

void MainWindow::uploadLeftOverJournal()
{
    QStringList failures;
    {
        // A blocking call: nothing of the window may start meanwhile.
        BlockingCall blocking;
        failures = ExperimentTempFile::upload(UserData::instance()->login());
    }
    if (failures.isEmpty())
        return;
    // Told once the window is up, above it.
    QTimer::singleShot(0, this, [this, failures] {
        // The failures name people and carry the service's words.
        showPlainMessage(
            this, QMessageBox::Warning, tr("Warning"), failures.join(QLatin1Char('\n')));
    });
}

void MainWindow::drawReceivedCounter()
{
    // The sessions received since the Received page was last opened; none without a badge.
    const UserData* user = UserData::instance();
    if (user->sentExperimentCount() <= 0)
        return;
    setOnOffIconCounter(ui->actionReceived, QStringLiteral(":/images/icons/inbox-arrow-down.svg"),
        ui->toolBar->iconSize(), user->receivedExperimentsCount(), true, false);
}

bool MainWindow::isIdle()
{
    return !BlockingCall::isRunning();
}

// ---- Pages ---------------------------------------------------------------------------------

void MainWindow::gotoDatabaseTab()
{
    ui->actionDatabase->setChecked(true);
    on_actionDatabase_triggered();
}

void MainWindow::on_actionDatabase_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->DatabasePage);
}

void MainWindow::on_actionRecent_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->LastScansPage);
}

void MainWindow::on_actionCompare_triggered()
{
    getCompareWindow();
    ui->MainStackedWidget->setCurrentWidget(ui->ComparePage);
}

void MainWindow::on_actionReceived_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->ReceivedScansPage);
    // Seen now: the badge goes, here and at the next login.
    if (UserData::instance()->receivedExperimentsCount() > 0) {
        UserData::instance()->viewReceived();
        drawReceivedCounter();
    }
}

void MainWindow::on_actionUpload_triggered()
{
    ui->MainStackedWidget->setCurrentWidget(ui->UploadPage);
}

void MainWindow::on_actionVideo_triggered()
{
    m_videoListWindow->refresh();
    ui->MainStackedWidget->setCurrentWidget(ui->VideoPage);
}

void MainWindow::on_actionTracker_triggered()
{
    m_trackerCardsList->cardsModel->refreshData();
    m_trackerCardsList->labelModel->refreshData();
    ui->MainStackedWidget->setCurrentWidget(ui->TrackerPage);
}

// ---- Documents and later starts ------------------------------------------------------------

void MainWindow::handleMessage(const QString& message)
{
    // The window comes to the front first: what the message opens goes in front of it.
    emit needToShow();
    const QStringList parts = message.split(QLatin1String(ArgumentSeparator), Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.first() != QLatin1String(DebugArgument))
        openFileFromDisk(parts.first(), this);
}

bool MainWindow::openFileFromDisk(const QString& path, QWidget* messageParent)
{
    if (path.isEmpty())
        return false;
    QString error;
    if (SingleExperimentWindow::open(path, &error))
        return true;
    // Not waited for: a start that names a document must not stop before its main window.
    // The path ends its line and the cause follows on the next: a colon after the path stood
    // at its start in a right-to-left language, beside a cause that begins left to right
    // ("XML ERROR: 3"). That cause would lay its own line out left to right, its full stop at
    // the start of a right-to-left line: a right-to-left mark begins the line in such a
    // language, so that the line reads as the message does.
    if (QLocale().textDirection() == Qt::RightToLeft)
        error.prepend(QChar(0x200F));
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Open"),
        tr("Can't open %1").arg(shownPath(path)) + QLatin1Char('\n') + error, QMessageBox::Ok,
        messageParent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The path is shown as it is, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->open();
    return false;
}

// ---- Closing -------------------------------------------------------------------------------

bool MainWindow::canCloseOrPrompt()
{
    // A nested event loop of a blocking call runs: it ends first.
    if (!isIdle())
        return true;
    // A refusal that needs no answer comes before the questions whose answers drop work.
    if (m_uploadWidget->isSubmitting()) {
        QMessageBox::information(this, windowTitle(), tr("Can't close while uploading."));
        return true;
    }
    return !leaveMeasurement() || !leaveUnsavedWork();
}

bool MainWindow::leaveMeasurement()
{
    if (!m_newExpWidget)
        return true;
    // A calibration is stopped with its own button.
    if (m_newExpWidget->isCalibrating()) {
        QMessageBox::information(this, windowTitle(), tr("Please stop the experiment."));
        return false;
    }
    // The fingers or the series taken are analyzed, dropped or stay, as the user says.
    return m_newExpWidget->leaveSession();
}

bool MainWindow::leaveUnsavedWork()
{
    // A note typed in a session list and not saved asks first.
    for (ExpListWidgetBase* list : {static_cast<ExpListWidgetBase*>(m_expListWidget),
             static_cast<ExpListWidgetBase*>(m_expLastWidget),
             static_cast<ExpListWidgetBase*>(m_expRecvWidget)}) {
        if (!list->container->leaveUnsavedNote())
            return false;
    }
    // The program's other windows go with it: each that holds unsaved work asks first, and
    // one that the user keeps open keeps the program open.
    return closeOtherWindows();
}

bool MainWindow::closeOtherWindows()
{
    QList<QPointer<QWidget>> windows;
    const QWidgetList topLevels = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevels) {
        if (widget != this && widget->isVisible() && widget->windowType() != Qt::Popup
            && widget->windowType() != Qt::ToolTip)
            windows.append(widget);
    }
    for (const QPointer<QWidget>& window : qAsConst(windows)) {
        if (window && !window->close())
            return false;
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (canCloseOrPrompt()) {
        event->ignore();
        return;
    }
    AppConfig* config = AppConfig::instance();
    config->setValue(QLatin1String(ShellKeys::MainGeometry), saveGeometry());
    config->setValue(QLatin1String(ShellKeys::MainCardsSplitter), m_cardsSplitter->saveState());
    config->setValue(QLatin1String(ShellKeys::MainTrackerSplitter), m_trackerSplitter->saveState());
    event->accept();
    QCoreApplication::exit(0);
}
