/*
 * Joins the dialog's widgets to the shared DeviceController: buttons and combo boxes send it
 * commands, and its signals come back to the slots here. Choosing a transport refills the device
 * list, and both choices are stored in the controller as the preferred hardware. A capture click
 * only requests a frame; imageReady receives it and keeps copies of its pictures and histograms,
 * so that the view toggles can redraw them without a new capture. During a series the same slot
 * also adds a row to the series model, which is calculated when the series ends.
 */
#include "capture/deviceconfigform.h"

#include "app/ellipse.h"
#include "capture/framereadoutview.h"
#include "device/devicecontroller.h"
#include "device/deviceparameterseditor.h"
#include "device/zelhardware.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "ui_deviceconfigform.h"
#include "views/fingerpanel.h"
#include "widgets/filedialogs.h"
#include "widgets/imagehistogramwidget.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const IconPrefix = ":/images/icons/";
constexpr int ResultsTab = 2;

// Compares names exactly, case included, and takes the first match. Returns nullptr when no
// available transport has the name, so callers must test the result.
ZelHardware* transportNamed(const QString& name)
{
    const QVector<ZelHardware*> transports = DeviceController::instance()->availableHardware();
    const auto found = std::find_if(transports.cbegin(), transports.cend(),
        [&name](const ZelHardware* transport) { return transport->getName() == name; });
    return found == transports.cend() ? nullptr : *found;
}
} // namespace

