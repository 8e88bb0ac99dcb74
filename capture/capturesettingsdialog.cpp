#include "capture/capturesettingsdialog.h"

#include "app/ellipse.h"
#include "capture/ellipsepositionwidget.h"
#include "capture/ellipsepossettings.h"
#include "capture/framereadoutview.h"
#include "device/devicecontroller.h"
#include "device/deviceparameterseditor.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "results/resultwindowhelpers.h"
#include "ui_capturesettingsdialog.h"
#include "views/fingerpanel.h"
#include "widgets/filedialogs.h"
#include "widgets/imagehistogramwidget.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>

namespace {
constexpr double MaxZoom = 3;
constexpr double ZoomStep = 0.5;
constexpr int ScreenMargin = 20;
constexpr int ZoomHeightReserve = 100;
} // namespace

CaptureSettingsDialog::CaptureSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CaptureSettingsDialog>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    DeviceController* controller = DeviceController::instance();

    FrameReadoutView::groupPalettes(this, m_ui->actionShowOriginalImage, m_ui->actionShowOldPalette,
        m_ui->actionShowNewPalette, m_ui->ShowOriginalImageButton, m_ui->ShowOldPaletteButton,
        m_ui->ShowNewPaletteButton);

    auto* editor = new DeviceParametersEditor(this);
    editor->setWindowTitle(windowTitle());
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ui->DeviceParametersLayout->addWidget(editor);

    m_fingerPanel
        = FingerPanel::create(this, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
    m_fingerPanel->setShowFingerName(false);
    m_fingerPanel->setShowSectors(false);
    m_fingerPanel->setShowEllipse(true);
    m_fingerPanel->setUseStatSectors(true);
    m_fingerPanel->show();
    m_ui->FPanelLayout->insertWidget(0, m_fingerPanel);

    m_histogram = new ImageHistogramWidget(this);
    m_histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_histogram, &ImageHistogramWidget::histogramSelected, this,
        &CaptureSettingsDialog::histogramSelected);
    m_ui->SpectrumLayout->insertWidget(0, m_histogram);

    m_ui->tabWidget->setCurrentIndex(0);

    EllipsePosSettings* settings = controller->ellipsePosSettings();
    m_ellipseEditor = new EllipsePositionWidget(
        settings, QSize(DeviceController::FakeWidth, DeviceController::FakeHeight), this);
    m_ellipseEditor->setSectors(m_fingerPanel->getSectorSet());
    m_ui->EllipseTabLayout->addWidget(m_ellipseEditor);

    connect(settings, &EllipsePosSettings::eraseRadiusChanged, this,
        [this, settings] { m_ui->EraseRadiusSpin->setValue(int(settings->eraseRadius())); });
    connect(m_ui->AutoEllipseRadioButton, &QRadioButton::toggled, settings,
        [settings](bool checked) { settings->setIsAuto(checked); });
    connect(m_ui->ManualEllipseRadioButton, &QRadioButton::toggled, settings,
        [settings](bool checked) { settings->setIsAuto(!checked); });
    if (settings->isAuto())
        m_ui->AutoEllipseRadioButton->setChecked(true);
    else
        m_ui->ManualEllipseRadioButton->setChecked(true);
    // The box shows a stored radius outside its range clamped; the settings keep theirs until
    // the user changes it.
    m_ui->EraseRadiusSpin->setValue(int(settings->eraseRadius()));
    connect(m_ui->EraseRadiusSpin, QOverload<int>::of(&QSpinBox::valueChanged), settings,
        [settings](int value) { settings->setEraseRadius(unsigned(value)); });
    connect(m_ui->ResetEllipseButton, &QToolButton::clicked, m_ellipseEditor,
        &EllipsePositionWidget::resetEllipse);

    // As large as the screen leaves room for, at most three times.
    const int limit = getMaxWindowInnerSize(this, ScreenMargin).height() - ZoomHeightReserve;
    while (m_ellipseEditor->getZoom() < MaxZoom) {
        m_ellipseEditor->setZoom(m_ellipseEditor->getZoom() + ZoomStep);
        if (m_ellipseEditor->sizeHint().height() > limit) {
            m_ellipseEditor->setZoom(m_ellipseEditor->getZoom() - ZoomStep);
            break;
        }
    }

    connect(controller, &DeviceController::connectedChanged, this,
        &CaptureSettingsDialog::processConnection);
    connect(controller, &DeviceController::busyChanged, this, &CaptureSettingsDialog::processBusy);
    connect(controller, &DeviceController::imageReady, this, &CaptureSettingsDialog::imageReady);
    processConnection();
    controller->sendFakeImage(ScanId);
}

CaptureSettingsDialog::~CaptureSettingsDialog() = default;

void CaptureSettingsDialog::addFPSStrings(const QStringList& intervals)
{
    m_ui->FPSComboBox->addItems(intervals);
}

void CaptureSettingsDialog::setFPSIndex(int index)
{
    m_ui->FPSComboBox->setCurrentIndex(index);
}

