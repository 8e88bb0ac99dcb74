/*
 * Shows the capture screen, with one stacked page per kind of session, and turns clicks and keys
 * into calls on a Scanner or a Calibrator. Those two hold the session state; the slots here mostly
 * read it back and set the widgets from it, so they can also be called directly to refresh the
 * screen. The scanner's current mode decides which page, finger grid and labels a slot touches. A
 * picture travels from the scanner to a finger panel, or to the plots for an environment series.
 * Dropping a session goes through leave(), which asks about unsaved work first, and the host
 * learns of an ending through expEnded.
 */
#include "capture/newexpwidget.h"

#include "app/blockingcall.h"
#include "app/colortable.h"
#include "app/deployment.h"
#include "app/ellipse.h"
#include "app/htmlsafety.h"
#include "app/utils.h"
#include "capture/capturekeys.h"
#include "capture/capturesettingsdialog.h"
#include "capture/capturetimes.h"
#include "capture/deviceinfodialog.h"
#include "capture/grabimagepreviewwidget.h"
#include "capture/scanner.h"
#include "capture/selectdevicedialog.h"
#include "device/calibrator.h"
#include "device/devicecontroller.h"
#include "document/fingerparam.h"
#include "document/offlinefingercache.h"
#include "document/spectrum.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "timeseries/graphsform.h"
#include "timeseries/multiplotwidget.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/custommessageform.h"
#include "widgets/informationlabel.h"
#include "widgets/selectdirdialog.h"
#include "widgets/widgethelpers.h"

#include "ui_newexpwidget.h"

#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QToolButton>

#include <cstdlib>

namespace {
// Dynamic property of a strip panel that holds the index its picture has in the session. It is set
// when the panel is created and read again when the panel is renamed for another finger.
const char* const IndexProperty = "pindex";
// Failed reads a series of the screen tolerates.
constexpr int SerieBadImages = 5;

// The texts come from the account data, not from the program, so callers show them as plain text.
QString scanOption(const char* option)
{
    return UserData::instance()->getTranslated(
        QLatin1String(AccountKeys::FunctionScan), QLatin1String(option));
}

// Asked anew on each call. The one-finger page is laid out by it once during construction, while
// panel names ask again each time one is built.
bool itemInsteadOfFinger()
{
    return UserData::instance()->checkPermission(QLatin1String(AccountKeys::FunctionScan),
        QLatin1String(AccountKeys::OptionOneFingerNotFinger));
}
} // namespace

// The order matters: the scanner and calibrator come first because later steps read them, for
// instance the calibration interval in a message form. The offline step comes after the plots and
// grids it changes. The helper objects get this widget as parent, which deletes them with it.
NewExpWidget::NewExpWidget(bool offline, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::NewExpWidget>())
    , m_offline(offline)
{
    ui->setupUi(this);

    m_scanner = new Scanner(this);
    m_scanner->setOffline(offline);
    m_calibrator = new Calibrator(this);
    m_calibrator->setOffline(offline);

    watchScanKeys();
    createMessageForms();
    setUpNoticeLabels();
    setUpEnvironmentPage();
    m_previewWidget = new GrabImagePreviewWidget(this);
    connect(
        ui->CorvaneImportButton, &QToolButton::clicked, this, &NewExpWidget::processImportEvent);
    setUpScanGrids();
    showAccountCaptions();
    setUpOneFingerPage();
    setUpCalibrationPanel();
    if (offline)
        setUpOfflineScreen();

    ui->stackedWidget->setCurrentWidget(ui->EnergyPage);
    // One page per kind of capture: the screen needs the room of the page it shows.
    sizeStackByShownPage(ui->stackedWidget);
    addAction(ui->actionSelectDevice);

    // The connections report later changes only, so showScannerState then takes over the present
    // values once. Its slots touch widgets of every page and the message forms, so all of these
    // must exist by now.
    connectScanner();
    connectScanButtons();
    showScannerState();
    connectCalibrator();
    connectFan();
}

// A key press goes to the widget with the focus, and canScan gives the focus to a Scan button. The
// filter sits on these buttons as well as on the screen, so that eventFilter sees the space bar
// before a button turns it into a click.
void NewExpWidget::watchScanKeys()
{
    installEventFilter(this);
    for (QWidget* scan :
        {ui->Energy_GetDataButton, ui->Params_GetDataButton, ui->OneFinger_GetDataButton})
        scan->installEventFilter(this);
}

// The forms are made once and shown or hidden by the slots as the state changes. They lie outside
// the layouts, which is why resizeEvent has to fit each of them to the screen; a new form must be
// added there too.
void NewExpWidget::createMessageForms()
{
    const QString product = QLatin1String(Deployment::OrganisationName);
    m_deviceMissingForm = new CustomMessageForm(CustomMessageForm::DeviceMessage,
        tr("Unable to find your %1 device!").arg(product),
        tr("Please connect the device to your computer now."), this);
    m_calibrationFailedForm
        = new CustomMessageForm(CustomMessageForm::ErrorMessage, tr("Calibration failed!"),
            tr("Please check the position of the metal cylinder and both contact ends of the "
               "calibration wire and try again. If this message will appear again - please contact "
               "your dealer."),
            this);
    // The same sentences as in ventilateText, which replaces them once the countdown runs. A
    // change of wording has to be made in both places, or the text would jump at the first tick.
    m_ventilateForm = new CustomMessageForm(CustomMessageForm::WaitMessage,
        tr("Please take out the metal cylinder insert, ventilate the area around the glass "
           "electrode and put the metal cylinder insert back.")
            + QStringLiteral("\n\n")
            + tr("Next cycle will start in %n second(s)", nullptr,
                m_calibrator->calibrationInterval()),
        QString(), this);
    m_preparingResultsForm = new CustomMessageForm(CustomMessageForm::WaitMessage,
        tr("Preparing your results"), tr("Please be patient. This may take a few moments."), this);
    m_recalculatingForm = new CustomMessageForm(CustomMessageForm::WaitMessage,
        tr("Recalculating fingers"), tr("Please be patient. This may take a few moments."), this);
}

void NewExpWidget::setUpNoticeLabels()
{
    ui->ErrorLabel->hide();
    ui->ErrorLabel->setStyle(InformationLabel::Error);
    // Errors name files and carry the service's words: shown as text.
    ui->ErrorLabel->setTextFormat(Qt::PlainText);
    ui->ExpcommentWidget->hide();
    ui->WarningCalibrationLabel->setStyle(InformationLabel::Warning);
    ui->WarningCalibrationLabel->hide();
    // Long in some languages: the notes take lines, not the width of a small screen.
    ui->WarningCalibrationLabel->setWordWrap(true);
    ui->ErrorLabel->setWordWrap(true);
    // The link is added to the text the form file gives the label, so this must run once only: a
    // second run would add a second link.
    ui->WarningCalibrationLabel->setText(ui->WarningCalibrationLabel->text()
        + QStringLiteral(" <a href=\"#\">") + tr("Calibrate") + QStringLiteral("</a>."));
    // The calibration takes the place of the session on the screen: that one goes first.
    connect(ui->WarningCalibrationLabel, &QLabel::linkActivated, this, [this] {
        // Calibration starts only from Discarded, which is also the answer when there was nothing
        // to lose. Stayed keeps the running session on the screen, and a saved one has already
        // reported its end through endCalculate.
        if (leave() == Leaving::Discarded)
            beginNewExperiment(ExperimentTypes::CALIBRATION_SCAN);
    });
    // Shown by deviceConnected while the connected device is the emulator.
    m_emulatorCalibrationLabel = new InformationLabel(this);
    m_emulatorCalibrationLabel->setObjectName(QStringLiteral("EmulatorCalibrationLabel"));
    m_emulatorCalibrationLabel->setStyle(InformationLabel::Warning);
    m_emulatorCalibrationLabel->setWordWrap(true);
    m_emulatorCalibrationLabel->setTextFormat(Qt::PlainText);
    m_emulatorCalibrationLabel->setText(
        tr("The camera emulator cannot be calibrated: its glow does not follow the power. A run "
           "only checks its pictures against the calibration values the service gives for it."));
    m_emulatorCalibrationLabel->hide();
    ui->verticalLayout_18->insertWidget(1, m_emulatorCalibrationLabel);
}

