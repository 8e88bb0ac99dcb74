/*
 * Extends Qt's print preview with exports to a picture, a PDF and, on request, a CSV file. The
 * constructor puts the export actions beside Qt's own Print action and takes over the preview's
 * paint requests. Preview, printing and PDF export then all pass through one paint step, which
 * asks the caller for the pages and, for the preview, records them first. The file exports leave
 * their error text in a shared string, which the menu actions show after a failure.
 */
#include "reports/customprintpreviewdialog.h"

#include "app/filewrite.h"
#include "app/pdfcompression.h"
#include "app/pdftext.h"
#include "app/utils.h"
#include "reports/imagepageddevice.h"

#include "widgets/filedialogs.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

CustomPrintPreviewDialog::CustomPrintPreviewDialog(QPrinter* printer, QWidget* parent)
    : QPrintPreviewDialog(printer, parent)
    , m_printer(printer)
{
    setWindowTitle(tr("Print preview"));
    setMinimumSize(400, 300);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The preview widget asks for its pages again whenever it needs them, for instance after a
    // change of the page layout, so the caller must be ready to paint more than once.
    if (QPrintPreviewWidget* preview = previewWidget())
        connect(preview, &QPrintPreviewWidget::paintRequested, this,
            &CustomPrintPreviewDialog::paintOnto);

    QToolBar* toolBar = findChild<QToolBar*>();
    if (!toolBar)
        return;
    toolBar->setProperty("class", QStringLiteral("notop_border noright_border noleft_border"));

    // Qt gives its Print action no public accessor, so it is found by its text. Translating in
    // Qt's own context gives the text the action bears in the current language.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QList<QActionGroup*> groups = findChildren<QActionGroup*>();
    for (QActionGroup* group : groups) {
        const QList<QAction*> actions = group->actions();
        for (QAction* print : actions) {
            // If no action matches, no export is added and m_csvAction stays null, which
            // setCSVExport allows for.
            if (print->text() != printText)
                continue;
            QAction* picture = group->addAction(
                QIcon(QStringLiteral(":/images/icons/file-image.svg")), tr("Save as picture"));
            connect(picture, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPicture);
            QAction* pdf = group->addAction(
                QIcon(QStringLiteral(":/images/icons/file-pdf-box.svg")), tr("Save as PDF"));
            connect(pdf, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToPDF);
            m_csvAction = group->addAction(
                QIcon(QStringLiteral(":/images/icons/file-delimited.svg")), tr("Save as CSV"));
            connect(m_csvAction, &QAction::triggered, this, &CustomPrintPreviewDialog::exportToCSV);

            // Everything is inserted before Print, so the bar reads separator, picture, PDF, CSV,
            // separator, Print.
            toolBar->insertSeparator(print);
            for (QAction* action : {picture, pdf, m_csvAction}) {
                toolBar->insertAction(print, action);
                if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
                    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            }
            toolBar->insertSeparator(print);
            m_csvAction->setVisible(false);
            // In a narrow window or a long language the exports show their icons only.
            keepToolBarActionsInSight(toolBar);
            return;
        }
    }
}

void CustomPrintPreviewDialog::setCSVExport(bool enabled)
{
    if (m_csvAction)
        m_csvAction->setVisible(enabled);
}

void CustomPrintPreviewDialog::paintOnto(QPrinter* printer)
{
    // While the preview is made, the printer records its pages as pictures of Qt's own.
    if (printer->paintEngine()->type() != QPaintEngine::Picture) {
        // Real printing and the PDF export end here: the caller paints straight onto the printer.
        emit paintPages(printer);
        return;
    }
    // Those pictures lay each right-to-left run out again left to right when the preview
    // shows them: the blanks and brackets of Arabic text would turn round. Page pictures keep
    // the runs as laid out, and played onto the preview's pages they stay so.
    ImagePagedDevice pages;
    // The caller lays its pages out by the device's size and resolution, so both must be set
    // before the signal.
    pages.setPageLayout(printer->pageLayout());
    pages.setResolution(printer->resolution());
    emit paintPages(&pages);
    if (pages.pageCount() == 0)
        return;
    QPainter painter(printer);
    for (int i = 0; i < pages.pageCount(); ++i) {
        // A painter starts on a page that is already open, so three pages need two calls of
        // newPage.
        if (i > 0)
            printer->newPage();
        painter.drawPicture(0, 0, *pages.pages().at(i));
    }
}

