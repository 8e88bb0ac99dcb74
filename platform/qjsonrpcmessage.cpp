/*
 * Builds, classifies and reads JSON-RPC 2.0 messages. A message is a JSON object plus a type: the
 * create functions set the type themselves, while incoming text goes through fromJson to
 * fromObject, which derives it from the keys present. The accessors look values up in the stored
 * object on demand and fall back to neutral values when a key is missing or of the wrong kind, so
 * callers should look at the type first. The one piece of shared state is the counter for request
 * ids.
 */
#include "platform/qjsonrpcmessage.h"

#include "app/jsontext.h"

#include <QJsonDocument>

#include <atomic>
#include <climits>
#include <cmath>

namespace {
const char* const KeyVersion = "jsonrpc";
const char* const Version = "2.0";
const char* const KeyId = "id";
const char* const KeyMethod = "method";
const char* const KeyParams = "params";
const char* const KeyResult = "result";
const char* const KeyError = "error";
const char* const KeyCode = "code";
const char* const KeyMessage = "message";
const char* const KeyData = "data";

// Shared by all requests of the process and atomic, so requests made in different threads get
// different ids; the first is 1.
std::atomic<int> s_lastId {0};

QJsonObject envelope()
{
    QJsonObject object;
    object.insert(QLatin1String(KeyVersion), QLatin1String(Version));
    return object;
}
} // namespace

QJsonRpcMessage::QJsonRpcMessage(Type type, const QJsonObject& object)
    : m_type(type)
    , m_object(object)
{
}

// Undefined parameters leave the key out, whereas a null value is sent as null.
QJsonRpcMessage QJsonRpcMessage::createRequest(const QString& method, const QJsonValue& params)
{
    QJsonObject object = envelope();
    object.insert(QLatin1String(KeyMethod), method);
    if (!params.isUndefined())
        object.insert(QLatin1String(KeyParams), params);
    object.insert(QLatin1String(KeyId), ++s_lastId);
    return QJsonRpcMessage(Request, object);
}

QJsonRpcMessage QJsonRpcMessage::createRequest(
    const QString& method, const QJsonObject& namedParameters)
{
    return createRequest(method, QJsonValue(namedParameters));
}

// Built like a request but without an id, which is what tells the receiver that no answer is
// expected.
QJsonRpcMessage QJsonRpcMessage::createNotification(const QString& method, const QJsonValue& params)
{
    QJsonObject object = envelope();
    object.insert(QLatin1String(KeyMethod), method);
    if (!params.isUndefined())
        object.insert(QLatin1String(KeyParams), params);
    return QJsonRpcMessage(Notification, object);
}

// Called on the request being answered, whose id is copied so that the other side can match the
// two.
QJsonRpcMessage QJsonRpcMessage::createResponse(const QJsonValue& result) const
{
    QJsonObject object = envelope();
    object.insert(QLatin1String(KeyId), m_object.value(QLatin1String(KeyId)));
    // Inserting an undefined value would remove the key, and fromObject wouldn't take a message
    // without a result for a response; null keeps it.
    object.insert(QLatin1String(KeyResult), result.isUndefined() ? QJsonValue() : result);
    return QJsonRpcMessage(Response, object);
}

QJsonRpcMessage QJsonRpcMessage::createErrorResponse(
    int code, const QString& message, const QJsonValue& data) const
{
    QJsonObject error;
    error.insert(QLatin1String(KeyCode), code);
    error.insert(QLatin1String(KeyMessage), message);
    if (!data.isUndefined())
        error.insert(QLatin1String(KeyData), data);
    QJsonObject object = envelope();
    const QJsonValue id = m_object.value(QLatin1String(KeyId));
    // A message without an id is answered with a null id, so the key is present in every error
    // built here.
    object.insert(QLatin1String(KeyId), id.isUndefined() ? QJsonValue() : id);
    object.insert(QLatin1String(KeyError), error);
    return QJsonRpcMessage(Error, object);
}