// Builds the live plots and, online, the button that selects which of them are seen. The plot
// widget is made without a parent and gets one when it is placed in the layout.
void NewExpWidget::setUpEnvironmentPage()
{
    m_multiPlot = new MultiPlotWidget();
    // Everything is switched off and plots 0 and 1 on, as the choice for a user without a stored
    // configuration. The load below may replace it, so it has to come after these calls.
    m_multiPlot->setVisibleAll(false, true);
    m_multiPlot->setVisiblePlot(0, true, true);
    m_multiPlot->setVisiblePlot(1, true, true);
    // The stored configuration brings the plots the user chose; the live display's own
    // options come after it, so that the chart defaults it holds do not replace them.
    m_multiPlot->loadFromConfig(QLatin1String(CaptureKeys::EnvironmentPlotsGroup));
    m_multiPlot->setPrecission(0);
    m_multiPlot->setGraduation(5);
    m_multiPlot->setShowSeconds(true);
    //: Legend name of the series being measured now (the new data), not the command "New"
    m_multiPlot->addNewPlotData(tr("New"));
    ui->PlotsLayout->addWidget(m_multiPlot);

    // Offline the plots give way to a notice in setUpOfflineScreen, so neither the full-screen
    // graphs nor a menu to choose plots has any use there.
    if (m_offline) {
        ui->CorvaneImportButton->hide();
        ui->DeviceInfoButton->hide();
        ui->EState_OnlyGraphsButton->hide();
    } else {
        auto* selectGraphs = new QToolButton(this);
        selectGraphs->setObjectName(QStringLiteral("selectGraphsBtn"));
        selectGraphs->setProperty("class", QStringLiteral("btn_big"));
        selectGraphs->setText(tr("View"));
        selectGraphs->setIcon(QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")));
        selectGraphs->setIconSize(QSize(24, 24));
        selectGraphs->setPopupMode(QToolButton::InstantPopup);
        selectGraphs->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The menu's own arrow is not drawn.
        selectGraphs->setStyleSheet(
            QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        selectGraphs->setMenu(m_multiPlot->getSelectPlotsMenu());
        ui->EnergyStateHorizontalTopLayout->insertWidget(3, selectGraphs);
    }
}

// Builds the two grids whose panels are fixed. A chosen finger goes through setCurrentFinger to
// the scanner, and the mark on the grid moves when the scanner reports the change back.
void NewExpWidget::setUpScanGrids()
{
    m_fullScanGrid = new FingersGridWidget();
    m_fullScanGrid->setupQuorGrid(
        this, [this](FingerType::Type finger) { setCurrentFinger(finger); });
    ui->EnergyPageLayout->addWidget(m_fullScanGrid);
    connect(ui->EnergyImportButton, &QToolButton::clicked, this, &NewExpWidget::processImportEvent);
    if (m_offline)
        ui->EnergyImportButton->hide();
    ui->EnergyErrorFingersLabel->hide();

    m_stressScanGrid = new FingersGridWidget();
    m_stressScanGrid->setupTwoFingersGrid(
        this, [this](FingerType::Type finger) { setCurrentFinger(finger); });
    // These panels live as long as their grid, so their buttons are connected once here, and
    // without a remove button. Strip panels come and go and are connected in startUploadFinger.
    for (FingersGridWidget* grid : {m_fullScanGrid, m_stressScanGrid}) {
        for (FingerPanel* panel : grid->getPanels())
            connectPanelButtons(panel, false);
    }
    ui->ParamsPageLayout->addWidget(m_stressScanGrid);
    connect(ui->ParamsImportButton, &QToolButton::clicked, this, &NewExpWidget::processImportEvent);
    ui->ParamsErrorFingersLabel->hide();
}

void NewExpWidget::showAccountCaptions()
{
    // As text.
    const std::pair<QLabel*, const char*> captions[] = {
        {ui->CorvaneLabel, AccountKeys::OptionEnvironmentName},
        {ui->EnergyLabel, AccountKeys::OptionFullScanName},
        {ui->StressTestLabel, AccountKeys::OptionStressTestName},
        {ui->OneFingerLabel, AccountKeys::OptionOneFingerName},
    };
    for (const auto& caption : captions) {
        caption.first->setTextFormat(Qt::PlainText);
        caption.first->setText(scanOption(caption.second));
    }
}

// Prepares the strip, which starts empty and grows by one panel per picture. Filling the finger
// list can already run the slot of its index change, which reads the scanner's mode, so the
// scanner must exist before this.
void NewExpWidget::setUpOneFingerPage()
{
    m_oneFingerGrid = new FingersGridWidget();
    ui->OneFingerPageLayout->addWidget(m_oneFingerGrid->makeScrollable());
    connect(
        ui->OneFingerImportButton, &QToolButton::clicked, this, &NewExpWidget::processImportEvent);

    // Each entry carries its finger number as data and also stands at that position.
    // currentFingerChanged relies on the position and the combo's slot on the data, so entries
    // must not be left out or sorted.
    for (int finger = 0; finger < FingerType::Count; ++finger)
        ui->OneFingerSelectFingerCombo->addItem(FingerType::name(FingerType::Type(finger)), finger);

    // Both pages share one settings slot, as the interval belongs to the scanner and not to a
    // page.
    connect(ui->OneFingerSettingsButton, &QToolButton::clicked, this,
        &NewExpWidget::on_EnergyStateSettingsButton_clicked);

    // With items there is no finger to choose, but series can be taken. With fingers it is the
    // other way round: the choice stays and the series controls go.
    if (itemInsteadOfFinger()) {
        ui->OneFingerSelectFingerWidget->hide();
        ui->OneFinger_InfoLabel->setText(tr("Place item on the device lens and either press the "
                                            "spacebar or click on <b>Scan</b>."));
    } else {
        ui->OneFingerSettingsButton->hide();
        ui->OneFinger_ScanSerieButton->hide();
        ui->OneFinger_SeriePanel->hide();
    }
}

// An ordinary finger panel serves as the picture of the calibration. It needs some finger to be
// created with, so 1R stands in, and the name, sectors, contours and ellipse that would go with a
// finger are switched off.
void NewExpWidget::setUpCalibrationPanel()
{
    m_calibrationPanel
        = FingerPanel::create(this, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
    m_calibrationPanel->setNoImageText(QString());
    m_calibrationPanel->setNoImageFile(QString());
    m_calibrationPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_calibrationPanel->setShowSectors(false);
    m_calibrationPanel->setShowContours(false);
    m_calibrationPanel->setShowEllipse(false);
    m_calibrationPanel->setShowFingerName(false);
    m_calibrationPanel->show();
    ui->CalibrationVerticalLayout->insertWidget(3, m_calibrationPanel);
    ui->CalibrationProgressWidget->hide();
}

// Takes away what needs the service: results, imports and the Cancel buttons. Runs after the pages
// are set up, because it hides their widgets and passes the offline state on to the finished
// grids.
void NewExpWidget::setUpOfflineScreen()
{
    // Hidden, not removed: prepare and environmentFrame go on using the plots offline, and the
    // point count there decides on the Start label.
    m_multiPlot->hide();
    m_offlineNoticeLabel = new QLabel(this);
    m_offlineNoticeLabel->setObjectName(QStringLiteral("offlineNoticeLabel"));
    m_offlineNoticeLabel->setWordWrap(true);
    m_offlineNoticeLabel->setText(
        QStringLiteral("<p align=\"center\" style=\"font-size:14pt;\">%1</p>")
            .arg(tr("Calculation and visualization not available in offline mode. Conduct "
                    "Corvane scan offline and log into the %1 software to view results.")
                     .arg(QLatin1String(Deployment::OrganisationName))));
    m_offlineNoticeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_offlineNoticeLabel->setFrameShape(QFrame::StyledPanel);
    m_offlineNoticeLabel->setFrameShadow(QFrame::Sunken);
    m_offlineNoticeLabel->setContentsMargins(1, 1, 1, 1);
    ui->PlotsLayout->addWidget(m_offlineNoticeLabel);
    ui->EnergyImportButton->hide();
    ui->ParamsImportButton->hide();
    ui->OneFingerImportButton->hide();
    ui->EState_CancelButton->hide();
    ui->Energy_CancelButton->hide();
    ui->Params_CancelButton->hide();
    ui->OneFinger_CancelButton->hide();
    ui->Calibration_CancelButton->hide();
    const QList<FingersGridWidget*> grids = findChildren<FingersGridWidget*>();
    for (FingersGridWidget* grid : grids)
        grid->setOffline(true);
    // The strip is not a child until its scroll area is placed.
    m_oneFingerGrid->setOffline(true);
}

// The slots without arguments read the scanner again instead of taking a value from the signal. A
// repeated signal therefore does no harm, and several signals can share a slot, as the two series
// counters do.
void NewExpWidget::connectScanner()
{
    Scanner* s = m_scanner;
    connect(s, &Scanner::connectedChanged, this, &NewExpWidget::deviceConnected);
    connect(s, &Scanner::isErrorChanged, this, &NewExpWidget::isError);
    // A new message may replace one already shown.
    connect(s, &Scanner::errorStringChanged, this, &NewExpWidget::isError);
    connect(s, &Scanner::isErrorFingersChanged, this, &NewExpWidget::isErrorFingers);
    connect(s, &Scanner::canScanChanged, this, &NewExpWidget::canScan);
    connect(s, &Scanner::canStopChanged, this, &NewExpWidget::canStop);
    connect(s, &Scanner::canResetChanged, this, &NewExpWidget::canReset);
    connect(s, &Scanner::needToCalibrateChanged, this, &NewExpWidget::needToCalibrate);
    connect(s, &Scanner::prepare, this, &NewExpWidget::prepare);
    connect(s, &Scanner::scanningChanged, this, &NewExpWidget::scanning);
    connect(s, &Scanner::isSerieChanged, this, &NewExpWidget::serieChanged);
    connect(s, &Scanner::serieCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::serieMaxCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::isWaitingChanged, this, &NewExpWidget::waiting);
    connect(s, &Scanner::waitSecondsChanged, this, &NewExpWidget::waitSeconds);
    connect(s, &Scanner::canAnalyzeChanged, this, &NewExpWidget::canAnalyze);
    connect(s->captureTimes(), &CaptureTimes::oneFingerMinImagesChanged, this,
        &NewExpWidget::showPicturesNeeded);
    connect(s, &Scanner::beginCalculate, this, &NewExpWidget::beginCalculate);
    connect(s, &Scanner::endCalculate, this, &NewExpWidget::endCalculate);
    connect(s, &Scanner::serieRecordedNothing, this, [this] {
        QMessageBox::information(this, windowTitle(),
            tr("The series stopped before it recorded anything, so nothing was saved."));
    });
    connect(s, &Scanner::imageReceived, this, &NewExpWidget::imageReceived);
    connect(s, &Scanner::onPreviewChanged, this, &NewExpWidget::onPreview);
    connect(s, &Scanner::currentFingerChanged, this, &NewExpWidget::currentFingerChanged);
    connect(s, &Scanner::startUploadFinger, this, &NewExpWidget::startUploadFinger);
    connect(s, &Scanner::endUploadFinger, this, &NewExpWidget::endUploadFinger);
    connect(s, &Scanner::panelStateChanged, this, &NewExpWidget::panelStateChanged);
    connect(s, &Scanner::beginRecalcFingers, this, &NewExpWidget::beginRecalcFingers);
    connect(s, &Scanner::endRecalcFingers, this, &NewExpWidget::endRecalcFingers);
    connect(s, &Scanner::autoCleanChanged, this, &NewExpWidget::autoCleanChanged);
    connect(s, &Scanner::autoCleanEnabledChanged, this, &NewExpWidget::autoCleanEnabledChanged);
    connect(s, &Scanner::cleanImagesEnabledChanged, this, &NewExpWidget::cleanImagesEnabledChanged);
}

// Buttons of the same purpose on the different pages lead to the same target. The scanner knows
// its mode, so a button does not have to say which page it belongs to.
void NewExpWidget::connectScanButtons()
{
    Scanner* s = m_scanner;
    // Stop/Reset begins the session again: what it captured goes only when the user says so.
    // The offline screen has no Cancel: there a dropped session ends as a kept one does, and
    // the host offers the next.
    for (QToolButton* button :
        {ui->EnergyResetButton, ui->Params_ResetButton, ui->OneFinger_ResetButton})
        connect(button, &QToolButton::clicked, this, [this] {
            if (leave() == Leaving::Discarded && m_offline)
                emit expEnded(false, true);
        });
    for (QToolButton* button :
        {ui->Energy_GetDataButton, ui->Params_GetDataButton, ui->OneFinger_GetDataButton})
        connect(button, &QToolButton::clicked, s, &Scanner::scan);
    for (QToolButton* button :
        {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        connect(button, &QToolButton::clicked, s, &Scanner::calculate);
    for (QToolButton* button : {ui->EState_CancelButton, ui->Energy_CancelButton,
             ui->Params_CancelButton, ui->OneFinger_CancelButton})
        connect(button, &QToolButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    connect(ui->OneFinger_StopSerieButton, &QToolButton::clicked, s, &Scanner::stopSerie);
    // Each edit passes the whole note on, so the scanner holds the latest text whenever the
    // session is stored and nothing has to be collected at the end.
    connect(ui->CommentsTextEdit, &QPlainTextEdit::textChanged, this, [this] {
        m_scanner->setComments(
            HtmlSafety::noteFromPlainText(ui->CommentsTextEdit->toPlainText().trimmed()));
    });
    // Connected to clicked, which only the user triggers. autoCleanChanged sets the boxes by code,
    // and a signal for any change of the check mark would send that straight back to the scanner.
    for (QCheckBox* box :
        {ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck})
        connect(box, &QCheckBox::clicked, s, &Scanner::setAutoClean);
    for (QToolButton* button :
        {ui->Energy_CleanButton, ui->Params_CleanButton, ui->OneFinger_CleanButton})
        connect(button, &QToolButton::clicked, s, &Scanner::cleanImages);
    for (QToolButton* button : {ui->Params_EllipseUpButton, ui->Energy_EllipseUpButton})
        connect(button, &QToolButton::clicked, s, &Scanner::ellipseUp);
}

// Calls the slots as if every value had just changed. Needed once after construction, when the
// scanner may already hold a state, such as a connected device, for which no signal will come.
void NewExpWidget::showScannerState()
{
    deviceConnected();
    isError();
    isErrorFingers();
    canScan();
    canStop();
    canReset();
    canAnalyze();
    needToCalibrate();
    waiting();
    onPreview();
    canReset();
    autoCleanChanged();
    autoCleanEnabledChanged();
    cleanImagesEnabledChanged();
}

void NewExpWidget::connectCalibrator()
{
    // The device announces its pictures to everyone who listens, also those of ordinary scans;
    // calibrationImageReceived sorts out the ones for this page.
    connect(DeviceController::instance(), &DeviceController::imageReady, this,
        &NewExpWidget::calibrationImageReceived);
    Calibrator* c = m_calibrator;
    connect(c, &Calibrator::workingChanged, this, &NewExpWidget::calibrationWorking);
    connect(c, &Calibrator::wait, this, &NewExpWidget::waitCalibration);
    connect(c, &Calibrator::waitingChanged, this, &NewExpWidget::waitingCalibrationChanged);
    connect(c, &Calibrator::progressChanged, this, &NewExpWidget::calibrationProgressChanged);
    connect(c, &Calibrator::uploadCalibration, this, &NewExpWidget::uploadCalibration);
    connect(c, &Calibrator::endUploadCalibration, this, &NewExpWidget::endUploadCalibration);
    connect(c, &Calibrator::downloadParams, this, &NewExpWidget::downloadParams);
    connect(c, &Calibrator::endDownloadParams, this, &NewExpWidget::endDownloadParams);
    connect(c, &Calibrator::complete, this, &NewExpWidget::completeCalibration);
    connect(c, &Calibrator::error, this, &NewExpWidget::errorCalibration);
    connect(ui->Calibration_StartButton, &QToolButton::clicked, c, &Calibrator::start);
    connect(ui->Calibration_StopButton, &QToolButton::clicked, c, &Calibrator::stop);
    connect(ui->Calibration_CancelButton, &QToolButton::clicked, this,
        &NewExpWidget::onCancelButtonClicked);
    // The panel belongs to the exchange with the service and appears in blockForService. The two
    // calls after it bring the buttons and the ventilation form in line with a calibrator that is
    // not running yet.
    ui->Calibration_WaitPanel->hide();
    calibrationWorking();
    waitingCalibrationChanged();
}

// Support, state and timer of the fan are shown by the same three buttons, so any change redraws
// all of them. The last call shows the present state, as no signal may follow for a device already
// there.
void NewExpWidget::connectFan()
{
    DeviceController* controller = DeviceController::instance();
    connect(
        controller, &DeviceController::fanSupportedChanged, this, &NewExpWidget::updateFanButtons);
    connect(controller, &DeviceController::fanOnChanged, this, &NewExpWidget::updateFanButtons);
    connect(controller, &DeviceController::fanTimerChanged, this, &NewExpWidget::updateFanButtons);
    updateFanButtons();
}

NewExpWidget::~NewExpWidget()
{
    // A running series ends while this screen is still whole to hear of it.
    m_scanner->stopRunningSerie();
    // The offline screen offers no menu to choose plots, so it has no choice to store and leaves
    // the stored one as it is.
    if (!m_offline)
        m_multiPlot->saveToConfig(QLatin1String(CaptureKeys::EnvironmentPlotsGroup));
}

// ---- Host operations ---------------------------------------------------------------------

void NewExpWidget::setScanNames(const QString& names)
{
    // A name may contain characters that look like markup, so the labels are set to plain text
    // before they get it.
    for (QLabel* label : {ui->FullScanUserNameLabel, ui->StressTestScanUserNameLabel,
             ui->EnvironmentUserNameLabel, ui->OneFingerUserNameLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setText(names);
    }
}

// This and the next three setters pass the person's data on to the scanner; the screen keeps no
// copy.
void NewExpWidget::setCardId(int cardId)
{
    m_scanner->setCardId(cardId);
}

void NewExpWidget::setUserName(const QString& name)
{
    m_scanner->setUserName(name);
}

void NewExpWidget::setUserSex(int sex)
{
    m_scanner->setUserSex(sex);
}

void NewExpWidget::setUserBirthday(const QDate& birthday)
{
    m_scanner->setUserBirthday(birthday);
}

// Changes no widget itself. The scanner reports the new finger, and currentFingerChanged then
// updates the grid, the instruction and the combo box, whether the change came from a click, a key
// or the scanner.
void NewExpWidget::setCurrentFinger(FingerType::Type finger)
{
    m_scanner->setCurrentFinger(finger);
}

// Opens the page for the type and starts its session. It asks nothing, so a caller that may have
// unsaved pictures on the screen has to go through leave() or leaveSession first. Success or
// failure is not returned.
void NewExpWidget::beginNewExperiment(ExperimentTypes::Type type)
{
    QWidget* page = nullptr;
    // The page is found before anything is changed, so a type without a page leaves the session
    // and the note as they were.
    switch (type) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        page = ui->EnergyStatePage;
        break;
    case ExperimentTypes::FULL_SCAN:
        page = ui->EnergyPage;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        page = ui->ParamsPage;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        page = ui->OneFingerPage;
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        page = ui->CalibrationPage;
        break;
    default:
        return;
    }
    // Cleared before the session starts: clearing runs textChanged, which hands the scanner an
    // empty note, so the text of the last session does not carry over.
    ui->CommentsTextEdit->clear();
    m_scanner->startExperiment(type);
    // A calibration takes no note and uses its own panel, so the preview and the note field make
    // room.
    if (type == ExperimentTypes::CALIBRATION_SCAN) {
        m_previewWidget->hide();
        ui->ExpcommentWidget->hide();
    } else {
        ui->ExpcommentWidget->show();
    }
    ui->stackedWidget->setCurrentWidget(page);
}

// A running calibration counts as well, although it belongs to the calibrator and not to a scanner
// session.
bool NewExpWidget::isExpStarted() const
{
    return m_scanner->expStarted() || m_calibrator->working();
}

bool NewExpWidget::isCalibrating() const
{
    return m_calibrator->working();
}

// The cleaned text goes both to the plot and to the recording, so the two show the same label.
// Outside a recording, or when nothing is left after cleaning, the label is dropped without a
// message; the button's slot tells the user itself.
void NewExpWidget::addLabel(const QString& label)
{
    const QString text = Scanner::cleanLabel(label);
    if (text.isEmpty() || !takesLabels())
        return;
    m_multiPlot->addLabel(text, -1);
    m_scanner->addLabel(text);
}

// Serves the Import buttons of four pages; the scanner's mode decides what the pictures become. An
// empty path means that no folder was chosen.
void NewExpWidget::processImportEvent()
{
    const QString folder = SelectDirDialog::path(
        tr("Select directory containing finger images"), QStringLiteral("*.bmp"), this);
    if (!folder.isEmpty())
        m_scanner->import(folder);
}

// ---- Control rules -----------------------------------------------------------------------

void NewExpWidget::deviceConnected()
{
    // The Start button of the calibration has two conditions, a device and no running calibration.
    // calibrationWorking sets it from the same two, so a third condition must be added in both
    // places.
    const bool connected = m_scanner->connected();
    ui->DeviceInfoButton->setEnabled(connected);
    ui->Calibration_StartButton->setEnabled(connected && !m_calibrator->working());
    m_emulatorCalibrationLabel->setVisible(
        connected && DeviceController::instance()->deviceType() == DeviceType::EMULATOR);
    // Last: showing the panel processes events, and a newer connection state may come in.
    m_deviceMissingForm->setVisible(!connected);
}

void NewExpWidget::isError()
{
    if (m_scanner->isError()) {
        ui->ErrorLabel->setText(m_scanner->errorString());
        ui->ErrorLabel->show();
    } else {
        ui->ErrorLabel->hide();
    }
}

void NewExpWidget::isErrorFingers()
{
    // Only the full scan and the stress test have a label for this; in the other modes the message
    // is not shown here.
    QLabel* label = nullptr;
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN)
        label = ui->EnergyErrorFingersLabel;
    else if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN)
        label = ui->ParamsErrorFingersLabel;
    if (!label)
        return;
    if (m_scanner->isErrorFingers()) {
        label->setText(m_scanner->errorFingersString());
        label->show();
    } else {
        label->hide();
    }
}

// Sets everything that begins a capture or changes its settings, so that the interval cannot be
// altered from this screen while the scanner is not ready for a new scan.
void NewExpWidget::canScan()
{
    const bool can = m_scanner->canScan();
    ui->StartEStateButton->setEnabled(can);
    const QList<QWidget*> starts {ui->EnergyStateSettingsButton, ui->Energy_GetDataButton,
        ui->Params_GetDataButton, ui->OneFinger_GetDataButton};
    for (QWidget* widget : starts)
        widget->setEnabled(can);
    // The focus goes to the scan button of the current mode, so that the keys work at once. Those
    // buttons carry the event filter, which makes the space bar and the arrow keys reach fingerKey
    // in the two modes that use it.
    if (can) {
        QWidget* focus = nullptr;
        switch (m_scanner->currentMode()) {
        case ExperimentTypes::ENVIRONMENT_SCAN:
            focus = ui->StartEStateButton;
            break;
        case ExperimentTypes::FULL_SCAN:
            focus = ui->Energy_GetDataButton;
            break;
        case ExperimentTypes::STRESSTEST_SCAN:
            focus = ui->Params_GetDataButton;
            break;
        case ExperimentTypes::ONEFINGER_SCAN:
            focus = ui->OneFinger_GetDataButton;
            break;
        default:
            break;
        }
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    ui->OneFinger_ScanSerieButton->setEnabled(can);
    ui->OneFingerSettingsButton->setEnabled(can);
}

// The scanner can be stopped while a series runs, so the counter, the timer and the Stop button of
// the series appear and vanish with it.
void NewExpWidget::canStop()
{
    const bool can = m_scanner->canStop();
    ui->StopEStateButton->setEnabled(can);
    ui->OneFinger_StopSerieButton->setVisible(can);
    ui->OneFinger_ImageNumLabel->setVisible(can);
    ui->ViewEStateTimerLabel->setVisible(can);
    // Goes by takesLabels and not by can alone: during the waiting time the series can be stopped
    // but records nothing a label could belong to.
    ui->AddLabelEStateButton->setEnabled(takesLabels());
}

void NewExpWidget::canReset()
{
    const bool can = m_scanner->canReset();
    for (QWidget* widget : {ui->EnergyResetButton, ui->Params_ResetButton,
             ui->OneFinger_ResetButton, ui->EState_CancelButton, ui->EnergyStateSettingsButton})
        widget->setEnabled(can);
}

void NewExpWidget::canAnalyze()
{
    const bool can = m_scanner->canAnalyze();
    for (QWidget* widget : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton,
             ui->Params_EllipseUpButton, ui->Energy_EllipseUpButton})
        widget->setEnabled(can);
    showPicturesNeeded();
    if (!can)
        return;
    // The text is replaced only when the session becomes ready. It is not put back here when that
    // ends; the next change of finger writes the placing instruction again.
    const QString text = tr("Scan complete. Please click <b>Analyze</b> to submit.");
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN)
        ui->Energy_InfoLabel->setText(text);
    else if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN)
        ui->Params_InfoLabel->setText(text);
}

void NewExpWidget::showPicturesNeeded()
{
    // A one-finger session analyses from a number of pictures on: until then its Analyze
    // button says how many it needs and how many are taken.
    QToolButton* button = ui->OneFinger_NextButton;
    const int needed = m_scanner->captureTimes()->oneFingerMinImages();
    // Outside a session the count is taken as 0, so a number left from the last one does not show.
    const int taken = m_scanner->expStarted() ? m_scanner->sentPictures() : 0;
    // The count is shown while Analyze is barred for lack of pictures. With 10 needed and 4 taken
    // the button reads "Analyze (4/10)"; with 10 taken it is plain again, even if something else
    // still bars it.
    const bool waits = m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN
        && !m_scanner->canAnalyze() && taken < needed;
    button->setText(waits ? tr("Analyze (%1/%2)").arg(taken).arg(needed) : tr("Analyze"));
    // %n takes the number needed, for the plural form of the language, and %1 the number taken.
    button->setToolTip(waits
            ? tr("Pictures taken: %1 of the %n that Analyze needs.", nullptr, needed).arg(taken)
            : QString());
}

void NewExpWidget::needToCalibrate()
{
    ui->WarningCalibrationLabel->setVisible(m_scanner->needToCalibrate());
}

// Empties the page of the current mode for a new session. The fixed grids keep their panels and
// lose the pictures, while the strip loses its panels, since it gets a new one per picture.
void NewExpWidget::prepare()
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        m_multiPlot->clearAll();
        ui->AddLabelEStateButton->setEnabled(false);
        ui->EState_OnlyGraphsButton->setEnabled(false);
        break;
    case ExperimentTypes::FULL_SCAN:
        m_fullScanGrid->setNoImage();
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        calibrationWorking();
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        m_stressScanGrid->setNoImage();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        m_oneFingerGrid->clear();
        break;
    default:
        break;
    }
    showPicturesNeeded();
    // Called directly because the focus depends on the mode as well as on the scanner's flag: a
    // new mode with an unchanged flag would leave the focus on the button of another page.
    canScan();
}

