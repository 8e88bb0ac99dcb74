/*
 * Fills one combo box with the transports of the device controller and a second with the devices
 * of the current one, and reports the choice as a transport name and a device identifier. A change
 * of transport refills the device list, which in turn refreshes the description and the label
 * naming the selection. The remembered pair must be set before that refill, which reads it to
 * decide on extra entries. The widgets hold the current choice, so the result is read back from
 * them.
 */
#include "capture/selectdevicedialog.h"

#include "device/devicecontroller.h"
#include "device/zelhardware.h"
#include "ui_selectdevicedialog.h"
#include "widgets/windowplacement.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
const char* const IconPrefix = ":/images/icons/";
// addItem stores the device identifier under Qt::UserRole, so the description needs the next role.
constexpr int DescriptionRole = Qt::UserRole + 1;
} // namespace

SelectDeviceDialog::SelectDeviceDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SelectDeviceDialog>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Device names come from the camera or the relay service: shown as text.
    m_ui->SelectedDeviceLabel->setTextFormat(Qt::PlainText);
    const QVector<ZelHardware*> transports = DeviceController::instance()->availableHardware();
    for (const ZelHardware* transport : transports) {
        m_ui->TypeCombo->addItem(
            QIcon(QLatin1String(IconPrefix) + transport->icon()), transport->getName());
    }
    if (m_ui->TypeCombo->count() > 0)
        m_ui->TypeCombo->setCurrentIndex(0);
    if (transports.isEmpty()) {
        // With no transport to pick from, only the automatic choice is left.
        m_ui->FromListButton->setEnabled(false);
        setPrefferedHardware(QString(), QString());
    }
    // The dialog follows its size hint, growing and shrinking as the label is shown or hidden.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

// Defined here, where Ui::SelectDeviceDialog is complete, as the unique_ptr needs to delete it.
SelectDeviceDialog::~SelectDeviceDialog() = default;

