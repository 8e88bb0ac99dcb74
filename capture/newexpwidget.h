#pragma once

#include "app/experimenttypes.h"
#include "app/fingercheckstate.h"
#include "app/fingertype.h"
#include "capture/statistics.h"

#include <QDate>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class NewExpWidget;
}

class Calibrator;
class CustomMessageForm;
class Ellipse;
class FingerPanel;
class FingersGridWidget;
class GrabImagePreviewWidget;
class InformationLabel;
class MultiPlotWidget;
class QLabel;
class Scanner;

// The capture screen of a new measurement session: one page per session type with its
// buttons, finger panels and live plots, the message panels laid over it, and the session
// controller behind it. It mirrors the controller's state as it changes and asks it for every
// capture, series, import and calculation; it keeps no session state of its own.
class NewExpWidget : public QWidget
{
    Q_OBJECT

public:
    // The finger-picture editor the screen opens on a captured picture: it edits the picture
    // and its ellipse modally and returns false when cancelled. The application provides it
    // (the editor lives above the capture screens); without one, editing does nothing.
    struct FingerEdit
    {
        QImage picture; // 8-bit indexed
        double cx = 0;
        double cy = 0;
        double axisA = 0;
        double axisB = 0;
        double theta = 0;
        bool ellipseChanged = false;
    };
    using FingerImageEditor = std::function<bool(
        QWidget* parent, const QImage& picture, const Ellipse& ellipse, FingerEdit& edit)>;
    static void setFingerImageEditor(FingerImageEditor editor);

    NewExpWidget(bool offline, QWidget* parent = nullptr);
    ~NewExpWidget() override;

    void setScanNames(const QString& names);
    void setCardId(int cardId);
    void setUserName(const QString& name);
    void setUserSex(int sex);
    void setUserBirthday(const QDate& birthday);
    void beginNewExperiment(ExperimentTypes::Type type);
    bool isExpStarted() const;
    bool isCalibrating() const;
    // Before the host leaves the screen (its close, log out): when the session holds fingers
    // that were captured and not stored, or runs a series, asks whether to save it, discard it
    // or stay. Save analyzes a complete session online and keeps any offline, as an offline
    // session for a later upload; with a series running it stops the series, which is then
    // stored as it ends, and the screen stays. False when the screen stays: the user said so,
    // the session could not be stored, or a call to the service is running. Otherwise the
    // session was stored or dropped, and the host may go.
    bool leaveSession();
    void addLabel(const QString& label);

    Scanner* scanner() const { return m_scanner; }
    Calibrator* calibrator() const { return m_calibrator; }
    FingerPanel* calibrationPanel() const { return m_calibrationPanel; }
    FingersGridWidget* fullScanGrid() const { return m_fullScanGrid; }
    FingersGridWidget* stressScanGrid() const { return m_stressScanGrid; }
    FingersGridWidget* oneFingerGrid() const { return m_oneFingerGrid; }
    GrabImagePreviewWidget* previewWidget() const { return m_previewWidget; }
    MultiPlotWidget* multiPlot() const { return m_multiPlot; }

    // Whether a point of the live plots repaints them: always from one second on; below it
    // every (500 / interval)-th point, at least every point.
    static bool plotRefresh(int intervalMs, int pointsInPlots);
    // The series timer: hours, minutes and seconds of the seconds left (red) or gone (green).
    static QString timerText(int waitSeconds);

public slots:
    void processImportEvent();
    void setCurrentFinger(FingerType::Type finger);

signals:
    void expEnded(bool iscalc, bool cancel);
    void environmentValuesReceived(int area, double midIntensity, unsigned time, bool refresh);
    void expStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void imageReceived(int index);
    void calibrationImageReceived(int currentScanId);
    void deviceConnected();
    void isError();
    void isErrorFingers();
    void canScan();
    void canStop();
    void canReset();
    void canAnalyze();
    void needToCalibrate();
    void prepare();
    void scanning();
    void serieChanged();
    void serieCounterChanged();
    void waiting();
    void waitSeconds();
    void onCancelButtonClicked();
    void onPreview();
    void currentFingerChanged();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    void panelStateChanged(int index, FingerCheck::State state);
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    void autoCleanChanged();
    void autoCleanEnabledChanged();
    void cleanImagesEnabledChanged();