// Shows the wait panel of the mode during a capture. The environment and calibration pages have
// other means for this and are left alone.
void NewExpWidget::scanning()
{
    QLabel* label = nullptr;
    QWidget* panel = nullptr;
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        label = ui->Energy_WaitLabel;
        panel = ui->Energy_WaitPanel;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        label = ui->Params_WaitLabel;
        panel = ui->Params_WaitPanel;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        label = ui->OneFinger_WaitLabel;
        panel = ui->OneFinger_WaitPanel;
        break;
    default:
        return;
    }
    // The label may still hold the countdown that waitSeconds wrote last, so the general text is
    // put back.
    label->setText(tr("Please wait..."));
    panel->setVisible(m_scanner->scanning());
}

void NewExpWidget::serieChanged()
{
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        ui->OneFinger_ImageNumLabel->setVisible(m_scanner->isSerie());
}

void NewExpWidget::serieCounterChanged()
{
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        ui->OneFinger_ImageNumLabel->setText(QStringLiteral("%1/%2")
                                                 .arg(m_scanner->serieCounter())
                                                 .arg(m_scanner->serieMaxCounter()));
}

// Runs when the waiting time before a series begins or ends, and once from showScannerState.
void NewExpWidget::waiting()
{
    const bool wait = m_scanner->isWaiting();
    // The cast gives the list one common type: the first entry is a label, the others are panels,
    // and the compiler could not settle on one by itself.
    for (QWidget* widget : {static_cast<QWidget*>(ui->EStateWaitLabel), ui->Energy_WaitPanel,
             ui->Params_WaitPanel, ui->OneFinger_WaitPanel})
        widget->setVisible(wait);
    if (m_scanner->currentMode() != ExperimentTypes::ENVIRONMENT_SCAN)
        return;
    ui->AddLabelEStateButton->setEnabled(takesLabels());
    ui->EState_OnlyGraphsButton->setEnabled(!wait);
    // Marks the start of the recording once the wait is over. The test for values keeps the mark
    // out of an empty plot, as when this runs during construction, and the test of the seconds
    // keeps it out while time is still left.
    if (!wait && m_scanner->waitSeconds() <= 0 && m_multiPlot->getMaxValuesCount() >= 1) {
        m_multiPlot->addLabel(tr("Start"), -1);
        m_multiPlot->started();
    }
}

