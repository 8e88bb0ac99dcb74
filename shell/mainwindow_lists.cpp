// The main window's hand-over between its lists, its scan buttons and counters, and the
// measurements it starts on the capture screen.
#include "shell/mainwindow.h"

#include "app/blockingcall.h"
#include "capture/newexpwidget.h"
#include "compare/comparewindow.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/lastexpitem.h"
#include "lists/uploadwidget.h"
#include "shell/cardlistwidget.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "shell/shellkeys.h"
#include "ui_mainwindow.h"
#include "widgets/badgeicons.h"
#include "widgets/widgethelpers.h"

namespace {
const char* const CompareIcon = ":/images/icons/scale-balance.svg";
const char* const UploadIcon = ":/images/icons/cloud-upload.svg";
} // namespace

// ---- Scan buttons and new measurements -----------------------------------------------------

void MainWindow::updateScanActions()
{
    const QAbstractItemModel* people = nullptr;
    if (ui->actionDatabase->isChecked())
        people = m_cardsList->cardsModel;
    else if (ui->actionRecent->isChecked())
        people = m_expLastWidget->model;
    else if (ui->actionReceived->isChecked())
        people = m_expRecvWidget->model;
    else if (ui->actionTracker->isChecked())
        people = m_trackerCardsList->cardsModel;
    // A page that names people shows the buttons, usable once it lists someone.
    const bool shown = people != nullptr;
    // The null test must come first: on a page without a list there is no model to ask for its row
    // count.
    const bool usable = shown && people->rowCount() > 0;
    // The calibration action is not in this list because beginNewExperiment starts that mode
    // without a chosen person.
    for (QAction* scan : {ui->actionNewEnergyField, ui->actionNewParameters,
             ui->actionNewOneFingerScan, ui->actionNewEnv}) {
        scan->setVisible(shown);
        scan->setEnabled(usable);
    }
}

// Builds the capture screen on first use and returns the same one afterwards. The connection sits
// inside the guard because connecting on each call would make expEnded run several times for one
// signal. Code that reads m_newExpWidget directly must expect null before the first start.
NewExpWidget* MainWindow::getExperimentWidget()
{
    if (!m_newExpWidget) {
        m_newExpWidget = new NewExpWidget(false, ui->NewExpPage);
        m_newExpWidget->setObjectName(QStringLiteral("NewExpWidget"));
        connect(m_newExpWidget, &NewExpWidget::expEnded, this, &MainWindow::expEnded);
        ui->NewExpLayout->addWidget(m_newExpWidget);
    }
    return m_newExpWidget;
}

// Reads the person from the current row of the checked list page: card lists give a card, session
// lists give the person data held by the session. It returns false when no list page is checked,
// no row is current or the row holds another item type. The outputs are written only after those
// tests, so on false they keep the caller's values.
bool MainWindow::currentPerson(int& cardId, QString& name, int& sex, QDate& birthday) const
{
    if (ui->actionDatabase->isChecked() || ui->actionTracker->isChecked()) {
        const CardListWidget* list
            = ui->actionDatabase->isChecked() ? m_cardsList : m_trackerCardsList;
        const int row = list->cardsTable->currentRow();
        if (row < 0)
            return false;
        const auto card = list->cardsModel->getItemByRow(row).objectCast<CardItem>();
        if (!card)
            return false;
        cardId = card->id();
        name = card->name();
        sex = card->sex();
        birthday = card->birthday();
        return true;
    }
    const ExpListWidgetBase* list = nullptr;
    if (ui->actionRecent->isChecked())
        list = m_expLastWidget;
    else if (ui->actionReceived->isChecked())
        list = m_expRecvWidget;
    if (!list || list->table->currentRow() < 0)
        return false;
    const auto session
        = list->model->getItemByRow(list->table->currentRow()).objectCast<LastExpItem>();
    if (!session)
        return false;
    cardId = session->cardid();
    name = session->name();
    sex = session->sex();
    birthday = session->birthday();
    return true;
}

// Starts a measurement in the given mode, or does nothing while the window is not idle. The person
// is handed to the screen before it begins, and a missing person ends the start before the page or
// tool bar is touched. The tool bar hidden here comes back in expEnded.
void MainWindow::beginNewExperiment(ExperimentTypes::Type mode)
{
    if (!isIdle())
        return;
    // The screen exists from the first start on, even when no person is chosen.
    NewExpWidget* screen = getExperimentWidget();
    // A calibration needs no person.
    if (mode != ExperimentTypes::CALIBRATION_SCAN) {
        int cardId = -1;
        QString name;
        int sex = 0;
        QDate birthday;
        if (!currentPerson(cardId, name, sex, birthday))
            return;
        screen->setCardId(cardId);
        screen->setUserName(name);
        screen->setUserSex(sex);
        screen->setUserBirthday(birthday);
    }
    screen->beginNewExperiment(mode);
    ui->MainStackedWidget->setCurrentWidget(ui->NewExpPage);
    ui->toolBar->hide();
}

// Handles three outcomes. With iscalc set, the session lists and tracker cards are reloaded before
// the window returns to a list page; with only cancel set it returns without that reload; with
// neither set it stays on the capture screen and the tool bar remains hidden.
void MainWindow::expEnded(bool iscalc, bool cancel)
{
    if (iscalc) {
        m_expListWidget->table->refreshToFirstRow();
        m_expLastWidget->refreshData();
        m_trackerCardsList->cardsModel->refreshData();
    }
    if (!iscalc && !cancel)
        return;
    ui->toolBar->show();
    // beginNewExperiment leaves the checked action alone, so running that action's handler again
    // brings its page back. With none of the four checked, the database tab is the fallback.
    if (ui->actionDatabase->isChecked())
        on_actionDatabase_triggered();
    else if (ui->actionRecent->isChecked())
        on_actionRecent_triggered();
    else if (ui->actionReceived->isChecked())
        on_actionReceived_triggered();
    else if (ui->actionTracker->isChecked())
        on_actionTracker_triggered();
    else
        gotoDatabaseTab();
    updateUploadButton();
}

