#include "document/datafile.h"
#include "reports/paramsreport.h"
#include "reports/pvfullreport.h"
#include "reports/pvreport.h"
#include "server/userdata.h"

#include "benchsupport.h"
#include "fullscandocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <chrono>

#include <memory>
#include <vector>

// Reports as the windows make them, written as PDF at 300 dpi: the full partner report of one
// full scan with the four pictures a window renders and a products page of six products with
// their pictures, and the parameters report of a comparison of three full scans, timed against
// the partner report in the same run ("ratio").
namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(GLIMORA_TEST_DATA_DIR "/") + name;
}

// The pages of a PDF as QPdfWriter writes them, one page object each.
int pdfPages(const QByteArray& pdf)
{
    return pdf.count("/Type /Page\n");
}

void loadAccount()
{
    QFile file(fixture(QStringLiteral("server/service/account.json")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("account fixture missing");
    UserData::instance()->load(QJsonDocument::fromJson(file.readAll()).object());
}

std::unique_ptr<DataFile> session(int day)
{
    auto file = std::make_unique<DataFile>();
    if (!file->load(fixture(QStringLiteral("document/fullscan.gmd"))))
        qFatal("full-scan fixture missing");
    file->setCreated(QDateTime(QDate(2024, 3, day), QTime(9, 30)));
    return file;
}

// A picture of the kind a window renders for the report, 2 pixels per point.
QImage chart(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(width / 2.0, height / 2.0), height / 2.0);
    glow.setColorAt(0, color);
    glow.setColorAt(1, Qt::transparent);
    painter.setBrush(glow);
    painter.setPen(QPen(color.darker(), 4));
    painter.drawEllipse(QRectF(width * 0.2, height * 0.1, width * 0.6, height * 0.8));
    for (int i = 0; i < 12; ++i)
        painter.drawLine(QPointF(width * 0.05, height * (i + 0.5) / 12),
            QPointF(width * 0.15, height * (i + 0.5) / 12));
    return image;
}

QString productsPage(int count)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        items.append(QJsonObject {{"title", QStringLiteral("Product %1").arg(i + 1)},
            {"description",
                QStringLiteral("<p>A blend for the <b>energy centres</b> with a long "
                               "description of its use.</p><ul><li>morning</li><li>evening"
                               "</li></ul>")},
            {"url", QStringLiteral("https://www.serantis.com/product%1").arg(i + 1)},
            {"image",
                QJsonObject {{"url", QStringLiteral("https://www.serantis.com/p%1.png").arg(i)},
                    {"width", 300}, {"height", 200}}}});
    }
    PvReport report;
    auto file = session(5);
    report.setJsonContent(QString::fromUtf8(
        QJsonDocument(QJsonObject {{"items", items}}).toJson(QJsonDocument::Compact)));
    report.setDataFile(file.get());
    return report.content();
}

// The full report as the full-scan window fills it.
std::unique_ptr<PvFullReport> fullReport(DataFile* file, const QString& products)
{
    auto report = std::make_unique<PvFullReport>();
    report->setProducts(products);
    report->setReportValue(QStringLiteral("PARAMSHEIGHT"), 400);
    report->addImage(QStringLiteral("aura.png"), chart(1080, 720, QColor(0, 150, 214)));
    report->addImage(QStringLiteral("params.png"), chart(1080, 800, QColor(0, 161, 75)));
    report->addImage(QStringLiteral("chakras.png"), chart(1080, 720, QColor(69, 22, 160)));
    report->addImage(QStringLiteral("biorhythms.png"), chart(1080, 720, QColor(232, 125, 29)));
    for (int i = 0; i < 6; ++i)
        report->addImage(QStringLiteral("https://www.serantis.com/p%1.png").arg(i),
            chart(300, 200, QColor(211, 17, 69)));
    report->setDataFile(file);
    return report;
}

void BM_PartnerReportPdf(benchmark::State& state)
{
    loadAccount();
    auto file = session(5);
    const QString products = productsPage(6);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = fullReport(file.get(), products)->saveToPDF(300);
        if (pdf.isEmpty())
            state.SkipWithError("no PDF");
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["pdf_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_PartnerReportPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

// Three sessions of one document, created on three days, as a comparison holds them.
struct ThreeSessions
{
    explicit ThreeSessions(const QString& path)
    {
        for (int day = 1; day <= 3; ++day) {
            auto file = std::make_unique<DataFile>();
            if (!file->load(path))
                qFatal("the full-scan document does not load");
            file->setCreated(QDateTime(QDate(2024, 3, day), QTime(9, 30)));
            files.push_back(std::move(file));
            list.append(files.back().get());
        }
    }
    std::vector<std::unique_ptr<DataFile>> files;
    DataFileList list;
};

QByteArray paramsPdf(const DataFileList& list)
{
    ParamsReport report(false);
    report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    report.setDataFileList(list);
    return report.saveToPDF(300);
}

QString paramsDocument(int doc)
{
    return doc == 0 ? fixture(QStringLiteral("document/fullscan.gmd"))
                    : BenchSupport::fullScanPath();
}

// The parameters report of a comparison of three full scans against its baseline in the same
// run, the partner report above (6 pages). "doc" 0 compares three copies of the test fixture
// (20 pages), 1 three documents of realistic size with all their finger sectors (73 pages).
// Each run makes the same report again in this process; BM_ParamsReportPdfFirst times the
// first report of a process.
void BM_ParamsReportPdf(benchmark::State& state)
{
    loadAccount();
    const ThreeSessions sessions(paramsDocument(int(state.range(0))));
    auto partnerFile = session(5);
    const QString products = productsPage(6);
    QByteArray pdf;
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            pdf = paramsPdf(sessions.list);
            if (pdf.isEmpty())
                state.SkipWithError("no PDF");
            benchmark::DoNotOptimize(pdf.constData());
        },
        [&] {
            const QByteArray partner = fullReport(partnerFile.get(), products)->saveToPDF(300);
            if (partner.isEmpty())
                state.SkipWithError("no partner PDF");
            benchmark::DoNotOptimize(partner.constData());
        });
    state.counters["pdf_kB"] = double(pdf.size()) / 1024;
    state.counters["pages"] = pdfPages(pdf);
}
BENCHMARK(BM_ParamsReportPdf)
    ->ArgName("doc")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseManualTime()
    ->Apply(BenchSupport::withMin);

