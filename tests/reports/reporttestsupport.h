#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class DataFile;
class QFileDialog;

// Helpers of the report tests.
namespace ReportTest {

// Opens the test's settings file and gives the account of the fake service's fixture
// (tests/data/server/service/account.json) to UserData.
void prepare();

// The full-scan fixture as a session of the person, created at the local time.
std::unique_ptr<DataFile> fullScan(const QString& userName, const QDateTime& created);

// A PDF's page count and title through pdfinfo, its text through pdftotext; the tools come
// from poppler-utils. A failure is a test failure.
struct PdfInfo
{
    bool ok = false;
    int pages = 0;
    QString title;
    QString creator;
    QString text;
};
PdfInfo readPdf(const QByteArray& pdf);

// The share of pixels of the picture near the colour (each channel within the tolerance).
double colorShare(const QImage& image, const QColor& color, int tolerance = 24);

// Answers a file dialog with the path, typed as a person would: choosing in its list would
// depend on its folder having been read.
void chooseFile(QFileDialog* dialog, const QString& path);

} // namespace ReportTest
