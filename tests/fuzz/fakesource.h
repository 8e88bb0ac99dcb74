#pragma once

#include "server/contentsource.h"

#include <QByteArray>
#include <QList>

// A service for the harnesses of the code that asks it: each request is answered (after the
// call returns, or at once for a blocking one) with the next of the given results (a JSON value;
// one starting with "!" is an error answer with that text). Once the results or the answers of a
// run are used up, every request fails.
class FakeSource : public ContentSource
{
public:
    // Every source the program makes from now on is a fake one.
    static void install();

    using ContentSource::ContentSource;

    // The results of the next run, and how many answers it may get at most.
    static void setAnswers(const QList<QByteArray>& results, int maxAnswers);
    // The results not yet answered.
    static int answersLeft();
    // The result after the last one answered (empty when there is none).
    static QByteArray peek();

    void sendRequest(const QString& method, const QJsonObject& namedParameters) override;
    void cancelRequests() override { }
    QJsonRpcMessage sendBlockingRequest(
        const QString& method, const QJsonObject& namedParameters) override;

private:
    static QJsonRpcMessage answer(const QJsonRpcMessage& request);
};

// LLVMFuzzerInitialize of a harness whose code asks the service.
#define GLIMORA_FUZZ_INIT_WITH_FAKE_SOURCE                                                         \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                   \
    {                                                                                              \
        FuzzSupport::init(argc, argv);                                                             \
        FakeSource::install();                                                                     \
        return 0;                                                                                  \
    }