DeviceConfigForm::DeviceConfigForm(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DeviceConfigForm>())
{
    // setupUi also connects the slots named on_<object>_<signal>, which is why the buttons and
    // combo boxes have no connect call below. Renaming such a widget or slot breaks the link
    // without a compile error.
    m_ui->setupUi(this);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DeviceConfigForm"));
    // Closing the form deletes it, so it has to be created with new, and a pointer kept by the
    // caller dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    DeviceController* controller = DeviceController::instance();

    auto* editor = new DeviceParametersEditor(this);
    editor->setWindowTitle(windowTitle());
    editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_ui->DeviceParametersLayout->addWidget(editor);

    m_fingerPanel
        = FingerPanel::create(this, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
    m_fingerPanel->setShowFingerName(false);
    m_fingerPanel->setShowSectors(false);
    m_fingerPanel->show();
    m_ui->FPanelLayout->insertWidget(0, m_fingerPanel);

    // Created without a parent; inserting it into the layout gives it one, which then owns it.
    m_histogram = new ImageHistogramWidget();
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->SpectrumLayout->insertWidget(0, m_histogram);
    // Takes both views, so they must exist by now. It must itself exist before processConnection
    // runs at the end of the constructor.
    m_readout = new FrameReadoutView(this, m_fingerPanel, m_histogram);

    m_ui->tabWidget->setCurrentIndex(0);
    m_ui->SerieTable->setModel(&m_seriesModel);

    // The label reads red while the window is active, grey while disabled.
    QPalette connecting = m_ui->ConnectingLabel->palette();
    connecting.setColor(QPalette::Active, QPalette::WindowText, QColor(0xaa, 0, 0));
    connecting.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x78, 0x78, 0x78));
    m_ui->ConnectingLabel->setPalette(connecting);

    connect(controller, &DeviceController::connectedChanged, this,
        &DeviceConfigForm::processConnection);
    connect(controller, &DeviceController::connecting, m_ui->ConnectingLabel, &QLabel::setVisible);
    connect(controller, &DeviceController::busyChanged, this, &DeviceConfigForm::processBusy);
    connect(controller, &DeviceController::imageReady, this, &DeviceConfigForm::imageReady);
    connect(m_ui->StopSerieButton, &QToolButton::clicked, controller, &DeviceController::stopSerie);
    connect(controller, &DeviceController::isSerieChanged, this, &DeviceConfigForm::isSerieChanged);
    connect(controller, &DeviceController::serieCounterChanged, this,
        &DeviceConfigForm::serieCounterChanged);
    connect(controller, &DeviceController::serieMaxCounterChanged, this,
        &DeviceConfigForm::serieCounterChanged);
    // The controller and the check box each update the other. The echo stops because QCheckBox
    // emits toggled only when its state really changes; the noise level spin box below is tied in
    // the same way.
    connect(controller, &DeviceController::fixedNoiseLevelChanged, this, [this, controller] {
        m_ui->FixedNoiseLevelCheck->setChecked(controller->fixedNoiseLevel());
    });
    connect(m_ui->FixedNoiseLevelCheck, &QCheckBox::toggled, controller,
        &DeviceController::setFixedNoiseLevel);
    connect(controller, &DeviceController::noiseLevelChanged, this,
        [this, controller] { m_ui->NoiseLevelSpin->setValue(controller->noiseLevel()); });
    connect(m_ui->NoiseLevelSpin, QOverload<int>::of(&QSpinBox::valueChanged), controller,
        &DeviceController::setNoiseLevel);
    // Only the list of the transport now shown is refilled; a change in another one is picked up
    // when the user switches to it.
    connect(controller, &DeviceController::hardwareItemListChanged, this,
        [this](const QString& hardwareName) {
            if (m_ui->HardwareCombo->currentText() == hardwareName)
                refreshHardwareItems();
        });

    m_ui->FixedNoiseLevelCheck->setChecked(controller->fixedNoiseLevel());
    m_ui->NoiseLevelSpin->setValue(controller->noiseLevel());

    const QVector<ZelHardware*> transports = controller->availableHardware();
    for (const ZelHardware* transport : transports) {
        m_ui->HardwareCombo->addItem(
            QIcon(QLatin1String(IconPrefix) + transport->icon()), transport->getName());
    }
    // Restores the stored transport. Index 0 is the entry for no transport and -1 means that the
    // stored one is not available; both leave the selection alone. Setting the index runs
    // on_HardwareCombo_currentTextChanged, which finds the text equal to the stored name and so
    // does not clear the stored device.
    if (!controller->prefferedHardware().isEmpty()) {
        const int index = m_ui->HardwareCombo->findText(controller->prefferedHardware());
        if (index > 0)
            m_ui->HardwareCombo->setCurrentIndex(index);
    }
    // Needed for the case where no transport was restored above, since the combo's slot has then
    // not run.
    m_ui->HardwareItemCombo->setEnabled(m_ui->HardwareCombo->currentIndex() > 0);
    refreshHardwareItems();

    // A device may have connected before the form opened, and its signal would not be repeated, so
    // the present state is read once by hand.
    processConnection();
    m_ui->ConnectingLabel->hide();
    m_ui->actionShowOldPalette->setChecked(true);
    m_readout->showPalette(ImagePalette::IMAGE_OLD_PALETTE);
    // Cleared last: restoring the combo selection above runs the same slot as a user's choice, and
    // while this flag is true that slot starts no remote scan.
    m_opening = false;
}

// Defined here because unique_ptr needs the complete Ui::DeviceConfigForm to delete it, and the
// header only declares that class.
DeviceConfigForm::~DeviceConfigForm() = default;

void DeviceConfigForm::on_HardwareCombo_currentTextChanged(const QString& text)
{
    DeviceController* controller = DeviceController::instance();
    // Entry 0 stands for no transport: both stored names are cleared, and the device list goes
    // back to its own entry 0 and is locked.
    if (m_ui->HardwareCombo->currentIndex() == 0) {
        controller->setPrefferedHardwareAndName(QString(), QString());
        m_ui->HardwareItemCombo->setEnabled(false);
        m_ui->HardwareItemCombo->setCurrentIndex(0);
        return;
    }
    // Another transport starts without a device of the last one: one reopen, not two.
    if (text != controller->prefferedHardware())
        controller->setPrefferedHardwareAndName(text, QString());
    // The relay is reached only once the user asks for its cameras, not when the form opens.
    ZelHardware* transport = transportNamed(text);
    if (!m_opening && transport && transport->relayLink())
        controller->startRemoteScan();
    refreshHardwareItems();
    m_ui->HardwareItemCombo->setEnabled(true);
}

