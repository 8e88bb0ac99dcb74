#pragma once

#include "platform/qjsonrpcmessage.h"

#include <QDialog>

#include <memory>

class ContentSource;

namespace Ui {
class DeviceInfoDialog;
}

// What the service knows about a camera: its first and last use, its last calibration and how
// many sessions and captures it made. Asks the service once, shortly after opening.
class DeviceInfoDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RequestDelayMs = 100;

    DeviceInfoDialog(const QString& chipId, const QString& serialNumber, QWidget* parent = nullptr);
    ~DeviceInfoDialog() override;

public slots:
    void readDeviceResponse(const QJsonRpcMessage& response);

private:
    std::unique_ptr<Ui::DeviceInfoDialog> m_ui;
    ContentSource* m_source;
    QString m_chipId;
};
