#pragma once

#include <QCoreApplication>
#include <QJsonValue>
#include <QString>

#include <optional>

class QJsonRpcMessage;

// What the service answered to a change request (an upload, a calculation, a note). It answers
// those with a bare whole number, 0 for done. Only such a number is a code to act on: nothing
// is deleted or taken as done on anything else.
class ServiceCode
{
    Q_DECLARE_TR_FUNCTIONS(ServiceCode)

public:
    enum Kind {
        Code, // a whole number
        Unreadable, // an answer without a code: null, a text, a boolean, an object, a fraction
        Failed, // no answer: a transport failure, an HTTP error, an error object, a time-out
    };

    ServiceCode() = default;
    static ServiceCode of(const QJsonRpcMessage& response);
    // The code in a result: a JSON number that is a whole number of the int range.
    static std::optional<int> codeOf(const QJsonValue& result);
    // An answer's result as compact JSON, whatever kind of value it is, for the log.
    static QString textOf(const QJsonValue& result);

    Kind kind() const { return m_kind; }
    // The code; -1 unless the kind is Code.
    int code() const { return m_code; }
    bool is(int code) const { return m_kind == Code && m_code == code; }
    // For the log: the error text, or the answer as it came.
    QString detail() const { return m_detail; }
    // Why an upload was not taken, for the user.
    QString uploadFailure() const;
    // What the user is told of an answer that could not be read.
    static QString unreadableAnswer();

private:
    Kind m_kind = Failed;
    int m_code = -1;
    QString m_detail;
};
