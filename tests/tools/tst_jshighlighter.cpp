/*
 * Runs JSHighlighter on small documents without an editor and compares what it leaves on each
 * line: the colours, the state at the line's end and the positions of the braces. Highlighted sets
 * up the document with its highlighter, roles() turns a line's formats into a string of letters,
 * and braces() reads the line's block data, so the expected results can be written as short
 * strings and number lists. The tests read these results straight after setting or editing the
 * text, without running the event loop, so the highlighting has to be done by then.
 */
#include "tools/jshighlighter.h"

#include "testsupport.h"

#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The role of every character of a line as one letter: k keyword, b built-in, s string or
// regular expression, n number, c comment, o operator, m marked, "." uncoloured.
QString roles(const QTextBlock& block, const JSHighlighter& highlighter)
{
    // The lookup goes from colour back to role, so it works only while these six colours differ
    // from each other. A text colour outside the table shows as "?", which no expected string
    // contains, so the comparison fails.
    const QHash<QRgb, QChar> letters {
        {highlighter.color(JSHighlighter::Keyword).rgb(), QLatin1Char('k')},
        {highlighter.color(JSHighlighter::BuiltIn).rgb(), QLatin1Char('b')},
        {highlighter.color(JSHighlighter::String).rgb(), QLatin1Char('s')},
        {highlighter.color(JSHighlighter::Number).rgb(), QLatin1Char('n')},
        {highlighter.color(JSHighlighter::Comment).rgb(), QLatin1Char('c')},
        {highlighter.color(JSHighlighter::Operator).rgb(), QLatin1Char('o')},
    };
    // length() counts the separator at the end of the block as well, so 1 is taken off to get the
    // visible characters.
    QString out(block.length() - 1, QLatin1Char('.'));
    // A syntax highlighter puts its colours in the layout's formats, not in the document's own
    // character formats, so they have to be read here.
    const auto formats = block.layout()->formats();
    for (const QTextLayout::FormatRange& range : formats) {
        QChar letter = QLatin1Char('?');
        // The background is tested first because marked text has a foreground colour too and would
        // otherwise be looked up as a token.
        if (range.format.background().color() == highlighter.color(JSHighlighter::Marker))
            letter = QLatin1Char('m');
        else if (range.format.hasProperty(QTextFormat::ForegroundBrush))
            letter = letters.value(range.format.foreground().color().rgb(), QLatin1Char('?'));
        for (int i = range.start; i < range.start + range.length && i < out.size(); ++i)
            out[i] = letter;
    }
    return out;
}

QList<int> braces(const QTextBlock& block)
{
    // The cast has no run-time check, so it holds only while JSBlockData is the one kind of user
    // data set on these blocks. A line without data gives the same empty list as a line without
    // braces.
    const auto* data = static_cast<const JSBlockData*>(block.userData());
    return data ? data->bracePositions : QList<int>();
}

// A document as the editor has it: the plain-text layout keeps the colours on the lines.
struct Highlighted
{
    explicit Highlighted(const QString& text)
    {
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        // The highlighter is attached while the document is still empty, so setPlainText() reaches
        // it as a change and the lines are coloured when the constructor returns. Attached to a
        // filled document, QSyntaxHighlighter would put off its first pass to the event loop.
        highlighter = new JSHighlighter(&document);
        document.setPlainText(text);
    }

    QTextDocument document;
    JSHighlighter* highlighter = nullptr;
};

} // namespace

class TestJSHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        // One role string per line, joined by line feeds.
        QTest::addColumn<QString>("expected");

        QTest::newRow("declaration") << "var x = 10;"
                                     << "kkk...o.nno";
        QTest::newRow("keywords and literals") << "if (a) return null;"
                                               << "kk.....kkkkkk.kkkko";
        QTest::newRow("built-ins") << "Math.max(a, b)"
                                   << "bbbbobbb..o...";
        QTest::newRow("unknown word") << "glimora.userinfo"
                                      << ".......o........";
        // The point is coloured as an operator between two separate numbers, so "1.5" gives n, o,
        // n.
        QTest::newRow("number ends at a point") << "1.5"
                                                << "non";
        QTest::newRow("number at line end") << "x=42"
                                            << ".onn";
        QTest::newRow("double-quoted string") << "s = \"a b\";"
                                              << "..o.ssssso";
        // The text is 'it\'s' with one backslash, seven characters in all. The quote after the
        // backslash must not end the string.
        QTest::newRow("escaped quote stays inside") << "'it\\'s'"
                                                    << "sssssss";
        // A string needs its closing quote on the line to be coloured; the same goes for the slash
        // of a regular expression in "a / b", where even the slash stays plain.
        QTest::newRow("unclosed string has no colour") << "\"open"
                                                       << ".....";
        QTest::newRow("line comment") << "x; // note"
                                      << ".o.ccccccc";
        QTest::newRow("block comment in a line") << "a /* b */ c"
                                                 << "..ccccccc..";
        QTest::newRow("regular expression") << "/a+b/.test(s)"
                                            << "sssssobbbb...";
        QTest::newRow("lone slash never closes") << "a / b"
                                                 << ".....";
        // The first line opens the comment at column 2, the middle line is comment throughout, and
        // the last returns to code after its sixth character.
        QTest::newRow("comment across lines") << "x /* one\ntwo\nend */ y"
                                              << "..cccccc\nccc\ncccccc..";
        QTest::newRow("brackets are not operators") << "f(a[1]) {}"
                                                    << "....n.....";
        QTest::newRow("non-latin letters are words") << "var имя = 1"
                                                     << "kkk.....o.n";
    }

    void tokens()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Highlighted h(text);
        QTextDocument& document = h.document;
        JSHighlighter& highlighter = *h.highlighter;
        QStringList lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            lines << roles(block, highlighter);
        QCOMPARE(lines.join(QLatin1Char('\n')), expected);
    }

    void statesAndBraces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<QList<int>>>("braces");

        const int start = JSHighlighter::StartState;
        const int comment = JSHighlighter::CommentState;
        // Brace positions count from the start of their own line, not of the document: 13 in the
        // first line, 9 and 14 in the second, 0 in the third.
        QTest::newRow("code braces")
            << "function f() {\n  return {a: 1};\n}" << QList<int> {start, start, start}
            << QList<QList<int>> {{13}, {9, 14}, {0}};
        QTest::newRow("braces in strings, comments, regexps")
            << "s = '{' + \"}\"; // {\nr = /{/; /* } */" << QList<int> {start, start}
            << QList<QList<int>> {{}, {}};
        // The state is the one at the end of a line, so the first line already has the comment
        // state although it starts in code. Its brace at 2 counts and the one at 7, inside the
        // comment, does not; in the last line the brace at 3 follows the comment's end and counts
        // again.
        QTest::newRow("open comment carries over")
            << "a { /* {\n } still\n*/ }" << QList<int> {comment, comment, start}
            << QList<QList<int>> {{2}, {}, {3}};
    }

    void statesAndBraces()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, states);
        QFETCH(QList<QList<int>>, braces);
        Highlighted h(text);
        QTextDocument& document = h.document;
        QList<int> gotStates;
        QList<QList<int>> gotBraces;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            gotStates << block.userState();
            // QFETCH has declared a local variable named braces, which hides the helper function;
            // the leading colons reach the function.
            gotBraces << ::braces(block);
        }
        QCOMPARE(gotStates, states);
        QCOMPARE(gotBraces, braces);
    }

    void closingACommentRecoloursTheNextLines()
    {
        Highlighted h(QStringLiteral("/* open\nvar x;"));
        QTextDocument& document = h.document;
        JSHighlighter& highlighter = *h.highlighter;
        QCOMPARE(roles(document.lastBlock(), highlighter), QStringLiteral("cccccc"));
        QTextCursor cursor(document.firstBlock());
        cursor.movePosition(QTextCursor::EndOfBlock);
        // Only the first line is edited, but its end state changes from comment to code. That
        // change is what makes the highlighter go on to the next line, whose text has not been
        // touched.
        cursor.insertText(QStringLiteral(" */"));
        QCOMPARE(roles(document.lastBlock(), highlighter), QStringLiteral("kkk..o"));
    }

    void deletedBraceLeavesEmptyList()
    {
        Highlighted h(QStringLiteral("if (a) {"));
        QTextDocument& document = h.document;
        QCOMPARE(braces(document.firstBlock()), QList<int> {7});
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.deletePreviousChar();
        // braces() returns an empty list for missing data too, so this check shows that the data
        // is still there and that the old position 7 was really removed from it.
        QVERIFY(document.firstBlock().userData());
        QCOMPARE(braces(document.firstBlock()), QList<int>());
    }

    void marking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("expected");

        QTest::newRow("case-insensitive") << "log LOG"
                                          << "log" << false << "mmm.mmm";
        QTest::newRow("case-sensitive") << "log LOG"
                                        << "log" << true << "mmm....";
        // The hits at 0 and 1 share the middle character. A search that resumed after the end of
        // the first hit would find only that one and give "mm.".
        QTest::newRow("overlapping") << "aaa"
                                     << "aa" << false << "mmm";
        QTest::newRow("empty removes marks") << "log"
                                             << "" << false << "bbb";
    }

    void marking()
    {
        QFETCH(QString, text);
        QFETCH(QString, mark);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, expected);
        Highlighted h(text);
        QTextDocument& document = h.document;
        JSHighlighter& highlighter = *h.highlighter;
        // No row's text contains an x, so this mark colours nothing. It makes the next call
        // replace a mark that is already set, so the empty row tests going from a mark to none.
        highlighter.mark(QStringLiteral("x"), Qt::CaseInsensitive);
        highlighter.mark(mark, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
        QCOMPARE(roles(document.firstBlock(), highlighter), expected);
        // Marked text is black on the marker, whatever its token colour.
        const auto formats = document.firstBlock().layout()->formats();
        for (const QTextLayout::FormatRange& range : formats) {
            // Ranges without the marker background keep their token colours and are passed over;
            // in the row with the empty mark no range is compared here.
            if (range.format.background().color() == highlighter.color(JSHighlighter::Marker))
                QCOMPARE(
                    range.format.foreground().color(), highlighter.color(JSHighlighter::Normal));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that include the test would not link.
GLIMORA_TEST_MAIN(TestJSHighlighter)
#include "tst_jshighlighter.moc"
