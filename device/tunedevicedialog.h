#pragma once

#include <QDialog>

#include <memory>

class RemoteDeviceTuner;
class QUrl;

namespace Ui {
class TuneDeviceDialog;
}

// Lets a technician at another installation tune the local camera through the relay while it
// is open, and lists the time-stamped events of that (the newest at the bottom, at most 101).
// Deletes itself when closed, which ends the tuning.
class TuneDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxEvents = 100;

    explicit TuneDeviceDialog(QWidget* parent = nullptr);
    // With the relay at another address (tests).
    TuneDeviceDialog(const QUrl& relay, QWidget* parent);
    ~TuneDeviceDialog() override;

    RemoteDeviceTuner* tuner() const { return m_tuner; }

public slots:
    void textEvent(const QString& text);

private:
    void setUp();

    std::unique_ptr<Ui::TuneDeviceDialog> m_ui;
    RemoteDeviceTuner* m_tuner;
};
