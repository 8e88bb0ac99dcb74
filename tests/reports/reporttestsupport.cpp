/*
 * Gives the report tests their settings and account, a loaded scan to report on, and ways to
 * inspect what comes out. PDF bytes are written to a temporary file and read back through external
 * programs, whose success is carried in a flag instead of an exception. Pictures are measured
 * pixel by pixel. The settings and account live in process-wide singletons, so prepare() has to
 * run before code that reads them.
 */
#include "reporttestsupport.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "server/userdata.h"
#include "testsupport.h"

#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace ReportTest {

void prepare()
{
    AppConfig::instance()->load(getSettingsFileName());
    QFile account(TestSupport::dataPath(QStringLiteral("server/service/account.json")));
    // A failed QVERIFY2 records the failure and leaves only this function; the calling test
    // carries on.
    QVERIFY2(account.open(QIODevice::ReadOnly), qPrintable(account.fileName()));
    UserData::instance()->load(QJsonDocument::fromJson(account.readAll()).object());
}

std::unique_ptr<DataFile> fullScan(const QString& userName, const QDateTime& created)
{
    auto session = std::make_unique<DataFile>();
    const QString path = TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"));
    if (!session->load(path))
        qFatal("Fixture %s does not load", qPrintable(path));
    // Set after load(), so the arguments have the last word over the fixture.
    session->setUserName(userName);
    session->setCreated(created);
    return session;
}

namespace {

// Success is told by ok alone, since a tool may rightly print nothing. A tool that can't start,
// exceeds 60 seconds or exits with a non-zero code leaves it false.
QString run(const QString& program, const QStringList& arguments, bool* ok)
{
    *ok = false;
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qWarning(
            "%s is missing: install poppler-utils (scripts/install-deps.sh)", qPrintable(program));
        return QString();
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    *ok = true;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

PdfInfo readPdf(const QByteArray& pdf)
{
    PdfInfo info;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return info;
    // Closing flushes Qt's buffer, so the tools see the whole PDF.
    file.close();

    bool ok = false;
    const QString meta = run(QStringLiteral("pdfinfo"), {path}, &ok);
    if (!ok)
        return info;
    // Takes the rest of the line after the name: "Pages:   3" gives "3". An absent line gives an
    // empty string, and so 0 pages.
    const auto field = [&meta](const QString& name) {
        const QRegularExpression line(
            QStringLiteral("^%1:\\s*(.*)$").arg(name), QRegularExpression::MultilineOption);
        return line.match(meta).captured(1).trimmed();
    };
    info.pages = field(QStringLiteral("Pages")).toInt();
    info.title = field(QStringLiteral("Title"));
    info.creator = field(QStringLiteral("Creator"));
    // The final "-" sends the text to standard output, where run() collects it.
    info.text = run(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}, &ok);
    info.ok = ok;
    return info;
}

void chooseFile(QFileDialog* dialog, const QString& path)
{
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    // QFileDialog makes accept() protected; the call through QDialog is allowed and still runs the
    // file dialog's override.
    static_cast<QDialog*>(dialog)->accept();
}

double colorShare(const QImage& image, const QColor& color, int tolerance)
{
    if (image.isNull())
        return 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qAbs(qRed(line[x]) - color.red()) <= tolerance
                && qAbs(qGreen(line[x]) - color.green()) <= tolerance
                && qAbs(qBlue(line[x]) - color.blue()) <= tolerance)
                ++count;
        }
    }
    // Widened to 64 bits before multiplying, so large pictures don't overflow; 25 matches in 100
    // pixels give 0.25.
    return double(count) / (qint64(rgb.width()) * rgb.height());
}

} // namespace ReportTest
