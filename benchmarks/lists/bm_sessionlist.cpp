/*
 * Builds one JSON reply in memory and times it two ways: parsed alone, and parsed then handed to
 * the list model. Both loops parse the same bytes and count items by rows, so the difference
 * between them is what clearing and filling the model costs. The content source manager is set up
 * before the model is made and freed after the loop.
 */
#include "lists/explistmodel.h"
#include "server/contentsourcemanager.h"

#include "benchsupport.h"

#include <QJsonArray>
#include <QJsonDocument>

// A list reply of 1,000 sessions read into the session list (the rows of the last page are
// cleared first, as every list reply does), beside a bare QJsonDocument::fromJson over the
// same bytes.
namespace {

const int Rows = 1000;

QByteArray sessionReply()
{
    QJsonArray rows;
    for (int i = 0; i < Rows; ++i) {
        // Fields vary by row so that rows differ: i = 20 gives id 100020, exptype 6, length 3725,
        // a filled expdata and label 6.
        rows.append(QJsonObject {{"id", 100000 + i}, {"exptype", (i % 3) * 2 + 2},
            {"dt", 1700000000 + i * 3600}, {"length", i % 5 == 0 ? 3725 : 0},
            {"comments", QStringLiteral("Session note %1").arg(i)},
            {"expdata", i % 4 == 0 ? QStringLiteral("{\"mode\":1}") : QString()},
            {"label", i % 7}});
    }
    const QJsonObject result {{"errorcode", 0}, {"total", Rows}, {"explist", rows}};
    return QJsonDocument(result).toJson(QJsonDocument::Compact);
}

void BareParse(benchmark::State& state)
{
    const QByteArray bytes = sessionReply();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        benchmark::DoNotOptimize(document.object().value(QStringLiteral("explist")));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BareParse)->Unit(benchmark::kMicrosecond);

void SessionListModel(benchmark::State& state)
{
    ContentSourceManager::init();
    const QByteArray bytes = sessionReply();
    ExpListModel model;
    model.setNumLines(Rows);
    QSharedPointer<JSONRequest> request(new JSONRequest(JSONRequest::List));
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        model.clearItems();
        if (!model.parseResponse(document.object(), request))
            state.SkipWithError("reply refused");
        // The count must match exactly, so rows left over from the round before fail the run just
        // as lost ones do.
        if (model.getCount() != Rows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
    ContentSourceManager::free();
}
BENCHMARK(SessionListModel)->Unit(benchmark::kMicrosecond);

} // namespace

GLIMORA_BENCHMARK_MAIN();