int CaptureSettingsDialog::FPSIndex() const
{
    return m_ui->FPSComboBox->currentIndex();
}

void CaptureSettingsDialog::setRecordVideo(bool record)
{
    m_ui->RecordVideoCheck->setChecked(record);
}

bool CaptureSettingsDialog::recordVideo() const
{
    return m_ui->RecordVideoCheck->isChecked();
}

void CaptureSettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitToContents();
}

void CaptureSettingsDialog::fitToContents()
{
    adjustSize();
    centerWindowOnDesktop(this);
}

void CaptureSettingsDialog::processConnection()
{
    const DeviceController* controller = DeviceController::instance();
    if (controller->connected()) {
        m_ui->ChipIDLabel->setText(controller->chipId());
        m_ui->SerialNumberLabel->setText(controller->serialNumber());
    } else {
        m_ui->ChipIDLabel->setText(tr("Device not connected"));
        m_ui->SerialNumberLabel->clear();
    }
    processBusy();
}

void CaptureSettingsDialog::processBusy()
{
    const DeviceController* controller = DeviceController::instance();
    m_ui->GetImageButton->setEnabled(controller->connected() && !controller->busy());
}

void CaptureSettingsDialog::on_GetImageButton_clicked()
{
    DeviceController::instance()->getImage(ScanId);
}

void CaptureSettingsDialog::imageReady(int currentScanId)
{
    if (currentScanId != ScanId)
        return;
    const DeviceController* controller = DeviceController::instance();
    const QImage picture = controller->image();
    const FingerParam* finger = controller->fingerParameters();

    m_fingerPanel->load(finger);
    m_fingerPanel->setPicture(picture, finger->spectrumFiltered()->spectrum(), true, true);
    m_fingerPanel->setNoiseLevel(finger->noiseLevel());
    m_ellipseEditor->setSectors(m_fingerPanel->getSectorSet());

    const FrameReadout values = readFrame(*finger, controller->imageSize());
    FrameReadoutView::showValues(this, values);
    m_ui->ParamsContainerWidget->setFixedWidth(m_ui->BaseParamsWidget->sizeHint().width()
        + fontMetrics().horizontalAdvance(QStringLiteral("000")));

    // The levels are those of the histogram drawn, the frame's whole one: the filtered one
    // of the panel is empty for a frame without glow, such as the test frame.
    const TSpectrum& shown = finger->spectrum()->spectrum();
    m_histogram->loadHistogram(m_fingerPanel->getCurrentImagePalette(), shown);
    FrameReadoutView::showLevels(this, spectrumLevels(shown));
    histogramSelected(-1);
    reloadHistogramColors();
    m_ellipseEditor->setImage(picture);
    fitToContents();
}

void CaptureSettingsDialog::histogramSelected(int index)
{
    //: Value of the intensity and pixel count while no histogram level is selected: none
    FrameReadoutView::showHistogramPosition(this, m_histogram, index, tr("No"));
    m_ui->SpectrumParamsContainerWidget->setFixedWidth(
        m_ui->SpectrumParamsWidget->sizeHint().width()
        + fontMetrics().horizontalAdvance(QStringLiteral("00")));
}

void CaptureSettingsDialog::reloadHistogramColors()
{
    m_histogram->loadColors(m_fingerPanel->getCurrentImagePalette(), true);
}

void CaptureSettingsDialog::on_actionShowOriginalImage_triggered()
{
    m_fingerPanel->setShowImagePalette(ImagePalette::IMAGE_ORIGINAL);
    reloadHistogramColors();
}

void CaptureSettingsDialog::on_actionShowOldPalette_triggered()
{
    m_fingerPanel->setShowImagePalette(ImagePalette::IMAGE_OLD_PALETTE);
    reloadHistogramColors();
}

void CaptureSettingsDialog::on_actionShowNewPalette_triggered()
{
    m_fingerPanel->setShowImagePalette(ImagePalette::IMAGE_NEW_PALETTE);
    reloadHistogramColors();
}

void CaptureSettingsDialog::on_ShowSectorsButton_toggled(bool checked)
{
    m_fingerPanel->setShowSectors(checked);
}

void CaptureSettingsDialog::on_ShowContoursButton_clicked(bool checked)
{
    m_fingerPanel->setShowContours(checked);
}

void CaptureSettingsDialog::on_ShowSectorsEllipseButton_toggled(bool checked)
{
    m_ellipseEditor->setShowSectors(checked);
}

void CaptureSettingsDialog::on_SaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(
        this, tr("Save as picture"), QStringLiteral("image.png"), tr("PNG files (*.png)"));
    if (!path.isEmpty() && !m_fingerPanel->saveAsPicture(path, m_fingerPanel->showSectors()))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}

void CaptureSettingsDialog::on_CopyToClipBoardButton_clicked()
{
    QApplication::clipboard()->setPixmap(
        m_fingerPanel->renderToPixmap(m_fingerPanel->showSectors()));
}