void MainWindow::on_actionNewEnergyField_triggered()
{
    beginNewExperiment(ExperimentTypes::FULL_SCAN);
}

void MainWindow::on_actionNewParameters_triggered()
{
    beginNewExperiment(ExperimentTypes::STRESSTEST_SCAN);
}

void MainWindow::on_actionNewEnv_triggered()
{
    beginNewExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
}

void MainWindow::on_actionNewOneFingerScan_triggered()
{
    beginNewExperiment(ExperimentTypes::ONEFINGER_SCAN);
}

void MainWindow::on_actionCalibration_triggered()
{
    beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
}

void MainWindow::on_actionImportOldFiles_triggered()
{
    // The import goes only to a capture screen that is in front; the member is read directly so
    // that this action does not create one.
    if (m_newExpWidget && ui->MainStackedWidget->currentWidget() == ui->NewExpPage)
        m_newExpWidget->processImportEvent();
}

// ---- Counters ------------------------------------------------------------------------------

void MainWindow::updateUploadButton()
{
    const bool may = ShellKeys::canEditDatabase() && m_uploadWidget->isAnyUploadsCanBe();
    if (!may) {
        // The upload page is left before its button disappears, or the window would stay on a page
        // whose button is gone.
        if (ui->actionUpload->isVisible() && ui->actionUpload->isChecked())
            gotoDatabaseTab();
        ui->actionUpload->setVisible(false);
        return;
    }
    ui->actionUpload->setVisible(true);
    setOnOffIconCounter(ui->actionUpload, QLatin1String(UploadIcon), ui->toolBar->iconSize(),
        m_uploadWidget->getNumUploads(), true, false);
}

void MainWindow::endUploading()
{
    m_cardsList->cardsModel->refreshData();
    m_expLastWidget->refreshData();
    // Taken before updateUploadButton, which may switch to the database tab; comparing the page
    // before and after shows whether that call closed it.
    const bool shown = ui->MainStackedWidget->currentWidget() == ui->UploadPage;
    updateUploadButton();
    // With nothing left to upload the page goes at once: a box says what the run did.
    if (shown && ui->MainStackedWidget->currentWidget() != ui->UploadPage)
        showPlainMessage(this, QMessageBox::Information, tr("Upload"), m_uploadWidget->runResult());
}

void MainWindow::updateCounterIcons()
{
    drawReceivedCounter();
    setOnOffIconCounter(ui->actionCompare, QLatin1String(CompareIcon), ui->toolBar->iconSize(),
        getCompareWindow()->compareCount(), true, false);
    // updateUploadButton decides whether this button is visible and draws its count when showing
    // it, so a hidden one needs no redraw.
    if (ui->actionUpload->isVisible())
        setOnOffIconCounter(ui->actionUpload, QLatin1String(UploadIcon), ui->toolBar->iconSize(),
            m_uploadWidget->getNumUploads(), true, false);
}

// ---- List hand-over ------------------------------------------------------------------------

void MainWindow::currentCardsRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    Q_UNUSED(previous)
    if (ExpModel* sessions = m_expListWidget->expModel()) {
        // Only an ExpListModel is bound to one card; another model in the list is left as it is.
        // An invalid current index has row() -1, and that value is passed on to getIdByRow.
        if (auto* perCard = qobject_cast<ExpListModel*>(sessions))
            perCard->setCardId(m_cardsList->cardsModel->getIdByRow(current.row()));
    }
}

// The list that reported the change is not reloaded here, only the other two; the handlers for the
// recent and received lists follow the same pattern.
void MainWindow::expListChanged()
{
    m_expLastWidget->refreshData();
    m_expRecvWidget->refreshData();
}

void MainWindow::expLastChanged()
{
    m_expListWidget->refreshData();
    m_expRecvWidget->refreshData();
    // Comes after the reloads because the scan buttons depend on the row count of the model on
    // show.
    updateScanActions();
}

void MainWindow::expRecvChanged()
{
    m_expLastWidget->refreshData();
    m_expListWidget->refreshData();
    updateScanActions();
}

void MainWindow::expListLabelListChanged()
{
    m_expLastWidget->container->labelModel()->refreshData();
    m_expRecvWidget->container->labelModel()->refreshData();
}

void MainWindow::expLastLabelListChanged()
{
    m_expListWidget->container->labelModel()->refreshData();
    m_expRecvWidget->container->labelModel()->refreshData();
}

void MainWindow::expRecvLabelListChanged()
{
    m_expListWidget->container->labelModel()->refreshData();
    m_expLastWidget->container->labelModel()->refreshData();
}

void MainWindow::onVideoRemoved()
{
    m_expLastWidget->refreshData();
    m_expListWidget->refreshData();
}

void MainWindow::expDropped(int expid, int destcardid)
{
    // A drop or paste of ids no list has shown (another program's data) moves nothing.
    if (sessionIsListed(expid))
        m_expListWidget->moveExperiment(expid, destcardid);
}

bool MainWindow::sessionIsListed(int id) const
{
    return id >= 0 && m_listedSessions.contains(id);
}

// Adds the ids of the rows now in the list to the set that sessionIsListed checks. Nothing is
// removed here, so expDropped still accepts a session after the list has moved on to other rows.
void MainWindow::rememberListedSessions(const ExpListWidgetBase* list)
{
    for (int row = 0; row < list->model->getCount(); ++row)
        m_listedSessions.insert(list->model->getIdByRow(row));
}
