/*
 * Turns reads and writes into JSON messages to the relay and makes the asynchronous answers look
 * like blocking calls. Reads, writes and the parameter calls all pass through request(), which
 * sends, then waits while onTextMessageReceived() stores the answer in m_lastResult and sets
 * m_answered. Answers are taken only while m_waiting is set and no late ones are due. Separately,
 * a timer asks for the device list while no camera is open, and a lost connection is opened again
 * after a delay. Opening a camera must set the chip id before the first request, since the
 * requests carry it.
 */
#include "device/zelhardwareweb.h"

#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/jsontext.h"
#include "app/utils.h"
#include "device/relayprotocol.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <cstring>

using namespace RelayProtocol;

QUrl ZelHardwareWeb::relayUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("ws"));
    url.setHost(Deployment::relayHost());
    url.setPort(RelayPort);
    url.setPath(QStringLiteral("/"));
    return url;
}

ZelHardwareWeb::ZelHardwareWeb(const QUrl& relay, QObject* parent)
    : ZelHardware(parent)
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::Version13))
    , m_listTimer(new QTimer(this))
    , m_relay(relay)
{
    setIcon(QStringLiteral("web.svg"));
    m_listTimer->setInterval(ListInterval);
    connect(m_listTimer, &QTimer::timeout, this, &ZelHardwareWeb::sendListCommand);
    connect(m_socket, &QWebSocket::connected, this, &ZelHardwareWeb::onConnected);
    connect(
        m_socket, &QWebSocket::textMessageReceived, this, &ZelHardwareWeb::onTextMessageReceived);
    connect(m_socket, &QWebSocket::disconnected, this, &ZelHardwareWeb::onDisconnected);
    // QWebSocket::error names both a getter and a signal; the overload picks the signal.
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
        &ZelHardwareWeb::connectError);
}

ZelHardwareWeb::~ZelHardwareWeb()
{
    // No reconnection from a transport that is going away.
    m_socket->disconnect(this);
    delete m_socket;
}

QString ZelHardwareWeb::getName() const
{
    return QLatin1String(Name);
}

bool ZelHardwareWeb::autoConnect() const
{
    return false;
}

bool ZelHardwareWeb::listDevices()
{
    return true;
}

bool ZelHardwareWeb::checkConnection()
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void ZelHardwareWeb::close()
{
    // Only the camera's state is given up: the socket stays connected to the relay, so another
    // camera can be opened over the same connection.
    ZelHardware::close();
    m_listTimer->start();
    m_deviceParameters.clear();
    m_readBuffer.clear();
    // The next opening starts afresh; an answer lost for good would otherwise cost every
    // following request.
    m_lateAnswers = 0;
}

qint64 ZelHardwareWeb::bytesAvailable() const
{
    // Three places are added: bytes already fetched, QIODevice's own buffer, and bytes that the
    // last answer reported as still at the camera. With 20 fetched, an empty QIODevice buffer and
    // 30 reported, the result is 50.
    return m_readBuffer.size() + QIODevice::bytesAvailable() + m_pendingBytes;
}

RelayLink* ZelHardwareWeb::relayLink()
{
    return this;
}

void ZelHardwareWeb::connectToHost()
{
    m_socket->open(m_relay);
}

void ZelHardwareWeb::onConnected()
{
    LOG.noquote() << "Connected to:" << m_socket->requestUrl().toDisplayString();
    m_listTimer->start();
    m_pendingBytes = 0;
}

void ZelHardwareWeb::onDisconnected()
{
    m_pendingBytes = 0;
    // No answer comes over a connection that is gone.
    m_lateAnswers = 0;
    LOG.noquote() << "Disconnected";
    m_listTimer->stop();
    QTimer::singleShot(ReconnectDelay, this, &ZelHardwareWeb::connectToHost);
}

void ZelHardwareWeb::connectError(QAbstractSocket::SocketError error)
{
    Q_UNUSED(error)
    LOG.noquote() << "Connection error:" << m_socket->errorString();
}

