/*
 * Drives a real JSEdit widget through its public calls and through synthetic mouse and wheel
 * events, then compares the braces, hidden lines, sidebar width and font size it reports. A test
 * with a _data partner runs once per row: Qt Test calls the _data slot first, and QFETCH reads
 * each value by column name and type, so the two slots must agree on both. Each test builds its
 * own editor, so no state passes between them. Cursor positions count characters from 0 through
 * the whole text, line feeds included, while fold lines count from 1.
 */
#include "tools/jsedit.h"

#include "testsupport.h"

#include <QTextBlock>
#include <QWheelEvent>

namespace {

QString lines(int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("line %1").arg(i);
    // No line feed follows the last line: it would add an empty block, and the 10-line rows of the
    // sidebar test would then measure 11 lines.
    return list.join(QLatin1Char('\n'));
}

// The numbers (from 1) of the hidden lines.
QList<int> hiddenLines(const JSEdit& editor)
{
    QList<int> hidden;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // Block numbers start at 0, so 1 is added to match the line numbers that fold() and
        // isFolded() take.
        if (!block.isVisible())
            hidden << block.blockNumber() + 1;
    }
    return hidden;
}

void setCursor(JSEdit& editor, int position)
{
    // textCursor() returns a copy, so moving it does nothing to the editor until setTextCursor()
    // hands it back.
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(position);
    editor.setTextCursor(cursor);
}

} // namespace

class TestJSEdit : public QObject
{
    Q_OBJECT

private slots:
    void braceMatching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QList<int>>("matched");
        QTest::addColumn<QList<int>>("unmatched");