// Above zero the time is a countdown, shown in red. From zero on it is dark green and loses its
// sign, so 5 appears as five seconds in red and -65 as one minute and five seconds in green.
QString NewExpWidget::timerText(int waitSeconds)
{
    const QColor colour = waitSeconds > 0 ? ProgramColors::PRed : ProgramColors::PDarkGreen;
    return QStringLiteral("<font size=\"+3\" color=\"%1\">%2</font>")
        .arg(colour.name(), secondsToTimeString(quint32(std::abs(waitSeconds)), true));
}

void NewExpWidget::waitSeconds()
{
    const int seconds = m_scanner->waitSeconds();
    // The environment page shows the time in its own large label and also refreshes the two
    // buttons that depend on the waiting state. The finger pages write the seconds into the label
    // of their wait panel.
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN) {
        ui->ViewEStateTimerLabel->setText(timerText(seconds));
        ui->AddLabelEStateButton->setEnabled(takesLabels());
        ui->EState_OnlyGraphsButton->setEnabled(!m_scanner->isWaiting());
        return;
    }
    const QString text = tr("Please wait %1 seconds...").arg(seconds);
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        ui->Energy_WaitLabel->setText(text);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        ui->Params_WaitLabel->setText(text);
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        ui->OneFinger_WaitLabel->setText(text);
        break;
    default:
        break;
    }
}

