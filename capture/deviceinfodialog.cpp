/*
 * Shows a camera's chip id and serial number at once and fills in the rest from one service
 * request. The constructor creates the content source and starts a short timer; the timer sends
 * the request, and the source's ready signal brings the answer to readDeviceResponse. That slot
 * either writes the record into the labels or shows the error label. The source must not outlive
 * the labels, since its answer is written into them.
 */
#include "capture/deviceinfodialog.h"

#include "app/debuglogger.h"
#include "app/utils.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/servicecode.h"
#include "server/servicemethods.h"
#include "ui_deviceinfodialog.h"
#include "widgets/windowplacement.h"

#include <QJsonObject>
#include <QTimer>

namespace {
const char* const KeyChipId = "chipid";
const char* const KeyDeviceInfo = "deviceinfo";
const char* const KeyFirstStart = "firststart";
const char* const KeyLastStart = "laststart";
const char* const KeyLastCalibration = "lastcalibration";
const char* const KeyExpCount = "expcount";
const char* const KeyScanCount = "scancount";

// A missing key gives 0, because an undefined value becomes an invalid QVariant. A number sent as
// text is read too: "12" gives 12.
qint64 number(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toVariant().toLongLong();
}
} // namespace

DeviceInfoDialog::DeviceInfoDialog(
    const QString& chipId, const QString& serialNumber, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::DeviceInfoDialog>())
    , m_chipId(chipId)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The dialog follows its layout's size hint and cannot be resized by hand, so it grows and
    // shrinks as labels appear, vanish or get longer text.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
    m_ui->ErrorLabel->hide();
    m_ui->ErrorLabel->setStyle(InformationLabel::Error);
    m_ui->ChipIDLabel->setText(chipId);
    m_ui->SerialLabel->setText(serialNumber);

    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &DeviceInfoDialog::readDeviceResponse);
    // The source is the timer's context: a dialog closed before it fires asks nothing.
    QTimer::singleShot(RequestDelayMs, m_source, [this] {
        m_ui->LoadingLabel->show();
        m_ui->ErrorLabel->hide();
        m_source->sendRequest(QLatin1String(ServiceMethods::DevGetDeviceInfo),
            QJsonObject {{QLatin1String(KeyChipId), m_chipId}});
    });
}

DeviceInfoDialog::~DeviceInfoDialog()
{
    // The body runs before m_ui is destroyed, so the source, and with it the pending timer, is
    // gone while the labels still exist.
    delete m_source;
}

void DeviceInfoDialog::readDeviceResponse(const QJsonRpcMessage& response)
{
    m_ui->LoadingLabel->hide();
    // Assumes failure; only the branch that accepts the record clears this, so each other path
    // ends with the error label shown.
    bool failed = true;
    if (response.type() != QJsonRpcMessage::Response) {
        ContentSource::logError(response);
    } else {
        // An answer that is no object, or whose code is no whole number, is no record: it
        // is an error, never an empty record.
        const QJsonObject result = response.result().toObject();
        // A result without a code counts as success with code 0. A code that is present but cannot
        // be read leaves the optional empty.
        const QJsonValue codeValue = result.value(QLatin1String(ServiceMethods::ErrorCode));
        const std::optional<int> read
            = codeValue.isUndefined() ? 0 : ServiceCode::codeOf(codeValue);
        // The -1 is not reported: an empty optional is caught by the first test below, before code
        // is used.
        const int code = read.value_or(-1);
        if (!response.result().isObject() || !read) {
            ContentSource::logUnexpected(
                QLatin1String(ServiceMethods::DevGetDeviceInfo), response.result());
        } else if (code != 0) {
            LOG.noquote() << QStringLiteral("Err: %1 (%2) errcode: %3")
                                 .arg(response.errorMessage())
                                 .arg(response.errorCode())
                                 .arg(code);
        } else {
            failed = false;
            const QJsonObject record = result.value(QLatin1String(KeyDeviceInfo)).toObject();
            // A record without a first start is not an error, but nothing of it is shown, not even
            // the counts.
            if (number(record, KeyFirstStart) > 0) {
                const std::pair<const char*, QLabel*> dates[] = {
                    {KeyFirstStart, m_ui->InitDateLabel},
                    {KeyLastStart, m_ui->LastCaptureLabel},
                    {KeyLastCalibration, m_ui->LastCalLabel},
                };
                // Each date stands alone: one that is missing or 0 leaves its label as it was,
                // while the others are still written.
                for (const auto& date : dates) {
                    const qint64 seconds = number(record, date.first);
                    if (seconds != 0)
                        date.second->setText(formatExpTimes(quint32(seconds), 0, false));
                }
                // Unlike the dates, a missing count is written as 0.
                m_ui->ExpCountLabel->setText(QString::number(number(record, KeyExpCount)));
                m_ui->ScansCountLabel->setText(QString::number(number(record, KeyScanCount)));
            }
        }
    }
    m_ui->ErrorLabel->setVisible(failed);
    // The labels just changed have altered the size the dialog needs, so it is centred again.
    centerWindowOnDesktop(this);
}
