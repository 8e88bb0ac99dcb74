#include "platform/qjsonrpchttpclient.h"

#include "app/debuglogger.h"
#include "platform/qjsonrpcservicereply.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <dirent.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdlib>

namespace {
const char* const ContentType = "application/json";
const char* const AcceptType = "application/json-rpc";
const char* const HiddenValue = "********";

// Qt's HTTP client writes a request's header and its body in two writes and leaves Nagle's
// algorithm on, so on a kept-alive connection the body waits for the server's delayed
// acknowledgement of the header: some 40 ms on every call after the first. Its sockets are out
// of reach, so after each answer the client finds the process's TCP connections to the end
// point's port and switches Nagle off on them; the next request on the connection leaves at
// once. (A connection's first request is acknowledged at once anyway.)
void sendWithoutDelayTo(int port)
{
    DIR* dir = ::opendir("/proc/self/fd");
    if (!dir)
        return;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        int type = 0;
        socklen_t length = sizeof(type);
        if (::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_TYPE, &type, &length) != 0
            || type != SOCK_STREAM)
            continue;
        sockaddr_storage peer {};
        length = sizeof(peer);
        if (::getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            continue;
        int peerPort = -1;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port);
        if (peerPort != port)
            continue;
        const int on = 1;
        ::setsockopt(static_cast<int>(fd), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }
    ::closedir(dir);
}
} // namespace

QJsonRpcHttpClient::QJsonRpcHttpClient(QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

QJsonRpcHttpClient::~QJsonRpcHttpClient() = default;

void QJsonRpcHttpClient::setEndPoint(const QUrl& endPoint)
{
    m_endPoint = endPoint;
}

void QJsonRpcHttpClient::setEndPoint(const QString& endPoint)
{
    setEndPoint(QUrl(endPoint, QUrl::StrictMode));
}

bool QJsonRpcHttpClient::hasValidEndPoint() const
{
    const QString scheme = m_endPoint.scheme();
    return m_endPoint.isValid() && !m_endPoint.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString QJsonRpcHttpClient::logText(const QJsonRpcMessage& message) const
{
    QJsonObject object = message.toObject();
    QJsonValue params = object.value(QLatin1String("params"));
    if (params.isObject() && !m_hiddenParameters.isEmpty()) {
        QJsonObject named = params.toObject();
        for (const QString& name : m_hiddenParameters) {
            if (named.contains(name))
                named.insert(name, QLatin1String(HiddenValue));
        }
        object.insert(QLatin1String("params"), named);
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonRpcServiceReply* QJsonRpcHttpClient::sendMessage(const QJsonRpcMessage& message)
{
    LOG.noquote() << QStringLiteral("sending: %1").arg(logText(message));
    if (!hasValidEndPoint()) {
        LOG << "JSON-RPC: invalid end point";
        return new QJsonRpcServiceReply(
            message, QJsonRpcMessage::NetworkError, QStringLiteral("invalid end point"), this);
    }
    if (!m_manager) {
        // A client without its manager is a fault of the program, not of the service.
        qWarning("JSON-RPC: no network access manager");
        return new QJsonRpcServiceReply(
            message, QJsonRpcMessage::NetworkError, QStringLiteral("no network access"), this);
    }

    QNetworkRequest request(m_endPoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QLatin1String(ContentType));
    request.setRawHeader("Accept", AcceptType);
    const QByteArray body = message.toJson();
    const int port = m_endPoint.port(m_endPoint.scheme() == QLatin1String("https") ? 443 : 80);
    const QPointer<QNetworkAccessManager> manager = m_manager;
    const auto post = [manager, request, body, port]() -> QNetworkReply* {
        if (!manager)
            return nullptr;
        QNetworkReply* networkReply = manager->post(request, body);
        QObject::connect(networkReply, &QNetworkReply::finished, networkReply,
            [port] { sendWithoutDelayTo(port); });
        return networkReply;
    };
    return new QJsonRpcServiceReply(message, post, this);
}

QJsonRpcMessage QJsonRpcHttpClient::sendMessageBlocking(const QJsonRpcMessage& message, int msecs)
{
    QPointer<QJsonRpcServiceReply> reply = sendMessage(message);
    if (!reply->isFinished()) {
        // The client (and with it the reply) may be deleted by a handler that runs during
        // the wait; the loop then ends and nothing of the client is touched afterwards.
        QEventLoop loop;
        connect(reply, &QJsonRpcServiceReply::finished, &loop, &QEventLoop::quit);
        connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (msecs >= 0)
            timer.start(msecs);
        loop.exec(QEventLoop::AllEvents);
    }
    if (!reply)
        return message.createErrorResponse(
            QJsonRpcMessage::NetworkError, QStringLiteral("request cancelled"));
    if (!reply->isFinished()) {
        LOG << "JSON-RPC: request" << message.id() << "timed out";
        reply->abort(QJsonRpcMessage::TimeoutError, QStringLiteral("request timed out"));
    }
    const QJsonRpcMessage response = reply->response();
    delete reply;
    return response;
}
