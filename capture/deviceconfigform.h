#pragma once

#include "capture/calcresultsmodel.h"
#include "capture/statistics.h"

#include <QDialog>
#include <QImage>

#include <memory>

class FingerPanel;
class FrameReadoutView;
class ImageHistogramWidget;

namespace Ui {
class DeviceConfigForm;
}

// The technician's service form: picks the transport and the device, shows the camera's
// identity, sets the noise filter, captures single frames and timed series (scan id 2) and
// shows each frame's picture, histogram, levels and values; edits the camera's parameters and
// collects the series' statistics for a CSV file. Application-modal; deletes itself on close.
// It reaches the relay only once the user picks the relay transport.
class DeviceConfigForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ScanId = 2;
    static constexpr int SerieBadFrames = 5;

    explicit DeviceConfigForm(QWidget* parent = nullptr);
    ~DeviceConfigForm() override;

    FingerPanel* fingerPanel() const { return m_fingerPanel; }
    ImageHistogramWidget* histogram() const { return m_histogram; }
    const CalcResultsModel& seriesModel() const { return m_seriesModel; }
    const TSpectrum& rawSpectrumCounts() const { return m_rawSpectrum; }
    const TSpectrum& filteredSpectrumCounts() const { return m_filteredSpectrum; }

private slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void on_GetImageButton_clicked();
    void on_StartSerie_clicked();
    void isSerieChanged();
    void serieCounterChanged();
    void on_SerieResultsButton_clicked();
    void on_ExportSerieResultsButton_clicked();
    void on_ShowImageCenterButton_clicked(bool checked);
    void on_ReadParamsButton_clicked();
    void on_ShowFilteredSpectrumButton_toggled(bool checked);
    void on_ShowNonFilteredImageButton_toggled(bool checked);
    void on_HardwareCombo_currentTextChanged(const QString& text);
    void on_HardwareItemCombo_currentIndexChanged(int index);
    void refreshHardwareItems();

private:
    void loadSpectrum();
    void loadPicture();

    std::unique_ptr<Ui::DeviceConfigForm> m_ui;
    FingerPanel* m_fingerPanel = nullptr;
    ImageHistogramWidget* m_histogram = nullptr;
    FrameReadoutView* m_readout = nullptr;
    TSpectrum m_rawSpectrum = {};
    TSpectrum m_filteredSpectrum = {};
    QImage m_unfilteredPicture;
    QImage m_filteredPicture;
    CalcResultsModel m_seriesModel;
    bool m_opening = true;
};
