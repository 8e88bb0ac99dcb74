#pragma once

#include <QDialog>

#include <memory>

class QAbstractButton;

namespace Ui {
class SelectDeviceDialog;
}

// Chooses which camera the device controller opens: automatically, or one transport and one
// of the devices it lists. Devices are kept by their identifier; a remembered device that its
// transport does not list at the moment stays offered, so accepting does not lose it, and so
// does a remembered transport without a device ("Any device").
class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDeviceDialog(QWidget* parent = nullptr);
    ~SelectDeviceDialog() override;

    // Presets the choice: a transport name and a device identifier (empty for any of the
    // transport's devices), both empty for "Auto".
    void setPrefferedHardware(const QString& hardware, const QString& name);
    // The choice; both empty under "Auto".
    void prefferedHardware(QString& hardware, QString& name) const;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_TypeCombo_currentIndexChanged(const QString& currenttext);
    void on_NameCombo_currentIndexChanged(int index);
    void on_AutoButton_clicked();
    void on_FromListButton_clicked();

private:
    void updateSelectedLabel();
    // The entry of a transport chosen without a device.
    static QString anyDevice();
    int selectedTypeIndex(const QString& hardwareName) const;

    std::unique_ptr<Ui::SelectDeviceDialog> m_ui;
    // The preset device, offered under its transport even while that does not list it.
    QString m_rememberedHardware;
    QString m_rememberedName;
};
