#include "document/datafile.h"
#include "reports/paramsreport.h"
#include "reports/pvfullreport.h"
#include "reports/pvreport.h"
#include "server/userdata.h"

#include "benchsupport.h"
#include "fullscandocument.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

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

// The parameters report of a comparison of three full scans against its baseline in the same
// run, the partner report above (6 pages). "doc" 0 compares three copies of the test fixture
// (20 pages), 1 three documents of realistic size with all their finger sectors (73 pages).
void BM_ParamsReportPdf(benchmark::State& state)
{
    loadAccount();
    const QString path = state.range(0) == 0 ? fixture(QStringLiteral("document/fullscan.gmd"))
                                             : BenchSupport::fullScanPath();
    std::vector<std::unique_ptr<DataFile>> files;
    DataFileList list;
    for (int day = 1; day <= 3; ++day) {
        auto file = std::make_unique<DataFile>();
        if (!file->load(path))
            qFatal("the full-scan document does not load");
        file->setCreated(QDateTime(QDate(2024, 3, day), QTime(9, 30)));
        files.push_back(std::move(file));
        list.append(files.back().get());
    }
    auto partnerFile = session(5);
    const QString products = productsPage(6);
    QByteArray pdf;
    BenchSupport::timeAgainstBaseline(
        state,
        [&] {
            ParamsReport report(false);
            report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
            report.setDataFileList(list);
            pdf = report.saveToPDF(300);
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
