#pragma once

#include "app/experimenttypes.h"

#include <QDialog>

#include <memory>

namespace Ui {
class NewExperimentWindow;
}

class DateComboWidget;
class NewExpWidget;

// Measuring without the service: the user types the person, picks a session type and works on
// an offline capture screen; each session is stored in the cache folder for a later upload.
class NewExperimentWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NewExperimentWindow(QWidget* parent = nullptr);
    ~NewExperimentWindow() override;

    NewExpWidget* experimentWidget() const { return m_experimentWidget; }
    ExperimentTypes::Type currentType() const { return m_currentType; }

public slots:
    // Escape leaves like a close.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_FullScanButton_clicked();
    void on_QuickScanButton_clicked();
    void on_OneFingerScanButton_clicked();
    void on_CorvaneButton_clicked();
    void on_CalibrationButton_clicked();
    void on_actionImportOldFiles_triggered();
    void expEnded(bool iscalc, bool cancel);

private:
    // Refuses to leave while a calibration runs or while the user keeps the session on the
    // screen; true when it refused.
    bool refuseLeaving();
    void checkAndBegin(ExperimentTypes::Type type);

    std::unique_ptr<Ui::NewExperimentWindow> ui;
    NewExpWidget* m_experimentWidget;
    ExperimentTypes::Type m_currentType = ExperimentTypes::UNKNOWN_SCAN;
    DateComboWidget* m_birthdayEdit;
};
