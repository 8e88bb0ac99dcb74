#pragma once

#include <QPrintPreviewDialog>
#include <QString>

class QAction;
class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewWidget;

// Qt's print preview with "Save as picture", "Save as PDF" and, where the caller switches it
// on, "Save as CSV" on its tool bar. The caller paints the pages on paintPages and writes the
// CSV on onExportToCSV. (Qt's paintRequested still comes too; a caller uses one of the two.)
class CustomPrintPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit CustomPrintPreviewDialog(QPrinter* printer, QWidget* parent = nullptr);

    // Shows or hides "Save as CSV" (hidden at first).
    void setCSVExport(bool enabled);

    // The exports without the file dialog; false (see errorString) when the file could not
    // be written.
    bool exportToPDFFile(const QString& path);
    bool exportToPictureFile(const QString& path);
    QString errorString() const { return m_errorString; }

signals:
    // Paint the report onto the device: the printer when printing or writing the PDF, page
    // pictures of the printer's page layout and resolution for the preview.
    void paintPages(QPagedPaintDevice* device);
    void onExportToCSV();

public slots:
    void exportToPicture();
    void exportToPDF();
    void exportToCSV();

private:
    void paintOnto(QPrinter* printer);
    QPrintPreviewWidget* previewWidget() const;
    void showError();

    QPrinter* m_printer;
    QAction* m_csvAction = nullptr;
    QString m_errorString;
};