void SelectDeviceDialog::setPrefferedHardware(const QString& hardware, const QString& name)
{
    if (hardware.isEmpty()) {
        // setChecked does not emit clicked, so the label is hidden here directly.
        m_ui->AutoButton->setChecked(true);
        m_ui->SelectedDeviceLabel->hide();
        return;
    }
    // A transport without a device is a choice of its own (the settings offer it): the
    // transport opens whichever of its devices it finds.
    m_rememberedHardware = hardware;
    m_rememberedName = name;
    // Checked before the lists are touched: updateSelectedLabel hides the label otherwise.
    m_ui->FromListButton->setChecked(true);
    // Both values go in with one arg call, so a "%1" inside a name is not replaced in turn.
    m_ui->SelectedDeviceLabel->setText(
        tr("Selected device:\n%1 (%2)").arg(hardware, name.isEmpty() ? anyDevice() : name));
    m_ui->SelectedDeviceLabel->show();

    const int type = m_ui->TypeCombo->findText(hardware, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (type < 0)
        return;
    // Setting the index it already has emits no signal, so the slot is called directly to rebuild
    // the devices with the remembered one.
    if (type == m_ui->TypeCombo->currentIndex())
        on_TypeCombo_currentIndexChanged(hardware);
    else
        m_ui->TypeCombo->setCurrentIndex(type);
    // An empty name finds the "Any device" entry, whose data is an empty string.
    const int device = m_ui->NameCombo->findData(name);
    if (device >= 0)
        m_ui->NameCombo->setCurrentIndex(device);
}

void SelectDeviceDialog::prefferedHardware(QString& hardware, QString& name) const
{
    if (m_ui->AutoButton->isChecked()) {
        hardware.clear();
        name.clear();
        return;
    }
    hardware = m_ui->TypeCombo->currentText();
    // The identifier, not the text shown; empty for "Any device".
    name = m_ui->NameCombo->currentData().toString();
}

void SelectDeviceDialog::on_TypeCombo_currentIndexChanged(const QString& currenttext)
{
    m_ui->NameCombo->clear();
    m_ui->DescriptionText->clear();
    if (currenttext.isEmpty())
        return;
    const int type = selectedTypeIndex(currenttext);
    if (type < 0)
        return;
    // One snapshot of the list: the device thread may refresh it meanwhile.
    const QVector<ZelHardwareItem> items
        = DeviceController::instance()->availableHardware().at(type)->items();
    bool rememberedListed = false;
    // Filled quietly: each entry has its description before it can become current.
    m_ui->NameCombo->blockSignals(true);
    if (currenttext == m_rememberedHardware && m_rememberedName.isEmpty()) {
        m_ui->NameCombo->addItem(QIcon(), anyDevice(), QString());
        m_ui->NameCombo->setItemData(
            0, tr("The first device that this connection finds is opened."), DescriptionRole);
    }
    for (const ZelHardwareItem& item : items) {
        m_ui->NameCombo->addItem(QIcon(), item.name, item.id);
        m_ui->NameCombo->setItemData(m_ui->NameCombo->count() - 1, item.info, DescriptionRole);
        rememberedListed = rememberedListed || item.id == m_rememberedName;
    }
    // With "B" remembered and only "A" and "C" listed, "B" is added last, its identifier serving
    // as both text and data, so findData still finds it.
    if (currenttext == m_rememberedHardware && !m_rememberedName.isEmpty() && !rememberedListed) {
        m_ui->NameCombo->addItem(QIcon(), m_rememberedName, m_rememberedName);
        m_ui->NameCombo->setItemData(m_ui->NameCombo->count() - 1,
            tr("The device is not connected at the moment."), DescriptionRole);
    }
    m_ui->NameCombo->blockSignals(false);
    if (m_ui->NameCombo->count() > 0)
        m_ui->NameCombo->setCurrentIndex(0);
    // Called by hand: the first entry became current while signals were blocked. An empty list
    // passes -1, which clears the description and hides the label.
    on_NameCombo_currentIndexChanged(m_ui->NameCombo->currentIndex());
}

void SelectDeviceDialog::on_NameCombo_currentIndexChanged(int index)
{
    m_ui->DescriptionText->clear();
    if (index < 0 || index >= m_ui->NameCombo->count()
        || selectedTypeIndex(m_ui->TypeCombo->currentText()) < 0) {
        // No device to show: nor one to name as chosen.
        updateSelectedLabel();
        return;
    }
    m_ui->DescriptionText->setPlainText(
        m_ui->NameCombo->itemData(index, DescriptionRole).toString());
    updateSelectedLabel();
}

void SelectDeviceDialog::updateSelectedLabel()
{
    const QString hardware = m_ui->TypeCombo->currentText();
    const QString name = m_ui->NameCombo->currentText();
    const bool shown = m_ui->FromListButton->isChecked() && !hardware.isEmpty() && !name.isEmpty();
    if (shown)
        m_ui->SelectedDeviceLabel->setText(tr("Selected device:\n%1 (%2)").arg(hardware, name));
    m_ui->SelectedDeviceLabel->setVisible(shown);
}

QString SelectDeviceDialog::anyDevice()
{
    return tr("Any device");
}

int SelectDeviceDialog::selectedTypeIndex(const QString& hardwareName) const
{
    const QVector<ZelHardware*> transports = DeviceController::instance()->availableHardware();
    for (int i = 0; i < transports.size(); ++i) {
        if (transports.at(i)->getName() == hardwareName)
            return i;
    }
    return -1;
}

void SelectDeviceDialog::on_AutoButton_clicked()
{
    // Serves both radio buttons, since it reads the state after the click instead of relying on
    // which one was pressed.
    m_ui->DeviceList->setEnabled(m_ui->FromListButton->isChecked());
    updateSelectedLabel();
}

void SelectDeviceDialog::on_FromListButton_clicked()
{
    on_AutoButton_clicked();
}

void SelectDeviceDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    const bool ok = m_ui->buttonBox->standardButton(button) == QDialogButtonBox::Ok;
    // "Auto" needs no device; a choice from the list does, and without one the dialog stays open.
    if (ok && m_ui->FromListButton->isChecked()
        && (m_ui->TypeCombo->count() == 0 || m_ui->NameCombo->count() == 0)) {
        QMessageBox::warning(this, windowTitle(), tr("Please select suitable device"));
        return;
    }
    if (ok)
        accept();
    else
        reject();
}
