/*
 * Runs the log viewer and its window against one log, written once before the tests through the
 * debug logger and a real request to a fake service. The tests load that file, look lines up by
 * their text and compare the result with the raw lines kept in m_raw. The search and colour tests
 * set their own text and need no log. Qt Test runs the slots in the order of their declaration,
 * and the last one empties and then deletes the log, so a test that reads the log has to stand
 * before it.
 */
#include "tools/logviewer.h"
#include "tools/viewlogswindow.h"

#include "app/debuglogger.h"
#include "app/languagelocale.h"
#include "platform/qjsonrpchttpclient.h"
#include "platform/qjsonrpcmessage.h"

#include "fakeservice.h"
#include "modalwatcher.h"
#include "paintedtexts.h"
#include "testsupport.h"
#include "widgets/elidedcombobox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>

namespace {

// Returns the number, counted from 0, of the first block that holds the text, or -1 if none does.
// With several matches the topmost wins, so callers pass text that first occurs on the line they
// mean.
int lineOf(const LogViewer& viewer, const QString& text)
{
    for (QTextBlock block = viewer.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(text))
            return block.blockNumber();
    }
    return -1;
}

// A number outside the document, such as the -1 of lineOf(), gives an invalid block and so an
// empty string; the comparison that follows then fails instead of the program.
QString lineText(const LogViewer& viewer, int line)
{
    return viewer.document()->findBlockByNumber(line).text();
}

// The log of the test on screen, for clicks.
bool showLog(LogViewer& viewer)
{
    viewer.resize(700, 400);
    if (!viewer.load(DebugLogger::instance()->getLogName(), DebugLogger::instance()->getLogPath()))
        return false;
    viewer.show();
    // Clicks are aimed with cursorRect(), so the view has to be laid out at its final size before
    // the first one.
    return QTest::qWaitForWindowExposed(&viewer, TestSupport::PatienceMs);
}

void clickLine(LogViewer& viewer, int line)
{
    const QTextBlock block = viewer.document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    // The time stamp takes 23 characters and the bar one, so position 26 lies two characters
    // inside the message. On a line shorter than that the cursor would run on into the next line
    // and the click would miss. Nothing scrolls here: the line has to be in view already.
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 26);
    QTest::mouseClick(
        viewer.viewport(), Qt::LeftButton, Qt::NoModifier, viewer.cursorRect(cursor).center());
}

// The window on screen, with its list of events.
bool showWindow(ViewLogsWindow& window)
{
    window.resize(800, 300);
    window.show();
    return QTest::qWaitForWindowExposed(&window, TestSupport::PatienceMs);
}

// Looked up by object name, so the name here has to change together with the one the window gives
// its combo box.
QComboBox* navigation(const ViewLogsWindow& window)
{
    return window.findChild<QComboBox*>(QStringLiteral("QuickNavCombo"));
}

} // namespace

