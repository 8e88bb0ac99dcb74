#pragma once

#include <QWidget>

// The device service form, opened from the login window behind the service password: a
// window titled "Device configuration" that shows its title and deletes itself on close.
class DeviceConfigForm : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceConfigForm(QWidget* parent = nullptr);
};
