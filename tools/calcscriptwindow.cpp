/*
 * Runs the user's JavaScript over several session documents on a second thread, while editor,
 * output pane and parameter tree stay on the window's thread. One index names the same session in
 * m_sessions, the runner's roots, m_models and the chooser. Work goes to the runner through
 * post(); its lines come back through a list under m_logMutex, which a queued signal has flushLog
 * show. A run goes from startRun to runEnded with the watchdog timer running in between. For
 * script files, setCurrentFileName is where name, title and modified state are brought in line,
 * and maybeSave stands before what would discard the text.
 */
#include "tools/calcscriptwindow.h"

#include "ui_calcscriptwindow.h"

#include "app/appconfig.h"
#include "app/deployment.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/gmddocumentmodel.h"
#include "tools/jsedit.h"
#include "tools/paramproxyfilter.h"
#include "tools/scriptfunctions.h"
#include "tools/scriptrunner.h"
#include "tools/toolkeys.h"
#include "widgets/filedialogs.h"
#include "widgets/iconsource.h"
#include "widgets/menubuttonaction.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {
const char* const HelpAddress = "https://developer.mozilla.org/docs/Web/JavaScript/Guide";
// Only marked for translation here; tr(ScriptFilter) looks it up later, so the context must stay
// the class name.
const char* const ScriptFilter = QT_TRANSLATE_NOOP("CalcScriptWindow", "Scripts (*.js)");
const char* const UntitledName = "untitled.js";
const int ParamColumnWidth = 200;
} // namespace

// The order of the steps matters: the edit actions connect to the editor, the runner takes the
// roots of the loaded sessions, and filling the chooser already posts a selection to the runner.
// The notes on skipped documents come last because startRunner connects logPending; an earlier
// note would set m_flushQueued with no one to flush, and later lines would wait as well.
CalcScriptWindow::CalcScriptWindow(const QStringList& files, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::CalcScriptWindow>())
{
    ui->setupUi(this);
    placeWindow();
    setUpEditor();
    setUpEditActions();
    m_editor->setFocus();
    setUpToolBar();
    const QStringList skipped = loadSessions(files);
    startRunner();
    setUpParameters();
    openLastScript();
    for (const QString& name : skipped)
        logNote(tr("The session document %1 could not be read; it is left out.").arg(name));
}

void CalcScriptWindow::placeWindow()
{
    fitPlaceholder(ui->ParamSearchEdit);
    // The parameter pane stays narrow, but not narrower than its captions and the search
    // field's hint in the language shown.
    keepLeastWidth(ui->ParamsContainerWidget, 0);
    keepToolBarActionsInSight(ui->toolBar);
    centerWindowOnDesktop(this);
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // Prevent rather than NoContextMenu, which would pass the click on to the main window, whose
    // own menu can hide the tool bar.
    ui->toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
}

void CalcScriptWindow::setUpEditor()
{
    m_editor = new JSEdit(this);
    // The name must match the selector in the style sheet below, which keeps the style off the
    // editor's child widgets.
    m_editor->setObjectName(QStringLiteral("JSEditor"));
    m_editor->setStyleSheet(QStringLiteral("#JSEditor{ border: 0; padding: 0; }"));
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_editor->setWordWrapMode(QTextOption::NoWrap);
    // A tab is four characters wide, so tab-indented scripts keep their shape.
    m_editor->setTabStopDistance(4 * m_editor->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    ui->EditorContainerLayout->addWidget(m_editor);
    ui->EditorLogSplitter->setSizes({300, 100});
    QFont logFont = ui->LogTextEdit->font();
    logFont.setFamily(QStringLiteral("Monospace"));
    ui->LogTextEdit->setFont(logFont);
}

void CalcScriptWindow::setUpEditActions()
{
    ui->actionNew->setShortcut(QKeySequence::New);
    ui->actionOpen->setShortcut(QKeySequence::Open);
    ui->actionSave->setShortcut(QKeySequence::Save);
    ui->actionUndo->setShortcut(QKeySequence::Undo);
    ui->actionRedo->setShortcut(QKeySequence::Redo);
    ui->actionCut->setShortcut(QKeySequence::Cut);
    ui->actionCopy->setShortcut(QKeySequence::Copy);
    ui->actionPaste->setShortcut(QKeySequence::Paste);

    QTextDocument* document = m_editor->document();
    connect(ui->actionUndo, &QAction::triggered, m_editor, &QPlainTextEdit::undo);
    connect(ui->actionRedo, &QAction::triggered, m_editor, &QPlainTextEdit::redo);
    connect(ui->actionCut, &QAction::triggered, m_editor, &QPlainTextEdit::cut);
    connect(ui->actionCopy, &QAction::triggered, m_editor, &QPlainTextEdit::copy);
    connect(ui->actionPaste, &QAction::triggered, m_editor, &QPlainTextEdit::paste);
    // undoAvailable and redoAvailable report changes only, so the starting state is read from the
    // document by hand.
    ui->actionUndo->setEnabled(document->isUndoAvailable());
    ui->actionRedo->setEnabled(document->isRedoAvailable());
    connect(m_editor, &QPlainTextEdit::undoAvailable, ui->actionUndo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, ui->actionRedo, &QAction::setEnabled);
    // A new editor has no selection; copyAvailable switches both actions from here on.
    ui->actionCut->setEnabled(false);
    ui->actionCopy->setEnabled(false);
    connect(m_editor, &QPlainTextEdit::copyAvailable, ui->actionCut, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::copyAvailable, ui->actionCopy, &QAction::setEnabled);
    clipboardDataChanged();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
        &CalcScriptWindow::clipboardDataChanged);
    ui->actionSave->setEnabled(document->isModified());
    connect(document, &QTextDocument::modificationChanged, ui->actionSave, &QAction::setEnabled);
    // Shows or hides the star at the [*] that setCurrentFileName puts into the title.
    connect(
        document, &QTextDocument::modificationChanged, this, &CalcScriptWindow::setWindowModified);
    connect(ui->actionStop, &QAction::triggered, this, &CalcScriptWindow::stop);
}

