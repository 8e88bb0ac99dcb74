/*
 * Checks how HTML from elsewhere is cut down to plain formatting, which addresses a document may
 * load pictures from, and how notes pass between typed text, stored form and HTML. Slots ending in
 * _data fill a table, and Qt Test calls the slot of the same name once for each row. The filter
 * and the addresses are compared with exact expected values. The notes make a round trip instead:
 * typed text is stored, turned back and laid out in a QTextDocument, and must come out unchanged
 * each time.
 */
#include "app/htmlsafety.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QTextDocument>

// QTest::addColumn and QFETCH store values in QVariant-like cells, so the enum must be known to
// the meta-type system. The macro has to stand outside every namespace and before the first use.
Q_DECLARE_METATYPE(HtmlSafety::ResourceKind)

class TestHtmlSafety : public QObject
{
    Q_OBJECT

private slots:
    void keepFormatting_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain text") << "Tea and honey"
                                    << "Tea and honey";
        QTest::newRow("formatting") << "<P>a <B>b</B> <em>c</em><BR>d</P>"
                                    << "<p>a <b>b</b> <em>c</em><br />d</p>";
        QTest::newRow("lists and headings") << "<h3>T</h3><ol><li>x</li></ol>"
                                            << "<h3>T</h3><ol><li>x</li></ol>";
        // Of the four attributes only align is left, and its value gains the quotes that the input
        // lacks.
        QTest::newRow("alignment only")
            << "<p align=center class=x style=\"color:red\" onclick='y'>a</p>"
            << "<p align=\"center\">a</p>";
        QTest::newRow("unknown alignment") << "<div align=\"evil\">a</div>"
                                           << "<div>a</div>";
        QTest::newRow("attributes of other tags dropped") << "<b style=\"x\">a</b>"
                                                          << "<b>a</b>";
        QTest::newRow("links and pictures lose the tag")
            << "<a href=\"http://x\">go</a><img src=\"file:///etc/x.png\">"
            << "go";
        QTest::newRow("scripts and styles dropped whole")
            << "a<script type=\"x\">alert('<b>')</script>b<STYLE>p{}</STYLE>c"
            << "abc";
        // Without an end tag the script reaches to the end of the input, so its code does not turn
        // up as text.
        QTest::newRow("unclosed script drops the rest") << "a<script>alert(1)"
                                                        << "a";
        QTest::newRow("comments dropped") << "a<!-- <b>x</b> -->b<!-- open"
                                          << "ab";
        QTest::newRow("doctype dropped") << "<!DOCTYPE html><?xml x?>a"
                                         << "a";
        QTest::newRow("stray signs escaped") << "1 < 2 > 0 & x"
                                             << "1 &lt; 2 &gt; 0 &amp; x";
        // Named, decimal and hexadecimal references pass as they are. Escaping their ampersand
        // again would make &amp;amp; of the first and show it as letters.
        QTest::newRow("entities kept") << "&amp; &#169; &#x41; &nbsp;"
                                       << "&amp; &#169; &#x41; &nbsp;";
        // The sign within the quotes does not end the tag; ending it there would leave b"> in the
        // text.
        QTest::newRow("quoted > inside a tag") << "<p title=\"a>b\">x</p>"
                                               << "<p>x</p>";
        // A tag that never closes is text: its sign is escaped, so whatever is appended later
        // cannot complete it.
        QTest::newRow("unfinished tag") << "a <b"
                                        << "a &lt;b";
        QTest::newRow("event handler in a kept tag") << "<i onmouseover=\"x\">a</i>"
                                                     << "<i>a</i>";
    }

    void keepFormatting()
    {
        QFETCH(QString, html);
        QFETCH(QString, kept);
        QCOMPARE(HtmlSafety::keepFormatting(html), kept);
    }

    void resources_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<HtmlSafety::ResourceKind>("kind");
        QTest::addColumn<QString>("path");
        using K = HtmlSafety::ResourceKind;
        QTest::newRow("resource") << ":/reports/logo.png" << K::Program << ":/reports/logo.png";
        QTest::newRow("qrc") << "qrc:/reports/logo.png" << K::Program << ":/reports/logo.png";
        // The scheme alone does not decide: the same qrc scheme is refused once a host is named.
        QTest::newRow("qrc with a host") << "qrc://host/x.png" << K::Refused << "";
        QTest::newRow("http") << "http://example.com/a.png" << K::Remote << "";
        QTest::newRow("https") << "HTTPS://example.com/a.png" << K::Remote << "";
        QTest::newRow("file") << "file:///etc/passwd" << K::Refused << "";
        QTest::newRow("absolute path") << "/etc/passwd" << K::Refused << "";
        QTest::newRow("relative name") << "aura.png" << K::Refused << "";
        QTest::newRow("parent folder") << "../aura.png" << K::Refused << "";
        QTest::newRow("data") << "data:image/png;base64,AAAA" << K::Refused << "";
        QTest::newRow("ftp") << "ftp://example.com/a.png" << K::Refused << "";
    }

    void resources()
    {
        QFETCH(QString, url);
        QFETCH(HtmlSafety::ResourceKind, kind);
        QFETCH(QString, path);
        const QUrl address(url, QUrl::TolerantMode);
        QCOMPARE(HtmlSafety::resourceKind(address), kind);
        QCOMPARE(HtmlSafety::programResourcePath(address), path);
    }

    // Typed in a plain field, stored, read back and shown: always the typed text.
    void typedNotes_data()
    {
        QTest::addColumn<QString>("typed");
        // False means that the stored form must differ from the typed text, because text such as
        // <b>bold</b>, stored as it is, would read back as markup.
        QTest::addColumn<bool>("storedAsTyped");
        QTest::newRow("plain") << "Morning measurement." << true;
        QTest::newRow("signs that are no tag") << "After a 10 min rest & <no> coffee." << true;
        QTest::newRow("comparison") << "1 < 2 & 3 > 2" << true;
        QTest::newRow("a known tag") << "<b>bold</b> & co" << false;
        QTest::newRow("an entity") << "a &lt; b" << false;
        QTest::newRow("a picture") << "<img src=\"file:///etc/x.png\"> x" << false;
        QTest::newRow("lines and blanks") << "<p>one</p>\n  two   three\n\nfour" << false;
        // The same kind of tag that changes the stored form at the start of a text leaves it alone
        // after a line break.
        QTest::newRow("a tag on a later line") << "one\n<i>two</i>" << true;
    }

    void typedNotes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, storedAsTyped);
        const QString stored = HtmlSafety::noteFromPlainText(typed);
        // This works both ways: a text that needs no conversion must not get one, and one marked
        // false must really be changed.
        QCOMPARE(stored == typed, storedAsTyped);
        QCOMPARE(HtmlSafety::noteToPlainText(stored), typed);
        QTextDocument shown;
        shown.setHtml(HtmlSafety::noteToHtml(stored));
        // HTML folds blanks and line breaks into single blanks, so the row with lines and blanks
        // passes only if the HTML made from the note preserves them.
        QCOMPARE(shown.toPlainText(), typed);
        // A name or file name put into HTML reads back alike.
        shown.setHtml(HtmlSafety::plainToHtml(typed));
        QCOMPARE(shown.toPlainText(), typed);
        // Widgets that guess the format of a text ask this function. Even plain words must
        // therefore come out recognisable as HTML, or their entities would be shown as written.
        QVERIFY(Qt::mightBeRichText(HtmlSafety::plainToHtml(typed)));
    }

    // The note editor's HTML keeps its formatting.
    void editorNotesStayHtml()
    {
        const QString note = QStringLiteral(
            "<p style=\"margin-top:0px;\"><span style=\"font-weight:600;\">Tea</span> &amp; "
            "&lt;no&gt; coffee</p>");
        QVERIFY(HtmlSafety::isHtmlNote(note));
        // The style attributes stay here, while keepFormatting drops them.
        QCOMPARE(HtmlSafety::noteToHtml(note), note);
        QCOMPARE(HtmlSafety::noteToPlainText(note), QStringLiteral("Tea & <no> coffee"));
    }
};

// Laying out a QTextDocument needs the fonts of a QGuiApplication, but no widgets.
GLIMORA_TEST_MAIN_IMPL(TestHtmlSafety, QGuiApplication)
#include "tst_htmlsafety.moc"