QPrintPreviewWidget* CustomPrintPreviewDialog::previewWidget() const
{
    return findChild<QPrintPreviewWidget*>();
}

void CustomPrintPreviewDialog::showError()
{
    showPlainMessage(this, QMessageBox::Warning, windowTitle(), m_errorString);
}

bool CustomPrintPreviewDialog::exportToPDFFile(const QString& path)
{
    m_errorString.clear();
    QPrintPreviewWidget* preview = previewWidget();
    if (!preview)
        return false;
    // The PDF engine would fail quietly: find out first whether the file can be written.
    {
        // Opening for writing creates the file or empties an existing one, so a size of 0 after
        // printing shows that nothing was written. The block closes the file before the PDF engine
        // opens it.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            m_errorString = tr("Can't write %1: %2").arg(shownPath(path), probe.errorString());
            return false;
        }
    }
    const QPrinter::OutputFormat format = m_printer->outputFormat();
    const QString fileName = m_printer->outputFileName();
    // The name goes first because QPrinter may choose the format by the file's suffix; setting the
    // format afterwards makes it PDF for any name.
    m_printer->setOutputFileName(path);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    {
        // The compression object lives for this one print call. The call comes back through
        // paintOnto, now with the PDF engine instead of the recording one.
        const QuickPdfCompression quick;
        preview->print();
    }
    // The state belongs to the PDF engine, so it is read before the old format is put back.
    const bool failed = m_printer->printerState() == QPrinter::Error;
    m_printer->setOutputFormat(format);
    m_printer->setOutputFileName(fileName);
    // Checking the size as well catches a failure that the engine did not report.
    if (failed || QFileInfo(path).size() == 0) {
        m_errorString = tr("Can't write %1.").arg(shownPath(path));
        return false;
    }
    QString error;
    if (!PdfText::restoreFile(path, &error)) {
        m_errorString = tr("Can't write %1: %2").arg(shownPath(path), error);
        return false;
    }
    return true;
}

bool CustomPrintPreviewDialog::exportToPictureFile(const QString& path)
{
    m_errorString.clear();
    QPrintPreviewWidget* preview = previewWidget();
    QGraphicsView* view = preview ? preview->findChild<QGraphicsView*>() : nullptr;
    if (!view)
        return false;
    // What the preview shows now: the visible part of the pages at the current zoom.
    QPixmap pixmap(view->size());
    // A new pixmap has undefined content; white also fills what the rendered view leaves uncovered
    // when the proportions differ.
    pixmap.fill(Qt::white);
    {
        // The painter must have ended before the pixmap is turned into an image, hence the block.
        QPainter painter(&pixmap);
        // The empty target rectangle stands for the whole pixmap, and the source is the viewport
        // without scroll bars and frame.
        view->render(&painter, QRectF(), view->viewport()->rect(), Qt::KeepAspectRatio);
    }
    if (!FileWrite::writeImage(pixmap.toImage(), path, "PNG")) {
        m_errorString = tr("Can't write %1.").arg(shownPath(path));
        return false;
    }
    return true;
}

void CustomPrintPreviewDialog::exportToPDF()
{
    const QString path = getSaveFileName(
        this, tr("Save as PDF"), windowTitle() + QLatin1String(".pdf"), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // False with an empty error text means that there was no preview to export, and no message is
    // shown.
    if (!exportToPDFFile(path) && !m_errorString.isEmpty())
        showError();
}

void CustomPrintPreviewDialog::exportToPicture()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        windowTitle() + QLatin1String(".png"), tr("PNG files (*.png)"));
    if (path.isEmpty())
        return;
    // As for the PDF, a message needs an error text.
    if (!exportToPictureFile(path) && !m_errorString.isEmpty())
        showError();
}

void CustomPrintPreviewDialog::exportToCSV()
{
    // The dialog has no data of its own to write; the receiver asks for a file name and reports
    // errors if it wants to.
    emit onExportToCSV();
}
