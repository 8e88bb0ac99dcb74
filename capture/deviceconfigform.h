#pragma once

#include <QWidget>

// The device service form, opened from the login window behind the service password.
// Until the device service form is built this is an empty window; the capture issue
// completes it.
class DeviceConfigForm : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceConfigForm(QWidget* parent = nullptr);
};
