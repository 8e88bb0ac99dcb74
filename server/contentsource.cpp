/*
 * Turns a method name and named parameters into a JSON-RPC request carrying the stored
 * credentials, and reduces blocking answers to a value, an object or a change code. The login data
 * is rebuilt whenever login or password is set, and createMessage copies it into the parameters.
 * The blocking helpers all go through sendBlockingRequest and log a failed call before they
 * return.
 */
#include "server/contentsource.h"

#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/simplecrypt.h"
#include "server/servicemethods.h"

namespace {
const char* const LoginDataSeparator = "|||";
} // namespace

ContentSource::ContentSource(QObject* parent)
    : QObject(parent)
{
    // Registration lets ready carry a message over a queued connection, as between threads.
    qRegisterMetaType<QJsonRpcMessage>();
    m_loginData = makeLoginData(m_login, m_password);
}

ContentSource::~ContentSource() = default;

QString ContentSource::makeLoginData(const QString& login, const QString& password)
{
    SimpleCrypt crypt(Deployment::serviceKey());
    crypt.setCompressionMode(SimpleCrypt::CompressionNever);
    // For the login "ann" and the hash "5f" the plain text is "ann|||5f|||" followed by the
    // product key.
    return crypt.encryptToString(login + QLatin1String(LoginDataSeparator) + password
        + QLatin1String(LoginDataSeparator) + Deployment::productKey());
}

void ContentSource::setLoginPassword(const QString& login, const QString& password)
{
    m_login = login;
    m_password = password;
    m_loginData = makeLoginData(m_login, m_password);
}

QJsonRpcMessage ContentSource::createMessage(
    const QString& method, const QJsonObject& namedParameters) const
{
    QJsonObject params = namedParameters;
    // insert replaces a value the caller passed under the same key, so the stored credentials win;
    // the caller's own object stays unchanged.
    params.insert(QLatin1String(ServiceMethods::LoginData), m_loginData);
    return QJsonRpcMessage::createRequest(method, params);
}

void ContentSource::logError(const QJsonRpcMessage& message)
{
    LOG.noquote()
        << QStringLiteral("Err: %1 (%2)").arg(message.errorMessage()).arg(message.errorCode());
}

void ContentSource::logUnexpected(const QString& method, const QJsonValue& result)
{
    LOG.noquote() << QStringLiteral("Err: unexpected answer of %1: %2")
                         .arg(method, ServiceCode::textOf(result));
}

bool ContentSource::sendSimpleBlockingRequest(
    const QString& method, const QJsonObject& namedParameters, QJsonValue& result)
{
    const QJsonRpcMessage response = sendBlockingRequest(method, namedParameters);
    if (response.type() != QJsonRpcMessage::Response) {
        logError(response);
        return false;
    }
    result = response.result();
    return true;
}

bool ContentSource::sendSimpleBlockingRequest(
    const QString& method, const QJsonObject& namedParameters, QJsonObject& result)
{
    QJsonValue value;
    const bool ok = sendSimpleBlockingRequest(method, namedParameters, value);
    // toObject gives an empty object for a failed call and also for a result that is no object; ok
    // tells only whether the call succeeded.
    result = value.toObject();
    return ok;
}

int ContentSource::sendSimpleBlockingRequest(
    const QString& method, const QJsonObject& namedParameters)
{
    return sendCodeRequest(method, namedParameters).code();
}

ServiceCode ContentSource::sendCodeRequest(
    const QString& method, const QJsonObject& namedParameters)
{
    return readCode(method, sendBlockingRequest(method, namedParameters));
}

ServiceCode ContentSource::readCode(const QString& method, const QJsonRpcMessage& response)
{
    // Only the two kinds below are logged; an answer that holds a code, whatever its value, is
    // left to the caller to judge.
    const ServiceCode answer = ServiceCode::of(response);
    if (answer.kind() == ServiceCode::Failed)
        logError(response);
    else if (answer.kind() == ServiceCode::Unreadable)
        logUnexpected(method, response.result());
    return answer;
}
