/*
 * Checks the text editor behind the report window from the arithmetic up to simulated mouse input.
 * The page view functions and draggedRect() are called directly with fixed sizes, which keeps
 * their results apart from the platform's style and screen. Other tests build a real editor, and
 * those that depend on positions show it first, since coordinates exist only after layout. Picture
 * tests share a small fixture with a known text, so that document positions can be written as
 * plain numbers. Mouse events go straight to the viewport in the order hover, press, move,
 * release, because the frame has to appear before a handle can be pressed.
 */
#include "app/appconfig.h"
#include "modalwatcher.h"
#include "reports/exttextedit.h"
#include "reports/exttextedit_p.h"
#include "reports/reportprinter.h"
#include "reports/resizeimagedialog.h"
#include "reports/rubberbandwidget.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>

// Needed by addColumn and QFETCH for types Qt does not register itself. The macro must stand
// outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(ExtTextEdit::DragCorner)
Q_DECLARE_METATYPE(QMargins)
Q_DECLARE_METATYPE(QMarginsF)

namespace {

// A4 at 96 DPI in document pixels.
const QSizeF A4(793.7007874, 1122.519685);

// Paste and drop end in the mime-data insertion.
class DropEditor : public ExtTextEdit
{
public:
    using ExtTextEdit::canInsertFromMimeData;
    using ExtTextEdit::ExtTextEdit;
    using ExtTextEdit::insertFromMimeData;
};

// The document's text with each picture written as [name].
QString describe(const QTextDocument* document)
{
    // Turns the document into one line that is easy to compare: blocks are parted by "|", so text,
    // a picture and more text in one block read as ab[pic]cd, while a paragraph break would show
    // as ab|cd.
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += QLatin1Char('|');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                const QString name = fragment.charFormat().toImageFormat().name();
                // Neighbouring pictures with equal formats share one fragment, whose length is
                // then their number. Writing the name once per character keeps two of them from
                // looking like one.
                for (int i = 0; i < fragment.length(); ++i)
                    text += QLatin1Char('[') + name + QLatin1Char(']');
            } else {
                text += fragment.text();
            }
        }
    }
    return text;
}

// Delivers the event at once and directly to the widget, so its effect can be checked in the next
// line. For a move during a drag, button stays NoButton and buttons names the one held down; for a
// release it is the other way round.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos,
    Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QImage filled(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// An editor in flow mode holding "ab", a picture shown at the given size and "cd"; the
// picture is a 64 x 32 resource named "pic".
struct PictureEditor
{
    // An invalid size leaves width and height out of the format, so the picture appears at its own
    // 64 x 32 pixels. With link set, the picture itself is the text of a link.
    explicit PictureEditor(const QSizeF& shown, bool link = false)
        : editor(QStringLiteral("tst_editorpictures"))
    {
        editor.resize(600, 400);
        // Registered under the name before the picture is inserted, so that the layout finds the
        // image data at once.
        editor.document()->addResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("pic")), filled({64, 32}, Qt::red));
        QTextCursor cursor(editor.document());
        cursor.insertText(QStringLiteral("ab"));
        QTextImageFormat format;
        format.setName(QStringLiteral("pic"));
        if (shown.isValid()) {
            format.setWidth(shown.width());
            format.setHeight(shown.height());
        }
        if (link) {
            format.setAnchor(true);
            format.setAnchorHref(QStringLiteral("https://example.org"));
            format.setFontUnderline(true);
        }
        cursor.insertImage(format);
        // The empty format matters: without it the text would take over the format in front of the
        // cursor, which is the picture's, link included.
        cursor.insertText(QStringLiteral("cd"), QTextCharFormat());
        // The editor has to be shown and laid out before pictureMiddle() can ask for cursor
        // coordinates.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, TestSupport::PatienceMs));
    }

    // A point inside the picture, well away from its edges.
    QPoint pictureMiddle() const
    {
        // The text "ab" takes positions 0 and 1 and the picture position 2, so a cursor at 3
        // stands at the picture's right edge. For a picture of 200 x 100 the result lies 100
        // pixels left of that edge and 50 above the bottom of the line.
        QTextCursor after(editor.document());
        after.setPosition(3);
        const QRect line = editor.cursorRect(after);
        const QSize size = shownSize();
        return QPoint(line.left() - size.width() / 2, line.bottom() - size.height() / 2);
    }

    QSize shownSize() const
    {
        // charFormat() describes the character before the cursor, so position 3 gives the
        // picture's format. Without an explicit width the size is that of the resource.
        QTextCursor cursor(editor.document());
        cursor.setPosition(3);
        const QTextImageFormat format = cursor.charFormat().toImageFormat();
        return format.width() > 0 ? QSize(int(format.width()), int(format.height()))
                                  : QSize(64, 32);
    }

    ExtTextEdit editor;
};

} // namespace

