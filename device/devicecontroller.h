#pragma once

#include <QObject>

// The camera controller and its device thread (completed by the device stack).
class DeviceController : public QObject
{
    Q_OBJECT

public:
    static DeviceController* instance();
    static void free();

private:
    DeviceController();
    ~DeviceController() override;
};
