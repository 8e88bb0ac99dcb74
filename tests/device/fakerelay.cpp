/*
 * Routes JSON text messages between device ends and operators that connect to one web socket
 * server. A connection whose query names a device is registered as that device; both kinds then
 * share receive(), which chooses the route by the "command" field. A forwarded "send" gets a
 * number under which the asking socket waits until the device's "answer" brings that number back.
 * Answers may come late, so a stored operator socket is used only while it is still in m_sockets.
 */
#include "fakerelay.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>

FakeRelay::FakeRelay(QObject* parent)
    : QObject(parent)
    , m_server(QStringLiteral("fake relay"), QWebSocketServer::NonSecureMode)
{
    connect(&m_server, &QWebSocketServer::newConnection, this, &FakeRelay::connectClient);
}

FakeRelay::~FakeRelay()
{
    disconnectAll();
}

bool FakeRelay::listen()
{
    // Port 0 lets the system pick a free port, so url() has a usable address only after this call
    // has succeeded.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl FakeRelay::url() const
{
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(m_server.serverPort()));
}

void FakeRelay::holdAnswers(int ms)
{
    m_holding = true;
    QTimer::singleShot(ms, this, [this] {
        m_holding = false;
        // Held answers leave in the order they came. An operator may have disconnected in the
        // meantime and been deleted through forget(), so its pointer is only compared with
        // m_sockets before it is used.
        const auto held = m_heldAnswers;
        m_heldAnswers.clear();
        for (const auto& answer : held) {
            if (m_sockets.contains(answer.first))
                send(answer.first, answer.second);
        }
    });
}

void FakeRelay::disconnectAll()
{
    // The loop runs over a copy, because closing a socket can lead to forget(), which removes it
    // from m_sockets.
    const QList<QWebSocket*> sockets = m_sockets;
    for (QWebSocket* socket : sockets)
        socket->close();
}

void FakeRelay::connectClient()
{
    while (QWebSocket* socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        const QUrlQuery query(socket->requestUrl());
        const QString device = query.queryItemValue(QStringLiteral("device"));
        if (!device.isEmpty()) {
            QVariantMap registration;
            const auto items = query.queryItems();
            for (const auto& item : items)
                registration.insert(item.first, item.second);
            m_devices.insert(device, socket);
            m_registrations.insert(device, registration);
        }
        connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& message) { receive(socket, message); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { forget(socket); });
    }
}

void FakeRelay::forget(QWebSocket* socket)
{
    m_sockets.removeOne(socket);
    // Entries are matched by socket, not by id: if the device has registered again under the same
    // id, the end of its old connection leaves the new entry alone. The registration itself is
    // kept, so "getparams" can still be answered for a device that has gone, while "list" leaves
    // it out.
    for (auto it = m_devices.begin(); it != m_devices.end();) {
        if (it.value() == socket)
            it = m_devices.erase(it);
        else
            ++it;
    }
    // The socket is still emitting its disconnected signal here, so it must not be deleted
    // directly.
    socket->deleteLater();
}

void FakeRelay::send(QWebSocket* socket, const QJsonObject& message)
{
    socket->sendTextMessage(
        QString::fromLatin1(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void FakeRelay::receive(QWebSocket* socket, const QString& message)
{
    const QJsonObject object = QJsonDocument::fromJson(message.toLatin1()).object();
    const QString command = object.value(QStringLiteral("command")).toString();
    const QString device = object.value(QStringLiteral("device")).toString();
    if (command == QLatin1String("list")) {
        QJsonObject list;
        for (auto it = m_registrations.constBegin(); it != m_registrations.constEnd(); ++it) {
            if (m_devices.contains(it.key()))
                list.insert(it.key(), it.value().value(QStringLiteral("login")).toString());
        }
        send(socket,
            {{QStringLiteral("command"), QStringLiteral("list")}, {QStringLiteral("value"), list}});
    } else if (command == QLatin1String("send")) {
        // Counted before routing, so requests that get the canned answer or name an unknown device
        // are included.
        ++m_sendRequests;
        if (!m_cannedAnswer.isEmpty()) {
            send(socket, m_cannedAnswer);
            return;
        }
        // For a device that isn't connected the operator gets no reply at all, not an error
        // message.
        QWebSocket* target = m_devices.value(device);
        if (!target)
            return;
        // Ids start at 1, so the 0 that toInt() gives for an answer without an id finds no
        // operator.
        const int resource = m_nextResource++;
        m_waitingOperators.insert(resource, socket);
        QJsonObject forwarded = object;
        forwarded.remove(QStringLiteral("device"));
        forwarded.insert(QStringLiteral("resourceId"), resource);
        send(target, forwarded);
    } else if (command == QLatin1String("answer")) {
        // take() also removes the entry, so a second answer with the same id is ignored.
        QWebSocket* operatorSocket
            = m_waitingOperators.take(object.value(QStringLiteral("resourceId")).toInt());
        if (!operatorSocket || !m_sockets.contains(operatorSocket))
            return;
        const QJsonObject answer {{QStringLiteral("command"), QStringLiteral("answer")},
            {QStringLiteral("value"), object.value(QStringLiteral("value"))},
            {QStringLiteral("bytes"), object.value(QStringLiteral("bytes"))}};
        // Only an answer that could be delivered uses up the drop. Canned answers are sent earlier
        // and are neither dropped nor held.
        if (m_dropNextAnswer) {
            m_dropNextAnswer = false;
            return;
        }
        if (m_holding)
            m_heldAnswers.append({operatorSocket, answer});
        else
            send(operatorSocket, answer);
    } else if (command == QLatin1String("getparams") && !m_ignoreGetParams) {
        QJsonObject parameters;
        const QVariantMap registration = m_registrations.value(device);
        // Only the post-processing items are returned; the device id and the login from the same
        // query are left out.
        for (auto it = registration.constBegin(); it != registration.constEnd(); ++it) {
            if (it.key().startsWith(QLatin1String("processImage")))
                parameters.insert(it.key(), QJsonValue::fromVariant(it.value()));
        }
        send(socket,
            {{QStringLiteral("command"), QStringLiteral("getparams")},
                {QStringLiteral("value"), parameters}});
    } else if (command == QLatin1String("setparams")) {
        if (QWebSocket* target = m_devices.value(device)) {
            send(target,
                {{QStringLiteral("command"), QStringLiteral("setparams")},
                    {QStringLiteral("params"), object.value(QStringLiteral("params"))}});
        }
    }
}
