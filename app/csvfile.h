#pragma once

#include <QChar>
#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>

class QSaveFile;
class QTextStream;
class StringTable;

// Writes a CSV file item by item: ";" between fields and line feeds are the caller's to write.
// Texts go in double quotes (quotes doubled, ";" removed), reals in the system locale. The file
// is replaced only when the writer is closed or destroyed, so an export that fails leaves the
// previous file in place.
class CSVFile : public QObject
{
    Q_OBJECT

public:
    explicit CSVFile(QObject* parent = nullptr);
    ~CSVFile() override;

    // Starts a new file at the path (anything opened before is dropped); false when it cannot
    // be written.
    bool open(const QString& path);
    bool isOpen() const { return m_open; }
    // Writes the file; false when any of it could not be written. The destructor closes an
    // open writer, but only close reports the outcome.
    bool close();

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals) { m_decimals = decimals; }
    // With raw texts, texts are written unchanged, without quotes.
    bool rawText() const { return m_rawText; }
    void setRawText(bool raw) { m_rawText = raw; }

    static QChar separator() { return QLatin1Char(';'); }
    static QChar endl() { return QLatin1Char('\n'); }

    CSVFile& operator<<(QChar c);
    // A character, not its code: csv << ';' writes the separator.
    CSVFile& operator<<(char c) { return *this << QChar(QLatin1Char(c)); }
    CSVFile& operator<<(int value);
    CSVFile& operator<<(double value);
    CSVFile& operator<<(const QString& text);
    // The cells row by row, each quoted like a text, ";" between cells and a line feed
    // between rows (none after the last).
    CSVFile& operator<<(const StringTable& table);

private:
    void write(const QString& text);

    bool m_open = false;
    int m_decimals = 2;
    bool m_rawText = false;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
    QLocale m_locale;
};
