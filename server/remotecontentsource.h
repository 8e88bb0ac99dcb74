#pragma once

#include "server/contentsource.h"

#include <QList>
#include <QPointer>

class QJsonRpcHttpClient;
class QJsonRpcServiceReply;

// The data source that posts its requests to the service's JSON-RPC end point over the
// plain network access manager.
class RemoteContentSource : public ContentSource
{
    Q_OBJECT

public:
    // The longest wait of a blocking request.
    static constexpr int BlockingTimeout = 60000;

    explicit RemoteContentSource(QObject* parent = nullptr);
    ~RemoteContentSource() override;

    void sendRequest(const QString& method, const QJsonObject& namedParameters) override;
    void cancelRequests() override;
    QJsonRpcMessage sendBlockingRequest(
        const QString& method, const QJsonObject& namedParameters) override;

    // The wait of every request, blocking or not; tests shorten it. A value below 0 restores
    // the default.
    static void setBlockingTimeout(int msecs);
    static int blockingTimeout();

private:
    void finished(QJsonRpcServiceReply* reply);

    QJsonRpcHttpClient* m_client = nullptr;
    QList<QPointer<QJsonRpcServiceReply>> m_pending;
};