void ZelHardwareWeb::sendMessage(const QJsonObject& message)
{
    const QString text = encode(message);
    // For the log, each character is taken as one byte and the bytes are read as UTF-8, so that
    // non-ASCII text is readable.
    LOG.noquote() << "sending:" << QString::fromUtf8(text.toLatin1());
    m_socket->sendTextMessage(text);
}

void ZelHardwareWeb::sendListCommand()
{
    LOG.noquote() << "Send list message";
    sendMessage({{key(KeyCommand), key(CommandList)}});
}

void ZelHardwareWeb::onTextMessageReceived(const QString& message)
{
    LOG.noquote() << "received:" << message.left(LogLength);
    const QJsonDocument document = JsonText::read(message.toLatin1());
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    const QString command = object.value(key(KeyCommand)).toString();
    if (command == QLatin1String(CommandList)) {
        const QJsonObject devices = object.value(key(KeyValue)).toObject();
        QVector<ZelHardwareItem> list;
        for (auto it = devices.constBegin(); it != devices.constEnd(); ++it) {
            // A serial number may come as a JSON string or as a number; 123 and "123" both give
            // the text "123".
            const QString serialText
                = it.value().isString() ? it.value().toString() : it.value().toVariant().toString();
            list.append({it.key(), it.key(), serialText, QStringLiteral("Web device")});
        }
        // The whole list is replaced, so a camera missing from the message disappears; a "value"
        // that is not an object empties the list.
        setItems(list);
    } else if (command == QLatin1String(CommandAnswer)
        || command == QLatin1String(CommandGetParams)) {
        // This test must come before the one for a waiting request: an overdue answer arrives
        // first and would otherwise be taken as the result of the request now waiting.
        if (m_lateAnswers > 0) {
            --m_lateAnswers;
            LOG.noquote() << "Late answer dropped";
            return;
        }
        // Nothing waits, or the waiting request has its answer already.
        if (!m_waiting || m_answered) {
            LOG.noquote() << "Unrequested answer dropped";
            return;
        }
        m_lastResult = object.value(key(KeyValue));
        const QJsonValue bytes = object.value(key(KeyBytes));
        // The count is set by each accepted answer, not added up. A missing, non-numeric or
        // negative count becomes 0.
        m_pendingBytes = bytes.isDouble() ? std::max(bytes.toInt(), 0) : 0;
        m_answered = true;
    }
}

bool ZelHardwareWeb::waitResult()
{
    QElapsedTimer timer;
    timer.start();
    // The answer can only be seen because events are handled inside this loop. A stop request or
    // the time limit ends it too, so the result depends on m_answered alone.
    while (!stopRequested() && timer.elapsed() < m_waitTime && !m_answered)
        processEventsAndSleep();
    return m_answered;
}

bool ZelHardwareWeb::request(const QJsonObject& message, QJsonValue& result, bool answerExpected)
{
    // The state is reset before sending, so that nothing from the request before can pass for this
    // answer.
    m_lastResult = QJsonValue::Null;
    m_answered = false;
    m_waiting = true;
    sendMessage(message);
    const bool answered = waitResult();
    m_waiting = false;
    // Say "getparams" times out: the counter becomes 1, the next request's first incoming answer
    // is dropped and the second one is its own. Without a connection no answer is due, so nothing
    // is counted.
    if (!answered && answerExpected && checkConnection())
        ++m_lateAnswers;
    result = m_lastResult;
    // An answer whose value is JSON null is reported as a failure. The result is written in either
    // case and is null when no answer came.
    return answered && !result.isNull();
}

// For a read the value is the number of bytes wanted; for a write it is the data as Base64 text.
bool ZelHardwareWeb::sendDeviceCommand(bool read, const QJsonValue& value, QJsonValue& result)
{
    return request(
        {{key(KeyCommand), key(CommandSend)}, {key(KeyDevice), chipID()},
            {key(KeyAction), key(read ? ActionRead : ActionWrite)}, {key(KeyValue), value}},
        result);
}