// Rebuilds the device list from the chosen transport and keeps the stored device selected. Entry 0
// is never removed and stands for no chosen device. Example: with cameras A and B listed and C
// stored, the list becomes entry 0, A, B and C marked as not connected, and index 3 is selected.
void DeviceConfigForm::refreshHardwareItems()
{
    DeviceController* controller = DeviceController::instance();
    const QString remembered = controller->prefferedHardwareName();
    QComboBox* items = m_ui->HardwareItemCombo;
    // Removing and adding entries can shift the current index. Unblocked, each shift would run the
    // index slot and store a passing choice in the controller.
    items->blockSignals(true);
    while (items->count() > 1)
        items->removeItem(1);
    if (m_ui->HardwareCombo->currentIndex() != 0) {
        if (const ZelHardware* transport = transportNamed(m_ui->HardwareCombo->currentText())) {
            const QVector<ZelHardwareItem> listed = transport->items();
            for (const ZelHardwareItem& item : listed)
                items->addItem(QStringLiteral("%1 (%2)").arg(item.name, item.serial), item.id);
        }
        // The search goes by the item's id, which is its data, because the shown text is built
        // from name and serial.
        int index = items->findData(remembered);
        // A remembered camera that is not listed just now stays the choice.
        if (index < 0 && !remembered.isEmpty()) {
            items->addItem(tr("%1 (not connected)").arg(remembered), remembered);
            index = items->count() - 1;
        }
        // -1 is left only when no device is stored; the selection then stays on entry 0, where the
        // removals put it.
        if (index >= 0)
            items->setCurrentIndex(index);
    }
    items->blockSignals(false);
    // The blocked signals told the controller nothing, so the slot is called by hand and passes on
    // the final choice once.
    on_HardwareItemCombo_currentIndexChanged(items->currentIndex());
}

// Stores the entry's id, not its text. Entry 0 gives an empty name, and so does -1, which Qt
// reports when nothing is selected.
void DeviceConfigForm::on_HardwareItemCombo_currentIndexChanged(int index)
{
    DeviceController::instance()->setPrefferedHardwareName(
        index <= 0 ? QString() : m_ui->HardwareItemCombo->itemData(index).toString());
}

// Runs for connecting and disconnecting alike and puts the series controls back to their starting
// state; processBusy then sets the capture buttons from the controller's flags.
void DeviceConfigForm::processConnection()
{
    m_readout->showDevice();
    m_ui->StopSerieButton->setEnabled(false);
    m_ui->SerieResultsButton->setEnabled(false);
    m_ui->SerieNumImagesLabel->hide();
    processBusy();
}

// A new command is allowed only while the device is connected, not busy and not in a series. The
// flags are read afresh from the controller, so each slot that changes one of them can call this
// without passing anything.
void DeviceConfigForm::processBusy()
{
    const DeviceController* controller = DeviceController::instance();
    const bool idle = controller->connected() && !controller->busy() && !controller->isSerie();
    m_ui->GetImageButton->setEnabled(idle);
    m_ui->StartSerie->setEnabled(idle);
    m_ui->ReadParamsButton->setEnabled(idle);
}

void DeviceConfigForm::on_GetImageButton_clicked()
{
    // The frame comes back through imageReady, which accepts it by this same scan id.
    DeviceController::instance()->getImage(ScanId);
}

void DeviceConfigForm::on_ReadParamsButton_clicked()
{
    DeviceController::instance()->readParams();
}

void DeviceConfigForm::on_StartSerie_clicked()
{
    // The interval is multiplied by 1000 for the controller, so 3 in the spin box is passed as
    // 3000.
    DeviceController::instance()->startSerie(m_ui->SerieIntervalSpin->value() * 1000,
        m_ui->SerieNumImagesSpin->value(), ScanId, 0, SerieBadFrames);
}

