#include "app/jsontext.h"

#include "benchsupport.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// Reading JSON from outside through JsonText::read against its baseline, Qt's own parse of the
// same text (QJsonDocument::fromJson): "ratio" is what the check for repeated names costs on
// top. "text" 0 is the service answer of the fuzz corpus whose result is one object of 100,000
// names, each with an object of its own (1.2 MB: every name must be compared), 1 a list answer
// of 10,000 records of a dozen fields each.
namespace {

QByteArray manyObjectNames()
{
    QFile file(QStringLiteral(GLIMORA_CORPUS "/fuzz_jsonrpc/mended-many-object-names"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().replace("@id", "7").trimmed();
}

QByteArray listAnswer()
{
    QByteArray text = R"({"jsonrpc":"2.0","id":7,"result":{"errorcode":0,"list":[)";
    for (int i = 0; i < 10000; ++i) {
        if (i > 0)
            text += ',';
        const QByteArray n = QByteArray::number(i);
        text += R"({"id":)" + n + R"(,"fname":"Anna )" + n + R"(","lname":"O\u0027Neil","sex":1,)"
            + R"("birthday":"1980-01-01","created":"2026-12-25 10:00:00","type":1,)"
            + R"("comments":"after the run","chipid":"AB12","sent":true,"rating":0.5,)"
            + R"("tags":["a","b"]})";
    }
    return text + "]}}";
}

void BM_JsonTextRead(benchmark::State& state)
{
    const QByteArray text = state.range(0) == 0 ? manyObjectNames() : listAnswer();
    if (text.isEmpty()) {
        state.SkipWithError("the answer of the fuzz corpus is missing");
        return;
    }
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            const QJsonDocument document = JsonText::read(text);
            benchmark::DoNotOptimize(document);
            if (document.isNull())
                state.SkipWithError("the text was refused");
        },
        [&] {
            const QJsonDocument document = QJsonDocument::fromJson(text);
            benchmark::DoNotOptimize(document);
            if (document.isNull())
                state.SkipWithError("Qt does not read the text");
        });
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["bytes"] = double(text.size());
}

} // namespace

BENCHMARK(BM_JsonTextRead)
    ->ArgName("text")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

GLIMORA_BENCHMARK_MAIN();