bool ZelHardwareWeb::getDeviceParameters()
{
    QJsonValue result;
    const bool answered
        = request({{key(KeyCommand), key(CommandGetParams)}, {key(KeyDevice), chipID()}}, result);
    // Without an answer the result is null, which converts to an empty map, so parameters of an
    // earlier camera do not remain.
    m_deviceParameters = result.toObject().toVariantMap();
    return answered;
}

void ZelHardwareWeb::setDeviceParameters(const QVariantMap& parameters)
{
    // Passing false keeps m_lateAnswers unchanged; counting an answer that never comes would make
    // the next request lose its real one.
    QJsonValue result;
    // The relay forwards it to the device end, which does not answer.
    request({{key(KeyCommand), key(CommandSetParams)}, {key(KeyDevice), chipID()},
                {key(KeyParams), QJsonObject::fromVariantMap(parameters)}},
        result, false);
}

QVariantMap ZelHardwareWeb::deviceParameters() const
{
    return m_deviceParameters;
}

bool ZelHardwareWeb::internalOpenDevice()
{
    setChipID(prefferedName());
    m_listTimer->stop();
    // The parameter request also proves that the remote camera answers; without an answer the
    // opening fails.
    if (getDeviceParameters())
        return true;
    // No device is open, so the list has to follow the relay again.
    m_listTimer->start();
    return false;
}

void ZelHardwareWeb::fetchPending()
{
    // Each request updates m_pendingBytes through its answer. If 300 bytes are reported, 300 are
    // asked for, and the loop ends once an answer reports 0.
    while (m_pendingBytes > 0) {
        QJsonValue result;
        if (!sendDeviceCommand(true, m_pendingBytes, result))
            return;
        const QByteArray bytes = QByteArray::fromBase64(result.toString().toLatin1());
        // A device end that reports bytes and sends none would keep this going.
        if (bytes.isEmpty())
            return;
        m_readBuffer.append(bytes);
    }
}

qint64 ZelHardwareWeb::readData(char* data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    // Bytes fetched earlier go out first to keep the stream in order; if they are enough, no
    // request is sent.
    qint64 received = std::min<qint64>(maxSize, m_readBuffer.size());
    std::memcpy(data, m_readBuffer.constData(), size_t(received));
    m_readBuffer.remove(0, int(received));
    if (received == maxSize)
        return received;

    QJsonValue result;
    // With maxSize 100 and 30 bytes buffered, 70 are requested; if 90 come, 70 are handed out and
    // 20 kept. Only one request is made for the caller, so a short answer gives a short read.
    if (!sendDeviceCommand(true, double(maxSize - received), result))
        return received;
    const QByteArray bytes = QByteArray::fromBase64(result.toString().toLatin1());
    const qint64 taken = std::min<qint64>(maxSize - received, bytes.size());
    std::memcpy(data + received, bytes.constData(), size_t(taken));
    // More than asked for is kept for the next read.
    m_readBuffer.append(bytes.mid(int(taken)));
    received += taken;
    // This comes after the surplus was stored, because fetchPending() appends bytes that follow it
    // in the stream.
    if (!bytes.isEmpty())
        fetchPending();
    return received;
}

qint64 ZelHardwareWeb::writeData(const char* data, qint64 len)
{
    if (len <= 0)
        return 0;
    // fromRawData() does not copy the caller's memory; toBase64() builds a separate array, so
    // nothing refers to it afterwards.
    const QByteArray bytes = QByteArray::fromRawData(data, int(len)).toBase64();
    QJsonValue result;
    if (!sendDeviceCommand(false, QString::fromLatin1(bytes), result))
        return 0;
    // The remote count is kept within what was offered: for 64 bytes, an answer of 80 gives 64 and
    // -1 gives 0. A value that is not a number also gives 0.
    return std::clamp<qint64>(result.toInt(), 0, len);
}
