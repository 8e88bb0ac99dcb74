/*
 * Shows the events of a RemoteDeviceTuner that lives exactly as long as the dialog.
 */
#include "device/tunedevicedialog.h"

#include "device/remotedevicetuner.h"
#include "ui_tunedevicedialog.h"

TuneDeviceDialog::TuneDeviceDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TuneDeviceDialog>())
    , m_tuner(new RemoteDeviceTuner())
{
    setUp();
}

TuneDeviceDialog::TuneDeviceDialog(const QUrl& relay, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TuneDeviceDialog>())
    , m_tuner(new RemoteDeviceTuner(relay, nullptr))
{
    setUp();
}

TuneDeviceDialog::~TuneDeviceDialog()
{
    // The tuner has no parent, so it is deleted here, while the list that its events write to
    // still exists.
    delete m_tuner;
}

void TuneDeviceDialog::setUp()
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The dialog must be created with new, since closing it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    // An explaining line is read whole, without scrolling sideways.
    m_ui->EventsList->setWordWrap(true);
    connect(m_tuner, &RemoteDeviceTuner::textEvent, this, &TuneDeviceDialog::textEvent);
}

void TuneDeviceDialog::textEvent(const QString& text)
{
    // Tested before adding: with 101 rows the oldest goes and the count is 101 again. takeItem()
    // hands over ownership, hence the delete.
    if (m_ui->EventsList->count() > MaxEvents)
        delete m_ui->EventsList->takeItem(0);
    m_ui->EventsList->addItem(text);
    m_ui->EventsList->scrollToBottom();
}