void NewExpWidget::onPreview()
{
    m_previewWidget->setVisible(m_scanner->onPreview());
}

void NewExpWidget::autoCleanChanged()
{
    for (QCheckBox* box :
        {ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck})
        box->setChecked(m_scanner->autoClean());
}

void NewExpWidget::autoCleanEnabledChanged()
{
    for (QCheckBox* box :
        {ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck})
        box->setEnabled(m_scanner->autoCleanEnabled());
}

void NewExpWidget::cleanImagesEnabledChanged()
{
    for (QToolButton* button :
        {ui->Energy_CleanButton, ui->Params_CleanButton, ui->OneFinger_CleanButton})
        button->setEnabled(m_scanner->cleanImagesEnabled());
}

// Brings the page in line with the scanner's finger, however it was changed: by click, key, combo
// box or the scanner itself.
void NewExpWidget::currentFingerChanged()
{
    const FingerType::Type finger = m_scanner->currentFinger();
    const QString text = tr("Place your <b>%1</b> on the device lens and either press the "
                            "spacebar or click on <b>Scan</b>.")
                             .arg(FingerType::longName(finger));
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        // The panels of the full grid stand in the order of the finger numbers, so the number is
        // the position.
        m_fullScanGrid->setCurrentFinger(int(finger));
        ui->Energy_InfoLabel->setText(text);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        // This grid has two panels, 4L at position 0 and 4R at position 1, so the finger number
        // cannot serve as the position.
        m_stressScanGrid->setCurrentFinger(finger == FingerType::FINGER_4L ? 0 : 1);
        ui->Params_InfoLabel->setText(text);
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        // A new index runs the combo's slot, which calls the scanner again. After a choice in the
        // combo itself the index is already right, so no further signal comes and the round ends
        // here.
        ui->OneFingerSelectFingerCombo->setCurrentIndex(int(finger));
        break;
    default:
        break;
    }
}

// Null for the environment and calibration modes, which show no fingers, and for a mode without a
// page. Callers have to test for it.
FingersGridWidget* NewExpWidget::modeGrid() const
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return m_fullScanGrid;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_stressScanGrid;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_oneFingerGrid;
    default:
        return nullptr;
    }
}

// Finds the panel for a picture index of the session. Null also when the strip holds no panel for
// the index yet, which startUploadFinger takes as the sign to add one.
FingerPanel* NewExpWidget::modePanel(int index) const
{
    FingersGridWidget* grid = modeGrid();
    if (!grid)
        return nullptr;
    // The finger grids show picture index at that position; the strip finds it by its index.
    return grid == m_oneFingerGrid ? grid->findPanelByIndex(index) : grid->getPanel(index);
}

void NewExpWidget::panelStateChanged(int index, FingerCheck::State state)
{
    if (FingerPanel* panel = modePanel(index))
        panel->setPanelState(state);
}

// Indexes count from 0 and names from 1, so index 0 becomes "Image 1" or the finger's name with 1.
// Both parts are filled in by one call, so a percent sign in the first cannot be taken for the
// place of the second.
QString NewExpWidget::oneFingerPanelName(FingerType::Type finger, int index) const
{
    return QStringLiteral("%1 %2").arg(
        itemInsteadOfFinger() ? tr("Image") : FingerType::name(finger), QString::number(index + 1));
}

void NewExpWidget::startUploadFinger(int index)
{
    // A picture sent again finds its panel and keeps it. Only a new index in the one-finger mode
    // adds a panel to the strip; in the fixed grids a missing panel is passed over.
    FingerPanel* panel = modePanel(index);
    if (!panel && m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN) {
        const FingerType::Type finger = m_scanner->currentFinger();
        panel = m_oneFingerGrid->addToRow(0, finger, nullptr, nullptr, nullptr, nullptr);
        connectPanelButtons(panel, true);
        // The panel carries the index the session stores the picture under.
        panel->setProperty(IndexProperty, index);
        panel->setOverrideFingerName(oneFingerPanelName(finger, index));
    }
    if (panel)
        panel->ShowUploadOverlay(true, false);
}

// Takes the overlay off whether or not the sending worked, then refreshes the count on the Analyze
// button, which goes by the pictures sent.
void NewExpWidget::endUploadFinger(int index, bool iserror)
{
    Q_UNUSED(iserror)
    // A picture that was not sent keeps its panel, marked, until it is sent again.
    if (FingerPanel* panel = modePanel(index))
        panel->ShowUploadOverlay(false, false);
    showPicturesNeeded();
}