void CalcScriptWindow::setUpToolBar()
{
    ui->toolBar->insertAction(ui->actionHelp,
        //: Tool button whose menu inserts script functions and parameters into the code
        new MenuButtonAction(this, getFunctionsMenu(),
            QIcon(QStringLiteral(":/images/icons/view-list-outline.svg")), tr("Insert")));
    // The editing actions are known by their icons; without their texts the whole tool bar,
    // Run, Run all and Stop included, fits the window.
    for (QAction* editing :
        {ui->actionCut, ui->actionCopy, ui->actionPaste, ui->actionUndo, ui->actionRedo}) {
        // widgetForAction gives null for an action that is not on the bar, and the cast gives null
        // for a widget of another kind; both are passed over.
        if (auto* button = qobject_cast<QToolButton*>(ui->toolBar->widgetForAction(editing)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}

// Failed documents take no index: of a, b and c with b unreadable, a becomes 0 and c becomes 1,
// and only b's file name is returned.
QStringList CalcScriptWindow::loadSessions(const QStringList& files)
{
    QStringList skipped;
    for (const QString& file : files) {
        auto* session = new DataFile(this);
        if (!session->load(file)) {
            delete session;
            skipped << QFileInfo(file).fileName();
            continue;
        }
        m_sessions << session;
    }
    return skipped;
}

void CalcScriptWindow::startRunner()
{
    QVector<const GMDNode*> roots;
    for (const DataFile* session : qAsConst(m_sessions))
        roots << session->root();
    // The runner gets plain pointers into the sessions' trees, so the sessions must outlive it;
    // the destructor sees to that by waiting for the thread.
    m_runner = new ScriptRunner(this, roots);
    m_runner->setTimeLimit(m_timeLimit);
    m_runner->moveToThread(&m_thread);
    // The runner goes on its own thread as the thread ends, and says so through m_runnerGone.
    connect(
        &m_thread, &QThread::finished, this,
        [this] {
            // The direct connection runs this on the ending thread. A queued call would need the
            // window's event loop, which does not turn while the destructor waits.
            delete m_runner;
            m_runnerGone.store(true, std::memory_order_release);
        },
        Qt::DirectConnection);
    // With the default connection type runEnded runs on the window's thread, whichever thread
    // emits, so it may touch widgets.
    connect(m_runner, &ScriptRunner::finished, this, &CalcScriptWindow::runEnded);
    // Must stay queued: appendLog emits while it holds m_logMutex, and a direct call of flushLog
    // would lock the same mutex again and hang.
    connect(this, &CalcScriptWindow::logPending, this, &CalcScriptWindow::flushLog,
        Qt::QueuedConnection);
    m_thread.start();
    // The posted functions capture a copy of the pointer instead of the window, so they read none
    // of its members from the other thread.
    ScriptRunner* runner = m_runner;
    runner->post([runner] { runner->setup(); });

    m_watchdog = new QTimer(this);
    m_watchdog->setSingleShot(true);
    connect(m_watchdog, &QTimer::timeout, this,
        [this] { m_runner->interrupt(ScriptRunner::StoppedByWatchdog); });
}

void CalcScriptWindow::setUpParameters()
{
    m_filter = new ParamProxyFilter(this);
    m_filter->setFilterKeyColumn(0);
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    ui->ParamsTree->setModel(m_filter);
    for (DataFile* session : qAsConst(m_sessions)) {
        // The model goes in before the chooser's item: addItem makes the first item current at
        // once, and the slot would turn down index 0 while m_models is still empty.
        m_models << new GMDDocumentModel(session->root(), this);
        const QString text = session->defaultSaveFileName(QString(), QString())
            + QStringLiteral(" (") + QFileInfo(session->fileName()).fileName() + QLatin1Char(')');
        // The first item becomes current, which selects its session.
        ui->DataCombo->addItem(IconSource::instance()->icon(session->expType()), text);
    }
    ui->ParamsTree->setColumnWidth(0, ParamColumnWidth);
    // Needs the filled m_models, as Run and Run all are enabled only with at least one session.
    updateRunActions();
    if (!m_models.isEmpty())
        ui->DataCombo->setCurrentIndex(0);
}

void CalcScriptWindow::openLastScript()
{
    const QString last
        = AppConfig::instance()->stringValue(QLatin1String(ToolKeys::CalcScriptFileName));
    // A successful load has already set the name and title; each of the other cases ends in an
    // empty untitled script.
    if (last.isEmpty() || !QFileInfo::exists(last) || !load(last))
        setCurrentFileName(QString());
}

// The interrupt comes before quit, because the thread's event loop can only end once the running
// script has returned, and wait would block until then.
CalcScriptWindow::~CalcScriptWindow()
{
    // An untitled script leaves the setting alone, so the next window opens the last named one.
    if (!m_fileName.isEmpty())
        AppConfig::instance()->setValue(QLatin1String(ToolKeys::CalcScriptFileName), m_fileName);
    m_runner->interrupt(ScriptRunner::StoppedByUser);
    m_thread.quit();
    m_thread.wait();
    // The sessions the runner read go with the window, after this.
    m_runnerGone.load(std::memory_order_acquire);
}

// ---- Output ---------------------------------------------------------------------------------

void CalcScriptWindow::log(QString msg)
{
    appendLog(msg, true);
}

void CalcScriptWindow::logNote(QString msg)
{
    appendLog(msg, false);
}

void CalcScriptWindow::appendLog(const QString& msg, bool counted)
{
    // A line the script printed shares its text with the script engine on the runner's thread,
    // whose library frees it there; the window keeps a copy of its own, so that no text is
    // shared between the two threads.
    const QString line(msg.constData(), msg.size());
    const std::lock_guard<std::mutex> lock(m_logMutex);
    if (!counted) {
        m_pendingLog << line;
    } else if (m_loggedLines < MaxOutputLines) {
        ++m_loggedLines;
        m_pendingLog << line;
    } else if (m_loggedLines == MaxOutputLines) {
        ++m_loggedLines;
        m_pendingLog << tr("The output was cut after %1 lines.").arg(MaxOutputLines);
    } else {
        return;
    }
    // One signal serves a whole batch: lines added before the event loop gets to flushLog join the
    // list without another signal.
    if (!m_flushQueued) {
        m_flushQueued = true;
        emit logPending(QPrivateSignal());
    }
}

void CalcScriptWindow::flushLog()
{
    QStringList lines;
    {
        const std::lock_guard<std::mutex> lock(m_logMutex);
        // Taking the list and resetting the flag under one lock means that a line logged
        // afterwards signals again. The slow appending is done outside the lock, so a script can
        // go on logging meanwhile.
        lines.swap(m_pendingLog);
        m_flushQueued = false;
    }
    // append() shows a text that looks like markup as rich text, any other as plain text.
    for (const QString& line : qAsConst(lines))
        ui->LogTextEdit->append(line);
}

void CalcScriptWindow::clearOutput()
{
    {
        const std::lock_guard<std::mutex> lock(m_logMutex);
        // m_flushQueued stays as it is: a flush already queued still arrives, resets it and shows
        // whatever is waiting by then.
        m_pendingLog.clear();
        m_loggedLines = 0;
    }
    ui->LogTextEdit->clear();
}

// Must run on the window's thread, as it creates widgets and a pixmap. The picture window has no
// parent and deletes itself when closed; the label stretches the picture to the window's size.
void CalcScriptWindow::showImage(const QImage& image)
{
    auto* window = new QWidget(nullptr, Qt::Tool);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(
        tr("Image") + QStringLiteral(" %1x%2").arg(image.width()).arg(image.height()));
    auto* layout = new QHBoxLayout(window);
    auto* label = new QLabel(window);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(true);
    label->setPixmap(QPixmap::fromImage(image));
    layout->addWidget(label);
    window->show();
}

// ---- Running --------------------------------------------------------------------------------

void CalcScriptWindow::setTimeLimit(int msecs)
{
    // The watchdog reads this in startRun, so a run in progress keeps the interval it was started
    // with.
    m_timeLimit = msecs;
    m_runner->setTimeLimit(msecs);
}

void CalcScriptWindow::updateRunActions()
{
    const bool canRun = !m_models.isEmpty() && !m_running;
    ui->actionRun->setEnabled(canRun);
    ui->actionRunAll->setEnabled(canRun);
    ui->actionStop->setEnabled(m_running);
}

// Called before the script is posted, so neither clearOutput nor resetStop can come after this
// run's own output or a Stop pressed for it. The watchdog is started once for Run all too: its
// single interval spans all the sessions.
void CalcScriptWindow::startRun()
{
    clearOutput();
    m_running = true;
    m_runner->resetStop();
    updateRunActions();
    m_watchdog->start(m_timeLimit);
}

void CalcScriptWindow::runEnded()
{
    m_watchdog->stop();
    m_running = false;
    updateRunActions();
    // Shows the remaining lines now instead of waiting for the queued flush, so that receivers of
    // runFinished find the output complete.
    flushLog();
    emit runFinished();
}

void CalcScriptWindow::stop()
{
    if (m_running)
        m_runner->interrupt(ScriptRunner::StoppedByUser);
}

void CalcScriptWindow::on_actionRun_triggered()
{
    if (m_running || m_models.isEmpty())
        return;
    // The text is taken here, on the editor's thread; typing during the run does not change the
    // script that runs.
    const QString script = m_editor->toPlainText();
    startRun();
    ScriptRunner* runner = m_runner;
    runner->post([runner, script] { runner->run(script); });
}

void CalcScriptWindow::on_actionRunAll_triggered()
{
    if (m_running || m_models.isEmpty())
        return;
    const QString script = m_editor->toPlainText();
    // The titles and the current index are read before posting, because the runner's thread may
    // not touch the chooser.
    QStringList titles;
    for (int i = 0; i < ui->DataCombo->count(); ++i)
        titles << ui->DataCombo->itemText(i);
    const int current = ui->DataCombo->currentIndex();
    startRun();
    ScriptRunner* runner = m_runner;
    runner->post([runner, script, titles, current] { runner->runAll(script, titles, current); });
}

// ---- Sessions and parameters ----------------------------------------------------------------

void CalcScriptWindow::on_DataCombo_currentIndexChanged(int index)
{
    // The chooser reports -1 when it has no current item.
    if (index < 0 || index >= m_models.size())
        return;
    m_filter->setSourceModel(m_models.at(index));
    ui->ParamsTree->setColumnWidth(0, ParamColumnWidth);
    // The new model's tree starts collapsed, so the search is applied again to open the paths to
    // its matches.
    on_ParamSearchEdit_textChanged(ui->ParamSearchEdit->text());
    ScriptRunner* runner = m_runner;
    runner->post([runner, index] { runner->select(index); });
}

void CalcScriptWindow::on_ParamSearchEdit_textChanged(const QString& text)
{
    // The converted wildcard is anchored at both ends; the added stars let the text match inside a
    // name, as "rea" becomes "*rea*" and finds "Area". Wildcards typed by the user work too.
    m_filter->setFilterRegularExpression(QRegularExpression(
        QRegularExpression::wildcardToRegularExpression(QLatin1Char('*') + text + QLatin1Char('*')),
        QRegularExpression::CaseInsensitiveOption));
    // Open the paths to the matches.
    if (!text.isEmpty())
        ui->ParamsTree->expandAll();
}

void CalcScriptWindow::on_ParamsTree_doubleClicked(const QModelIndex& index)
{
    const QString path = GMDDocumentModel::paramPath(index);
    if (path.isEmpty())
        return;
    // Goes in at the cursor and replaces a selection, if there is one.
    m_editor->insertPlainText(path);
    m_editor->setFocus();
}

// ---- Insert menu and editing ----------------------------------------------------------------

QMenu* CalcScriptWindow::getFunctionsMenu() const
{
    // Each call builds a new menu owned by the window, and the cast is needed only to make the
    // window its parent.
    auto* menu = new QMenu(const_cast<CalcScriptWindow*>(this));
    const auto groups = scriptFunctionGroups();
    for (const auto& group : groups)
        createSubmenu(menu, group.first, group.second);
    return menu;
}

void CalcScriptWindow::createSubmenu(
    QMenu* menu, const QString& title, const QStringList& entries) const
{
    QMenu* submenu = menu->addMenu(title);
    auto* self = const_cast<CalcScriptWindow*>(this);
    for (const QString& entry : entries) {
        QAction* action = submenu->addAction(entry);
        connect(action, &QAction::triggered, self,
            [self, entry] { self->m_editor->insertPlainText(entry); });
    }
}

void CalcScriptWindow::clipboardDataChanged()
{
    // Without clipboard data the action keeps its last state.
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        ui->actionPaste->setEnabled(data->hasText());
}

void CalcScriptWindow::on_actionHelp_triggered()
{
    QDesktopServices::openUrl(QUrl(QLatin1String(HelpAddress)));
}

// ---- Script files ---------------------------------------------------------------------------

bool CalcScriptWindow::load(const QString& path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    setCurrentFileName(path);
    return true;
}

// An empty path means a new script and also clears the editor; any other path leaves the text
// alone, so Save as can use it for renaming.
void CalcScriptWindow::setCurrentFileName(const QString& path)
{
    m_fileName = path;
    QString shown;
    if (path.isEmpty()) {
        m_editor->clear();
        shown = QLatin1String(UntitledName);
    } else {
        shown = QFileInfo(path).fileName();
    }
    m_editor->document()->setModified(false);
    // Both values go into one arg() call, so a "%2" within a file name is not taken for a
    // placeholder.
    setWindowTitle(tr("%1[*] - %2").arg(shown, QLatin1String(Deployment::ProductName)));
    setWindowModified(false);
}

bool CalcScriptWindow::maybeSave()
{
    if (!m_editor->document()->isModified())
        return true;
    const QMessageBox::StandardButton answer
        = QMessageBox::warning(this, QLatin1String(Deployment::ProductName),
            tr("The document has been modified.\nDo you want to save your changes?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // A failed write or a cancelled Save as counts as a cancel, so the caller does not go on to
    // drop the text.
    if (answer == QMessageBox::Save)
        return on_actionSave_triggered();
    return answer == QMessageBox::Discard;
}

void CalcScriptWindow::on_actionNew_triggered()
{
    if (maybeSave())
        setCurrentFileName(QString());
}

void CalcScriptWindow::on_actionOpen_triggered()
{
    if (!maybeSave())
        return;
    const QString path = getOpenFileName(this, tr("Open script"), QString(), tr(ScriptFilter));
    if (path.isEmpty())
        return;
    if (!load(path)) {
        // The message first: lupdate gives a tr() that follows a translate() in one statement
        // the other call's context.
        const QString message = tr("Could not open \"%1\"").arg(shownPath(path));
        showPlainMessage(
            this, QMessageBox::Critical, QCoreApplication::translate("QObject", "Error"), message);
    }
}

bool CalcScriptWindow::on_actionSave_triggered()
{
    // Names starting with ":/" are Qt resources, which cannot be written, so they are saved under
    // a new name just like untitled scripts.
    if (m_fileName.isEmpty() || m_fileName.startsWith(QLatin1String(":/")))
        return on_actionSaveAs_triggered();

    if (!FileWrite::write(m_fileName, m_editor->toPlainText().toUtf8())) {
        const QString message = tr("Could not write to file \"%1\"").arg(shownPath(m_fileName));
        showPlainMessage(
            this, QMessageBox::Critical, QCoreApplication::translate("QObject", "Error"), message);
        return false;
    }
    m_editor->document()->setModified(false);
    setWindowModified(false);
    return true;
}

bool CalcScriptWindow::on_actionSaveAs_triggered()
{
    const QString proposed = m_fileName.isEmpty() ? QString() : QFileInfo(m_fileName).fileName();
    const QString path = getSaveFileName(this, tr("Save script"), proposed, tr(ScriptFilter));
    if (path.isEmpty())
        return false;
    // The new name holds only once the script is written there: a failed write keeps the
    // text modified, so closing still asks.
    const QString previous = m_fileName;
    // Has to be set before the call, because Save sends an empty name back to Save as.
    m_fileName = path;
    if (!on_actionSave_triggered()) {
        m_fileName = previous;
        return false;
    }
    setCurrentFileName(path);
    return true;
}

// An accepted close deletes the window, and its destructor then stops a script that is still
// running.
void CalcScriptWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}
