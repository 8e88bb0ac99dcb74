#include "document/auraparams.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/gmdnode.h"
#include "document/gmdtextreader.h"

#include "benchsupport.h"
#include "fullscandocument.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

// Loading a full-scan document through DataFile::load against two baselines over the same
// file: a bare QXmlStreamReader pass reading every token ("ratio"), and a bare pass of the
// program's own quick reader, which the load uses for documents in the program's own form
// ("reader_ratio": what building the tree and reading the records costs above parsing).
// "doc" 0 is the test fixture (122 KB), 1 a document of realistic size (1.4 MB).
namespace {

using BenchSupport::fullScanPath;

QString document(const benchmark::State& state)
{
    return state.range(0) == 0 ? QStringLiteral(GLIMORA_FIXTURES "/document/fullscan.gmd")
                               : fullScanPath();
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The baseline: the file read and every token read, nothing kept. False when the XML is bad.
bool bareXmlPass(const QString& path)
{
    const QByteArray bytes = readAll(path);
    QXmlStreamReader reader(bytes);
    int tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
    return !reader.hasError();
}

// The second baseline: the file read and every element of the quick reader read, nothing
// kept. False when the quick reader does not take the document.
bool bareQuickReaderPass(const QString& path)
{
    const QByteArray bytes = readAll(path);
    GMDTextReader reader(bytes);
    int tokens = 0;
    for (;;) {
        const GMDTextReader::Token token = reader.next();
        if (token == GMDTextReader::EndOfDocument || token == GMDTextReader::Unreadable) {
            benchmark::DoNotOptimize(tokens);
            return token == GMDTextReader::EndOfDocument;
        }
        ++tokens;
    }
}

void BM_DataFileLoad(benchmark::State& state)
{
    const QString path = document(state);
    DataFile file;
    BenchSupport::timeAgainstBaselines(
        state,
        [&] {
            const bool loaded = file.load(path);
            benchmark::DoNotOptimize(loaded);
            if (!loaded || file.expType() != ExperimentTypes::FULL_SCAN)
                state.SkipWithError("the document did not load as a full scan");
        },
        [&] {
            if (!bareXmlPass(path))
                state.SkipWithError("the document is not well formed");
        },
        {{"reader", [&] {
              if (!bareQuickReaderPass(path))
                  state.SkipWithError("the quick reader does not take the document");
          }}});
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["bytes"] = double(QFileInfo(path).size());
}

// A baseline alone; fault says why the pass failed.
void timeBarePass(benchmark::State& state, bool (*pass)(const QString&), const char* fault)
{
    const QString path = document(state);
    for (auto _ : state) {
        if (!pass(path))
            state.SkipWithError(fault);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_BareXmlStreamReader(benchmark::State& state)
{
    timeBarePass(state, bareXmlPass, "the document is not well formed");
}

void BM_BareQuickReader(benchmark::State& state)
{
    timeBarePass(state, bareQuickReaderPass, "the quick reader does not take the document");
}

// The finger results and the energy field load their parts on the global thread pool; the
// serial variants do the same work one part after the other on the calling thread.
const DataFile& parsedFullScan()
{
    static DataFile* file = [] {
        auto* loaded = new DataFile();
        loaded->load(fullScanPath());
        return loaded;
    }();
    return *file;
}

const QStringList& fullScanFingerNodes()
{
    static const QStringList names {QStringLiteral("L1"), QStringLiteral("R1"),
        QStringLiteral("L2"), QStringLiteral("R2"), QStringLiteral("L3"), QStringLiteral("R3"),
        QStringLiteral("L4"), QStringLiteral("R4"), QStringLiteral("L5"), QStringLiteral("R5")};
    return names;
}

void BM_FingersParallel(benchmark::State& state)
{
    const DataFile& file = parsedFullScan();
    for (auto _ : state) {
        file.fingerParams()->load(QStringLiteral("energy/fingers"), ExperimentTypes::FULL_SCAN);
        if (!file.fingerParams()->loaded())
            state.SkipWithError("the fingers did not load");
    }
}

void BM_FingersSerial(benchmark::State& state)
{
    const DataFile& file = parsedFullScan();
    const GMDNode* fingers = file.path(QStringLiteral("energy/fingers"));
    for (auto _ : state) {
        QObject owner;
        for (const QString& name : fullScanFingerNodes()) {
            auto* finger = new FingerParam(&owner);
            if (!finger->load(fingers, name, true))
                state.SkipWithError("a finger did not load");
            finger->reparent();
        }
    }
}

void BM_EnergyFieldParallel(benchmark::State& state)
{
    const DataFile& file = parsedFullScan();
    for (auto _ : state) {
        file.auraParams()->load(QStringLiteral("energy/efield"), ExperimentTypes::FULL_SCAN);
        if (!file.auraParams()->loaded())
            state.SkipWithError("the energy field did not load");
    }
}

void BM_EnergyFieldSerial(benchmark::State& state)
{
    const DataFile& file = parsedFullScan();
    const GMDNode* field = file.path(QStringLiteral("energy/efield"));
    AuraParam projections[3];
    const char* const names[] = {"efieldl", "efieldf", "efieldr"};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            projections[i].reset();
            if (!projections[i].load(field->child(QLatin1String(names[i]))))
                state.SkipWithError("a projection did not load");
            projections[i].reparent();
        }
    }
}

} // namespace

BENCHMARK(BM_DataFileLoad)
    ->Apply(BenchSupport::withMin)
    ->ArgName("doc")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_BareXmlStreamReader)->ArgName("doc")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQuickReader)->ArgName("doc")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FingersParallel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FingersSerial)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EnergyFieldParallel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EnergyFieldSerial)->Unit(benchmark::kMillisecond)->UseRealTime();

GLIMORA_BENCHMARK_MAIN()