void NewExpWidget::beginCalculate()
{
    // Remembers the message shown before the analysis, so that endCalculate can tell a cause
    // reported by this attempt from an old one.
    m_errorBeforeCalculate = m_scanner->isError() ? m_scanner->errorString() : QString();
    m_preparingResultsForm->show();
    for (QWidget* widget : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        widget->setEnabled(false);
}

// Counterpart of beginCalculate. Success reports the end of the session to the host; a failure
// keeps the session and its pictures on the screen, so that the user can try again.
void NewExpWidget::endCalculate(bool error)
{
    m_preparingResultsForm->hide();
    // Analyze again only with something to analyse: the screen serves the next session too.
    for (QWidget* widget : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        widget->setEnabled(m_scanner->canAnalyze());
    if (!error) {
        // The host hears of the result first, then the strip is emptied. The first flag stands for
        // success, the second for a session the user dropped.
        emit expEnded(true, false);
        m_oneFingerGrid->clear();
        return;
    }
    // A session that could not be written says so, with the file and the cause.
    const bool newError
        = m_scanner->isError() && m_scanner->errorString() != m_errorBeforeCalculate;
    // The causes are compared by their text. An error that was already on the screen says nothing
    // about this failure, so the general sentence is shown instead of it.
    showPlainMessage(this, QMessageBox::Critical, windowTitle(),
        newError ? m_scanner->errorString() : tr("Error calculating data. Please try again."));
}

// The finger must stay as it is while the pictures are worked out again for it, so the combo box
// is locked until endRecalcFingers, which runs after failures as well.
void NewExpWidget::beginRecalcFingers()
{
    ui->OneFingerSelectFingerCombo->setEnabled(false);
    m_recalculatingForm->show();
}

void NewExpWidget::endRecalcFingers(bool error)
{
    m_recalculatingForm->hide();
    ui->OneFingerSelectFingerCombo->setEnabled(true);
    if (error)
        QMessageBox::critical(this, windowTitle(), tr("Error calculating data. Please try again."));
}

// The cache is asked online too: its count tells whether the session has pictures that leaving
// would lose.
bool NewExpWidget::holdsCapturedFingers() const
{
    return m_scanner->expStarted() && m_scanner->offlineCache()->count() > 0;
}

// Being able to stop is what sets a series apart from single scans, so this is the test for both
// environment and one-finger series.
bool NewExpWidget::runsSerie() const
{
    return m_scanner->expStarted() && m_scanner->canStop();
}

bool NewExpWidget::takesLabels() const
{
    // From the moment the recording proper begins until the series ends.
    return m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN && runsSerie()
        && !m_scanner->isWaiting();
}

bool NewExpWidget::recordedNothing() const
{
    // The skip time records no row: an environment series stopped in it has nothing to keep.
    return m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN
        && m_scanner->dataRowCount() == 0;
}

// Picks the question for leave() and, through canSave, whether it may offer to save. It changes
// nothing in the session.
QString NewExpWidget::leavingQuestion(bool& canSave) const
{
    const bool complete = m_scanner->canAnalyze();
    // The series come before the finger questions, because a one-finger series may hold pictures
    // as well and stopping it is the more urgent choice. recordedNothing looks at environment
    // series alone, so a one-finger series is taken to the next case.
    if (runsSerie() && recordedNothing()) {
        canSave = false;
        return tr("The series has not recorded anything yet, so there is nothing to save.\nDo "
                  "you want to stop it and leave?");
    }
    if (runsSerie()) {
        canSave = true;
        return m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN
            ? tr("The series is still being recorded and is not saved yet.\nDo you want to stop "
                 "it and save what it recorded?")
            : tr("The series is still taking pictures, and they are not saved yet.\nDo you want "
                 "to stop it and keep the pictures taken so far?");
    }
    // Offline, whatever was captured can be kept for a later upload; online only a complete
    // session can be analyzed.
    canSave = m_offline || complete;
    if (m_offline) {
        return complete ? tr("The fingers captured in this session are not saved yet.\nDo you "
                             "want to keep the session for a later upload before leaving?")
                        : tr("The session is not complete yet, and the fingers captured so far "
                             "are not saved.\nDo you want to keep them as an offline session for "
                             "a later upload?");
    }
    return complete ? tr("The fingers captured in this session are not saved yet.\nDo you want "
                         "to analyze the session before leaving?")
                    : tr("The session is not complete yet, so it can't be analyzed: the fingers "
                         "captured so far are lost when you leave.\nDiscard them and leave the "
                         "session?");
}

// Every way of dropping a session passes here. Stayed means that nothing may be replaced on the
// screen, Saved that the session was stored and has reported its end, Discarded that it is gone.
// For Discarded no signal is sent from here, so the caller emits expEnded where the host has to
// know.
NewExpWidget::Leaving NewExpWidget::leave()
{
    // A capture or the analysis waits for the service: the session is not dropped under it.
    if (BlockingCall::isRunning())
        return Leaving::Stayed;
    // Without a series or captured fingers there is nothing to ask about, and the session is
    // discarded at once.
    if (runsSerie() || holdsCapturedFingers()) {
        bool canSave = false;
        const QString question = leavingQuestion(canSave);
        switch (askAboutUnsavedWork(this, windowTitle(), question, canSave)) {
        case UnsavedWork::Cancel:
            return Leaving::Stayed;
        case UnsavedWork::Save:
            // Asked again after the question: events go on while the dialog is open, so the series
            // may have ended by itself. Its pictures are then handled like those of single scans.
            if (runsSerie()) {
                // The series ends as a stopped one does: the environment's is saved then, the
                // pictures of the one-finger series stay on the screen.
                m_scanner->stopSerie();
                return Leaving::Stayed;
            }
            // Analyzed online, kept offline; a failure keeps the session on the screen.
            m_scanner->calculate();
            // The outcome is read from the scanner: a session that is still started was not
            // stored. On success endCalculate has already told the host, so callers must not emit
            // expEnded for Saved.
            return m_scanner->expStarted() ? Leaving::Stayed : Leaving::Saved;
        case UnsavedWork::Discard:
            break;
        }
    }
    // Reached when the user chose to discard and when there was nothing to lose, so the scanner is
    // cleared in both cases.
    m_scanner->discard();
    return Leaving::Discarded;
}

// For the host, which needs to know only whether it may go on; saved or discarded makes no
// difference to it.
bool NewExpWidget::leaveSession()
{
    return leave() != Leaving::Stayed;
}

void NewExpWidget::onCancelButtonClicked()
{
    // A saved session has ended already.
    if (leave() == Leaving::Discarded)
        emit expEnded(false, true);
}

// ---- Frames ------------------------------------------------------------------------------

bool NewExpWidget::plotRefresh(int intervalMs, int pointsInPlots)
{
    // From one second on, each point is drawn as it comes.
    if (intervalMs >= 1000)
        return true;
    // Faster series redraw about twice a second. At 100 ms the step is 5, so the plot is drawn at
    // 5, 10, 15 points. At 600 ms the division gives 0, which the lower limit turns into 1, and an
    // interval of 0 or less would divide by zero without the test.
    const int step = intervalMs > 0 ? std::max(1, 500 / intervalMs) : 1;
    return pointsInPlots % step == 0;
}

void NewExpWidget::setPanelImage(FingerPanel* panel, const QImage& frame, const TSpectrum& spectrum,
    uchar noiseLevel, const Ellipse* ellipse)
{
    panel->setPicture(frame, spectrum, true, true);
    panel->setNoiseLevel(noiseLevel);
    panel->setShowEditButton(true);
    panel->setEllipse(ellipse);
}

// Sends a new picture to where the mode shows it. Without finger parameters there is no spectrum
// to draw from, and the frame is passed over.
void NewExpWidget::imageReceived(int index)
{
    const FingerParam* param = m_scanner->fingerParameters();
    if (!param)
        return;
    const QImage frame = m_scanner->imageFiltered();
    const TSpectrum spectrum = param->spectrumFiltered()->spectrum();
    // An environment series has no panels, so the index does not matter: the picture goes to the
    // preview while that is open, and its values go to the plots either way.
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_scanner->onPreview())
            m_previewWidget->setPreviewImage(frame, spectrum);
        environmentFrame();
        return;
    }
    if (FingerPanel* panel = modePanel(index))
        setPanelImage(panel, frame, spectrum, param->noiseLevel(), param->ellipse());
}

// Adds the values of one frame to the plots and passes them on to a full-screen graph window, if
// one is open.
void NewExpWidget::environmentFrame()
{
    const FingerParam* param = m_scanner->fingerParameters();
    // The points are counted before the new one is added. The same decision goes out with the
    // signal, so the full-screen window redraws at the same frames as this screen.
    const bool refresh
        = plotRefresh(m_scanner->captureDelayTime(), m_multiPlot->getMaxValuesCount());
    // The time of the picture, not of its arrival here, so a delay in the event loop does not
    // shift the point.
    const auto time = unsigned(m_scanner->imageDateTime().toSecsSinceEpoch());
    m_multiPlot->addValues(param->area(), param->midIntensity(), int(time), refresh);
    emit environmentValuesReceived(param->area(), param->midIntensity(), time, refresh);
    // The time axis zooms out as the recording grows.
    const int length = m_multiPlot->getSelectedExpLength(0);
    // The longest limit is tested first, as a long recording passes the shorter ones as well: a
    // length of 700 gets scale 2. Below 240 the scale is left as it is, so a setting of the user
    // stays.
    if (length >= 1200)
        m_multiPlot->setScaleX(1);
    else if (length >= 600)
        m_multiPlot->setScaleX(2);
    else if (length >= 240)
        m_multiPlot->setScaleX(5);
}

void NewExpWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The preview and the forms are laid over the pages and not placed by a layout, so they do not
    // follow a new size by themselves.
    m_previewWidget->resizeToParent();
    for (CustomMessageForm* form : {m_deviceMissingForm, m_calibrationFailedForm, m_ventilateForm,
             m_preparingResultsForm, m_recalculatingForm})
        form->resizeToParent();
}

