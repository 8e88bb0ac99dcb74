#pragma once

#include "platform/qjsonrpcmessage.h"
#include "server/servicecode.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

// A data source of the service's JSON-RPC interface. It holds the credentials it was given
// and adds them, scrambled, as "logindata" to the parameters of every request. Every
// component that talks to the service owns one (ContentSourceManager::createSource).
class ContentSource : public QObject
{
    Q_OBJECT

public:
    explicit ContentSource(QObject* parent = nullptr);
    ~ContentSource() override;

    // False when the source has no way to reach the service (no valid end point).
    bool isInit() const { return m_initialised; }
    // The service address the source was made with (the service host setting's value).
    QString serviceAddress() const { return m_serviceAddress; }

    // The login and the password hash; rebuilds the login data.
    Q_INVOKABLE void setLoginPassword(const QString& login, const QString& password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    QString loginData() const { return m_loginData; }
    // The scrambled "logindata" text of a login and a password hash.
    static QString makeLoginData(const QString& login, const QString& password);

    // Sends at once; the answer (a response or an error) comes with ready. A service that
    // does not answer within the wait of a blocking request gives the error "request timed out".
    Q_INVOKABLE virtual void sendRequest(const QString& method, const QJsonObject& namedParameters)
        = 0;
    // Drops the requests of sendRequest that still wait for their answer: no ready follows.
    Q_INVOKABLE virtual void cancelRequests() = 0;
    // Sends and waits for the answer (at most 60,000 ms) in a local event loop.
    Q_INVOKABLE virtual QJsonRpcMessage sendBlockingRequest(
        const QString& method, const QJsonObject& namedParameters)
        = 0;

    // The request of a method with the parameters and "logindata".
    QJsonRpcMessage createMessage(const QString& method, const QJsonObject& namedParameters) const;

    // Blocking calls reduced to a result. A failed call is logged "Err: %1 (%2)" and leaves
    // the output as it was (the object form empties it).
    bool sendSimpleBlockingRequest(
        const QString& method, const QJsonObject& namedParameters, QJsonValue& result);
    bool sendSimpleBlockingRequest(
        const QString& method, const QJsonObject& namedParameters, QJsonObject& result);
    // The code of a change request's answer (see ServiceCode); -1 when the call failed or the
    // answer held no code, which then is no success either.
    int sendSimpleBlockingRequest(const QString& method, const QJsonObject& namedParameters);
    // Sends a change request and waits for the answer's code.
    ServiceCode sendCodeRequest(const QString& method, const QJsonObject& namedParameters);
    // The code of a change request's answer. A failed call is logged "Err: %1 (%2)", an answer
    // without a code "Err: unexpected answer of %1: %2" with the answer.
    static ServiceCode readCode(const QString& method, const QJsonRpcMessage& response);

    // "Err: %1 (%2)" with the message's error text and code, to the debug log.
    static void logError(const QJsonRpcMessage& message);
    // "Err: unexpected answer of %1: %2" with the method and the result, to the debug log.
    static void logUnexpected(const QString& method, const QJsonValue& result);

signals:
    void ready(const QJsonRpcMessage& response);

protected:
    void setInit(bool initialised) { m_initialised = initialised; }
    void setServiceAddress(const QString& address) { m_serviceAddress = address; }

private:
    QString m_login;
    QString m_password;
    QString m_loginData;
    QString m_serviceAddress;
    bool m_initialised = false;
};
