/*
 * Plays the camera's side of a relay conversation over a web socket. The query of the connection
 * carries the registration, and each text message that comes in afterwards goes to receive().
 * Reads and writes are passed to the shared replay script, which decides what the camera says,
 * while parameter changes are only recorded for the test to look at.
 */
#include "fakedeviceend.h"

#include "replaytransport.h"

#include <QJsonDocument>
#include <QUrlQuery>

FakeDeviceEnd::FakeDeviceEnd(std::shared_ptr<ReplayScript> script, QObject* parent)
    : QObject(parent)
    , m_script(std::move(script))
{
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &FakeDeviceEnd::receive);
}

void FakeDeviceEnd::connectTo(
    const QUrl& relay, const QString& chipId, const QVariantMap& parameters)
{
    QUrl url = relay;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("device"), chipId);
    query.addQueryItem(QStringLiteral("login"), QStringLiteral("tester"));
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
    url.setQuery(query);
    m_socket.open(url);
}

bool FakeDeviceEnd::isConnected() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

void FakeDeviceEnd::receive(const QString& message)
{
    const QJsonObject object = QJsonDocument::fromJson(message.toLatin1()).object();
    const QString command = object.value(QStringLiteral("command")).toString();
    if (command == QLatin1String("setparams")) {
        receivedParameters.append(object.value(QStringLiteral("params")).toObject().toVariantMap());
        return;
    }
    if (command != QLatin1String("send"))
        return;
    QJsonValue value;
    if (object.value(QStringLiteral("action")).toString() == QLatin1String("r")) {
        // Base64 lets arbitrary bytes travel in JSON text. The script may give fewer bytes than
        // asked for, or none; the answer goes out at once all the same.
        const QByteArray bytes = m_script->read(object.value(QStringLiteral("value")).toInt());
        value = QString::fromLatin1(bytes.toBase64());
    } else {
        const QByteArray bytes
            = QByteArray::fromBase64(object.value(QStringLiteral("value")).toString().toLatin1());
        m_script->write(bytes);
        value = bytes.size();
    }
    // The resource id goes back unchanged, because the relay finds the waiting operator by it.
    // "bytes" is counted after the read or write, so a write that completes a script step already
    // reports the reply it released.
    const QJsonObject answer {{QStringLiteral("command"), QStringLiteral("answer")},
        {QStringLiteral("resourceId"), object.value(QStringLiteral("resourceId"))},
        {QStringLiteral("value"), value}, {QStringLiteral("bytes"), m_script->available()}};
    m_socket.sendTextMessage(
        QString::fromLatin1(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
}
