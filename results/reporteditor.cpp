#include "results/reporteditor.h"

#include "reports/customprintpreviewdialog.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

// Until the report editor window is part of the program, the report opens in the print
// preview, which prints it and saves it as PDF or pictures.
void openReportEditor(QWidget* parent, const QString& settingsName,
    const QMap<QUrl, QVariant>& resources, const QString& html, const QString& title)
{
    Q_UNUSED(settingsName)
    QTextDocument document;
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it)
        document.addResource(QTextDocument::ImageResource, it.key(), it.value());
    document.setHtml(html);
    document.setMetaInformation(QTextDocument::DocumentTitle, title);

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(title);
    CustomPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&document](QPrinter* target) { document.print(target); });
    preview.exec();
}
