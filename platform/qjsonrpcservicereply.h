#pragma once

#include "platform/qjsonrpcmessage.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QNetworkReply;

// The pending answer to one request sent by QJsonRpcHttpClient. It emits finished once, when
// the answer or a transport error is there; response() then holds it. Deleting a reply that
// still runs abandons the exchange.
class QJsonRpcServiceReply : public QObject
{
    Q_OBJECT

public:
    // Posts the request and gives its network reply (null when it can't be sent any more).
    using Post = std::function<QNetworkReply*()>;

    // Sends the request with post and watches its network reply. When the connection closes
    // before any byte of the answer came, the request is posted once more.
    QJsonRpcServiceReply(const QJsonRpcMessage& request, Post post, QObject* parent = nullptr);
    // A reply that fails at once (no end point); finished is emitted on the next event loop
    // turn, so the caller can connect to it first.
    QJsonRpcServiceReply(const QJsonRpcMessage& request, int code, const QString& message,
        QObject* parent = nullptr);
    ~QJsonRpcServiceReply() override;

    QJsonRpcMessage request() const { return m_request; }
    QJsonRpcMessage response() const { return m_response; }
    bool isFinished() const { return m_finished; }

    // Ends a running exchange with an error answer and drops the transfer (a blocking call
    // whose time ran out).
    void abort(int code, const QString& message);

signals:
    void finished();

private:
    void watch(QNetworkReply* reply);
    void networkFinished();
    QJsonRpcMessage readAnswer(const QByteArray& body, bool networkFailed) const;
    void finish(const QJsonRpcMessage& response);
    void dropNetworkReply();

    QJsonRpcMessage m_request;
    QJsonRpcMessage m_response;
    QPointer<QNetworkReply> m_reply;
    Post m_post;
    // Some byte of the answer arrived (its head or its body).
    bool m_answerStarted = false;
    bool m_resent = false;
    bool m_finished = false;
};
