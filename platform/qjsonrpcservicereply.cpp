#include "platform/qjsonrpcservicereply.h"

#include "app/debuglogger.h"
#include "app/jsontext.h"

#include <QJsonDocument>
#include <QNetworkReply>

QJsonRpcServiceReply::QJsonRpcServiceReply(
    const QJsonRpcMessage& request, Post post, QObject* parent)
    : QObject(parent)
    , m_request(request)
    , m_post(std::move(post))
{
    watch(m_post());
}

void QJsonRpcServiceReply::watch(QNetworkReply* reply)
{
    m_reply = reply;
    m_answerStarted = false;
    const auto started = [this] { m_answerStarted = true; };
    connect(reply, &QNetworkReply::metaDataChanged, this, started);
    connect(reply, &QNetworkReply::readyRead, this, started);
    connect(reply, &QNetworkReply::finished, this, &QJsonRpcServiceReply::networkFinished);
}

QJsonRpcServiceReply::QJsonRpcServiceReply(
    const QJsonRpcMessage& request, int code, const QString& message, QObject* parent)
    : QObject(parent)
    , m_request(request)
{
    m_response = request.createErrorResponse(code, message);
    m_finished = true;
    QMetaObject::invokeMethod(this, &QJsonRpcServiceReply::finished, Qt::QueuedConnection);
}

QJsonRpcServiceReply::~QJsonRpcServiceReply()
{
    dropNetworkReply();
}

void QJsonRpcServiceReply::dropNetworkReply()
{
    if (!m_reply)
        return;
    // The network reply belongs to its access manager; it goes on the next loop turn.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    // A reply that has failed already finishes on its own on a later turn of the loop; aborting
    // it then would report a second error, which the toolkit refuses with a warning.
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
        reply->abort();
    reply->deleteLater();
}

void QJsonRpcServiceReply::abort(int code, const QString& message)
{
    if (m_finished)
        return;
    dropNetworkReply();
    finish(m_request.createErrorResponse(code, message));
}

void QJsonRpcServiceReply::networkFinished()
{
    if (!m_reply || m_finished)
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    const bool failed = error != QNetworkReply::NoError;
    const QString errorText = m_reply->errorString();
    const QByteArray body = m_reply->readAll();
    const bool answerStarted = m_answerStarted || !body.isEmpty()
        || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    dropNetworkReply();

    // A server may close a kept-alive connection just as the next request goes out on it (a
    // proxy idling it out). Without a byte of the answer the service did not answer the call,
    // so it goes once more, on a new connection: the failed one is closed now.
    const bool closedEarly = error == QNetworkReply::RemoteHostClosedError
        || error == QNetworkReply::UnknownNetworkError;
    if (closedEarly && !answerStarted && !m_resent) {
        m_resent = true;
        LOG.noquote() << QStringLiteral(
            "JSON-RPC: connection closed before the answer to request %1 (%2); "
            "sending it once more")
                             .arg(m_request.id())
                             .arg(errorText);
        if (QNetworkReply* again = m_post()) {
            watch(again);
            return;
        }
    }

    QJsonRpcMessage answer = readAnswer(body, failed);
    if (!answer.isValid()) {
        if (failed) {
            LOG.noquote() << QStringLiteral("JSON-RPC: network error: %1").arg(errorText);
            answer = m_request.createErrorResponse(QJsonRpcMessage::NetworkError, errorText);
        } else {
            LOG << "JSON-RPC: invalid reply";
            answer = m_request.createErrorResponse(
                QJsonRpcMessage::InvalidResponse, QStringLiteral("invalid response"));
        }
    }
    finish(answer);
}

// The service's answer when the body is one: a response or an error to this request.
// A server may send its error object with an HTTP error status, so the body is read first.
QJsonRpcMessage QJsonRpcServiceReply::readAnswer(const QByteArray& body, bool networkFailed) const
{
    const QJsonDocument document = JsonText::read(body);
    if (!document.isObject())
        return QJsonRpcMessage();
    LOG.noquote() << QStringLiteral("received: %1")
                         .arg(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
    const QJsonRpcMessage message = QJsonRpcMessage::fromObject(document.object());
    if (message.type() == QJsonRpcMessage::Error) {
        // A service that could not read the request answers with a null id.
        if (message.id() == m_request.id() || message.id() == -1)
            return message;
    } else if (message.type() == QJsonRpcMessage::Response && !networkFailed) {
        if (message.id() == m_request.id())
            return message;
        LOG << "JSON-RPC: answer with id" << message.id() << "to request" << m_request.id();
    }
    return QJsonRpcMessage();
}

void QJsonRpcServiceReply::finish(const QJsonRpcMessage& response)
{
    m_response = response;
    m_finished = true;
    emit finished();
}
