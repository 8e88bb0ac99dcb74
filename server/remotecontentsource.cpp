/*
 * Posts requests to the JSON-RPC end point and keeps the running ones in a pending list.
 * sendRequest returns at once and the answer comes back through finished, which emits ready;
 * sendBlockingRequest returns the response itself and never enters the list, so cancelRequests
 * does not reach it. One wait time, shared by all instances, limits both kinds.
 */
#include "server/remotecontentsource.h"

#include "app/debuglogger.h"
#include "app/deployment.h"
#include "platform/qjsonrpchttpclient.h"
#include "platform/qjsonrpcservicereply.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/servicemethods.h"

#include <QTimer>

namespace {
int s_blockingTimeout = RemoteContentSource::BlockingTimeout;
}

RemoteContentSource::RemoteContentSource(QObject* parent)
    : ContentSource(parent)
    , m_client(new QJsonRpcHttpClient(NetworkManager::getManager(false), this))
{
    setServiceAddress(Deployment::serviceHost());
    m_client->setEndPoint(ContentSourceManager::remoteHostUrl());
    m_client->setHiddenParameters(QStringList {QLatin1String(ServiceMethods::LoginData)});
    setInit(m_client->hasValidEndPoint());
}

RemoteContentSource::~RemoteContentSource() = default;

void RemoteContentSource::setBlockingTimeout(int msecs)
{
    // Only a negative value restores the default: -1 gives 60000, while 0 is stored as it is.
    s_blockingTimeout = msecs < 0 ? BlockingTimeout : msecs;
}

int RemoteContentSource::blockingTimeout()
{
    return s_blockingTimeout;
}

void RemoteContentSource::sendRequest(const QString& method, const QJsonObject& namedParameters)
{
    const QJsonRpcMessage message = createMessage(method, namedParameters);
    QJsonRpcServiceReply* reply = m_client->sendMessage(message);
    connect(reply, &QJsonRpcServiceReply::finished, this, [this, reply] { finished(reply); });
    m_pending.append(reply);

    // A service that takes the connection and never answers would keep the caller waiting
    // until the peer gives up, which may take many minutes.
    auto* timer = new QTimer(reply);
    // The timer is a child of the reply and goes with it, so it can't fire for a deleted one.
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply, id = message.id()] {
        if (reply->isFinished())
            return;
        LOG.noquote() << QStringLiteral("JSON-RPC: request %1 timed out").arg(id);
        reply->abort(QJsonRpcMessage::TimeoutError, QStringLiteral("request timed out"));
    });
    timer->start(s_blockingTimeout);
}

void RemoteContentSource::cancelRequests()
{
    // Copied and emptied first, so nothing set off by a deletion finds the old entries; an entry
    // already destroyed is null, and deleting null does nothing.
    const QList<QPointer<QJsonRpcServiceReply>> pending = m_pending;
    m_pending.clear();
    // Deleting a reply that still runs abandons its exchange.
    for (const QPointer<QJsonRpcServiceReply>& reply : pending)
        delete reply.data();
}

QJsonRpcMessage RemoteContentSource::sendBlockingRequest(
    const QString& method, const QJsonObject& namedParameters)
{
    return m_client->sendMessageBlocking(createMessage(method, namedParameters), s_blockingTimeout);
}

void RemoteContentSource::finished(QJsonRpcServiceReply* reply)
{
    // Off the list before ready goes out: a receiver calling cancelRequests would otherwise delete
    // this reply while its own signal is still being delivered.
    m_pending.removeAll(reply);
    m_pending.removeAll(nullptr);
    const QJsonRpcMessage response = reply->response();
    reply->deleteLater();
    emit ready(response);
}
