/*
 * Both kinds of file dialog go through getFNameDialog, which takes its start folder from AppConfig
 * and stores the folder of the chosen file there. The exports build on that: they ask for a path,
 * treat an empty one as a cancel, and only then write. A false result therefore stands for a
 * cancel as well as for a failed write.
 */
#include "widgets/filedialogs.h"

#include "app/appconfig.h"
#include "app/csvfile.h"
#include "app/pdfcompression.h"
#include "app/pdftext.h"
#include "widgets/widgetkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextDocument>

namespace {
bool isFolderThere(const QString& path)
{
    // A relative path would depend on the process's working directory, so it is refused even when
    // such a folder exists.
    return !path.isEmpty() && !QDir::isRelativePath(path) && QFileInfo(path).isDir();
}
} // namespace

QString openingFolder(const QString& remembered, const QString& first)
{
    const QString folder = QDir::cleanPath(remembered.isEmpty() ? first : remembered);
    if (isFolderThere(folder))
        return folder;
    const QString documents
        = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Documents stand in only for a remembered folder that is gone; with nothing remembered, a
    // missing first folder leads straight to the home folder.
    if (!remembered.isEmpty() && isFolderThere(documents))
        return documents;
    return QDir::homePath();
}

QString getSaveFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter)
{
    return getFNameDialog(parent, caption, fileName, filter, true);
}

QString getOpenFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter)
{
    return getFNameDialog(parent, caption, fileName, filter, false);
}

QString getFNameDialog(QWidget* parent, const QString& caption, const QString& fileName,
    const QString& filter, bool save)
{
    const QString folder = openingFolder(
        AppConfig::instance()->stringValue(QLatin1String(WidgetKeys::FileDialogPath)),
        QDir::homePath());
    const QString start = folder + QLatin1Char('/') + fileName;
    const QString chosen = save ? QFileDialog::getSaveFileName(parent, caption, start, filter)
                                : QFileDialog::getOpenFileName(parent, caption, start, filter);
    // A cancel leaves the remembered folder as it was.
    if (!chosen.isEmpty())
        AppConfig::instance()->setValue(
            QLatin1String(WidgetKeys::FileDialogPath), QFileInfo(chosen).absolutePath());
    return chosen;
}

bool openCSV(CSVFile& file, QWidget* parent, const QString& fileName)
{
    const QString path
        = getSaveFileName(parent, QCoreApplication::translate("QApplication", "Export to CSV"),
            fileName, QCoreApplication::translate("QApplication", "CSV files (*.csv)"));
    if (path.isEmpty())
        return false;
    return file.open(path);
}

bool saveToPDF(QWidget* parent, const QString& name, QTextDocument* document)
{
    const QString path = askPDFFileName(parent, name);
    if (path.isEmpty() || !document)
        return false;
    return printToPDF(path, document);
}

QString askPDFFileName(QWidget* parent, const QString& name)
{
    QString path
        = getSaveFileName(parent, QCoreApplication::translate("QApplication", "Save as PDF"),
            name + QStringLiteral(".pdf"), QStringLiteral("*.pdf"));
    // The suffix is what follows the last dot: "report" becomes "report.pdf", while "report.v2"
    // counts as having a suffix and stays.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    return path;
}

bool printToPDF(const QString& path, QTextDocument* document)
{
    if (!document)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QSizeF page = printer.pageLayout().fullRect(QPageLayout::Point).size();
    // With a page size of its own the document is printed in its own pagination, so that size is
    // made to match the sheet less 25 points on each side: A4's 595 x 842 points give 545 x 792.
    // The document keeps this page size after the call.
    document->setPageSize(page - QSizeF(50.0, 50.0));
    printer.setPageMargins(QMarginsF(25.0, 25.0, 25.0, 25.0), QPageLayout::Point);
    {
        // The block limits the quick setting to the printing; it has ended before the file is read
        // below.
        const QuickPdfCompression quick;
        document->print(&printer);
    }
    // The checks run from left to right: restoreFile gets the file only when the printer reports
    // no error and something was written.
    return printer.printerState() != QPrinter::Error && QFileInfo(path).size() > 0
        && PdfText::restoreFile(path, nullptr);
}
