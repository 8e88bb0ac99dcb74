/*
 * Turns a JSON-RPC reply into one of three outcomes that callers can branch on. The reply type is
 * tested first, then the result is tried as a whole number, and what remains is kept as text for
 * the log. The user's message for a failed upload follows from the outcome alone, so the logged
 * detail never reaches it.
 */
#include "server/servicecode.h"

#include "platform/qjsonrpcmessage.h"
#include "server/servicemessages.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <climits>
#include <cmath>

ServiceCode ServiceCode::of(const QJsonRpcMessage& response)
{
    ServiceCode answer;
    // Returning early keeps the defaults, Failed and -1, so only the detail is filled in.
    if (response.type() != QJsonRpcMessage::Response) {
        answer.m_detail
            = QStringLiteral("%1 (%2)").arg(response.errorMessage()).arg(response.errorCode());
        return answer;
    }
    const QJsonValue result = response.result();
    if (const std::optional<int> code = codeOf(result)) {
        answer.m_kind = Code;
        answer.m_code = *code;
        answer.m_detail = QString::number(*code);
        return answer;
    }
    answer.m_kind = Unreadable;
    answer.m_detail = textOf(result);
    return answer;
}

QString ServiceCode::textOf(const QJsonValue& result)
{
    // Wrapped, so that every kind of value has a text.
    return QString::fromUtf8(QJsonDocument(
        QJsonObject {{QStringLiteral("result"),
            result}}).toJson(QJsonDocument::Compact));
}

std::optional<int> ServiceCode::codeOf(const QJsonValue& result)
{
    if (!result.isDouble())
        return std::nullopt;
    const double number = result.toDouble();
    // The negated range test also turns away NaN, for which both comparisons are false. It must
    // precede the cast, because converting a double outside the int range is undefined. So 3.0
    // gives 3, while 2.5 and 3000000000 give no code.
    if (!(number >= double(INT_MIN) && number <= double(INT_MAX)) || std::trunc(number) != number)
        return std::nullopt;
    return int(number);
}

QString ServiceCode::uploadFailure() const
{
    switch (m_kind) {
    case Code:
        return tr("The server refused the experiment (code %1).").arg(m_code);
    case Unreadable:
        return unreadableAnswer();
    case Failed:
        break;
    }
    return ServiceMessages::unreachable();
}

QString ServiceCode::unreadableAnswer()
{
    return tr("The server's answer could not be read.");
}