// The parameters report of three realistic documents with 8, 16 (the 73 pages above), 24 and
// 32 sectors per finger: the finger tables, and with them the pages, grow with the sectors.
// "time_per_page" is the time of a page; it stays the same where the report's cost grows with
// its pages and no faster.
void BM_ParamsReportPages(benchmark::State& state)
{
    loadAccount();
    const ThreeSessions sessions(BenchSupport::fullScanPath(int(state.range(0))));
    QByteArray pdf;
    for (auto _ : state) {
        pdf = paramsPdf(sessions.list);
        if (pdf.isEmpty())
            state.SkipWithError("no PDF");
        benchmark::DoNotOptimize(pdf.constData());
    }
    const int pages = pdfPages(pdf);
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(double(pages) * double(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParamsReportPages)
    ->ArgName("sectors")
    ->Arg(8)
    ->Arg(16)
    ->Arg(24)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Apply(BenchSupport::withMin);

// The first report of a process. A run starts this program anew twice: once to make the
// parameters report of "doc" (as above) and once, as the baseline, the partner report; each
// loads its sessions first and times only its report, which so pays for what a process does
// once (fonts, pictures, the PDF writer's first use). Children get the environment variable
// FirstReportVariable ("params" or "partner", the document and the file for the time).
const char FirstReportVariable[] = "GLIMORA_BENCH_FIRST_REPORT";

void firstReportChild(benchmark::State& state)
{
    const QStringList task = qEnvironmentVariable(FirstReportVariable).split(QLatin1Char('|'));
    for (auto _ : state) {
        if (task.size() != 3) {
            state.SkipWithError("no task");
            return;
        }
        loadAccount();
        const bool params = task.at(0) == QLatin1String("params");
        std::unique_ptr<ThreeSessions> sessions;
        std::unique_ptr<DataFile> partnerFile;
        QString products;
        if (params) {
            sessions = std::make_unique<ThreeSessions>(task.at(1));
        } else {
            partnerFile = session(5);
            products = productsPage(6);
        }
        const auto start = std::chrono::steady_clock::now();
        const QByteArray pdf = params ? paramsPdf(sessions->list)
                                      : fullReport(partnerFile.get(), products)->saveToPDF(300);
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        QFile out(task.at(2));
        if (pdf.isEmpty() || !out.open(QIODevice::WriteOnly)
            || out.write(QByteArray::number(seconds, 'g', 12)) <= 0)
            state.SkipWithError("the report was not made");
    }
}
const bool firstReportChildRegistered = [] {
    if (qEnvironmentVariableIsSet(FirstReportVariable))
        benchmark::RegisterBenchmark("BM_FirstReportChild", firstReportChild)->Iterations(1);
    return true;
}();

// Seconds the report took in a new process; negative when it failed.
double firstReportSeconds(const QString& kind, const QString& document)
{
    QTemporaryDir folder;
    const QString result = folder.filePath(QStringLiteral("seconds"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(FirstReportVariable),
        QStringList {kind, document, result}.join(QLatin1Char('|')));
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(),
        {QStringLiteral("--benchmark_filter=^BM_FirstReportChild/")});
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return -1;
    QFile file(result);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const double seconds = file.readAll().toDouble(&ok);
    return ok ? seconds : -1;
}

void BM_ParamsReportPdfFirst(benchmark::State& state)
{
    const QString document = paramsDocument(int(state.range(0)));
    double work = 0;
    double baseline = 0;
    for (auto _ : state) {
        const double seconds = firstReportSeconds(QStringLiteral("params"), document);
        const double partner = firstReportSeconds(QStringLiteral("partner"), QString());
        if (seconds <= 0 || partner <= 0) {
            state.SkipWithError("a report process failed");
            return;
        }
        state.SetIterationTime(seconds);
        work += seconds;
        baseline += partner;
    }
    if (state.iterations() == 0 || baseline <= 0)
        return;
    state.counters["baseline_us"] = baseline * 1e6 / double(state.iterations());
    state.counters["ratio"] = work / baseline;
}
BENCHMARK(BM_ParamsReportPdfFirst)
    ->ArgName("doc")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime()
    ->Apply(BenchSupport::withMin);

// The same report as page pictures at 300 dpi, for comparison.
void BM_PartnerReportPictures(benchmark::State& state)
{
    loadAccount();
    auto file = session(5);
    const QString products = productsPage(6);
    int pages = 0;
    for (auto _ : state) {
        pages = fullReport(file.get(), products)->saveToImages(300).size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PartnerReportPictures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

GLIMORA_BENCHMARK_MAIN();
