#pragma once

#include "platform/qjsonrpcmessage.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QJsonRpcServiceReply;

// A JSON-RPC 2.0 client over HTTP: every message is POSTed as compact JSON to one end point
// on the given network access manager. Every request is logged as "sending: ..." with the
// values of the hidden parameters replaced by asterisks; every answer that is a JSON object as
// "received: ...".
class QJsonRpcHttpClient : public QObject
{
    Q_OBJECT

public:
    explicit QJsonRpcHttpClient(QNetworkAccessManager* manager, QObject* parent = nullptr);
    ~QJsonRpcHttpClient() override;

    QUrl endPoint() const { return m_endPoint; }
    void setEndPoint(const QUrl& endPoint);
    void setEndPoint(const QString& endPoint);
    // An http or https address.
    bool hasValidEndPoint() const;

    // Names of request parameters whose values never reach the log.
    void setHiddenParameters(const QStringList& names) { m_hiddenParameters = names; }

    // Sends at once; the reply is a child of the client and emits finished later. The caller
    // deletes it (deleteLater) when done.
    QJsonRpcServiceReply* sendMessage(const QJsonRpcMessage& message);
    // Sends and waits for the answer in a local event loop, at most msecs milliseconds (no
    // limit when negative); timers, input and other replies are served meanwhile, and a
    // handler may make a blocking call of its own. A wait that runs out gives the error
    // "request timed out".
    QJsonRpcMessage sendMessageBlocking(const QJsonRpcMessage& message, int msecs = 30000);

private:
    QString logText(const QJsonRpcMessage& message) const;

    QPointer<QNetworkAccessManager> m_manager;
    QUrl m_endPoint;
    QStringList m_hiddenParameters;
};
