/*
 * Plays the content service from a prepared list of JSON results. Every FakeSource draws on one
 * static state, so setAnswers() has to come before the requests of a run. Queued and blocking
 * requests both go through answer() and differ only in how the response gets back.
 */
#include "fakesource.h"

#include "app/jsontext.h"
#include "platform/qjsonrpcmessage.h"
#include "server/contentsourcemanager.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
struct Answers
{
    QList<QByteArray> results;
    int next = 0;
    int sent = 0;
    int max = 0;
};
Answers s_answers;
} // namespace

void FakeSource::install()
{
    ContentSourceManager::instance()->setSourceFactory(
        [](QObject* parent) { return new FakeSource(parent); });
}

void FakeSource::setAnswers(const QList<QByteArray>& results, int maxAnswers)
{
    // Replaces the whole state, so both counters start again at zero.
    s_answers = Answers {results, 0, 0, maxAnswers};
}

int FakeSource::answersLeft()
{
    return s_answers.results.size() - s_answers.next;
}

QByteArray FakeSource::peek()
{
    return s_answers.results.value(s_answers.next);
}

QJsonRpcMessage FakeSource::answer(const QJsonRpcMessage& request)
{
    // Refused requests count as sent too, but leave next alone: with two results and max 1, the
    // second request fails and answersLeft() stays 1.
    if (s_answers.sent++ >= s_answers.max || s_answers.next >= s_answers.results.size())
        return request.createErrorResponse(
            QJsonRpcMessage::NetworkError, QStringLiteral("no answer"));
    const QByteArray body = s_answers.results.at(s_answers.next++);
    if (body.startsWith('!'))
        return request.createErrorResponse(
            QJsonRpcMessage::InvalidRequest, QString::fromUtf8(body.mid(1)));
    // The result is any JSON value: wrapped in an array to be read on its own.
    const QJsonArray wrapped = JsonText::read("[" + body + "]").array();
    // A blank body gives an empty array and so a successful null result.
    return request.createResponse(wrapped.isEmpty() ? QJsonValue() : wrapped.at(0));
}

void FakeSource::sendRequest(const QString& method, const QJsonObject& namedParameters)
{
    // The result is taken during the call, so results follow the order of requests, not of
    // delivery.
    const QJsonRpcMessage response = answer(createMessage(method, namedParameters));
    // The service answers later, never inside the call.
    QMetaObject::invokeMethod(
        this, [this, response] { emit ready(response); }, Qt::QueuedConnection);
}

QJsonRpcMessage FakeSource::sendBlockingRequest(
    const QString& method, const QJsonObject& namedParameters)
{
    return answer(createMessage(method, namedParameters));
}