// The order of the checks decides: method before error before result, so an object with both error
// and result is an error. Invalid messages keep their object for inspection.
QJsonRpcMessage QJsonRpcMessage::fromObject(const QJsonObject& object)
{
    // The version must be the string "2.0"; the number 2.0 reads as an empty string and makes the
    // message invalid.
    if (object.value(QLatin1String(KeyVersion)).toString() != QLatin1String(Version))
        return QJsonRpcMessage(Invalid, object);
    // Presence counts, not the value: a method with an id of null is a request, not a
    // notification.
    const bool hasId = object.contains(QLatin1String(KeyId));
    if (object.contains(QLatin1String(KeyMethod))) {
        if (!object.value(QLatin1String(KeyMethod)).isString())
            return QJsonRpcMessage(Invalid, object);
        return QJsonRpcMessage(hasId ? Request : Notification, object);
    }
    if (object.contains(QLatin1String(KeyError))) {
        if (!object.value(QLatin1String(KeyError)).isObject())
            return QJsonRpcMessage(Invalid, object);
        // An id isn't demanded here, unlike for a response, since an error may concern a request
        // whose id couldn't be read.
        return QJsonRpcMessage(Error, object);
    }
    if (object.contains(QLatin1String(KeyResult)) && hasId)
        return QJsonRpcMessage(Response, object);
    return QJsonRpcMessage(Invalid, object);
}

QJsonRpcMessage QJsonRpcMessage::fromJson(const QByteArray& json)
{
    const QJsonDocument document = JsonText::read(json);
    // An array at the top level, as in a batch, ends here as well and gives a default message.
    if (!document.isObject())
        return QJsonRpcMessage();
    return fromObject(document.object());
}

// Lenient conversion without rounding: 7.0 gives 7 and " 42 " gives 42, but 7.5 and 2147483648
// give nothing.
std::optional<int> QJsonRpcMessage::intOf(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The range is checked before the cast, because converting a double that doesn't fit into
        // an int is undefined.
        if (number >= double(INT_MIN) && number <= double(INT_MAX) && std::trunc(number) == number)
            return int(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(number) : std::nullopt;
    }
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return std::nullopt;
}

int QJsonRpcMessage::id() const
{
    const QJsonValue id = m_object.value(QLatin1String(KeyId));
    // Booleans are turned away first, as intOf would make 1 of true; -1 stands for a missing or
    // unusable id.
    if (!id.isDouble() && !id.isString())
        return -1;
    return intOf(id).value_or(-1);
}

QString QJsonRpcMessage::method() const
{
    return m_object.value(QLatin1String(KeyMethod)).toString();
}

QJsonValue QJsonRpcMessage::params() const
{
    return m_object.value(QLatin1String(KeyParams));
}

QJsonValue QJsonRpcMessage::result() const
{
    return m_object.value(QLatin1String(KeyResult));
}

int QJsonRpcMessage::errorCode() const
{
    // Without an error object the chain runs through empty objects to an undefined value, so the
    // result is 0, also for a code that isn't a whole number.
    return intOf(m_object.value(QLatin1String(KeyError)).toObject().value(QLatin1String(KeyCode)))
        .value_or(0);
}

QString QJsonRpcMessage::errorMessage() const
{
    return m_object.value(QLatin1String(KeyError))
        .toObject()
        .value(QLatin1String(KeyMessage))
        .toString();
}

QJsonValue QJsonRpcMessage::errorData() const
{
    return m_object.value(QLatin1String(KeyError)).toObject().value(QLatin1String(KeyData));
}

QByteArray QJsonRpcMessage::toJson() const
{
    return QJsonDocument(m_object).toJson(QJsonDocument::Compact);
}

bool QJsonRpcMessage::operator==(const QJsonRpcMessage& other) const
{
    // The id is part of the object, so two requests with the same method and parameters differ
    // when made by separate createRequest calls.
    return m_type == other.m_type && m_object == other.m_object;
}
