#pragma once

#include <QDialog>

#include <memory>

class EllipsePositionWidget;
class FingerPanel;
class FrameReadoutView;
class ImageHistogramWidget;
class QStringList;

namespace Ui {
class CaptureSettingsDialog;
}

// Tunes the camera and the frame analysis before an environment series: shows one analysed
// test frame (picture with overlays and palettes, its values, its histogram and levels), edits
// the analysis ellipse and the erase radius live in the device controller, embeds the camera's
// parameter editor, and carries the caller's capture interval and video choice, which the
// caller reads back however the dialog was closed.
class CaptureSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // The scan id of the dialog's test frames.
    static constexpr int ScanId = 1;

    explicit CaptureSettingsDialog(QWidget* parent = nullptr);
    ~CaptureSettingsDialog() override;

    void addFPSStrings(const QStringList& intervals);
    void setFPSIndex(int index);
    int FPSIndex() const;
    void setRecordVideo(bool record);
    bool recordVideo() const;

    FingerPanel* fingerPanel() const { return m_fingerPanel; }
    EllipsePositionWidget* ellipseEditor() const { return m_ellipseEditor; }
    ImageHistogramWidget* histogram() const { return m_histogram; }

private slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void on_GetImageButton_clicked();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowSectorsEllipseButton_toggled(bool checked);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToContents();

    std::unique_ptr<Ui::CaptureSettingsDialog> m_ui;
    EllipsePositionWidget* m_ellipseEditor = nullptr;
    FingerPanel* m_fingerPanel = nullptr;
    ImageHistogramWidget* m_histogram = nullptr;
    FrameReadoutView* m_readout = nullptr;
};