// The tests run from pure page geometry through loading, pasting and dropping to resizing pictures
// by frame, by dialog and from the context menu. Each test makes its own editor, under a settings
// name of its own or one whose stored values play no part in it.
class TestExtTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportTest::prepare();
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    // ---- Page view geometry ----

    void viewportMargins_data()
    {
        QTest::addColumn<QSize>("editor");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("vbar");
        QTest::addColumn<int>("hbar");
        QTest::addColumn<QMargins>("margins");
        // Across: 1000 less the page's 793, 3 for the shadow and the bar's 15 leaves 189, split
        // into 94 and 95. Down: 1200 less the 10 on top and 1124 for page and shadow leaves 66.
        QTest::newRow("one page with room below")
            << QSize(1000, 1200) << 1 << 15 << 0 << QMargins(94, 10, 95, 66);
        // 1130 - 10 - 1124 would be -4, so the bottom falls back to the fixed margin of 10 and the
        // page scrolls.
        QTest::newRow("room below too small")
            << QSize(1000, 1130) << 1 << 15 << 0 << QMargins(94, 10, 95, 10);
        // The bar's 12 pixels come off the space below: 66 - 12 = 54.
        QTest::newRow("horizontal bar below")
            << QSize(1000, 1200) << 1 << 15 << 12 << QMargins(94, 10, 95, 54);
        // Without a scroll bar 204 pixels remain across, 102 on each side. Three pages take 3 *
        // 1122 + 2 = 3368 pixels, and 3500 - 10 - 3368 leaves 122.
        QTest::newRow("three pages fit")
            << QSize(1000, 3500) << 3 << 0 << 0 << QMargins(102, 10, 102, 122);
        // Page, shadow and bar need more than the 794 pixels there are. The side margins stop at 0
        // instead of turning negative.
        QTest::newRow("editor narrower than the page")
            << QSize(794, 600) << 2 << 15 << 0 << QMargins(0, 10, 0, 10);
    }

    void viewportMargins()
    {
        QFETCH(QSize, editor);
        QFETCH(int, pages);
        QFETCH(int, vbar);
        QFETCH(int, hbar);
        QFETCH(QMargins, margins);
        QCOMPARE(PageView::viewportMargins(editor, A4, pages, vbar, hbar), margins);
    }

    void scrollMaximum()
    {
        // 3368 is the height of three pages as in the row above, so the bar stops when the last
        // page's end reaches the bottom of a 700 pixel viewport. In flow mode without the extra
        // flag, 1000 - 600 = 400 follows the same rule.
        QCOMPARE(PageView::pageScrollMaximum(3, A4.height(), 700), 3368 - 700);
        QCOMPARE(PageView::flowScrollMaximum(1000.4, 600, true), 1200);
        QCOMPARE(PageView::flowScrollMaximum(1000.4, 600, false), 400);
    }

    void pageFrames_data()
    {
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("firstTop");
        QTest::addColumn<int>("firstBottom");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("shadowPoints");
        // The default margins of 10 mm and 25 mm at 96 DPI: 10 / 25.4 * 96 = 37.8 and 25 / 25.4 *
        // 96 = 94.49.
        const QMarginsF defaults(37.8, 94.49, 37.8, 37.8);
        // The editor is 1500 pixels high: page 1 and the top of page 2.
        QTest::newRow("first of three")
            << defaults << 3 << 0 << QList<int> {1, 2} << 0 << 1118 << 8 << 3;
        // Page 1 ends at 1122 and is scrolled away. Page 2 begins half a gap below that, at 1126.5
        // - 1200 = -73.5, cut to -73, and ends half a gap above 2245, at 2241 - 1200 = 1041.
        QTest::newRow("scrolled into the second")
            << defaults << 3 << 1200 << QList<int> {2, 3} << -73 << 1041 << 8 << 3;
        QTest::newRow("last page has no gap below")
            << defaults << 1 << 0 << QList<int> {1, 2} << 0 << 1122 << 8 << 3;
        QTest::newRow("no margins, no gap")
            << QMarginsF() << 3 << 0 << QList<int> {1, 2} << 0 << 1122 << 0 << 2;
        QTest::newRow("one-pixel gap: right edge shadow only")
            << QMarginsF(0, 1, 0, 0) << 3 << 0 << QList<int> {1, 2} << 0 << 1122 << 1 << 2;
    }

    void pageFrames()
    {
        QFETCH(QMarginsF, margins);
        QFETCH(int, pages);
        QFETCH(int, scroll);
        QFETCH(QList<int>, shown);
        QFETCH(int, firstTop);
        QFETCH(int, firstBottom);
        QFETCH(int, gap);
        QFETCH(int, shadowPoints);
        const auto frames = PageView::pageFrames(A4, pages, margins, scroll, 1500, 1.0);
        // Page numbers count from 1, and just the pages touching the visible stretch may appear,
        // in order from the top.
        QList<int> numbers;
        for (const auto& frame : frames)
            numbers << frame.page;
        QCOMPARE(numbers, shown);

        const PageView::PageFrame& first = frames.first();
        QCOMPARE(int(first.outline.at(0).y()), firstTop);
        // The outline's second point lies on the last pixel row of the page. Adding 1 gives the
        // first row below it, which is where the gap must begin, so that no row is left out or
        // painted twice.
        QCOMPARE(int(first.outline.at(1).y()) + 1, firstBottom);
        QCOMPARE(first.gap.height(), gap);
        if (gap > 0) {
            QCOMPARE(first.gap.top(), firstBottom);
            QCOMPARE(first.gap.width(), 797);
        }
        QCOMPARE(first.outline.at(0).x(), 794.0); // page width 793 + 3 - 2 line widths
        QCOMPARE(first.shadow1.size(), shadowPoints);
        // The second shadow line is the outline moved right by two line widths, here 2 pixels.
        QCOMPARE(first.shadow2.first(), first.outline.first() + QPointF(2, 0));
        QCOMPARE(first.decorations.top(), double(firstTop));
    }

    void pageModeLaysOutPages()
    {
        ExtTextEdit editor(QStringLiteral("tst_pagemode"));
        editor.resize(1000, 1200);
        editor.setPlainText(QStringLiteral("One page of text."));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, TestSupport::PatienceMs));
        QVERIFY(!editor.pageMode());
        QCOMPARE(editor.viewport()->width() > 900, true);

        editor.setUsePageMode(true);
        // The bar's width depends on the style, so it is read from the editor. With a bar of 15
        // pixels the next line gives 94, the same as the first row of viewportMargins.
        const int vbar = editor.verticalScrollBar()->width();
        const int left = (1000 - 793 - vbar - 3) / 2;
        // The viewport holds exactly the page and its shadow, centred, with the grey
        // surround below it.
        QTRY_COMPARE(editor.viewport()->geometry(), QRect(left, 10, 796, 1124));
        // The screen uses the printer's page size in pixels, so that text breaks into the same
        // pages in both.
        QCOMPARE(editor.document()->pageSize(), editor.reportPrinter()->getPxPageSize());
        const QTextFrameFormat root = editor.document()->rootFrame()->frameFormat();
        QCOMPARE(root.topMargin(), editor.reportPrinter()->getTotalPageMargins().top());
        QCOMPARE(editor.verticalScrollBar()->maximum(), 0);
        QCOMPARE(editor.property("class").toString(), QStringLiteral("pagestexteditor"));

        // Flow mode again: one column as wide as the editor.
        editor.setUsePageMode(false);
        QTRY_COMPARE(editor.viewport()->geometry().left(), editor.frameWidth());
        // A page height of -1 tells QTextDocument not to divide the text into pages.
        QCOMPARE(editor.document()->pageSize().height(), -1.0);
        // The property is what a style sheet can select on, so it must be emptied again or the
        // page look would remain in flow mode.
        QCOMPARE(editor.property("class").toString(), QString());
    }

    void pageModeForcesPageNumbers()
    {
        // Written before the editor is made, because the editor takes its stored setup when it is
        // constructed. Page mode overrides the choice only while it is on; afterwards the stored
        // "no" must be back.
        AppConfig::instance()->setValue(QStringLiteral("tst_numbers/showpagenumbers"), false);
        ExtTextEdit editor(QStringLiteral("tst_numbers"));
        QVERIFY(!editor.showPageNumbers());
        editor.setUsePageMode(true);
        QVERIFY(editor.showPageNumbers());
        editor.setUsePageMode(false);
        QVERIFY(!editor.showPageNumbers());
    }

    void wheelOverSurroundScrollsPages()
    {
        ExtTextEdit editor(QStringLiteral("tst_wheel"));
        // Wide enough to leave grey on both sides: with a bar of 15 pixels (1100 - 793 - 15 - 3) /
        // 2 = 144.
        editor.resize(1100, 600);
        editor.setUsePageMode(true);
        editor.setPlainText(QString(QStringLiteral("line\n")).repeated(200));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, TestSupport::PatienceMs));
        QTRY_VERIFY(editor.getPageCount() > 2);
        QTRY_VERIFY(editor.viewport()->geometry().left() > 50);
        QCOMPARE(editor.verticalScrollBar()->value(), 0);

        // Five pixels from the left edge lies on the editor itself, outside its viewport. The
        // event is therefore sent to the editor and has to be passed on to the scroll bar.
        const QPoint surround(5, 300);
        // An angle of -120 is one notch of the wheel towards the user, which scrolls down.
        QWheelEvent wheel(surround, editor.mapToGlobal(surround), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&editor, &wheel);
        QVERIFY(wheel.isAccepted());
        QTRY_VERIFY(editor.verticalScrollBar()->value() > 0);
    }

    void loadHtmlFitsPicturesAndTables_data()
    {
        QTest::addColumn<bool>("pageMode");
        QTest::addColumn<QString>("html");
        // An invalid size means the row has no picture to check, and a negative tablePoints that
        // it has no table.
        QTest::addColumn<QSizeF>("picturePoints");
        QTest::addColumn<double>("tablePoints");
        const QString picture = QStringLiteral("<p><img src=\":/reports/logo.png\" %1/></p>");
        const QString table = QStringLiteral("<table %1><tr><td>x</td></tr></table>");
        QTest::newRow("picture in points")
            << false << picture.arg("width=\"300\" height=\"100\"") << QSizeF(300, 100) << -1.0;
        QTest::newRow("picture with a width only")
            << false << picture.arg("width=\"300\"") << QSizeF(300, 0) << -1.0;
        // In flow mode the full width counts as 1000 points, so 50% gives 500, and a table without
        // a width gets all of it.
        QTest::newRow("half-width table in flow mode")
            << false << table.arg("width=\"50%\"") << QSizeF() << 500.0;
        QTest::newRow("table without width in flow mode")
            << false << table.arg(QString()) << QSizeF() << 1000.0;
        QTest::newRow("fixed-width table")
            << false << table.arg("width=\"120\"") << QSizeF() << 120.0;
        // Wider than the page: the page width less the default 10 mm side margins.
        QTest::newRow("whole-width table on a page")
            << true << table.arg("width=\"100%\"") << QSizeF() << 0.0;
    }

    void loadHtmlFitsPicturesAndTables()
    {
        QFETCH(bool, pageMode);
        QFETCH(QString, html);
        QFETCH(QSizeF, picturePoints);
        QFETCH(double, tablePoints);
        ExtTextEdit editor(QStringLiteral("tst_loadhtml"));
        // Set ahead of loadHtml(), because the mode decides which width the tables are fitted to.
        editor.setUsePageMode(pageMode);
        editor.loadHtml(html, QStringLiteral("Title"));
        QTextDocument* document = editor.document();
        QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Title"));
        // The fitting is part of the loading: nothing to undo.
        QVERIFY(!document->isUndoAvailable());
        // Points become whole pixels at the editor's resolution (400 x 133 for 300 x 100 at
        // 96 DPI); an unset side stays unset.
        const double dpiX = editor.logicalDpiX();
        const double dpiY = editor.logicalDpiY();
        if (picturePoints.isValid()) {
            QTextCursor cursor(document);
            // The picture is the first character, so the cursor has to pass it before charFormat()
            // describes it.
            cursor.movePosition(QTextCursor::NextCharacter);
            const QTextImageFormat format = cursor.charFormat().toImageFormat();
            QVERIFY(format.isValid());
            QCOMPARE(format.width(), double(int(dpiX * picturePoints.width() / 72)));
            QCOMPARE(format.height(), double(int(dpiY * picturePoints.height() / 72)));
        }
        if (tablePoints >= 0) {
            auto* table = qobject_cast<QTextTable*>(document->rootFrame()->childFrames().value(0));
            QVERIFY(table);
            // A percentage must have been turned into a fixed length, which no longer changes with
            // the width of the view.
            QCOMPARE(table->format().width().type(), QTextLength::FixedLength);
            // On the page this is 793.70 - 2 * 37.80 = 718.11 pixels and the row's tablePoints is
            // not used. In flow mode 500 points at 96 DPI become 666.67 pixels.
            const double expected
                = pageMode ? A4.width() - 2 * 10 / 25.4 * 96 : tablePoints * dpiX / 72;
            QVERIFY2(qAbs(table->format().width().rawValue() - expected) < 0.01,
                qPrintable(QString::number(table->format().width().rawValue())));
        }
    }

    // ---- Pictures ----

    void pastedPicturesAreNumberedAcrossEditors()
    {
        auto paste = [](DropEditor& editor, const QColor& color) {
            QMimeData data;
            data.setImageData(filled({8, 8}, color));
            // A local text file beside the image. If the URLs were handled first, no numbered
            // picture would appear in the text.
            data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/ignored.txt"))});
            QVERIFY(editor.canInsertFromMimeData(&data));
            editor.insertFromMimeData(&data);
        };
        DropEditor first(QStringLiteral("tst_paste"));
        DropEditor second(QStringLiteral("tst_paste"));
        paste(first, Qt::red);
        paste(first, Qt::green);
        paste(second, Qt::blue);

        // The image wins over the URLs that come with it.
        const QString names = describe(first.document());
        // The counter runs on across all editors of the process, so the first number is not known
        // in advance. It is read from the name, and the other two pictures must follow it as n + 1
        // and n + 2.
        const QRegularExpressionMatch match = QRegularExpression(
            QStringLiteral("^\\[dropped_image_(\\d+)\\]\\[dropped_image_(\\d+)\\]$"))
                                                  .match(names);
        QVERIFY2(match.hasMatch(), qPrintable(names));
        const int n = match.captured(1).toInt();
        QCOMPARE(match.captured(2).toInt(), n + 1);
        QCOMPARE(describe(second.document()), QStringLiteral("[dropped_image_%1]").arg(n + 2));

        // The second picture must still be the green one, which shows that a new paste does not
        // replace the image stored under an earlier name.
        const QImage stored = first.document()
                                  ->resource(QTextDocument::ImageResource,
                                      QUrl(QStringLiteral("dropped_image_%1").arg(n + 1)))
                                  .value<QImage>();
        QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::green));
    }

    // In the expected content %1 stands for the temporary folder, known only when the test runs.
    // Files that cannot be used add nothing to the text, and the others dropped with them still go
    // in.
    void droppedFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("content");
        // The files whose refusal is told, and what the first refusal says.
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QString>("cause");
        QTest::newRow("picture with upper-case suffix")
            << QStringList {"Photo.PNG"} << "[file://%1/Photo.PNG]" << QStringList() << "";
        QTest::newRow("text file") << QStringList {"note.txt"} << "Hello" << QStringList() << "";
        QTest::newRow("text up to a zero byte")
            << QStringList {"zero.txt"} << "abc" << QStringList() << "";
        QTest::newRow("picture and text in the dropped order")
            << QStringList {"note.txt", "Photo.PNG"} << "Hello[file://%1/Photo.PNG]"
            << QStringList() << "";
        QTest::newRow("no picture")
            << QStringList {"broken.png"} << "" << QStringList {"broken.png"} << "format";
        QTest::newRow("picture cut short")
            << QStringList {"cut.png"} << "" << QStringList {"cut.png"} << "cut short";
        // Small files that would decode to gigabytes.
        QTest::newRow("picture declaring 20000 x 20000 pixels") << QStringList {"huge.png",
            "note.txt"} << "Hello" << QStringList {"huge.png"} << "20000 x 20000";
        QTest::newRow("GIF whose screen is larger than its first frame")
            << QStringList {"screen.gif"} << "" << QStringList {"screen.gif"} << "8192 x 8192";
        QTest::newRow("text file larger than a report text")
            << QStringList {"video.txt"} << "" << QStringList {"video.txt"} << "16";
        // A file that is missing and an address that is not local are passed over without a
        // message, so refused stays empty for both.
        QTest::newRow("missing file") << QStringList {"missing.txt"} << "" << QStringList() << "";
        QTest::newRow("remote address")
            << QStringList {"https://example.org/a.png"} << "" << QStringList() << "";
    }

    void droppedFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, content);
        QFETCH(QStringList, refused);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        QVERIFY(filled({10, 6}, Qt::blue).save(dir.filePath(QStringLiteral("Photo.PNG")), "PNG"));
        // A PNG of 20000 x 20000 grey pixels whose data is a few rows of zeros, a PNG cut after
        // its header, and a GIF of one pixel on a screen of 8192 x 8192.
        const QByteArray huge = QByteArray::fromHex(
            "89504e470d0a1a0a0000000d4948445200004e2000004e200800000000c61b19e500000064494441"
            "5478daedc18100000000c3a0f9535fe0085501000000000000000000000000000000000000000000"
            "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
            "000000000000000000000000000000c037389300011119eedd0000000049454e44ae426082");
        // The PNG signature takes 8 bytes and the header chunk 25, so 33 bytes end right after the
        // header. The declared size can be read but there are no pixels.
        const QByteArray cut = huge.left(33);
        // The length is given because the data contains zero bytes, at which a plain string would
        // end. The literal is split before the D, since D is a hexadecimal digit and would
        // otherwise be read as part of the escape in front of it.
        const QByteArray screen("GIF89a\0\x20\0\x20\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02"
                                "D\x01\0;",
            29);
        // The 7 keeps the bytes behind the zero in the file, so that the editor, not this setup,
        // is what cuts the text to "abc".
        const QList<QPair<QString, QByteArray>> texts = {{"note.txt", "Hello"},
            {"zero.txt", QByteArray("abc\0def", 7)}, {"broken.png", "not a picture"},
            {"huge.png", huge}, {"cut.png", cut}, {"screen.gif", screen}, {"video.txt", "Hello"}};
        for (const auto& text : texts) {
            QFile file(dir.filePath(text.first));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.second);
        }
        {
            // Sparse: large without taking the disk.
            QFile video(dir.filePath(QStringLiteral("video.txt")));
            // One byte over the limit, the smallest size that must be refused. The few bytes
            // written above remain at its start.
            QVERIFY(video.resize(ExtTextEdit::MaxTextFileBytes + 1));
        }
        QList<QUrl> urls;
        for (const QString& name : files)
            urls << (name.startsWith(QLatin1String("https:"))
                    ? QUrl(name)
                    : QUrl::fromLocalFile(dir.filePath(name)));
        QMimeData data;
        data.setUrls(urls);

        DropEditor editor(QStringLiteral("tst_drop"));
        QSignalSpy told(&editor, &ExtTextEdit::insertRefused);
        // True for each row, even for files that are refused later: the decision to accept a drop
        // comes before the files are read.
        QVERIFY(editor.canInsertFromMimeData(&data));
        editor.insertFromMimeData(&data);
        // Rows without a picture have no place for the folder, and arg() on such a string would
        // print a warning.
        if (content.contains(QLatin1String("%1")))
            content = content.arg(dir.path());
        QCOMPARE(describe(editor.document()), content);
        QCOMPARE(told.count(), refused.size());
        for (int i = 0; i < refused.size(); ++i)
            QVERIFY2(told.at(i).at(0).toString().contains(dir.filePath(refused.at(i))),
                qPrintable(told.at(i).at(0).toString()));
        if (!cause.isEmpty())
            QVERIFY2(told.at(0).at(0).toString().contains(cause),
                qPrintable(told.at(0).at(0).toString()));
        // In both rows with this picture it comes last, so a cursor at the end describes it. The
        // size is written into the format explicitly, equal to the picture's 10 x 6 pixels.
        if (content.contains(QLatin1String("Photo.PNG"))) {
            QTextCursor cursor(editor.document());
            cursor.movePosition(QTextCursor::End);
            const QTextImageFormat format = cursor.charFormat().toImageFormat();
            QCOMPARE(QSizeF(format.width(), format.height()), QSizeF(10, 6));
        }
    }

    void dragCorner_data()
    {
        // The handles are 7 pixels deep. A QRect of 200 x 100 at (100, 50) ends at 299 and 149, so
        // the left strip covers x 100 to 106, the right one 293 to 299, the top one y 50 to 56 and
        // the bottom one 143 to 149. Where two strips cross, the corner wins.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<ExtTextEdit::DragCorner>("corner");
        // The frame (100, 50) to (299, 149).
        QTest::newRow("top-left square") << QPoint(106, 56) << ExtTextEdit::DragTopLeft;
        QTest::newRow("top strip next to it") << QPoint(107, 56) << ExtTextEdit::DragTop;
        QTest::newRow("left strip below it") << QPoint(106, 57) << ExtTextEdit::DragLeft;
        QTest::newRow("inside") << QPoint(107, 57) << ExtTextEdit::DragNone;
        QTest::newRow("bottom-right corner pixel")
            << QPoint(299, 149) << ExtTextEdit::DragBottomRight;
        QTest::newRow("top-right square") << QPoint(293, 50) << ExtTextEdit::DragTopRight;
        QTest::newRow("bottom-left square") << QPoint(100, 143) << ExtTextEdit::DragBottomLeft;
        QTest::newRow("right strip") << QPoint(293, 100) << ExtTextEdit::DragRight;
        QTest::newRow("bottom strip") << QPoint(200, 143) << ExtTextEdit::DragBottom;
        QTest::newRow("just outside") << QPoint(99, 50) << ExtTextEdit::DragNone;
    }

    void dragCorner()
    {
        QFETCH(QPoint, point);
        QFETCH(ExtTextEdit::DragCorner, corner);
        ExtTextEdit editor(QStringLiteral("tst_corner"));
        QCOMPARE(editor.getDragCorner(point, QRect(100, 50, 200, 100)), corner);
    }

    void draggedRect_data()
    {
        QTest::addColumn<ExtTextEdit::DragCorner>("corner");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QRect>("result");
        const QRect start(10, 20, 200, 100);
        // 200 + 20 = 220 wide, and the ratio of 2 to 1 makes the height 110. The corner opposite
        // the dragged one stays in place.
        QTest::newRow("bottom-right keeps the ratio")
            << ExtTextEdit::DragBottomRight << QPoint(20, 0) << QRect(10, 20, 220, 110);
        QTest::newRow("corners ignore vertical motion")
            << ExtTextEdit::DragBottomRight << QPoint(0, 20) << start;
        // The height grows by 10 to 110 while the bottom stays put, so the top moves from 20 to
        // 10.
        QTest::newRow("top-right raises the top")
            << ExtTextEdit::DragTopRight << QPoint(20, 0) << QRect(10, 10, 220, 110);
        // Moving the left edge right by 20 shrinks the picture to 180 x 90, and both left and top
        // move inwards.
        QTest::newRow("top-left") << ExtTextEdit::DragTopLeft << QPoint(20, 0)
                                  << QRect(30, 30, 180, 90);
        QTest::newRow("bottom-left")
            << ExtTextEdit::DragBottomLeft << QPoint(-20, 0) << QRect(-10, 20, 220, 110);
        // An edge follows its own direction alone and gives up the ratio: the 30 pixels across are
        // ignored.
        QTest::newRow("bottom edge only")
            << ExtTextEdit::DragBottom << QPoint(30, 15) << QRect(10, 20, 200, 115);
        // The left edge goes to 10 + 250 = 260, beyond the right edge at 209. The two trade
        // places, so that the rectangle keeps a positive width.
        QTest::newRow("left edge across the right one flips")
            << ExtTextEdit::DragLeft << QPoint(250, 0) << QRect(QPoint(209, 20), QPoint(260, 119));
    }

    void draggedRect()
    {
        QFETCH(ExtTextEdit::DragCorner, corner);
        QFETCH(QPoint, offset);
        QFETCH(QRect, result);
        QCOMPARE(ExtTextEdit::draggedRect(QRect(10, 20, 200, 100), corner, offset), result);
        // A start without width has no ratio to keep, so it must come back unchanged whichever
        // corner is dragged.
        QCOMPARE(
            ExtTextEdit::draggedRect(QRect(10, 20, 0, 100), corner, offset), QRect(10, 20, 0, 100));
    }

    void frameDragResizesPicture()
    {
        PictureEditor fixture(QSizeF(200, 100));
        ExtTextEdit& editor = fixture.editor;
        QWidget* viewport = editor.viewport();
        RubberBandWidget* frame = editor.resizeFrame();

        sendMouse(viewport, QEvent::MouseMove, fixture.pictureMiddle());
        QVERIFY(frame->isVisible());
        const QRect shown = frame->geometry();
        QCOMPARE(shown.size(), QSize(200, 100));
        QVERIFY(shown.contains(fixture.pictureMiddle()));
        QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);

        // A press inside the frame but off the handles starts no drag.
        sendMouse(
            viewport, QEvent::MouseButtonPress, shown.center(), Qt::LeftButton, Qt::LeftButton);
        // Without a drag in progress, this release and the move after it must leave the size
        // alone.
        sendMouse(viewport, QEvent::MouseButtonRelease, shown.center(), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, fixture.pictureMiddle());
        QCOMPARE(fixture.shownSize(), QSize(200, 100));

        // Two pixels in from the corner is well within the 7 pixel handle.
        const QPoint handle = shown.bottomRight() - QPoint(2, 2);
        sendMouse(viewport, QEvent::MouseMove, handle);
        QCOMPARE(viewport->cursor().shape(), Qt::SizeFDiagCursor);
        sendMouse(viewport, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
        sendMouse(
            viewport, QEvent::MouseMove, handle + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
        // During the drag the frame alone changes and shows the coming size in its title. The
        // document gets the new size with the release.
        QCOMPARE(frame->size(), QSize(220, 110));
        QCOMPARE(frame->windowTitle(), QStringLiteral("220x110"));
        sendMouse(viewport, QEvent::MouseButtonRelease, handle + QPoint(20, 0), Qt::LeftButton);
        QCOMPARE(fixture.shownSize(), QSize(220, 110));
        QVERIFY(!frame->isVisible());
        // The picture was changed in its place: still one of it, between the same texts.
        QCOMPARE(describe(editor.document()), QStringLiteral("ab[pic]cd"));

        // Over plain text the frame goes and the I-beam comes back.
        sendMouse(viewport, QEvent::MouseMove, fixture.pictureMiddle());
        QVERIFY(frame->isVisible());
        sendMouse(
            viewport, QEvent::MouseMove, QPoint(viewport->width() - 5, viewport->height() - 5));
        QVERIFY(!frame->isVisible());
        QCOMPARE(viewport->cursor().shape(), Qt::IBeamCursor);
    }

    void aKeyEndsTheDragWithoutResizing()
    {
        PictureEditor fixture(QSizeF(200, 100));
        QWidget* viewport = fixture.editor.viewport();
        sendMouse(viewport, QEvent::MouseMove, fixture.pictureMiddle());
        const QPoint handle = fixture.editor.resizeFrame()->geometry().bottomRight() - QPoint(2, 2);
        sendMouse(viewport, QEvent::MouseMove, handle);
        sendMouse(viewport, QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
        sendMouse(
            viewport, QEvent::MouseMove, handle + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
        // Shift types nothing, so the document stays as it was and the end of the drag is the
        // key's one effect. The release that follows must find no drag to finish, although the
        // mouse has moved 40 pixels.
        QTest::keyClick(&fixture.editor, Qt::Key_Shift);
        QVERIFY(!fixture.editor.resizeFrame()->isVisible());
        sendMouse(viewport, QEvent::MouseButtonRelease, handle + QPoint(40, 0), Qt::LeftButton);
        QCOMPARE(fixture.shownSize(), QSize(200, 100));
    }

    void pictureInLinkGetsNoFrame()
    {
        // Same size and same hover point as in the tests above; the link is the one difference
        // that keeps the frame away.
        PictureEditor fixture(QSizeF(200, 100), true);
        sendMouse(fixture.editor.viewport(), QEvent::MouseMove, fixture.pictureMiddle());
        QVERIFY(!fixture.editor.resizeFrame()->isVisible());
    }

    void sizeDialogKeepsTheRatio()
    {
        ResizeImageDialog dialog(nullptr, QSize(400, 300));
        auto* width = dialog.findChild<QSpinBox*>(QStringLiteral("widthSpin"));
        auto* height = dialog.findChild<QSpinBox*>(QStringLiteral("heightSpin"));
        auto* keep = dialog.findChild<QCheckBox*>(QStringLiteral("keepRatioCheck"));
        QVERIFY(width && height && keep);
        QCOMPARE(dialog.newSize(), QSize(400, 300));
        width->setValue(200);
        QCOMPARE(height->value(), 150);
        keep->click();
        // With the box unchecked the sides are independent, so the width stays 200. Checking it
        // again recomputes the height from the width, 200 * 300 / 400 = 150, and drops the 100
        // just entered.
        height->setValue(100);
        QCOMPARE(width->value(), 200);
        keep->click();
        QCOMPARE(height->value(), 150);

        // 3 * 100 / 400 is 0.75, which must come out as 1 and never as 0, since a picture needs at
        // least one pixel row.
        ResizeImageDialog flat(nullptr, QSize(400, 3));
        flat.findChild<QSpinBox*>(QStringLiteral("widthSpin"))->setValue(100);
        QCOMPARE(flat.newSize(), QSize(100, 1));
    }

    void doubleClickAsksForTheSize_data()
    {
        QTest::addColumn<QSizeF>("shown");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QSize>("offered");
        QTest::addColumn<QSize>("result");
        // The test enters 8/5 of the offered width: 64 * 8 / 5 = 102 in whole numbers, and the
        // dialog follows with a height of 102 * 32 / 64 = 51.
        QTest::newRow("own pixel size, accepted")
            << QSizeF() << true << QSize(64, 32) << QSize(102, 51);
        QTest::newRow("explicit size, accepted")
            << QSizeF(120, 80) << true << QSize(120, 80) << QSize(192, 128);
        QTest::newRow("cancelled after editing")
            << QSizeF(120, 80) << false << QSize(120, 80) << QSize(120, 80);
    }

    void doubleClickAsksForTheSize()
    {
        QFETCH(QSizeF, shown);
        QFETCH(bool, accept);
        QFETCH(QSize, offered);
        QFETCH(QSize, result);
        PictureEditor fixture(shown);
        // Invalid until the handler fills it, so the test also fails if no dialog opens.
        QSize seen;
        whenModal<ResizeImageDialog>([&](ResizeImageDialog* dialog) {
            seen = dialog->newSize();
            dialog->findChild<QSpinBox*>(QStringLiteral("widthSpin"))
                ->setValue(offered.width() * 8 / 5);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        // Returns only after the dialog has been answered, so the size can be checked right away.
        sendMouse(fixture.editor.viewport(), QEvent::MouseButtonDblClick, fixture.pictureMiddle(),
            Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(seen, offered);
        QCOMPARE(fixture.shownSize(), result);
    }

    void pictureContextMenuAndCopy()
    {
        PictureEditor fixture(QSizeF(200, 100));
        ExtTextEdit& editor = fixture.editor;
        // createContextMenu() hands the menu over to its caller, hence the unique_ptr. The point
        // near the right edge has no picture under it.
        std::unique_ptr<QMenu> overText(
            editor.createContextMenu(QPoint(editor.viewport()->width() - 5, 5)));
        for (QAction* action : overText->actions())
            QVERIFY(action->text() != QStringLiteral("Copy image to clipboard"));

        std::unique_ptr<QMenu> overPicture(editor.createContextMenu(fixture.pictureMiddle()));
        const QList<QAction*> actions = overPicture->actions();
        // The picture's entries are added behind the usual ones, as a separator followed by two
        // actions, so they are counted from the end of the menu.
        QVERIFY(actions.size() > 3);
        QVERIFY(actions.at(actions.size() - 3)->isSeparator());
        QCOMPARE(actions.at(actions.size() - 2)->text(), QStringLiteral("Copy image to clipboard"));
        QCOMPARE(actions.last()->text(), QStringLiteral("Resize image..."));

        // The picture goes at its own pixel size, not the shown one.
        QApplication::clipboard()->clear();
        // The clipboard was emptied first, so whatever is found there now comes from this action.
        actions.at(actions.size() - 2)->trigger();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(64, 32));
        QCOMPARE(copied.pixelColor(1, 1), QColor(Qt::red));
    }
};

// As the class with Q_OBJECT is defined here and not in a header, the moc output is included after
// it.
GLIMORA_TEST_MAIN(TestExtTextEdit)
#include "tst_exttextedit.moc"
