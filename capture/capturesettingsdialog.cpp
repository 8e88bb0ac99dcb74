#include "capture/capturesettingsdialog.h"

#include "app/ellipse.h"
#include "capture/ellipsepositionwidget.h"
#include "capture/ellipsepossettings.h"
#include "capture/framereadoutview.h"
#include "device/devicecontroller.h"
#include "device/deviceparameterseditor.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "ui_capturesettingsdialog.h"
#include "views/fingerpanel.h"
#include "widgets/imagehistogramwidget.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>

namespace {
constexpr double MaxZoom = 3;
constexpr double ZoomStep = 0.5;
constexpr int ScreenMargin = 20;
constexpr int ZoomHeightReserve = 100;
// How deep the dialog's layouts nest.
constexpr int LayoutLevels = 8;
} // namespace

CaptureSettingsDialog::CaptureSettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CaptureSettingsDialog>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    DeviceController* controller = DeviceController::instance();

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
    m_ui->SpectrumLayout->insertWidget(0, m_histogram);
    m_readout = new FrameReadoutView(this, m_fingerPanel, m_histogram);

    // A button of its own: on a small screen the title bar's may be out of reach.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("CloseButtonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_ui->verticalLayout_3->addWidget(buttons);
    // The tabs keep their texts in sight when the picture gets smaller on a small screen.
    m_ui->tabWidget->setUsesScrollButtons(false);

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
    const QSize room = getOpeningInnerSize(this, ScreenMargin);
    const int limit = room.height() - ZoomHeightReserve;
    while (m_ellipseEditor->getZoom() < MaxZoom) {
        m_ellipseEditor->setZoom(m_ellipseEditor->getZoom() + ZoomStep);
        if (m_ellipseEditor->sizeHint().height() > limit || sizeHint().width() > room.width()) {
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
    // Too wide for a small screen: the ellipse tools show their icons (their texts as tips),
    // then the picture gets smaller.
    const int room = getOpeningInnerSize(this, 0).width();
    const auto wide = [this, room] {
        // The nested layouts take the new texts and picture first, one level a round.
        for (int level = 0; level < LayoutLevels; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        return minimumSizeHint().width() > room;
    };
    if (wide()) {
        for (QToolButton* button : {m_ui->ShowSectorsEllipseButton, m_ui->ResetEllipseButton}) {
            button->setToolTip(button->text());
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
    while (wide() && m_ellipseEditor->getZoom() > 1)
        m_ellipseEditor->setZoom(m_ellipseEditor->getZoom() - ZoomStep);
    adjustSize();
    centerWindowOnDesktop(this);
}

void CaptureSettingsDialog::processConnection()
{
    m_readout->showDevice();
    processBusy();
    // A chip id is longer than the text before it: the dialog keeps fitting its screen.
    if (isVisible())
        fitToContents();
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

    m_readout->showValues(readFrame(*finger, controller->imageSize()));

    // The levels are those of the histogram drawn, the frame's whole one: the filtered one
    // of the panel is empty for a frame without glow, such as the test frame.
    m_readout->showHistogram(finger->spectrum()->spectrum());
    m_readout->reloadHistogramColors();
    m_ellipseEditor->setImage(picture);
    fitToContents();
}

void CaptureSettingsDialog::on_ShowSectorsButton_toggled(bool checked)
{
    m_fingerPanel->setShowSectors(checked);
}

void CaptureSettingsDialog::on_ShowSectorsEllipseButton_toggled(bool checked)
{
    m_ellipseEditor->setShowSectors(checked);
}
