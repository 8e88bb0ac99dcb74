#pragma once

#include "fakeservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>

// Answers to an upload other than the number that means accepted (0), each with what it reads
// as: a code of the service, an answer without a code, or no answer at all. Every one must
// keep the session's file.
namespace BadAnswers {

enum Reading { Code, Unreadable, NoAnswer };

struct Case
{
    const char* name;
    QList<FakeReply> replies;
    Reading reading;
    int code = -1;
};

inline QList<Case> cases()
{
    // A closed connection is tried again (by the network layer and once more by the client):
    // every try hangs up.
    QList<FakeReply> hangUps;
    for (int i = 0; i < 8; ++i)
        hangUps.append(FakeReply::hangUp());
    return {
        {"other number", {FakeReply::ofResult(3)}, Code, 3},
        {"minus one", {FakeReply::ofResult(-1)}, Code, -1},
        {"null", {FakeReply::ofResult(QJsonValue::Null)}, Unreadable},
        {"text zero", {FakeReply::ofResult(QStringLiteral("0"))}, Unreadable},
        {"empty text", {FakeReply::ofResult(QString())}, Unreadable},
        {"empty object", {FakeReply::ofResult(QJsonObject())}, Unreadable},
        {"object with code 0", {FakeReply::ofResult(QJsonObject {{"errorcode", 0}})}, Unreadable},
        {"list with 0", {FakeReply::ofResult(QJsonArray {0})}, Unreadable},
        {"false", {FakeReply::ofResult(false)}, Unreadable},
        {"true", {FakeReply::ofResult(true)}, Unreadable},
        {"fraction", {FakeReply::ofResult(0.5)}, Unreadable},
        {"tiny fraction", {FakeReply::ofResult(1e-9)}, Unreadable},
        {"huge number", {FakeReply::ofResult(1e300)}, Unreadable},
        {"no result", {FakeReply::ofResult(QJsonValue::Undefined)}, NoAnswer},
        {"error object", {FakeReply::ofError(-32000, QStringLiteral("Server error"))}, NoAnswer},
        {"http 500", {FakeReply::httpStatus(500)}, NoAnswer},
        {"http 404", {FakeReply::httpStatus(404)}, NoAnswer},
        {"not json", {FakeReply::raw("<html>busy</html>")}, NoAnswer},
        {"empty body", {FakeReply::raw(QByteArray())}, NoAnswer},
        {"cut body", {FakeReply::cut("{\"jsonrpc\":\"2.0\",\"id\":1,\"res")}, NoAnswer},
        {"closed connection", hangUps, NoAnswer},
        {"time-out", {FakeReply::stall()}, NoAnswer},
    };
}

// Why the user is told an upload was not taken, where the reason stands inside a sentence.
inline QString reason(const Case& answer)
{
    switch (answer.reading) {
    case Code:
        return QStringLiteral("The server refused the experiment (code %1).").arg(answer.code);
    case Unreadable:
        return QStringLiteral("The server's answer could not be read.");
    case NoAnswer:
        break;
    }
    return QStringLiteral("Error connect to server. Please check internet connection.");
}

// The answers of the table above that are no object, by name: a call answered with an object
// (an account, a record, a link) can't read any of them, and none may pass for an empty object.
inline QList<QPair<QString, QJsonValue>> nonObjects()
{
    QList<QPair<QString, QJsonValue>> values;
    for (const Case& answer : cases()) {
        const FakeReply& reply = answer.replies.first();
        if (answer.reading != NoAnswer && reply.kind == FakeReply::Result
            && !reply.result.isObject())
            values.append({QString::fromLatin1(answer.name), reply.result});
    }
    return values;
}

// Values of an answer object's "errorcode" that are no number, by name: no code to act on.
inline QList<QPair<QString, QJsonValue>> codesThatAreNoNumber()
{
    return {
        {QStringLiteral("code as text 0"), QStringLiteral("0")},
        {QStringLiteral("code as text 1"), QStringLiteral("1")},
        {QStringLiteral("code null"), QJsonValue::Null},
        {QStringLiteral("code false"), false},
        {QStringLiteral("code in a list"), QJsonArray {0}},
        {QStringLiteral("code as object"), QJsonObject {{"errorcode", 0}}},
    };
}

inline void script(FakeService& service, const QString& method, const QList<FakeReply>& replies)
{
    for (const FakeReply& reply : replies)
        service.addReply(method, reply);
}

} // namespace BadAnswers
