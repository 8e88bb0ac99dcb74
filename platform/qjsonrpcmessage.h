#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>

#include <optional>

// One JSON-RPC 2.0 message: a request, a notification, a response or an error. Transport
// failures of the client come back as error messages too, with the codes below, so a caller
// only ever tells a response (type() == Response) from everything else.
class QJsonRpcMessage
{
public:
    enum Type { Invalid, Request, Response, Notification, Error };

    enum ErrorCode {
        ParseError = -32700,
        InvalidRequest = -32600,
        MethodNotFound = -32601,
        InvalidParams = -32602,
        InternalError = -32603,
        // Codes of the client: the answer did not come, or was no answer to the request.
        TimeoutError = -32100,
        InvalidResponse = -32200,
        NetworkError = -32300,
    };

    QJsonRpcMessage() = default;

    // A request with the next id of the process (1, 2, 3, ...).
    static QJsonRpcMessage createRequest(
        const QString& method, const QJsonValue& params = QJsonValue(QJsonValue::Undefined));
    static QJsonRpcMessage createRequest(const QString& method, const QJsonObject& namedParameters);
    static QJsonRpcMessage createNotification(
        const QString& method, const QJsonValue& params = QJsonValue(QJsonValue::Undefined));
    // The answers to this request.
    QJsonRpcMessage createResponse(const QJsonValue& result) const;
    QJsonRpcMessage createErrorResponse(int code, const QString& message,
        const QJsonValue& data = QJsonValue(QJsonValue::Undefined)) const;

    // Reads a message object; anything that is no JSON-RPC 2.0 message gives type Invalid.
    static QJsonRpcMessage fromObject(const QJsonObject& object);
    static QJsonRpcMessage fromJson(const QByteArray& json);

    // A whole number in the int range from a JSON number, a decimal text or a boolean;
    // nothing for anything else (a fraction, a number beyond the range, an object). Numbers
    // in replies come from outside and must not reach a conversion that overflows.
    static std::optional<int> intOf(const QJsonValue& value);

    Type type() const { return m_type; }
    bool isValid() const { return m_type != Invalid; }
    // The id as an integer; -1 when it is absent or null.
    int id() const;
    QString method() const;
    QJsonValue params() const;
    QJsonValue result() const;
    int errorCode() const;
    QString errorMessage() const;
    QJsonValue errorData() const;

    QJsonObject toObject() const { return m_object; }
    // The compact JSON text.
    QByteArray toJson() const;

    bool operator==(const QJsonRpcMessage& other) const;
    bool operator!=(const QJsonRpcMessage& other) const { return !(*this == other); }

private:
    QJsonRpcMessage(Type type, const QJsonObject& object);

    Type m_type = Invalid;
    QJsonObject m_object;
};

Q_DECLARE_METATYPE(QJsonRpcMessage)