// ---- Keyboard ------------------------------------------------------------------------------

bool NewExpWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Every capture starts from a deliberate action: the second click of a double click on
    // Scan would take the next finger before the user has changed it, so it never reaches the
    // button (the first click has started a capture already).
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == ui->Energy_GetDataButton || watched == ui->Params_GetDataButton
            || watched == ui->OneFinger_GetDataButton))
        return true;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys count for the finger only in the two modes with fixed grids. On the other pages
        // they go on as usual, so the arrows still work in the combo box and number fields of the
        // one-finger page.
        const ExperimentTypes::Type mode = m_scanner->currentMode();
        if ((mode == ExperimentTypes::FULL_SCAN || mode == ExperimentTypes::STRESSTEST_SCAN)
            && fingerKey(key->key(), key->isAutoRepeat()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the key is used up, even if it changes nothing, so that it does not go on to
// move the focus or press a button. Keys without a meaning here return false and take their normal
// way.
bool NewExpWidget::fingerKey(int key, bool autoRepeat)
{
    if (key == Qt::Key_Space) {
        // Taken either way: a focused Scan button must not also click. A held key scans once.
        if (!autoRepeat && m_scanner->canScan())
            m_scanner->scan();
        return true;
    }
    const int f = int(m_scanner->currentFinger());
    int next = f;
    // Left and Right follow the numbers across the row end, so Right leads from 4 to 5. Up and
    // Down change the hand at the same position: Down from 2 gives 7, and Up from 7 gives 2 again.
    // At the edges the finger stays.
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN) {
        // Right hand 0..4 on the first row, left hand 5..9 on the second.
        switch (key) {
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = 9;
            break;
        case Qt::Key_Left:
            next = f > 0 ? f - 1 : f;
            break;
        case Qt::Key_Right:
            next = f < 9 ? f + 1 : f;
            break;
        case Qt::Key_Up:
            next = f > 4 ? f - 5 : f;
            break;
        case Qt::Key_Down:
            next = f < 5 ? f + 5 : f;
            break;
        default:
            return false;
        }
    } else {
        // The two panels show 4L on the left and 4R on the right, so Left and Right pick one
        // directly.
        switch (key) {
        case Qt::Key_Left:
            next = f == FingerType::FINGER_4R ? FingerType::FINGER_4L : f;
            break;
        case Qt::Key_Right:
            next = f == FingerType::FINGER_4L ? FingerType::FINGER_4R : f;
            break;
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Without a meaning for two panels side by side, but still used up, so that these four
            // keys behave alike in both grids.
            break;
        default:
            return false;
        }
    }
    // The scanner is called only for a real change; a key at the edge of the grid causes no
    // update.
    if (next != f)
        m_scanner->setCurrentFinger(FingerType::Type(next));
    return true;
}

// ---- Series --------------------------------------------------------------------------------

void NewExpWidget::on_StartEStateButton_clicked()
{
    // The reset comes first, so the series starts from a cleared session. The 0 stands where the
    // one-finger series passes its number of pictures.
    m_scanner->reset();
    m_scanner->startSerie(m_scanner->captureDelayTime(), 0, SerieBadImages);
}

void NewExpWidget::on_StopEStateButton_clicked()
{
    if (askQuestion(this, windowTitle(), tr("Stop experiment ?")))
        m_scanner->stopSerie();
}

void NewExpWidget::on_AddLabelEStateButton_clicked()
{
    bool ok = false;
    const QString label = QInputDialog::getText(
        this, tr("Label"), tr("Please enter label"), QLineEdit::Normal, QString(), &ok);
    if (!ok || label.isEmpty())
        return;
    // The series may have ended while the label was typed.
    if (!takesLabels()) {
        QMessageBox::information(
            this, windowTitle(), tr("The series has ended, so the label was not added."));
        return;
    }
    addLabel(label);
}

void NewExpWidget::on_EState_OnlyGraphsButton_clicked()
{
    // The window has no parent and so stands on its own in front of this screen. It starts from
    // the plots given here and gets later values through the signal; the connection ends when
    // either of the two objects is destroyed.
    auto* form = new GraphsForm(m_multiPlot, nullptr);
    connect(this, &NewExpWidget::environmentValuesReceived, form,
        &GraphsForm::environmentValuesReceived);
    form->showFullScreen();
}

void NewExpWidget::on_EnergyStateSettingsButton_clicked()
{
    // Accounts that may record video get a dialog with both choices, the others a plain list of
    // intervals. Either way the interval ends up in the scanner, where it serves the next
    // environment series.
    const bool video = UserData::instance()->checkPermission(
        QLatin1String(AccountKeys::FunctionAddons), QLatin1String(AccountKeys::OptionRecordVideo));
    if (video) {
        auto* dialog = new CaptureSettingsDialog(this);
        dialog->setRecordVideo(m_scanner->recordVideo());
        dialog->addFPSStrings(m_scanner->fpsList());
        dialog->setFPSIndex(m_scanner->findFPSIndex(m_scanner->captureDelayTime()));
        dialog->exec();
        // The dialog has no OK: its choices count however it was closed.
        m_scanner->setRecordVideo(dialog->recordVideo());
        // Without a chosen entry the index is below 0, and the first interval is taken instead.
        m_scanner->setCaptureDelayTime(m_scanner->fpsInterval(std::max(0, dialog->FPSIndex())));
        delete dialog;
        return;
    }
    const QStringList intervals = m_scanner->fpsList();
    bool ok = false;
    // The present interval is preselected, or the first entry if the list does not contain it. The
    // list cannot be edited, so the answer is one of its entries.
    const QString choice = QInputDialog::getItem(this, windowTitle(), tr("Interval"), intervals,
        std::max(0, m_scanner->findFPSIndex(m_scanner->captureDelayTime())), false, &ok);
    if (!ok || choice.isEmpty())
        return;
    const int index = intervals.indexOf(choice);
    if (index >= 0)
        m_scanner->setCaptureDelayTime(m_scanner->fpsInterval(index));
}

void NewExpWidget::on_OneFinger_ScanSerieButton_clicked()
{
    // The field holds seconds and the scanner takes milliseconds: 1.5 becomes 1500.
    m_scanner->startSerie(int(ui->OneFinger_IntervalEdit->value() * 1000),
        ui->OneFinger_NumImagesEdit->value(), SerieBadImages);
}

void NewExpWidget::on_OneFingerSelectFingerCombo_currentIndexChanged(int index)
{
    // The combo also changes while it is being filled and when currentFingerChanged sets it;
    // outside a one-finger session that must not reach the scanner.
    if (m_scanner->currentMode() != ExperimentTypes::ONEFINGER_SCAN)
        return;
    bool converts = false;
    int value = ui->OneFingerSelectFingerCombo->itemData(index).toInt(&converts);
    const auto finger = FingerType::Type(converts ? value : 0);
    QVector<FingerPanel*> others;
    // Collects the panels that show another finger than the new one. Before a session starts,
    // pictures left on the strip do not count.
    if (m_scanner->expStarted()) {
        for (FingerPanel* panel : m_oneFingerGrid->getPanels()) {
            if (panel->finger() != finger)
                others.append(panel);
        }
    }
    // Nothing on the strip contradicts the choice, so the finger changes without a question. This
    // is also the way out when the scanner itself set the combo and the pictures already belong to
    // that finger.
    if (others.isEmpty()) {
        m_scanner->setCurrentFinger(finger);
        return;
    }
    if (!askQuestion(this, tr("Question"), tr("Change current finger and recalculate?"))) {
        // The old finger goes back into the combo with its signals blocked, as the change would
        // otherwise run this slot a second time and could ask again.
        const QSignalBlocker quiet(ui->OneFingerSelectFingerCombo);
        ui->OneFingerSelectFingerCombo->setCurrentIndex(findIndexForComboData(
            *ui->OneFingerSelectFingerCombo, int(m_scanner->currentFinger())));
        return;
    }
    // The names are built from the stored index and not from the place in the list, so "2" stays
    // "2" although only some of the panels are renamed.
    for (FingerPanel* panel : qAsConst(others)) {
        panel->setFinger(finger);
        panel->setOverrideFingerName(
            oneFingerPanelName(finger, panel->property(IndexProperty).toInt()));
    }
    // The new finger is set first, because the recalculation gets no finger passed and works with
    // the scanner's state.
    m_scanner->setCurrentFinger(finger);
    m_scanner->recalcFingers();
}

// ---- Finger pictures -----------------------------------------------------------------------

namespace {
// One editor for the whole program, created empty at the first call, so it does not depend on the
// order in which global objects are set up.
NewExpWidget::FingerImageEditor& fingerImageEditor()
{
    static NewExpWidget::FingerImageEditor editor;
    return editor;
}
} // namespace

// Replaces the editor for every capture screen, open ones included. Until one is set, the edit
// button does nothing.
void NewExpWidget::setFingerImageEditor(FingerImageEditor editor)
{
    fingerImageEditor() = std::move(editor);
}

// The panel goes into the handlers as a pointer. It is the sender as well, so the connections end
// with it and no handler runs for a deleted panel.
void NewExpWidget::connectPanelButtons(FingerPanel* panel, bool removable)
{
    panel->setShowEditButton(true);
    connect(panel, &FingerPanel::editButtonClicked, this,
        [this, panel](FingerType::Type finger) { onEditFingerClicked(panel, finger); });
    if (!removable)
        return;
    panel->setShowRemoveButton(true);
    connect(panel, &FingerPanel::removeButtonClicked, this,
        [this, panel] { onRemoveFingerClicked(panel); });
}

void NewExpWidget::onEditFingerClicked(FingerPanel* panel, FingerType::Type finger)
{
    if (!fingerImageEditor())
        return;
    // The grid is looked up by the panel and not by the mode, so the index belongs to the grid in
    // which the button was pressed.
    FingersGridWidget* grid = nullptr;
    for (FingersGridWidget* candidate : {m_fullScanGrid, m_stressScanGrid, m_oneFingerGrid}) {
        if (candidate->getPanels().contains(panel))
            grid = candidate;
    }
    if (!grid)
        return;
    const int index = grid->indexOf(panel);
    FingerEdit edit;
    // The editor fills in edit and returns false when the user gives up, in which case neither the
    // picture nor the ellipse has been touched.
    if (!fingerImageEditor()(this, m_scanner->fingerImage(index), *panel->ellipse(), edit))
        return;
    // The session controller takes the ellipse.
    auto* ellipse = new Ellipse();
    ellipse->setCx(edit.cx);
    ellipse->setCy(edit.cy);
    ellipse->setAxisA(edit.axisA);
    ellipse->setAxisB(edit.axisB);
    ellipse->setTheta(edit.theta);
    // Picture and ellipse go to the scanner together, and ellipseChanged tells it whether the user
    // moved the ellipse. The panel is not updated from here.
    m_scanner->editFinger(finger, index, edit.picture, edit.ellipseChanged, ellipse);
}

void NewExpWidget::onRemoveFingerClicked(FingerPanel* panel)
{
    if (!askQuestion(this, tr("Question"), tr("Remove finger image?")))
        return;
    // The session gives up the picture first. If it refuses, the panel stays, so the strip does
    // not lose a picture that the session still holds.
    if (!m_scanner->removeFinger(m_oneFingerGrid->indexOf(panel)))
        return;
    m_oneFingerGrid->removePanel(panel);
    showPicturesNeeded();
}

// ---- Fan and device ------------------------------------------------------------------------

void NewExpWidget::updateFanButtons()
{
    const DeviceController* controller = DeviceController::instance();
    QToolButton* const buttons[]
        = {ui->EnergyFanButton, ui->ParamsFanButton, ui->OneFingerFanButton};
    // The buttons go away altogether for a device without a fan, and come back through the same
    // slot when one with a fan is connected.
    if (!controller->fanSupported()) {
        for (QToolButton* button : buttons)
            button->hide();
        return;
    }
    // While the fan runs the buttons are locked and show its timer, as in "Fan (12)", so a click
    // here can switch it on but not off.
    const bool on = controller->fanOn();
    const QString text = on ? tr("Fan (%1)").arg(controller->fanTimer()) : tr("Fan");
    for (QToolButton* button : buttons) {
        button->show();
        button->setChecked(on);
        button->setEnabled(!on);
        button->setText(text);
    }
}

void NewExpWidget::on_EnergyFanButton_clicked()
{
    DeviceController::instance()->turnFan(true);
    // A click toggles the button; the controller's state decides what it shows.
    updateFanButtons();
}

void NewExpWidget::on_OneFingerFanButton_clicked()
{
    on_EnergyFanButton_clicked();
}

void NewExpWidget::on_ParamsFanButton_clicked()
{
    on_EnergyFanButton_clicked();
}

void NewExpWidget::on_actionSelectDevice_triggered()
{
    DeviceController* controller = DeviceController::instance();
    auto* dialog = new SelectDeviceDialog(this);
    dialog->setPrefferedHardware(
        controller->prefferedHardware(), controller->prefferedHardwareName());
    // The choice is stored only when the dialog was accepted; closing it otherwise keeps the
    // preferred device.
    if (dialog->exec() == QDialog::Accepted) {
        QString hardware;
        QString name;
        dialog->prefferedHardware(hardware, name);
        controller->setPrefferedHardwareAndName(hardware, name);
    }
    delete dialog;
}

void NewExpWidget::on_DeviceInfoButton_clicked()
{
    const DeviceController* controller = DeviceController::instance();
    auto* dialog = new DeviceInfoDialog(controller->chipId(), controller->serialNumber(), this);
    dialog->exec();
    delete dialog;
}

// ---- Calibration page ----------------------------------------------------------------------

void NewExpWidget::calibrationWorking()
{
    // Runs at every start and end of a calibration, and also from prepare and the constructor, so
    // it must give the right picture in any state.
    const bool working = m_calibrator->working();
    // Without a camera there is nothing to calibrate.
    ui->Calibration_StartButton->setEnabled(!working && m_scanner->connected());
    ui->Calibration_StopButton->setEnabled(working);
    // A running calibration has to be stopped before the page can be left with Cancel.
    ui->Calibration_CancelButton->setEnabled(!working);
    // Clears what the last run left: the failure message, the ventilation notice, the progress and
    // the state of the panel. The progress bar goes away again in completeCalibration, not here.
    if (working) {
        m_calibrationFailedForm->hide();
        m_ventilateForm->hide();
        ui->CalibrationProgressBar->setValue(0);
        ui->CalibrationProgressWidget->show();
        m_calibrationPanel->setText(tr("No image"));
        m_calibrationPanel->setPanelState(FingerCheck::NO_STATE);
    } else if (m_scanner->currentMode() == ExperimentTypes::CALIBRATION_SCAN) {
        ui->Calibration_StartButton->setFocus();
    }
}

void NewExpWidget::calibrationImageReceived(int currentScanId)
{
    // Shows only the pictures with scan id 0, and only while a calibration runs; the others belong
    // to scans on the finger pages.
    if (currentScanId != 0 || !m_calibrator->working())
        return;
    const DeviceController* controller = DeviceController::instance();
    m_calibrationPanel->setPicture(controller->imageFiltered(),
        controller->fingerParameters()->spectrumFiltered()->spectrum(), true, true);
}

void NewExpWidget::calibrationProgressChanged()
{
    ui->CalibrationProgressBar->setValue(int(m_calibrator->progress()));
}

void NewExpWidget::waitingCalibrationChanged()
{
    m_ventilateForm->setVisible(m_calibrator->waiting());
}

// The number goes in through %n, so each language gets its own plural form: "1 second" and "5
// seconds".
QString NewExpWidget::ventilateText(int seconds) const
{
    return tr("Please take out the metal cylinder insert, ventilate the area around the glass "
              "electrode and put the metal cylinder insert back.")
        + QStringLiteral("\n\n") + tr("Next cycle will start in %n second(s)", nullptr, seconds);
}

// Called with the remaining seconds to renew the text; whether the form is seen is decided in
// waitingCalibrationChanged.
void NewExpWidget::waitCalibration(int seconds)
{
    m_ventilateForm->setTopText(ventilateText(seconds));
}

// Locks the whole screen before events are processed, so that a click waiting in the queue cannot
// start or cancel anything while the service is being called. Each call needs its
// unblockAfterService, or the screen stays locked.
void NewExpWidget::blockForService(bool download)
{
    setEnabled(false);
    ui->Calibration_WaitPanel->show();
    m_calibrationPanel->ShowUploadOverlay(true, download);
    // Painted before the blocking call begins.
    QCoreApplication::processEvents();
}

void NewExpWidget::unblockAfterService()
{
    ui->Calibration_WaitPanel->hide();
    m_calibrationPanel->ShowUploadOverlay(false, false);
    setEnabled(true);
}

// This and the three slots after it bracket the calibrator's two exchanges with the service. They
// differ only in the overlay, which shows an upload or a download.
void NewExpWidget::uploadCalibration()
{
    blockForService(false);
}

void NewExpWidget::endUploadCalibration()
{
    unblockAfterService();
}

void NewExpWidget::downloadParams()
{
    blockForService(true);
}

void NewExpWidget::endDownloadParams()
{
    unblockAfterService();
}

// The message waits for the user, so the host hears of the end after it is closed. Without success
// there is no message from here, and the host gets false for both flags: not completed, but not
// cancelled either.
void NewExpWidget::completeCalibration(bool ok)
{
    ui->CalibrationProgressWidget->hide();
    m_ventilateForm->hide();
    if (ok)
        QMessageBox::information(this, windowTitle(), tr("Calibration complete."));
    emit expEnded(ok, false);
}

// Shows the cause in the form made at construction, in place of its general advice. It stays until
// the next start, when calibrationWorking hides it.
void NewExpWidget::errorCalibration(const QString& error)
{
    m_calibrationFailedForm->setBottomText(error);
    m_calibrationFailedForm->show();
}
