// The output operations of Report: printing onto any paged device, PDF and page pictures.

#include "reports/report.h"

#include "app/deployment.h"
#include "app/filewrite.h"
#include "app/pdfcompression.h"
#include "app/pdftext.h"
#include "app/utils.h"
#include "reports/imagepageddevice.h"
#include "reports/reportdocument.h"
#include "reports/reportkeys.h"
#include "reports/reportprinter.h"

#include <QBuffer>
#include <QPdfWriter>

// The device gets zero margins because the document carries them itself: updateDocumentMargins()
// puts them on the root frame, and the header, footer and page numbers are painted inside them.
// The local printer reads the page setup when it is made and writes it back when it is destroyed.
bool Report::prepareAndPrintDocument(QPagedPaintDevice& device)
{
    ReportPrinter printer(m_settingsName, this);
    printer.setDrawsPlainGrids(m_plainGrids);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageSize(QPageSize(printer.getPageFormat()));

    ReportDocument document;
    document.addImageResources(m_resources);
    const QSizeF pageSize = printer.getPxPageSize();
    document.setPagedHtml(
        content(), pageSize,
        [&](QTextDocument* paged) { printer.updateDocumentMargins(paged, pageSize); },
        m_plainGrids);
    // First and last page 0 stand for the whole document, see ReportPrinter::pageSequence().
    return printer.print(&device, &document, 0, 0, QPrinter::FirstPageFirst, 1, false);
}

QString Report::pdfTitle() const
{
    const QString name = reportValue(ReportKeys::key(ReportKeys::Name)).toString();
    const QString created = reportValue(ReportKeys::key(ReportKeys::Created)).toString();
    // With one of the two missing, the sum is simply the other one, without a dangling dash.
    if (name.isEmpty() || created.isEmpty())
        return name + created;
    return name + QLatin1String(" - ") + created;
}

QByteArray Report::saveToPDF(int resolution)
{
    m_errorString.clear();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        m_errorString = tr("Can't create the PDF document.");
        return QByteArray();
    }
    // The title comes from values the build sets, so the content is built first.
    content();
    bool printed = false;
    {
        // The block ends the writer and the compression setting before the buffer is closed and
        // its bytes are judged.
        const QuickPdfCompression quick;
        QPdfWriter writer(&buffer);
        writer.setCreator(QString::fromLatin1(Deployment::ProductName));
        // The resolution has to be set before printing, which scales the pages by the device's
        // size in pixels.
        writer.setResolution(resolution);
        writer.setTitle(pdfTitle());
        printed = prepareAndPrintDocument(writer);
    }
    buffer.close();
    if (!printed || bytes.isEmpty()) {
        m_errorString = tr("Can't create the PDF document.");
        return QByteArray();
    }
    return PdfText::withPlainLetters(bytes);
}

bool Report::saveToPDF(const QString& fileName, int resolution)
{
    // On failure the other overload has already set the error text, so it is left as it is.
    const QByteArray bytes = saveToPDF(resolution);
    if (bytes.isEmpty())
        return false;
    QString error;
    if (!FileWrite::write(fileName, bytes, &error)) {
        m_errorString = tr("Can't write %1: %2").arg(shownPath(fileName), error);
        return false;
    }
    return true;
}

QVariantList Report::saveToImages(int resolution)
{
    m_errorString.clear();
    ImagePagedDevice device;
    device.setResolution(resolution);
    QVariantList pictures;
    // Pages are taken from the device only after a complete print; a print that stopped midway
    // gives an empty list, not the first few pages.
    if (!prepareAndPrintDocument(device)) {
        m_errorString = tr("Can't create the page pictures.");
        return pictures;
    }
    const QList<QImage> pages = device.renderPages();
    for (const QImage& page : pages)
        pictures.append(page);
    return pictures;
}
