/*
 * Turns translation catalogues into lists of fault lines and compares them with exact expected
 * lists. readCatalogue() reads the XML into messages, catalogueFaults() runs the checks over them,
 * and the small functions in between compare the placeholders and markup of a source with those of
 * its translation. Fixture catalogues prove that the faults are found, and the shipped catalogues
 * have to give an empty list. A file that cannot be read gives one fault and no further checks.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

// The translation catalogue sources (.ts) are checked for what shows wrong on screen: a text
// left in English, a lost or stray placeholder, broken markup, the wrong layout direction and
// a report template that does not exist.
namespace {

// A message that is still in use: vanished and obsolete ones are not read.
struct Message
{
    QString context;
    QString source;
    // One text, or one per plural form.
    QStringList translations;
    bool unfinished = false;
};

struct Catalogue
{
    QString language;
    QVector<Message> messages;
    // Empty when the whole file was read. After an XML error the messages before it are still
    // there, so this has to be looked at first.
    QString error;
};

// Expects the reader on the start tag of the translation and leaves it on the matching end tag, as
// readElementText() does, so the caller's loop goes on the same way after both. Empty forms are
// kept.
QStringList readForms(QXmlStreamReader& xml)
{
    QStringList forms;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            forms.append(xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    return forms;
}

// Walks the XML once. A context name holds for the messages after it until the next name, and a
// message is appended at its end tag, when its texts have been read. An XML error also ends the
// loop and is then reported with its line.
Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool numerus = false;
    bool dropped = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts afresh, so the texts and the unfinished mark of the message before do not
                // carry over.
                message = Message();
                message.context = context;
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                // A QStringRef points into data of the reader, so both marks are settled before
                // the reader moves on to the text.
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                dropped = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                message.unfinished = type == QLatin1String("unfinished");
                // Plural forms are child elements, which readElementText() treats as an error, so
                // the message's numerus mark decides how to read.
                message.translations
                    = numerus ? readForms(xml) : QStringList {xml.readElementText()};
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !dropped) {
            catalogue.messages.append(message);
        }
    }
    if (xml.hasError())
        catalogue.error
            = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return catalogue;
}

// Finds %1 to %99, the same numbers with L, and %n. Order and repeats do not count, so a
// translation may move a placeholder: "%2 of %1" gives %1 and %2. But %1 and %L1 are different.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The comments and the tags that need an end tag, in order; end tags start with "/".
struct Markup
{
    QStringList comments;
    QStringList tags;
};

// Names are lowercased and attributes ignored: "<B>Name</B><br>" gives b and /b. Void and
// self-closed tags are left out, as they would never be closed and nested() would fail.
Markup markup(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("<!--(.*?)-->|<(/?)([A-Za-z][A-Za-z0-9]*)\\b[^<>]*?(/?)>"));
    static const QStringList voidTags {QStringLiteral("br"), QStringLiteral("hr"),
        QStringLiteral("img"), QStringLiteral("meta"), QStringLiteral("input"),
        QStringLiteral("col"), QStringLiteral("wbr")};
    Markup found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The start is -1 when the match is a tag. The captured text could not tell that from an
        // empty comment.
        if (match.capturedStart(1) >= 0) {
            found.comments.append(match.captured(1).trimmed());
            continue;
        }
        const QString name = match.captured(3).toLower();
        if (voidTags.contains(name) || !match.captured(4).isEmpty())
            continue;
        found.tags.append(match.captured(2) + name);
    }
    return found;
}

// Works as a stack: b, i, /i, /b passes, while in b, i, /b the end tag meets i and fails. An end
// tag with nothing open or a tag left open fails too; an empty list passes.
bool nested(const QStringList& tags)
{
    QStringList open;
    for (const QString& tag : tags) {
        if (!tag.startsWith(QLatin1Char('/')))
            open.append(tag);
        else if (open.isEmpty() || open.takeLast() != tag.mid(1))
            return false;
    }
    return open.isEmpty();
}

bool sameMarkup(const QString& source, const QString& translation)
{
    Markup expected = markup(source);
    Markup found = markup(translation);
    // Has to come before the sorting, which loses the order: "<b><i>Hint</b></i>" has the same
    // tags as a well nested source and fails only here. A source that is not nested itself asks
    // nothing of the translation.
    if (nested(expected.tags) && !nested(found.tags))
        return false;
    // From here on order does not count, because a translation may need its marked words in
    // another order.
    for (Markup* side : {&expected, &found}) {
        side->comments.sort();
        side->tags.sort();
    }
    return expected.comments == found.comments && expected.tags == found.tags;
}

// A template name is a file of the template folder itself.
bool isTemplate(const QString& name, const QString& folder)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && QFileInfo(folder + QLatin1Char('/') + name).isFile();
}

// One arg() call fills the three texts in a single pass, so a %1 inside an argument, as in the
// source "%1 of %2", stays as it is.
QString fault(const char* kind, const QString& context, const QString& source)
{
    return QStringLiteral("%1: %2 / %3").arg(QLatin1String(kind), context, source);
}

// Faults come in the order of the messages and, within a message, in the order of the checks. One
// kind is reported once for a message, however many plural forms show it.
QStringList catalogueFaults(const QString& path, const QString& templateFolder)
{
    const Catalogue catalogue = readCatalogue(path);
    if (!catalogue.error.isEmpty())
        return {
            QStringLiteral("unreadable: %1: %2").arg(QFileInfo(path).fileName(), catalogue.error)};

    QStringList faults;
    const QString layoutContext = QStringLiteral("QApplication");
    const QString layoutSource = QStringLiteral("QT_LAYOUT_DIRECTION");
    // An empty or unknown language gives the C locale, which is left to right.
    const bool rightToLeft = QLocale(catalogue.language).textDirection() == Qt::RightToLeft;
    bool layoutFound = false;
    for (const Message& message : catalogue.messages) {
        // The checks below see only texts that are not empty. Two plural forms with one empty
        // leave 1 against 2, which counts as unfinished; with none left the any_of checks are
        // false and add no second fault.
        QStringList texts = message.translations;
        texts.removeAll(QString());
        if (message.unfinished || texts.isEmpty() || texts.size() != message.translations.size()) {
            faults.append(fault("unfinished", message.context, message.source));
        }
        // A plural form needs the full set as well, so one that spells out "one finger" for a
        // source with %n is a fault.
        const QStringList wanted = placeholders(message.source);
        if (std::any_of(texts.cbegin(), texts.cend(),
                [&](const QString& text) { return placeholders(text) != wanted; })) {
            faults.append(fault("placeholders", message.context, message.source));
        }
        if (std::any_of(texts.cbegin(), texts.cend(),
                [&](const QString& text) { return !sameMarkup(message.source, text); })) {
            faults.append(fault("markup", message.context, message.source));
        }
        if (message.context == QLatin1String("Report names")
            && std::any_of(texts.cbegin(), texts.cend(),
                [&](const QString& text) { return !isTemplate(text, templateFolder); })) {
            faults.append(fault("report template", message.context, message.source));
        }
        if (message.context == layoutContext && message.source == layoutSource) {
            layoutFound = true;
            const QString direction = rightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR");
            // An empty translation was already reported as unfinished. Otherwise there has to be
            // exactly one text, and it has to match the language.
            if (!texts.isEmpty() && texts != QStringList {direction})
                faults.append(fault("layout direction", layoutContext, layoutSource));
        }
    }
    // A left-to-right catalogue may leave the entry out, a right-to-left one may not.
    if (rightToLeft && !layoutFound)
        faults.append(fault("layout direction", layoutContext, layoutSource));
    return faults;
}

QString fixture(const char* name)
{
    return TestSupport::dataPath(QStringLiteral("resources/catalogues/") + QLatin1String(name));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void faults_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("complete") << fixture("complete_de.ts") << QStringList();
        QTest::newRow("complete, right to left") << fixture("complete_ar.ts") << QStringList();
        // Expected lines follow the order of the messages in the fixture, since the lists are
        // compared with ==.
        QTest::newRow("untranslated")
            << fixture("unfinished.ts")
            << QStringList {QStringLiteral("unfinished: Demo / Draft"),
                   QStringLiteral("unfinished: Demo / Empty"),
                   QStringLiteral("unfinished: Demo / %n plural form(s)")};
        QTest::newRow("placeholders")
            << fixture("placeholders.ts")
            << QStringList {QStringLiteral("placeholders: Demo / %1 of %2"),
                   QStringLiteral("placeholders: Demo / Saved"),
                   QStringLiteral("placeholders: Demo / %L1 Joules"),
                   QStringLiteral("placeholders: Demo / %n finger(s)")};
        QTest::newRow("markup") << fixture("markup.ts")
                                << QStringList {QStringLiteral("markup: Demo / <b>Name</b>"),
                                       QStringLiteral("markup: Demo / <b><i>Hint</i></b>"),
                                       QStringLiteral(
                                           "markup: Demo / Control<!-- sep -->Imbalances")};
        const QStringList wrongDirection {
            QStringLiteral("layout direction: QApplication / QT_LAYOUT_DIRECTION")};
        // This row and the next reach the same fault in different ways: a wrong text here, no
        // entry at all there.
        QTest::newRow("Arabic left to right") << fixture("layout_ar.ts") << wrongDirection;
        QTest::newRow("Arabic without direction")
            << fixture("layout_ar_missing.ts") << wrongDirection;
        QTest::newRow("German right to left") << fixture("layout_de.ts") << wrongDirection;
        QTest::newRow("report templates")
            << fixture("templates.ts")
            << QStringList {QStringLiteral("report template: Report names / params.html"),
                   QStringLiteral("report template: Report names / pv_report.html")};
        QTest::newRow("no catalogue")
            << fixture("none.ts")
            << QStringList {QStringLiteral("unreadable: none.ts: No such file or directory")};

        const QFileInfoList shipped = QDir(QStringLiteral(GLIMORA_LANG_DIR))
                                          .entryInfoList({QStringLiteral("glimora_*.ts")});
        // No catalogue found is a failure, not an empty pass.
        if (shipped.isEmpty())
            QTest::newRow("shipped")
                << QStringLiteral(GLIMORA_LANG_DIR "/glimora_*.ts") << QStringList();
        for (const QFileInfo& file : shipped)
            QTest::newRow(qPrintable(file.fileName())) << file.filePath() << QStringList();
    }

    void faults()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, expected);
        const QStringList found = catalogueFaults(path, QStringLiteral(GLIMORA_REPORT_TEMPLATES));
        // A catalogue with many faults shows the first ones and their number.
        const int shown = 20;
        // The number goes in first and the two texts in one last pass, so a %1 inside a fault is
        // left alone.
        const QString report = QStringLiteral("%1 faults:\n%2%3")
                                   .arg(found.size())
                                   .arg(found.mid(0, shown).join(QLatin1Char('\n')),
                                       found.size() > shown ? QStringLiteral("\n...") : QString());
        QVERIFY2(found == expected, qPrintable(report));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