        // The opening brace is at 0, its line feed at 1, and four lines of three characters fill 2
        // to 13. That puts the closing brace at 14 and the end of the text at 15.
        const QString construct = QStringLiteral("{\n a\n b\n c\n d\n}");
        QTest::newRow("before an opening brace")
            << construct << 0 << QList<int> {0, 14} << QList<int>();
        QTest::newRow("opening brace without partner")
            << QStringLiteral("{\n a\n b\n c\n d\n") << 0 << QList<int>() << QList<int> {0};
        QTest::newRow("after a closing brace")
            << construct << 15 << QList<int> {14, 0} << QList<int>();
        QTest::newRow("closing brace without partner")
            << QStringLiteral("a }") << 3 << QList<int>() << QList<int> {2};
        QTest::newRow("nested pairs")
            << QStringLiteral("{ { } }") << 0 << QList<int> {0, 6} << QList<int>();
        // The cursor touches two braces. The pair of the brace after it comes first (2, 3), then
        // the pair of the brace before it (1, 0); in both, the brace at the cursor leads.
        QTest::newRow("between two pairs")
            << QStringLiteral("{}{}") << 2 << QList<int> {2, 3, 1, 0} << QList<int>();
        // Cursor 5 stands right before the quoted brace, which must count neither as matched nor
        // as lacking a partner.
        QTest::newRow("brace in a string")
            << QStringLiteral("s = '{'; {") << 5 << QList<int>() << QList<int>();
        QTest::newRow("string brace is skipped by the search")
            << QStringLiteral("{ s = '}';\n}") << 0 << QList<int> {0, 11} << QList<int>();
        QTest::newRow("brace in a comment")
            << QStringLiteral("// }\n}") << 4 << QList<int>() << QList<int>();
    }

    void braceMatching()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QList<int>, matched);
        QFETCH(QList<int>, unmatched);
        JSEdit editor;
        editor.setPlainText(text);
        setCursor(editor, cursor);
        QCOMPARE(editor.matchedBraces(), matched);
        QCOMPARE(editor.unmatchedBraces(), unmatched);

        // The current line first, then the pair, then the braces without partner.
        const auto selections = editor.extraSelections();
        // The colour checks rely on this order: index 1 is the first matched brace, and the last
        // entry has no partner if such a brace exists. "{}{}" with the cursor at 2 gives 1 + 4 + 0
        // = 5 selections.
        QCOMPARE(selections.size(), 1 + matched.size() + unmatched.size());
        if (!unmatched.isEmpty())
            QCOMPARE(selections.last().format.background().color(), QColor(0xe0, 0x80, 0x80));
        if (!matched.isEmpty())
            QCOMPARE(selections.at(1).format.background().color(), QColor(0xb4, 0xee, 0xb4));

        // Switching matching off must clear both lists at once, without a cursor move; the one
        // selection left is the current line.
        editor.setBracketsMatchingEnabled(false);
        QVERIFY(editor.matchedBraces().isEmpty() && editor.unmatchedBraces().isEmpty());
        QCOMPARE(editor.extraSelections().size(), 1);
    }

    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("foldable");
        QTest::addColumn<QList<int>>("hidden");

        QTest::newRow("closing two lines below")
            << QStringLiteral("a\nb\nif (x) {\n  y();\n}") << 3 << true << QList<int> {4};
        QTest::newRow("closing on the next line")
            << QStringLiteral("a\nb\nif (x) {\n}") << 3 << false << QList<int>();
        QTest::newRow("closing on the same line")
            << QStringLiteral("f({})\n1\n2") << 1 << false << QList<int>();
        QTest::newRow("first brace without partner uses the next one")
            << QStringLiteral("{ {\n1\n2\n}") << 1 << true << QList<int> {2, 3};
        QTest::newRow("no braces") << QStringLiteral("a\nb\nc") << 1 << false << QList<int>();
        QTest::newRow("braces in a comment")
            << QStringLiteral("/* {\n1\n} */") << 1 << false << QList<int>();
    }

    void folding()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(bool, foldable);
        QFETCH(QList<int>, hidden);
        JSEdit editor;
        editor.setPlainText(text);
        QCOMPARE(editor.isFoldable(line), foldable);
        // Rows that are not foldable make this call too: it must then hide nothing and leave
        // isFolded() false.
        editor.fold(line);
        QCOMPARE(hiddenLines(editor), hidden);
        QCOMPARE(editor.isFolded(line), !hidden.isEmpty());
        editor.unfold(line);
        QCOMPARE(hiddenLines(editor), QList<int>());
    }

    void sidebarClickUnfoldsNestedFolds()
    {
        JSEdit editor;
        editor.resize(400, 300);
        editor.setPlainText(
            QStringLiteral("function f() {\n  if (a) {\n    b();\n    c();\n  }\n  d();\n}"));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, TestSupport::PatienceMs));
        editor.fold(2);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(hiddenLines(editor), (QList<int> {3, 4}));

        QWidget* sidebar = editor.sidebar();
        auto clickLine = [&](int line) {
            const QTextBlock block = editor.document()->findBlockByNumber(line - 1);
            // The y comes from viewport coordinates and is used unchanged in the sidebar, so both
            // must share the same top edge.
            const int y = editor.cursorRect(QTextCursor(block)).center().y();
            QTest::mouseClick(
                sidebar, Qt::LeftButton, Qt::NoModifier, QPoint(sidebar->width() - 2, y));
        };
        clickLine(1);
        QCOMPARE(hiddenLines(editor), (QList<int> {2, 3, 4, 5, 6}));
        clickLine(1);
        QCOMPARE(hiddenLines(editor), QList<int>());
        QVERIFY(!editor.isFolded(2));
    }

    void foldingMovesTheCursorOffHiddenLines()
    {
        JSEdit editor;
        editor.setPlainText(QStringLiteral("x {\n  a;\n  b;\n}"));
        setCursor(editor, 8);
        editor.fold(1);
        QCOMPARE(editor.textCursor().blockNumber(), 0);
    }

    void sidebarWidth_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<bool>("folding");
        QTest::addColumn<int>("digits");

        // The width grows one line past a power of ten: 10 lines take 2 digits, 11 take 3, 1000
        // take 4 and 1001 take 5.
        QTest::newRow("10 lines") << 10 << true << false << 2;
        QTest::newRow("11 lines") << 11 << true << false << 3;
        QTest::newRow("1000 lines") << 1000 << true << false << 4;
        QTest::newRow("1001 lines") << 1001 << true << false << 5;
        QTest::newRow("10 lines with folding") << 10 << true << true << 2;
        QTest::newRow("folding only") << 10 << false << true << 0;
        QTest::newRow("neither") << 10 << false << false << 0;
    }

    void sidebarWidth()
    {
        QFETCH(int, lineCount);
        QFETCH(bool, numbers);
        QFETCH(bool, folding);
        QFETCH(int, digits);
        JSEdit editor;
        editor.resize(300, 200);
        editor.setPlainText(lines(lineCount));
        editor.setLineNumbersVisible(numbers);
        editor.setCodeFoldingEnabled(folding);
        const QFontMetrics metrics(editor.font());
        const int indicator = folding
            ? qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')))
            : 0;
        const int width = digits * metrics.horizontalAdvance(QLatin1Char('w')) + indicator;
        QCOMPARE(editor.sidebar()->width(), width);
        // The text area must start exactly where the sidebar ends, so the viewport margin has to
        // follow each width change.
        QCOMPARE(editor.viewport()->geometry().left() - editor.contentsRect().left(), width);
        QCOMPARE(editor.sidebar()->isHidden(), !numbers && !folding);
    }

    void startsWithoutWrapping()
    {
        JSEdit editor;
        QVERIFY(!editor.isTextWrapEnabled());
        QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
        QSignalSpy changed(&editor, &JSEdit::textWrapEnabledChanged);
        editor.setTextWrapEnabled(true);
        QCOMPARE(editor.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(editor.property("textWrapEnabled").toBool());
        QCOMPARE(changed.count(), 1);
    }

    void wheelZoom_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");

        QTest::newRow("one notch up") << 12 << 120 << int(Qt::ControlModifier) << 15;
        QTest::newRow("up to the maximum") << 39 << 120 << int(Qt::ControlModifier) << 40;
        QTest::newRow("down to the minimum") << 11 << -120 << int(Qt::ControlModifier) << 10;
        // The step is not proportional to the delta: 40 adds 2 points where 120 adds 3. Results
        // are held between 10 and 40, so 39 + 3 stops at 40 and 11 - 3 at 10.
        QTest::newRow("small step") << 12 << 40 << int(Qt::ControlModifier) << 14;
        QTest::newRow("ctrl and shift scroll")
            << 12 << 120 << int(Qt::ControlModifier | Qt::ShiftModifier) << 12;
        QTest::newRow("no modifier scrolls") << 12 << 120 << int(Qt::NoModifier) << 12;
    }

    void wheelZoom()
    {
        QFETCH(int, size);
        QFETCH(int, delta);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        JSEdit editor;
        QFont font = editor.font();
        font.setPointSize(size);
        editor.setFont(font);
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta),
            Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        // Wheel events reach a scroll area through its viewport. sendEvent() delivers at once and
        // takes no ownership, so the event can live on the stack.
        QApplication::sendEvent(editor.viewport(), &event);
        QCOMPARE(editor.font().pointSize(), expected);
    }
};

GLIMORA_TEST_MAIN(TestJSEdit)
#include "tst_jsedit.moc"
