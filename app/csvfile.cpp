/*
 * Formats items into a text stream on top of a QSaveFile, which gathers them in a temporary file
 * until close commits it. Items written while no file is open are silently dropped.
 */
#include "app/csvfile.h"

#include "app/filewrite.h"
#include "app/stringtable.h"

#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

CSVFile::CSVFile(QObject* parent)
    : QObject(parent)
    , m_locale(QLocale::system())
{
    // Without this, a locale that groups digits would write 1234.5 with a separator inside the
    // number.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

CSVFile::~CSVFile()
{
    close();
}

bool CSVFile::open(const QString& path)
{
    m_open = false;
    // The stream points to the file and flushes when destroyed, so it has to go before the file is
    // replaced.
    m_stream.reset();
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_file.reset();
        return false;
    }
    m_stream = std::make_unique<QTextStream>(m_file.get());
    m_stream->setCodec(QTextCodec::codecForLocale());
    m_open = true;
    return true;
}

bool CSVFile::close()
{
    if (!m_open)
        return false;
    m_open = false;
    m_stream->flush();
    // Flushing first brings late write errors into the status. After an error the commit is
    // skipped, and destroying the uncommitted file discards its temporary.
    const bool written = m_stream->status() == QTextStream::Ok && FileWrite::commit(*m_file);
    m_stream.reset();
    m_file.reset();
    return written;
}

void CSVFile::write(const QString& text)
{
    if (m_open)
        *m_stream << text;
}

CSVFile& CSVFile::operator<<(QChar c)
{
    if (m_open)
        *m_stream << c;
    return *this;
}

CSVFile& CSVFile::operator<<(int value)
{
    write(QString::number(value));
    return *this;
}

CSVFile& CSVFile::operator<<(double value)
{
    write(m_locale.toString(value, 'f', m_decimals));
    return *this;
}

CSVFile& CSVFile::operator<<(const QString& text)
{
    if (m_rawText) {
        write(text);
        return *this;
    }
    QString field = text;
    // The text a "b";c is written as "a ""b""c".
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    field.remove(QLatin1Char(';'));
    write(QLatin1Char('"') + field + QLatin1Char('"'));
    return *this;
}

CSVFile& CSVFile::operator<<(const StringTable& table)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        if (r > 0)
            *this << endl();
        for (int c = 0; c < table.columnCount(); ++c) {
            if (c > 0)
                *this << separator();
            // Quoted, so a ";" or a line break in a name or comment stays inside its cell.
            *this << table.at(r, c);
        }
    }
    return *this;
}