    // The series, device, fan, finger-edit and calibration actions of the screen.
    void on_StartEStateButton_clicked();
    void on_StopEStateButton_clicked();
    void on_AddLabelEStateButton_clicked();
    void on_EnergyStateSettingsButton_clicked();
    void on_EState_OnlyGraphsButton_clicked();
    void on_OneFinger_ScanSerieButton_clicked();
    void on_OneFingerSelectFingerCombo_currentIndexChanged(int index);
    void on_DeviceInfoButton_clicked();
    void on_actionSelectDevice_triggered();
    void on_EnergyFanButton_clicked();
    void on_OneFingerFanButton_clicked();
    void on_ParamsFanButton_clicked();
    void updateFanButtons();
    void calibrationWorking();
    void waitingCalibrationChanged();
    void waitCalibration(int seconds);
    void calibrationProgressChanged();
    void completeCalibration(bool ok);
    void errorCalibration(const QString& error);
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();

private:
    // The steps of the set-up, in their order.
    // The screen and its Scan buttons take the keys that scan.
    void watchScanKeys();
    void createMessageForms();
    // The error, calibration warning and emulator notice lines.
    void setUpNoticeLabels();
    // The live series chart and its View menu.
    void setUpEnvironmentPage();
    // The grids of the ten- and two-finger pages.
    void setUpScanGrids();
    // The pages' captions as the account names them.
    void showAccountCaptions();
    void setUpOneFingerPage();
    void setUpCalibrationPanel();
    // Offline: a notice instead of the chart; no imports and no Cancel.
    void setUpOfflineScreen();
    // The session's signals to the screen.
    void connectScanner();
    // The pages' buttons and edits to the session.
    void connectScanButtons();
    // The screen as the session stands.
    void showScannerState();
    // The one-finger Analyze button's caption and tip: the pictures it needs and those taken.
    void showPicturesNeeded();
    void connectCalibrator();
    void connectFan();
    // The edit button of a finger panel, and its remove button where the panel may go.
    void connectPanelButtons(FingerPanel* panel, bool removable);
    void onEditFingerClicked(FingerPanel* panel, FingerType::Type finger);
    void onRemoveFingerClicked(FingerPanel* panel);
    // The grid of the current mode (ten, two or one finger); null for the others.
    FingersGridWidget* modeGrid() const;
    // The panel showing picture index in the grid of the current mode.
    FingerPanel* modePanel(int index) const;
    void setPanelImage(FingerPanel* panel, const QImage& frame, const TSpectrum& spectrum,
        uchar noiseLevel, const Ellipse* ellipse);
    QString oneFingerPanelName(FingerType::Type finger, int index) const;
    void environmentFrame();
    // The keyboard of the ten- and two-finger pages; true when the key was taken.
    bool fingerKey(int key, bool autoRepeat);
    // Fingers were captured in the running session and not stored yet (analysed online,
    // saved offline).
    bool holdsCapturedFingers() const;
    // A series of the session runs.
    bool runsSerie() const;
    // A label goes into the running series now.
    bool takesLabels() const;
    // The environment series has recorded no data row yet.
    bool recordedNothing() const;
    // What leaving the session came to.
    enum class Leaving { Stayed, Saved, Discarded };
    // The question of leaving the session, and whether it can offer to save it.
    QString leavingQuestion(bool& canSave) const;
    // Asks before the session goes (leaveSession); a discarded session is dropped and begins
    // again, a saved one has announced its end.
    Leaving leave();
    // The screen waits for the service: disabled, with the wait panel and the panel's overlay.
    void blockForService(bool download);
    void unblockAfterService();
    QString ventilateText(int seconds) const;

    std::unique_ptr<Ui::NewExpWidget> ui;
    Calibrator* m_calibrator;
    Scanner* m_scanner;
    MultiPlotWidget* m_multiPlot;
    FingersGridWidget* m_fullScanGrid;
    FingersGridWidget* m_stressScanGrid;
    FingersGridWidget* m_oneFingerGrid;
    FingerPanel* m_calibrationPanel;
    GrabImagePreviewWidget* m_previewWidget;
    CustomMessageForm* m_deviceMissingForm;
    // On the calibration page while the emulator stands in for a camera.
    InformationLabel* m_emulatorCalibrationLabel;
    CustomMessageForm* m_calibrationFailedForm;
    CustomMessageForm* m_ventilateForm;
    CustomMessageForm* m_preparingResultsForm;
    CustomMessageForm* m_recalculatingForm;
    QLabel* m_offlineNoticeLabel = nullptr;
    bool m_offline;
    // The session's message when the analysis began: a new one at its end says why it failed.
    QString m_errorBeforeCalculate;
};
