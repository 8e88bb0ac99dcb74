#include "server/remotecontentsource.h"

#include "app/debuglogger.h"
#include "platform/qjsonrpchttpclient.h"
#include "platform/qjsonrpcservicereply.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"

namespace {
int s_blockingTimeout = RemoteContentSource::BlockingTimeout;
}

RemoteContentSource::RemoteContentSource(QObject* parent)
    : ContentSource(parent)
    , m_client(new QJsonRpcHttpClient(NetworkManager::getManager(false), this))
{
    m_client->setEndPoint(ContentSourceManager::remoteHostUrl());
    m_client->setHiddenParameters(QStringList {QStringLiteral("logindata")});
    setInit(m_client->hasValidEndPoint());
}

RemoteContentSource::~RemoteContentSource() = default;

void RemoteContentSource::setBlockingTimeout(int msecs)
{
    s_blockingTimeout = msecs < 0 ? BlockingTimeout : msecs;
}

int RemoteContentSource::blockingTimeout()
{
    return s_blockingTimeout;
}

void RemoteContentSource::sendRequest(const QString& method, const QJsonObject& namedParameters)
{
    QJsonRpcServiceReply* reply = m_client->sendMessage(createMessage(method, namedParameters));
    connect(reply, &QJsonRpcServiceReply::finished, this, &RemoteContentSource::finished);
}

QJsonRpcMessage RemoteContentSource::sendBlockingRequest(
    const QString& method, const QJsonObject& namedParameters)
{
    return m_client->sendMessageBlocking(createMessage(method, namedParameters), s_blockingTimeout);
}

void RemoteContentSource::finished()
{
    auto* reply = qobject_cast<QJsonRpcServiceReply*>(sender());
    if (!reply) {
        DebugLogger::instance()->write(QStringLiteral("Invalid reply in finished."));
        return;
    }
    const QJsonRpcMessage response = reply->response();
    reply->deleteLater();
    emit ready(response);
}