class TestLogViewer : public QObject
{
    Q_OBJECT

private slots:
    // A log as the program writes it: through the debug log, with the service traffic of a
    // real request to the fake service.
    void initTestCase()
    {
        // The offscreen platform's notes when top-level windows and pop-ups are shown.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support (raise|grabbing)")));
        DebugLogger* log = DebugLogger::instance();
        DebugLogger::setForwardMessages(true);
        log->setLogPath(QStringLiteral("logs"));
        // The tests count lines and events exactly, so nothing of an earlier run may be left in
        // the log.
        log->clear();

        FakeService service;
        QVERIFY(service.listen());
        // The comment holds a tag, an ampersand and quotes on purpose: collapsesServiceMessages()
        // checks that they come out escaped.
        service.addReply(QStringLiteral("exp_getExpList"),
            FakeReply::ofResult(QJsonObject {{"list", QJsonArray {1, 2}},
                {"comments", QStringLiteral("<b>bold</b> & \"quoted\"")}}));
        QNetworkAccessManager manager;
        QJsonRpcHttpClient client(&manager);
        client.setEndPoint(service.address() + QLatin1String(FakeService::RpcPath));

        log->write(QStringLiteral("-------------------------"));
        log->write(QStringLiteral("Start Serantis (first)!"));
        // The blocking call returns when the answer is there, so request and reply are both logged
        // before the next write. The test for adjacent "sent" and "received" lines depends on
        // this.
        const QJsonRpcMessage answer = client.sendMessageBlocking(QJsonRpcMessage::createRequest(
            QStringLiteral("exp_getExpList"), QJsonObject {{"cardid", 5}}));
        QCOMPARE(answer.type(), QJsonRpcMessage::Response);
        // Gives the log its "Image: " line and the folder its picture file; pictureName() reads
        // the file's name back from that line.
        QImage picture(4, 3, QImage::Format_Grayscale8);
        picture.fill(200);
        log->writeImage(picture);
        log->write(QStringLiteral("Calibration started [device] and [port] \"a\" \"b\""));
        // With stamp and bar this makes a line of 274 characters, long enough for the viewer to
        // cut.
        log->write(QString(250, QLatin1Char('x')));
        // A hundred lines between the events are more than the window shows at once, so a jump
        // from one event to another has to scroll.
        for (int i = 0; i < 100; ++i)
            log->write(QStringLiteral("filler %1").arg(i));
        log->write(QStringLiteral("Calibration complete"));
        // Event names carry their time stamp (to the millisecond): the second start gets a
        // later one.
        const qint64 firstStart = QDateTime::currentMSecsSinceEpoch();
        while (QDateTime::currentMSecsSinceEpoch() == firstStart)
            QThread::yieldCurrentThread();
        log->write(QStringLiteral("-------------------------"));
        log->write(QStringLiteral("Start Serantis (second)!"));
        for (int i = 0; i < 100; ++i)
            log->write(QStringLiteral("more %1").arg(i));
        // A message that continues on lines without time stamp, the last one of the log.
        log->write(QStringLiteral("sending:  {\n    \"note\": \"<i>last</i>\"\n}"));

        // Read back from the file and not collected while writing, because the stamps and the
        // service messages are added on the way. The file ends with a line feed, which leaves an
        // empty last element after the split.
        QFile file(log->getLogName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_raw = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }

    void cleanupTestCase() { DebugLogger::free(); }

    void collapsesServiceMessages()
    {
        LogViewer viewer;
        QVERIFY(viewer.load(
            DebugLogger::instance()->getLogName(), DebugLogger::instance()->getLogPath()));
        const QStringList shown = viewer.toPlainText().split(QLatin1Char('\n'));
        // Each message is one line: the two lines of the continued message are gone.
        QCOMPARE(shown.size(), m_raw.size() - 2);
        QVERIFY(!viewer.toPlainText().contains(QLatin1String("jsonrpc")));

        const int sent = lineOf(viewer, QStringLiteral("|JSON sent (click to view)"));
        const int received = lineOf(viewer, QStringLiteral("|JSON received (click to view)"));
        QVERIFY(sent > 0);
        QCOMPARE(received, sent + 1);
        // 24 characters for stamp and bar, 25 for "JSON sent (click to view)", and nothing after
        // them.
        QCOMPARE(lineText(viewer, sent).size(), 24 + 25);
        const QString request = viewer.jsonBlock(sent);
        QVERIFY2(
            request.contains(QLatin1String("&quot;exp_getExpList&quot;")), qPrintable(request));
        // The line count above shows that the request takes a single line in the file, yet here it
        // has line breaks and indents: jsonBlock() lays the message out anew. Its spaces become
        // non-breaking ones, as HTML would fold a run of them into one.
        QVERIFY(request.startsWith(QLatin1String("sending:&nbsp;&nbsp;{<br>")));
        QVERIFY(request.contains(QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;<font")));
        // The service's text is escaped, not interpreted.
        const QString reply = viewer.jsonBlock(received);
        QVERIFY2(reply.contains(QLatin1String("&lt;b&gt;bold&lt;/b&gt;&nbsp;&amp;&nbsp;")),
            qPrintable(reply));
        // A raw tag here would mean that the label showing this text renders the service's markup.
        QVERIFY(!reply.contains(QLatin1String("<b>")));

        // The continued message at the end of the log is collapsed as well.
        const int last = shown.size() - 2; // the text ends with a line feed
        // Position 23 is the bar, so the comparison leaves out the stamp, which differs from run
        // to run.
        QCOMPARE(lineText(viewer, last).mid(23), QStringLiteral("|JSON sent (click to view)"));
        QVERIFY(viewer.jsonBlock(last).contains(QLatin1String("&lt;i&gt;last&lt;/i&gt;")));

        // Long lines are cut with a closing quote.
        const int cut = lineOf(viewer, QStringLiteral("xxxxxxxxxx"));
        // The limit counts the text that is kept; the closing quote comes on top of it, hence one
        // more.
        QCOMPARE(lineText(viewer, cut).size(), LogViewer::MaxLineLength + 1);
        QVERIFY(lineText(viewer, cut).endsWith(QLatin1Char('"')));
    }

    void eventsPointAtTheirLines()
    {
        LogViewer viewer;
        QVERIFY(viewer.load(
            DebugLogger::instance()->getLogName(), DebugLogger::instance()->getLogPath()));
        const QStringList events = viewer.getEvents();
        // The two starts and the two calibration messages. Separators, fillers, the picture and
        // the service messages must not add events.
        QCOMPARE(events.size(), 4);
        const QStringList expected {QStringLiteral("Start Serantis (first)!"),
            QStringLiteral("Calibration started"), QStringLiteral("Calibration complete"),
            QStringLiteral("Start Serantis (second)!")};
        for (int i = 0; i < events.size(); ++i) {
            // An event's name is not the text of its line: a start is listed as "Start
            // application" but logged as "Start Serantis (first)!". So the test goes through
            // eventLine() and looks at the line it leads to.
            QVERIFY2(lineText(viewer, viewer.eventLine(events.at(i))).contains(expected.at(i)),
                qPrintable(events.at(i)));
        }
        QVERIFY(events.first().endsWith(QLatin1String("|Start application")));
    }

    void navigationPutsTheEventAtTheTop()
    {
        ViewLogsWindow window;
        QVERIFY(showWindow(window));
        LogViewer* viewer = window.viewer();
        auto* combo = navigation(window);
        QCOMPARE(combo->count(), 4);
        // Index 2 is "Calibration complete". More than a hundred lines follow it, so the view can
        // scroll far enough to bring it to the top.
        combo->setCurrentIndex(2);
        const int line = viewer->eventLine(combo->currentText());
        QCOMPARE(viewer->textCursor().blockNumber(), line);
        // A top edge less than one line spacing down means that the cursor stands in the first
        // visible row.
        QVERIFY(viewer->cursorRect().top() < viewer->fontMetrics().lineSpacing());
        combo->setCurrentIndex(3);
        QVERIFY(lineText(*viewer, viewer->textCursor().blockNumber())
                    .contains(QLatin1String("Start Serantis (second)!")));
    }

    // The window opens on the start of the program's current run, the last one in the log,
    // not on the first.
    void opensOnTheCurrentStart()
    {
        ViewLogsWindow window;
        QVERIFY(showWindow(window));
        LogViewer* viewer = window.viewer();
        auto* combo = navigation(window);
        QCOMPARE(combo->currentIndex(), combo->count() - 1);
        const int line = viewer->eventLine(viewer->getEvents().last());
        QVERIFY(lineText(*viewer, line).contains(QLatin1String("Start Serantis (second)!")));
        QCOMPARE(viewer->textCursor().blockNumber(), line);
        // The two checks together say that the whole cursor is inside the viewport; the row it
        // stands in is left open.
        QVERIFY(viewer->cursorRect().top() >= 0);
        QVERIFY(viewer->cursorRect().bottom() < viewer->viewport()->height());
    }

    // The closed box shows an event as the log writes it, left to right in either language,
    // and ends a name longer than the box with an ellipsis; the list keeps each name for the
    // jump.
    void eventsReadLeftToRight_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void eventsReadLeftToRight()
    {
        // The default locale is saved before it is changed, and put back by a scope guard: a
        // failing QVERIFY leaves the function at once, and the tests after it would otherwise run
        // from right to left.
        QFETCH(Qt::LayoutDirection, direction);
        const QLocale before;
        if (direction == Qt::RightToLeft)
            QLocale::setDefault(LanguageLocale::forLanguage(QStringLiteral("ar")));
        QGuiApplication::setLayoutDirection(direction);
        const auto restore = qScopeGuard([&before] {
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            QLocale::setDefault(before);
        });
        ViewLogsWindow window;
        QVERIFY(showWindow(window));
        auto* combo = navigation(window);
        const QString name = window.viewer()->getEvents().last();
        // A wide window shows the name whole; a narrow one keeps the room of a time stamp.
        QTRY_VERIFY(combo->width() > combo->fontMetrics().horizontalAdvance(name));
        // The layout follows a resize through events, so the widths are polled and not read once.
        window.resize(window.minimumSizeHint().width(), window.height());
        QTRY_VERIFY(combo->width() < combo->fontMetrics().horizontalAdvance(name));
        QVERIFY(combo->width() >= combo->minimumSizeHint().width());
        // A line longer than the view: the view still shows the lines' starts, their time stamps.
        LogViewer* viewer = window.viewer();
        viewer->appendPlainText(QString(400, QLatin1Char('x')));
        QTRY_VERIFY(viewer->horizontalScrollBar()->maximum() > 0);
        // If the view were scrolled sideways to the end of the long line, the first line would
        // start left of the viewport, at a negative position.
        QVERIFY(viewer->cursorRect(QTextCursor(viewer->document()->firstBlock())).left() >= 0);
        // Index 1, "Calibration started", lies above the last start. Going there and back shows
        // that the jump works with the full name although the narrow box cannot display it.
        combo->setCurrentIndex(1);
        QVERIFY(window.viewer()->textCursor().blockNumber() < window.viewer()->eventLine(name));
        combo->setCurrentIndex(combo->count() - 1);
        QCOMPARE(window.viewer()->textCursor().blockNumber(), window.viewer()->eventLine(name));

        // The window's items in a box of the same class and width, painted as on the screen.
        QVERIFY(qobject_cast<ElidedComboBox*>(combo));
        PaintedTexts::Recorded<ElidedComboBox> box;
        box.setModel(combo->model());
        box.setCurrentIndex(combo->currentIndex());
        box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box.setMinimumContentsLength(combo->minimumContentsLength());
        // The width decides where the text is cut, so it is copied along with the model and the
        // index.
        box.setFixedWidth(combo->width());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, TestSupport::PatienceMs));
        const QVector<PaintedTexts::Piece> shown = PaintedTexts::pieces(box.paintedTexts());
        // One piece means that the name was painted as a single run, with no part of it moved to
        // the other side.
        QCOMPARE(shown.size(), 1);
        const QString text = shown.first().text;
        // The first 23 characters are the time stamp. It has to stand whole at the start, in the
        // right-to-left row too, with the ellipsis (U+2026) taking the place of the end.
        QVERIFY2(text.startsWith(name.left(23) + QLatin1Char('|')), qPrintable(text));
        QVERIFY2(text.endsWith(QChar(0x2026)), qPrintable(text));
        QVERIFY(box.rect().contains(shown.first().box));
    }

    void search_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<int>("found"); // start of the selection; -1 nothing found

        // "alpha beta\nGamma alpha\nbetamax"; the search starts from a selection of two
        // characters at "from".
        QTest::newRow("forward") << 0 << "beta" << false << false << false << 6;
        // The selection covers 0 to 2 and the search goes on from its end, so the "alpha" at 0 is
        // passed over and the one at 17 found. Positions count a line feed as one character:
        // "Gamma" starts at 11, "betamax" at 23.
        QTest::newRow("forward past the selection")
            << 0 << "alpha" << false << false << false << 17;
        QTest::newRow("only above wraps to the start")
            << 24 << "gamma" << false << false << false << 11;
        QTest::newRow("backward") << 24 << "gamma" << true << false << false << 11;
        // Nothing lies before position 0, so the search starts again from the end and finds the
        // last line.
        QTest::newRow("backward wraps to the end")
            << 0 << "betamax" << true << false << false << 23;
        QTest::newRow("case-sensitive miss") << 5 << "gamma" << false << true << false << -1;
        // From 14 on there is just the "beta" within "betamax", which is no whole word; the search
        // wraps and stops at 6.
        QTest::newRow("whole words skip betamax") << 12 << "beta" << false << false << true << 6;
        QTest::newRow("not found") << 5 << "zeta" << false << false << false << -1;
    }

