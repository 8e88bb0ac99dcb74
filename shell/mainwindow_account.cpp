// The account menu of the main window (account and help pages, documents from disk, debug
// information, device tuning, log-out), the update prompt and the settings dialog.
#include "shell/mainwindow.h"

#include "app/appconfig.h"
#include "app/blockingcall.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/utils.h"
#include "compare/comparewindow.h"
#include "device/tunedevicedialog.h"
#include "server/accountkeys.h"
#include "server/updater.h"
#include "server/userdata.h"
#include "shell/settingsdialog.h"
#include "tools/viewlogswindow.h"
#include "ui_mainwindow.h"
#include "widgets/custommessageform.h"
#include "widgets/filedialogs.h"
#include "widgets/widgethelpers.h"

#include <QDateTime>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include <memory>

// ---- Pages of the account ------------------------------------------------------------------

bool MainWindow::isOpenableAddress(const QUrl& url)
{
    // The account's pages follow the rule of the update channel: a web address or nothing.
    return Updater::isAcceptedAddress(url);
}

// Shared path of the Help and My Account actions: it looks the option up in the account's table,
// checks the address and hands it to the browser. A missing address ends silently, a refused one
// leaves a line in the log; the user gets no message here in either case.
void MainWindow::openAccountAddress(const char* option)
{
    const QString text = UserData::instance()->getFunctionOptionString(
        AccountKeys::key(AccountKeys::FunctionUrls), AccountKeys::key(option));
    // A value of blanks alone counts as no address.
    if (text.trimmed().isEmpty())
        return;
    // The tolerant parser may correct small slips in the text, so the check below runs on the
    // parsed URL, the same object that is then opened, and not on the raw text.
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (!isOpenableAddress(url)) {
        LOG.noquote() << QStringLiteral("Address refused (only http and https): %1").arg(text);
        return;
    }
    openWebPage(this, url);
}

void MainWindow::on_actionHelp_triggered()
{
    openAccountAddress(AccountKeys::OptionHelp);
}

void MainWindow::on_actionMy_Account_triggered()
{
    openAccountAddress(AccountKeys::OptionAccount);
}

// The tests run from left to right and stop at the first refusal: no question appears while the
// window is busy, and when the capture page stays, the notes and the other windows are not
// touched.
void MainWindow::on_actionLog_out_triggered()
{
    // The measurement on the capture page, the notes of the lists and the windows of the
    // program go with this one: each that holds unsaved work asks first.
    if (!isIdle() || !leaveMeasurement() || !leaveUnsavedWork())
        return;
    // Ends the event loop with 1000, which the login loop tells apart from the plain 0 used when
    // the updater takes over.
    QCoreApplication::exit(LogoutExitCode);
}

void MainWindow::on_actionExpOpen_triggered()
{
    if (!isIdle())
        return;
    const QString path = getOpenFileName(this, tr("Open File..."), QString(),
        tr("%1 files (*.gmd);;All Files (*)").arg(QLatin1String(Deployment::ProductName)));
    openFileFromDisk(path, this);
}

// ---- Debug information ---------------------------------------------------------------------

