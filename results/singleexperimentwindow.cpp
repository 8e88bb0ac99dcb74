/*
 * Hosts one session viewer in a top-level window with its own stored geometry. open() is the way
 * in: it creates the window, loads the session and shows it, or deletes it and reports why. Later
 * saves, edits and closing are passed on to the viewer and its current result window.
 */
#include "results/singleexperimentwindow.h"
#include "ui_singleexperimentwindow.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "document/datafile.h"
#include "results/expwindow.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "results/viewexpwidget.h"
#include "widgets/layoutstate.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QToolButton>

SingleExperimentWindow::SingleExperimentWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::SingleExperimentWindow>())
{
    ui->setupUi(this);
    // Closing destroys the window, so a pointer from open() must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    m_viewer = new ViewExpWidget();
    // Full-screen mode needs a splitter to come back to.
    m_viewer->fullViewButton()->hide();
    ui->MainLayout->addWidget(m_viewer);
    // After "Save" the title names the file the window now writes to.
    connect(m_viewer->dataFile(), &DataFile::fileNameChanged, this,
        &SingleExperimentWindow::showFileName);

    LayoutState::restoreGeometry(this,
        AppConfig::instance()
            ->value(ResultKeys::key(ResultKeys::StandaloneGeometry), QByteArray())
            .toByteArray());
}

SingleExperimentWindow::~SingleExperimentWindow()
{
    AppConfig::instance()->setValue(
        ResultKeys::key(ResultKeys::StandaloneGeometry), saveGeometry());
}

// Returns null on failure and fills the error if one is wanted. An empty path also returns null,
// but leaves the error untouched.
SingleExperimentWindow* SingleExperimentWindow::open(const QString& path, QString* error)
{
    if (path.isEmpty())
        return nullptr;
    auto* window = new SingleExperimentWindow();
    if (!window->loadFile(path)) {
        // Read before the window is deleted, because the data file is reached through its viewer.
        QString reason = window->viewer()->dataFile()->errorText();
        if (reason.isEmpty())
            reason = tr("the session can't be shown");
        LOG.noquote() << QStringLiteral("Can't open %1: %2").arg(path, reason);
        if (error)
            *error = reason;
        delete window;
        return nullptr;
    }
    window->show();
    return window;
}

bool SingleExperimentWindow::loadFile(const QString& path)
{
    if (!m_viewer->loadFile(path, QString(), 0, QDate(), -1, QString()))
        return false;
    setWindowTitle(QFileInfo(path).fileName());
    return true;
}

void SingleExperimentWindow::showFileName()
{
    setWindowTitle(QFileInfo(m_viewer->dataFile()->fileName()).fileName());
}

void SingleExperimentWindow::closeEvent(QCloseEvent* event)
{
    ExpWindow* window = m_viewer->currentWindow();
    // The inner window is closed first and may refuse; the event is then ignored and the whole
    // window stays open.
    if (window && !window->close()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void SingleExperimentWindow::on_actionSave_triggered()
{
    m_viewer->saveAs();
}

void SingleExperimentWindow::on_actionInfo_triggered()
{
    // A false result ends the action with nothing saved. Otherwise the current result window saves
    // the file, and a failure is reported with its name.
    if (!m_viewer->showProperties(true))
        return;
    ExpWindow* window = m_viewer->currentWindow();
    if (window && !window->saveFile())
        ResultWindows::reportUnwritten(this, tr("Info"), {m_viewer->dataFile()->fileName()});
}
