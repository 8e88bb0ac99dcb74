/*
 * Keeps a WebSocket to the relay open while a camera is connected and serves the requests that
 * arrive on it. A camera change starts or ends the cycle in processConnection(); the retry timer
 * leads to connectToHost(), and closed() starts the timer again for as long as the camera stays.
 * Incoming messages become calls to DeviceController, and reads and writes are answered through
 * sendAnswer(). The failure counter and the flag beside it make sure that a run of failed attempts
 * gives one line of advice.
 */
#include "device/remotedevicetuner.h"

#include "app/debuglogger.h"
#include "app/utils.h"
#include "device/devicecontroller.h"
#include "device/relayprotocol.h"
#include "device/zelhardwareweb.h"
#include "server/userdata.h"

#include <QDateTime>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>

using namespace RelayProtocol;

namespace {
QString queryValue(const QVariant& value)
{
    if (value.type() == QVariant::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}
} // namespace

RemoteDeviceTuner::RemoteDeviceTuner(QObject* parent)
    : RemoteDeviceTuner(ZelHardwareWeb::relayUrl(), parent)
{
}

RemoteDeviceTuner::RemoteDeviceTuner(const QUrl& relay, QObject* parent)
    : QObject(parent)
    , m_retryTimer(new QTimer(this))
    , m_socket(QString(), QWebSocketProtocol::Version13)
    , m_relay(relay)
    , m_controller(DeviceController::instance())
{
    connect(m_controller, &DeviceController::connectedChanged, this,
        &RemoteDeviceTuner::processConnection);
    m_retryTimer->setInterval(RetryInterval);
    connect(m_retryTimer, &QTimer::timeout, this, &RemoteDeviceTuner::connectToHost);
    connect(&m_socket, &QWebSocket::connected, this, &RemoteDeviceTuner::onConnected);
    connect(&m_socket, &QWebSocket::textMessageReceived, this,
        &RemoteDeviceTuner::onTextMessageReceived);
    connect(&m_socket, &QWebSocket::disconnected, this, &RemoteDeviceTuner::closed);
    // QWebSocket::error is both a getter and a signal, so the overload has to be named.
    connect(&m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
        &RemoteDeviceTuner::connectError);
    // Deferred to the event loop so that the creator can connect to textEvent first; otherwise the
    // first event line would be lost.
    QTimer::singleShot(10, this, &RemoteDeviceTuner::processConnection);
}

RemoteDeviceTuner::~RemoteDeviceTuner()
{
    // No events and no new attempts from a tuner that is going away.
    m_socket.disconnect(this);
    m_socket.close();
}

void RemoteDeviceTuner::processConnection()
{
    // A camera change starts a new run of attempts, so the advice may be given again.
    m_failedAttempts = 0;
    if (m_controller->connected()) {
        addEvent(tr("Device connected"));
        // The first attempt follows one interval later, not at once.
        m_retryTimer->start();
        return;
    }
    addEvent(tr("Device disconnected"));
    m_socket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    m_retryTimer->stop();
}

void RemoteDeviceTuner::connectToHost()
{
    // The timer repeats by itself. Stopping it keeps a second attempt from starting while this one
    // runs; closed() starts it again.
    m_retryTimer->stop();
    // Works on a copy, so m_relay stays as given and each attempt carries the current chip id,
    // login and post-processing values.
    QUrl url = m_relay;
    QUrlQuery query;
    query.addQueryItem(key(KeyDevice), m_controller->chipId());
    query.addQueryItem(key(KeyLogin), UserData::instance()->login());
    const QVariantMap parameters = m_controller->imageProcessParameters();
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        query.addQueryItem(it.key(), queryValue(it.value()));
    url.setQuery(query);
    addEvent(tr("Connecting to host"));
    // Must be cleared before open(), or the failure of this attempt would not be counted.
    m_attemptFailed = false;
    m_socket.open(url);
}

void RemoteDeviceTuner::onConnected()
{
    m_failedAttempts = 0;
    m_attemptFailed = true; // a later closing is no failed attempt
    addEvent(tr("Remote connection established"));
}

// Counts an attempt at most once. The test is for equality, so the third failure in a row writes
// the advice and the fourth and later ones stay quiet until a connection or a camera change sets
// the counter back to 0.
void RemoteDeviceTuner::attemptFailed()
{
    if (m_attemptFailed)
        return;
    m_attemptFailed = true;
    if (++m_failedAttempts != FailuresBeforeAdvice)
        return;
    // The query and user info are removed from the address, so neither the login nor the chip id
    // shows up in the event line.
    addEvent(tr("The relay service at %1 could not be reached (%2). Check the internet "
                "connection and that no firewall or proxy blocks %3; new attempts follow.")
                 .arg(shownAddress(m_relay.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)),
                     m_lastError.isEmpty() ? tr("the connection closed") : m_lastError,
                     shownAddress(m_relay.host())));
}

