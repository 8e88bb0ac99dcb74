#pragma once

#include <QString>

class CSVFile;
class QTextDocument;
class QWidget;

// File dialogs that start in the folder of the last chosen file and remember the new one
// ("fnamedialog/currentpath", the home folder at first), and the CSV and PDF exports built on
// them. GUI thread only.

// The folder a dialog opens at: the remembered folder while it is there, the first folder when
// none is remembered; a remembered folder that is gone (or a file, or a relative path) gives
// the user's documents folder, and the home folder stands in for any of them that is not there.
QString openingFolder(const QString& remembered, const QString& first);

// Save or open dialogs on the remembered folder with the file name; they return the chosen
// path, or an empty text on cancel.
QString getSaveFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
QString getOpenFileName(
    QWidget* parent, const QString& caption, const QString& fileName, const QString& filter);
QString getFNameDialog(QWidget* parent, const QString& caption, const QString& fileName,
    const QString& filter, bool save);
// Asks for a CSV file and opens the writer on it; false on cancel or when it cannot be opened.
bool openCSV(CSVFile& file, QWidget* parent, const QString& fileName);
// Asks for a PDF file (".pdf" added when the name has no suffix) and prints the document to
// it on A4; false on cancel or when the file could not be written.
bool saveToPDF(QWidget* parent, const QString& name, QTextDocument* document);
// The PDF file name saveToPDF asks for (with ".pdf" added when it has no suffix); empty on
// cancel.
QString askPDFFileName(QWidget* parent, const QString& name);
// Prints the document to the PDF file on A4 with 25-point margins; false when the file could
// not be written.
bool printToPDF(const QString& path, QTextDocument* document);