void DeviceConfigForm::isSerieChanged()
{
    const bool running = DeviceController::instance()->isSerie();
    m_ui->StopSerieButton->setEnabled(running);
    m_ui->SerieResultsButton->setEnabled(!running);
    m_ui->ExportSerieResultsButton->setEnabled(!running);
    // A new series starts with an empty model, and imageReady adds its rows. At the end calc runs
    // before the columns are resized, so that the widths fit the finished table.
    if (running) {
        m_seriesModel.clear();
        m_ui->SerieNumImagesLabel->clear();
        m_ui->SerieNumImagesLabel->show();
    } else {
        m_ui->SerieNumImagesLabel->hide();
        m_seriesModel.calc();
        m_ui->SerieTable->resizeColumnsToContents();
    }
    // isSerie is part of the idle test, so the capture buttons must be set again here even if
    // busyChanged is not sent.
    processBusy();
}

// Serves the counter and its maximum alike, so both are read anew; the third of ten frames shows
// as 3/10.
void DeviceConfigForm::serieCounterChanged()
{
    const DeviceController* controller = DeviceController::instance();
    m_ui->SerieNumImagesLabel->setText(
        QStringLiteral("%1/%2").arg(controller->serieCounter()).arg(controller->serieMaxCounter()));
}

void DeviceConfigForm::imageReady(int currentScanId)
{
    // A frame taken under another scan id must neither replace the picture shown here nor enter
    // the series table.
    if (currentScanId != ScanId)
        return;
    const DeviceController* controller = DeviceController::instance();
    const FingerParam* finger = controller->fingerParameters();
    // copy() gives each image its own pixels, so a later frame cannot alter what the toggles
    // redraw.
    m_unfilteredPicture = controller->image().copy();
    m_filteredPicture = controller->imageFiltered().copy();
    m_rawSpectrum = finger->spectrum()->spectrum();
    m_filteredSpectrum = finger->spectrumFiltered()->spectrum();
    loadSpectrum();
    m_fingerPanel->load(finger);
    loadPicture();
    m_fingerPanel->setNoiseLevel(finger->noiseLevel());

    m_readout->showValues(readFrame(*finger, controller->imageSize()));
    m_readout->reloadHistogramColors();

    // Only frames of a running series become rows; a single capture adds none. The last value is
    // the shorter axis cut to a whole number: axes of 70.4 and 61.7 give 61.
    if (controller->isSerie()) {
        const Ellipse* e = finger->ellipse();
        m_seriesModel.append(
            finger->area(), finger->midIntensity(), int(std::min(e->axisA(), e->axisB())));
    }
}

// Reads the button instead of taking the choice as an argument, because a new frame and the toggle
// both end here. Before the first frame both pictures are null images.
void DeviceConfigForm::loadPicture()
{
    m_fingerPanel->setPicture(
        m_ui->ShowNonFilteredImageButton->isChecked() ? m_unfilteredPicture : m_filteredPicture,
        m_filteredSpectrum, true, true);
    m_readout->reloadHistogramColors();
}

// Works like loadPicture for the histogram; until a frame arrives the counts are all zero.
void DeviceConfigForm::loadSpectrum()
{
    m_readout->showHistogram(
        m_ui->ShowFilteredSpectrumButton->isChecked() ? m_filteredSpectrum : m_rawSpectrum);
}

void DeviceConfigForm::on_ShowImageCenterButton_clicked(bool checked)
{
    m_fingerPanel->setShowCenter(checked);
}

void DeviceConfigForm::on_ShowFilteredSpectrumButton_toggled(bool checked)
{
    Q_UNUSED(checked)
    loadSpectrum();
}

void DeviceConfigForm::on_ShowNonFilteredImageButton_toggled(bool checked)
{
    Q_UNUSED(checked)
    loadPicture();
}

void DeviceConfigForm::on_SerieResultsButton_clicked()
{
    m_ui->tabWidget->setCurrentIndex(ResultsTab);
}

void DeviceConfigForm::on_ExportSerieResultsButton_clicked()
{
    const QString path = getSaveFileName(
        this, tr("Save as CSV"), QStringLiteral("params.csv"), tr("CSV files (*.csv)"));
    // An empty path means that no file was chosen, and nothing is written.
    if (!path.isEmpty())
        m_seriesModel.exportCSV(path);
}