void MainWindow::on_actionSaveDebugInfo_triggered()
{
    if (!isIdle())
        return;
    // The time down to milliseconds keeps suggested names apart: at 14:05:09.007 the name is
    // Debug_information_14_05_09_007.zip. Underscores stand in for colons, which Windows does not
    // allow in file names.
    const QString name = QStringLiteral("Debug_information_%1.zip")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh_mm_ss_zzz")));
    const QString path
        = getSaveFileName(this, tr("Save debug information"), name, tr("Zip files (*.zip)"));
    if (path.isEmpty())
        return;

    // Declared outside the block because the result is needed after the overlay and the blocking
    // guard are gone; the message boxes below must not open under either.
    bool saved = false;
    {
        // Declared before the overlay, so it is destroyed after it: the window counts as busy for
        // as long as the overlay exists.
        BlockingCall blocking;
        // The central widget is the Qt parent, but the unique_ptr deletes the overlay at the end
        // of the block; Qt then takes it off the parent's list, so it is not deleted twice.
        auto overlay = std::make_unique<CustomMessageForm>(CustomMessageForm::WaitMessage,
            tr("Saving debug information"), tr("Please be patient. This may take a few moments."),
            centralWidget());
        overlay->setObjectName(QStringLiteral("SavingDebugInfoMessage"));
        overlay->setVisible(true);
        overlay->resizeToParent();
        // Paints at once. The archive is written in this same call, so a paint event left in the
        // queue would not be handled until the work was over.
        overlay->repaint();
        saved = DebugLogger::instance()->saveLogArchive(path);
    }
    if (saved)
        showPlainMessage(this, QMessageBox::Information, windowTitle(),
            tr("The debug information was saved to %1.").arg(shownPath(path)));
    else
        showPlainMessage(this, QMessageBox::Warning, windowTitle(),
            tr("Can't write the debug information to %1.").arg(shownPath(path)));
}

// An accepted entry stays in the member, so later calls in this window open the viewer without
// asking again.
void MainWindow::on_actionViewDebugInfo_triggered()
{
    if (!isIdle())
        return;
    if (m_servicePasswordEntry.isEmpty()) {
        m_servicePasswordEntry = QInputDialog::getText(
            this, windowTitle(), tr("Please enter password"), QLineEdit::Password, QString())
                                     .trimmed();
    }
    // Cancelling the prompt gives an empty entry, which is turned down before the comparison,
    // whatever the password is.
    if (m_servicePasswordEntry.isEmpty()
        || m_servicePasswordEntry != Deployment::servicePassword()) {
        // Forgetting the wrong entry makes the next call ask again; if it were kept, the prompt
        // would be skipped and each later call would fail.
        m_servicePasswordEntry.clear();
        return;
    }
    auto* viewer = new ViewLogsWindow(nullptr);
    viewer->setObjectName(QStringLiteral("ViewLogsWindow"));
    viewer->setWindowModality(Qt::ApplicationModal);
    viewer->showMaximized();
}

void MainWindow::on_actionTuneDevice_triggered()
{
    auto* dialog = new TuneDeviceDialog(nullptr);
    dialog->show();
}

// ---- Updates -------------------------------------------------------------------------------

void MainWindow::updateAvailable(const QString& newVersion)
{
    // An offer that arrives while the window is busy is dropped here, not kept for later.
    if (!isIdle())
        return;
    QMessageBox box(QMessageBox::Information, windowTitle(), tr("Software Update"),
        QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("UpdateQuestion"));
    // The text holds tags, so the box shows it as rich text and the version must be escaped. Both
    // values go into one arg() call, so a percent sign in the first is not taken for a
    // placeholder.
    box.setInformativeText(
        tr("New version of %1 is available (<b>%2</b>). Would you like to "
           "download and install now?")
            .arg(QLatin1String(Deployment::ProductName), newVersion.toHtmlEscaped()));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return;
    // The program ends for the updater only when it may close, and only once the updater runs.
    if (canCloseOrPrompt())
        return;
    // The exit comes after a successful start; on failure the event loop goes on and the user is
    // told.
    if (Updater::instance()->startUpdate()) {
        QCoreApplication::exit(0);
        return;
    }
    QMessageBox::warning(this, windowTitle(),
        tr("The update program could not be started. %1 goes on with this version.")
            .arg(QLatin1String(Deployment::ProductName)));
}

// ---- Settings ------------------------------------------------------------------------------

void MainWindow::on_actionSettings_triggered()
{
    if (!isIdle())
        return;
    // The pointer is passed as it stands and may be null: calling getCompareWindow() here would
    // create the comparison just to show the settings.
    runSettingsDialog(this, ui->toolBar, m_compareWindow);
}