void RemoteDeviceTuner::closed()
{
    addEvent(tr("Remote connection closed"));
    attemptFailed();
    // With no camera there is nothing to register, so the retries end here.
    if (m_controller->connected())
        m_retryTimer->start();
    else
        m_retryTimer->stop();
}

void RemoteDeviceTuner::connectError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    m_lastError = m_socket.errorString();
    addEvent(tr("Connection error: %1").arg(m_lastError));
}

// Handles two commands and ignores others. A change of parameters gets no answer; a read is
// answered with Base64 text and a write with the number of bytes written. The resource id is sent
// back unchanged, so the peer can match answer and request.
void RemoteDeviceTuner::onTextMessageReceived(const QString& message)
{
    LOG.noquote() << "received:" << message;
    const QJsonObject object = decode(message);
    const QString command = object.value(key(KeyCommand)).toString();
    if (command == QLatin1String(CommandSetParams)) {
        m_controller->setImageProcessParameters(
            object.value(key(KeyParams)).toObject().toVariantMap());
        addEvent(tr("Set image process parameters..."));
        return;
    }
    if (command != QLatin1String(CommandSend))
        return;
    const QString action = object.value(key(KeyAction)).toString();
    const int resourceId = object.value(key(KeyResource)).toInt();
    if (action == QLatin1String(ActionRead)) {
        // The peer is not trusted with the size of a buffer.
        const int count = std::clamp(object.value(key(KeyValue)).toInt(), 0, MaxReadSize);
        addEvent(tr("Read bytes... %1").arg(count));
        const QByteArray bytes = m_controller->readDirect(count);
        sendAnswer(resourceId, QString::fromLatin1(bytes.toBase64()));
    } else if (action == QLatin1String(ActionWrite)) {
        const QByteArray bytes
            = QByteArray::fromBase64(object.value(key(KeyValue)).toString().toLatin1());
        const qint64 written = m_controller->writeDirect(bytes);
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53.
        sendAnswer(resourceId, double(written));
        addEvent(tr("Write bytes... %1").arg(written));
    }
}

void RemoteDeviceTuner::sendAnswer(int resourceId, const QJsonValue& value)
{
    // The bytes still waiting are counted after the read or write, so the peer learns the state
    // that its request left behind.
    const QJsonObject answer {{key(KeyCommand), key(CommandAnswer)}, {key(KeyResource), resourceId},
        {key(KeyValue), value}, {key(KeyBytes), double(m_controller->bytesAvailable())}};
    const QString text = encode(answer);
    // Only the log line is shortened: a full read makes over 22 million Base64 characters. The
    // socket gets the whole text.
    LOG.noquote() << "sending:" << text.left(LogLength);
    m_socket.sendTextMessage(text);
}

void RemoteDeviceTuner::addEvent(const QString& text)
{
    // Stamped as the debug log's lines are, in every language.
    emit textEvent(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        + QLatin1Char(' ') + text);
}