    void search()
    {
        QFETCH(int, from);
        QFETCH(QString, text);
        QFETCH(bool, backward);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWords);
        QFETCH(int, found);
        LogViewer viewer;
        viewer.setPlainText(QStringLiteral("alpha beta\nGamma alpha\nbetamax"));
        QTextCursor cursor = viewer.textCursor();
        cursor.setPosition(from);
        // The anchor stays at "from" and the position moves two on, so a failed search can be
        // checked for having changed either.
        cursor.setPosition(from + 2, QTextCursor::KeepAnchor);
        viewer.setTextCursor(cursor);
        QCOMPARE(viewer.findString(text, backward, caseSensitive, wholeWords), found >= 0);
        if (found >= 0) {
            QCOMPARE(viewer.textCursor().selectionStart(), found);
            // Compared in lower case, since a search for "gamma" selects "Gamma" in the text.
            QCOMPARE(viewer.textCursor().selectedText().toLower(), text.toLower());
        } else {
            // The cursor and its selection stay as they were.
            QCOMPARE(viewer.textCursor().anchor(), from);
            QCOMPARE(viewer.textCursor().position(), from + 2);
        }
    }

    void picturePath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");

        // The names between percent signs are filled in by picturePath(), where the log's picture
        // name and the absolute path are at hand.
        QTest::newRow("logged picture") << "%picture%" << true;
        QTest::newRow("parent folder") << "../outside.png" << false;
        QTest::newRow("absolute path") << "%outside%" << false;
        QTest::newRow("sub folder") << "sub/inner.png" << false;
        QTest::newRow("backslash") << "sub\\inner.png" << false;
        QTest::newRow("missing") << "missing.png" << false;
        QTest::newRow("link out of the folder") << "link.png" << false;
        QTest::newRow("folder") << "sub" << false;
    }

    void picturePath()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        const QString folder = DebugLogger::instance()->getLogPath();
        const QString outside = QDir(folder).absoluteFilePath(QStringLiteral("../outside.png"));
        // The files behind the refused names are really created, so that a refusal comes from the
        // name or the place and not from a missing file. This runs again for each row and
        // overwrites the pictures of the row before.
        QImage(2, 2, QImage::Format_RGB32).save(outside);
        QDir(folder).mkpath(QStringLiteral("sub"));
        // The path is put together without a separator, so it relies on a log path that ends with
        // a slash.
        QImage(2, 2, QImage::Format_RGB32).save(folder + QStringLiteral("sub/inner.png"));
        QFile::link(outside, folder + QStringLiteral("link.png"));

        LogViewer viewer;
        QVERIFY(viewer.load(DebugLogger::instance()->getLogName(), folder));
        name.replace(QLatin1String("%picture%"), pictureName());
        name.replace(QLatin1String("%outside%"), outside);
        // An empty result is how picturePath() refuses a name.
        QCOMPARE(!viewer.picturePath(name).isEmpty(), opens);
    }

    void clickingAPictureLine()
    {
        LogViewer viewer;
        QVERIFY(showLog(viewer));
        const int line = lineOf(viewer, QStringLiteral("Image: "));

        clickLine(viewer, line);
        auto* popup = viewer.findChild<QWidget*>(QStringLiteral("picturePopup"));
        QVERIFY(popup && popup->isVisible());
        popup->close();
        // Closing has to delete the popup, not just hide it: findChild() would still find a hidden
        // one. The deletion may wait for the event loop, so the test polls.
        QTRY_VERIFY(!viewer.findChild<QWidget*>(QStringLiteral("picturePopup")));

        // With the picture gone nothing opens and the cursor stays.
        const QString path = viewer.picturePath(pictureName());
        QVERIFY(QFile::rename(path, path + QStringLiteral(".away")));
        const int before = viewer.textCursor().position();
        clickLine(viewer, line);
        // Renamed back before the checks, because a failing check ends the function and the tests
        // after it would miss the picture.
        QFile::rename(path + QStringLiteral(".away"), path);
        QVERIFY(!viewer.findChild<QWidget*>(QStringLiteral("picturePopup")));
        QCOMPARE(viewer.textCursor().position(), before);
    }

    void clickingAJsonLineShowsTheMessage()
    {
        LogViewer viewer;
        QVERIFY(showLog(viewer));
        const int line = lineOf(viewer, QStringLiteral("JSON received"));
        clickLine(viewer, line);
        auto* popup = viewer.findChild<QWidget*>(QStringLiteral("jsonPopup"));
        QVERIFY(popup && popup->isVisible());
        auto* label = popup->findChild<QLabel*>();
        QCOMPARE(label->text(), viewer.jsonBlock(line));
        // The quotes have to arrive escaped: the plain form must be absent and the entity form
        // present.
        QVERIFY(label->text().contains(QLatin1String("\"comments\"")) == false);
        QVERIFY(label->text().contains(QLatin1String("&quot;comments&quot;")));
        popup->close();
    }

    void colours_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QColor>("color");

        // 24 characters with the bar, so index 24 in the rows below is the first one of the
        // message. In the picture row "Image: " fills 24 to 30 and index 33 is the "p" of "a.png".
        const QString stamp = QStringLiteral("2024-03-05 13:07:00:000|");
        QTest::newRow("separator") << stamp + "-------------------------" << 30 << QColor(Qt::red);
        QTest::newRow("stamp") << stamp + "text" << 3 << QColor(Qt::gray);
        QTest::newRow("picture name") << stamp + "Image: a.png (2x2)" << 33 << QColor(Qt::blue);
        // Index 29 is the "n" of "and", outside both pairs of brackets.
        QTest::newRow("between two bracketed parts")
            << stamp + "[a] and [b]" << 29 << QColor(Qt::darkBlue);
        QTest::newRow("quoted") << stamp + "say \"hi\"" << 29 << QColor(Qt::darkGreen);
        QTest::newRow("collapsed message")
            << stamp + "JSON sent (click to view)" << 30 << QColor(Qt::darkGreen);
        QTest::newRow("first event phrase")
            << stamp + "Calibration started, Calibration started" << 24 << QColor(Qt::darkMagenta);
        // The phrase has 19 characters and ", " two more, so its second occurrence starts at 24 +
        // 21 = 45. An invalid colour stands for no colour set.
        QTest::newRow("second occurrence plain")
            << stamp + "Calibration started, Calibration started" << 45 << QColor();
        QTest::newRow("error phrase") << stamp + "List empty" << 26 << QColor(Qt::darkRed);
    }

    void colours()
    {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QColor, color);
        LogViewer viewer;
        viewer.setPlainText(line);
        QColor got;
        // Syntax colours live in the block's layout, not in the document's character formats, so
        // they are read from there.
        const auto formats = viewer.document()->firstBlock().layout()->formats();
        for (const QTextLayout::FormatRange& range : formats) {
            // A range ends before start + length. Where ranges overlap, the last one with a
            // foreground wins, and with none "got" stays invalid.
            if (index >= range.start && index < range.start + range.length
                && range.format.hasProperty(QTextFormat::ForegroundBrush))
                got = range.format.foreground().color();
        }
        QCOMPARE(got, color);
    }

    void clearAllEmptiesTheLog()
    {
        ViewLogsWindow window;
        auto* combo = navigation(window);
        QVERIFY(combo->count() > 0);
        // The handler has to be set up before the slot runs, since the question box is modal and
        // the slot does not return until it is answered.
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        // Called by name, which reaches the slot without a click on the button. If the slot is
        // renamed the call just returns false, and the size check below fails.
        QMetaObject::invokeMethod(&window, "on_ClearAllButton_clicked");
        QCOMPARE(QFileInfo(DebugLogger::instance()->getLogName()).size(), 0);
        QVERIFY(window.viewer()->toPlainText().isEmpty());
        QCOMPARE(combo->count(), 0);

        // A missing log shows nothing.
        QVERIFY(QFile::remove(DebugLogger::instance()->getLogName()));
        ViewLogsWindow empty;
        QVERIFY(empty.viewer()->toPlainText().isEmpty());
        QCOMPARE(navigation(empty)->count(), 0);
    }

private:
    // Cuts the file name out of the first "Image: " line, from behind the 7 characters of the
    // label to the next space. In "Image: a.png (4x3)" that is "a.png". Without such a line the
    // result is empty.
    QString pictureName() const
    {
        for (const QString& line : m_raw) {
            const int at = line.indexOf(QLatin1String("Image: "));
            if (at >= 0)
                return line.mid(at + 7, line.indexOf(QLatin1Char(' '), at + 7) - at - 7);
        }
        return QString();
    }

    // The log's lines as they stood in the file at the end of initTestCase(); not changed
    // afterwards, so they still describe the log after it is cleared.
    QStringList m_raw;
};

GLIMORA_TEST_MAIN(TestLogViewer)
#include "tst_logviewer.moc"
