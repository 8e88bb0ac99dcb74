#pragma once

#include "fakeservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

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

inline void script(FakeService& service, const QString& method, const QList<FakeReply>& replies)
{
    for (const FakeReply& reply : replies)
        service.addReply(method, reply);
}

} // namespace BadAnswers
