#pragma once

#include <QByteArray>
#include <QString>
#include <QStringRef>

#include <string_view>
#include <vector>

// A quick reader of session documents in the form the program writes them (see GMDDocument):
// UTF-8 without declaration, start and end tags whose names are ASCII letters, digits, "_",
// "-" and ".", attributes in double or single quotes that hold no raw control character and
// no entity but the five of XML and character references, and white space between the tags.
// It hands out the elements one by one, as QXmlStreamReader would. Anything outside that form
// - a declaration, a comment, text, another entity, a namespace prefix, or a fault - makes it
// stop with Unreadable; the document is then read with QXmlStreamReader, which reads the rest
// of XML and says what is wrong. So it never accepts a document that QXmlStreamReader refuses,
// and what it hands out for a document it accepts is what QXmlStreamReader would hand out.
class GMDTextReader
{
public:
    enum Token { StartElement, EndElement, EndOfDocument, Unreadable };

    // data must outlive the reader.
    explicit GMDTextReader(const QByteArray& data);

    Token next();

    // Of the last StartElement: its name, and its "value" and "version" attributes. The
    // references hold until the next call of next().
    const QString& name() const { return *m_name; }
    bool hasValue() const { return m_hasValue; }
    QStringRef value() const { return QStringRef(&m_value); }
    bool hasVersion() const { return m_hasVersion; }
    QStringRef version() const { return QStringRef(&m_version); }

private:
    struct Span
    {
        const char* begin;
        int size;
    };

    Token startElement();
    Token endElement();
    void skipSpace();
    bool readName(Span& name);
    // Decodes an attribute value up to the closing quote into text; false when it holds
    // anything outside the plain form.
    bool readValue(char quote, QString& text);
    const QString& internedName(const Span& name);

    const char* m_at;
    const char* m_end;
    std::vector<Span> m_open;
    bool m_closeEmpty = false;
    bool m_rootClosed = false;

    const QString* m_name = nullptr;
    QString m_value;
    QString m_version;
    QString m_other;
    bool m_hasValue = false;
    bool m_hasVersion = false;
    // Element names repeat throughout a document: each is made once and shared. An open hash
    // table of names (null free), a power of two long, at most half full.
    struct Name
    {
        std::string_view bytes;
        QString text;
    };
    std::vector<Name> m_names;
    std::vector<int> m_nameSlots;
};
