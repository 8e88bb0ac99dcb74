/*
 * Drives the script window as a user would: session files are given to the constructor, a script
 * is put into the editor, actions are triggered and the text of the log is compared. Runs are
 * asynchronous, so the helper run() waits for runFinished before it reads the output. A small
 * session document written once in initTestCase serves most tests, while init clears the
 * remembered script so that a window starts without one. Beyond running and stopping scripts, the
 * tests cover the parameter tree, the insert menu and the handling of unsaved text, where handlers
 * for modal dialogs are registered before the call that opens them.
 */
#include "tools/calcscriptwindow.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "tools/jsedit.h"
#include "tools/toolkeys.h"

#include "modalwatcher.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeView>

namespace {

// A session document with one value of each kind the conversion knows.
QByteArray conversionDocument()
{
    // A 3 x 2 picture of level 0 with the single pixel (1, 0) at 128. Two levels are enough to
    // show that recolouring one leaves the other alone.
    QImage grey(3, 2, QImage::Format_Grayscale8);
    grey.fill(0);
    grey.scanLine(0)[1] = 128;
    // The text passes through arg(), which puts the PNG text in place of %1, so no other percent
    // sign followed by a digit may be added to it. The name dup is there twice on purpose, once
    // with a value and once with a child.
    return QStringLiteral(R"(<glimora>
    <version value="1"/>
    <userinfo>
        <name value="Conversion"/>
    </userinfo>
    <expinfo>
        <created value="2024-01-02T03:04:00Z"/>
    </expinfo>
    <data>
        <arr value="1.5|2||x"/>
        <bar value="|"/>
        <int value="5"/>
        <real value="2.25"/>
        <text value="plain text"/>
        <picture value="%1"/>
        <dup value="7"/>
        <dup>
            <inner value="3"/>
        </dup>
        <bad>
            <picture value="bm90IGEgcGljdHVyZQ=="/>
        </bad>
    </data>
</glimora>
)")
        .arg(saveImageToString(grey, "PNG"))
        .toUtf8();
}

// Types the path into the file dialog and accepts it, as a user would.
void chooseFile(QFileDialog* box, const QString& path)
{
    // The directory is set first, so that the bare file name entered next is resolved against it.
    box->setDirectory(QFileInfo(path).absolutePath());
    // The child with this name belongs to Qt's own file dialog. A native dialog has no such
    // widget, and the lookup would give null.
    box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
    // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
    // possible, and as the method is virtual, the file dialog's own version still runs.
    static_cast<QDialog*>(box)->accept();
}

// A wrong name ends the test program with a message instead of returning null, so the callers use
// the result without a check.
QAction* action(QWidget* window, const char* name)
{
    auto* found = window->findChild<QAction*>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// The log holds rich text; toPlainText gives what is read on screen, with the markup gone and a
// line break between entries.
QString output(const CalcScriptWindow& window)
{
    return window.findChild<QTextEdit*>(QStringLiteral("LogTextEdit"))->toPlainText();
}

// Runs the script (all sessions with all) and returns the output once the run has ended.
QString run(CalcScriptWindow& window, const QString& script, bool all = false)
{
    // The spy is attached before the run starts. wait() counts signals that arrive while it waits,
    // so this relies on a run that ends after trigger() has returned.
    QSignalSpy finished(&window, &CalcScriptWindow::runFinished);
    window.editor()->setPlainText(script);
    action(&window, all ? "actionRunAll" : "actionRun")->trigger();
    // A run that does not end gives a text that no expected output equals, so the caller's
    // comparison fails and shows the reason.
    if (!finished.wait(TestSupport::PatienceMs))
        return QStringLiteral("<run did not end>");
    return output(window);
}

} // namespace

class TestCalcScriptWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The offscreen platform's notes when top-level windows are shown.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        TestSupport::tolerateMessage(
            QRegularExpression(QStringLiteral("This plugin does not support raise")));
        AppConfig::instance()->load(getSettingsFileName());
        QVERIFY(m_dir.isValid());
        // The document is written once and shared by the tests, which pass its path to their
        // windows. The local QFile closes at the end of this function, so the contents are
        // complete before the first window loads them.
        m_conversion = m_dir.filePath(QStringLiteral("conversion.gmd"));
        QFile file(m_conversion);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(conversionDocument());
    }

    // Runs before each test function and data row. Without it, a script remembered by one test
    // would be opened by the windows of the next.
    void init() { AppConfig::instance()->remove(QLatin1String(ToolKeys::CalcScriptFileName)); }

    // Each row is a script and the exact log text it must leave. The rows cover how values of the
    // document become script values, how pictures behave, and how errors are reported.
    void conversion_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        // The bars separate four fields, and what is not a number, the empty third and the x,
        // becomes 0.
        QTest::newRow("bar-joined text") << "console.log(JSON.stringify(glimora.data.arr))"
                                         << "[1.5,2,0,0]";
        // One bar separates two empty fields, so the result has two zeros and not one or none.
        QTest::newRow("lone bar") << "console.log(JSON.stringify(glimora.data.bar))"
                                  << "[0,0]";
        QTest::newRow("integer") << "console.log(typeof glimora.data.int + ' ' + glimora.data.int)"
                                 << "number 5";
        QTest::newRow("real") << "console.log(typeof glimora.data.real + ' ' + glimora.data.real)"
                              << "number 2.25";
        QTest::newRow("text") << "console.log(typeof glimora.data.text + ' ' + glimora.data.text)"
                              << "string plain text";
        // Both the value 7 and the child node are called dup; the script sees the node, so
        // dup.inner can be read.
        QTest::newRow("child node replaces value of its name")
            << "console.log(glimora.data.dup.inner)"
            << "3";
        // pixel() returns alpha, red, green and blue in one number. Level 128 is 0x80 in the three
        // colour parts, with full alpha in front.
        QTest::newRow("grey picture")
            << "var p = glimora.data.picture;\n"
               "console.log(p.width + 'x' + p.height + ' ' + p.pixel(0, 0).toString(16)"
               " + ' ' + p.pixel(1, 0).toString(16))"
            << "3x2 ff000000 ff808080";
        // setColor works on a grey level and not on a pixel: the pixels of level 0 turn red, the
        // one of 128 stays. A red of 511 is accepted and comes out as ff.
        QTest::newRow("recoloured grey level")
            << "var p = glimora.data.picture;\n"
               "p.setColor(0, 255 + 256, 0, 0);\n"
               "console.log(p.pixel(2, 1).toString(16) + ' ' + p.pixel(1, 0).toString(16))"
            << "ffff0000 ff808080";
        // The hue goes round the circle: 480 is 120, which is pure green at full saturation and
        // value.
        QTest::newRow("hsv colour") << "var p = glimora.data.picture;\n"
                                       "p.setHSVColor(0, 120 + 360, 255, 255);\n"
                                       "console.log(p.pixel(0, 0).toString(16))"
                                    << "ff00ff00";
        // One step beyond the left, right and bottom edges. The result is 0 and no exception, so a
        // script may probe outside the picture.
        QTest::newRow("outside the picture")
            << "var p = glimora.data.picture;\n"
               "console.log([p.pixel(-1, 0), p.pixel(3, 0), p.pixel(0, 2)].join(' '))"
            << "0 0 0";
        // A value that cannot be read as a picture still gives a picture object, of size 0x0, so
        // that scripts can ask for its size and pixels.
        QTest::newRow("text that is no picture")
            << "var q = glimora.data.bad.picture;\n"
               "console.log(q.width + 'x' + q.height + ' ' + q.pixel(0, 0))"
            << "0x0 0";
        // Writing through glimora is visible through glimoras[0], so both names lead to the same
        // object and not to copies.
        QTest::newRow("glimora is the selected entry of glimoras")
            << "glimora.data.int = 9; console.log(glimoras[0].data.int + ' ' + glimoras.length)"
            << "9 1";
        QTest::newRow("markup is shown as rich text") << "console.log('<b>bold</b> text')"
                                                      << "bold text";
        // The line is counted from 1 in the script as typed; whatever the window does to prepare a
        // run must not shift it.
        QTest::newRow("exception line") << "var a = 1;\nvar b = 2;\nnull.x;"
                                        << "Uncaught exception at line 3: TypeError: Cannot "
                                           "read property 'x' of null";
        QTest::newRow("output before an exception stays")
            << "console.log('before');\nthrow new Error('boom');"
            << "before\nUncaught exception at line 2: Error: boom";
        // The script does not even start here, but the error is reported in the same form as one
        // thrown while running.
        QTest::newRow("syntax error") << "var = ;"
                                      << "Uncaught exception at line 1: SyntaxError: Expected "
                                         "token `identifier'";
    }

    void conversion()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        // A fresh window for each row, so that values and colours changed by one script do not
        // reach the next.
        CalcScriptWindow window({m_conversion});
        QCOMPARE(run(window, script), expected);
    }

    // The script recolours the picture after show(). The window must keep the colours of the
    // moment it was shown, red and not blue.
    void pictureWindowKeepsThePictureAsShown()
    {
        CalcScriptWindow window({m_conversion});
        QCOMPARE(run(window,
                     QStringLiteral("var p = glimora.data.picture;\n"
                                    "p.setColor(0, 255, 0, 0); p.show();\n"
                                    "p.setColor(0, 0, 0, 255); glimora.data.bad.picture.show();")),
            QString());
        QWidget* shown = nullptr;
        QWidget* empty = nullptr;
        // The macro evaluates the lambda again on each try, so windows that appear after the run
        // has ended are found too. The titles carry the size, which tells the two pictures apart.
        QTRY_VERIFY([&] {
            const auto widgets = QApplication::topLevelWidgets();
            for (QWidget* widget : widgets) {
                if (widget->windowTitle() == QLatin1String("Image 3x2"))
                    shown = widget;
                else if (widget->windowTitle() == QLatin1String("Image 0x0"))
                    empty = widget;
            }
            return shown && empty;
        }());
        const QImage picture = shown->findChild<QLabel*>()->pixmap(Qt::ReturnByValue).toImage();
        // Level 0 was red at the time of show(). The pixel beside it has another level and stays
        // grey.
        QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(1, 0), qRgb(128, 128, 128));
        // They are top-level windows of their own, so they are closed here and do not stay on
        // screen for the tests that follow.
        shown->close();
        empty->close();
    }

    void fullScanScript()
    {
        // A complete session, in contrast to the small conversion document: nested nodes, a loop
        // over named children, pictures and number lists are read together.
        CalcScriptWindow window({TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"))});
        const QString script = QStringLiteral(R"js(var g = glimora;
console.log(g.userinfo.name + " (" + g.userinfo.birthday + ")");
        var common = g.energy.params.common;
        console.log("Energy " + common.Energy + ", stress " + common.Stress);
        var total = 0;
        for (var name in g.energy.fingers)
            total += g.energy.fingers[name].common.Energy;
        console.log("Finger energy " + total.toFixed(4));
        var p = g.energy.fingers.L1.picture;
        console.log("Picture " + p.width + "x" + p.height + ", " + p.pixel(1, 0).toString(16));
        p.setColor(0x36, 255, 0, 0);
        console.log("Recoloured " + p.pixel(1, 0).toString(16));
        console.log("Sectors " + g.energy.organs.organs.FingersSectors0.join(","));
        console.log("Contour points " + g.energy.efield.efieldl.contour.contour.length / 2);
)js");
        // toFixed(4) keeps rounding noise of the sum out of the comparison. Level 0x36 is the one
        // recoloured because pixel (1, 0) has it. The contour list holds two numbers per point, so
        // it is halved to give 12.
        QCOMPARE(run(window, script),
            QStringLiteral("Anna Berg (1990-05-17)\n"
                           "Energy 48.5, stress 3.25\n"
                           "Finger energy 42.4148\n"
                           "Picture 8x8, ff363636\n"
                           "Recoloured ffff0000\n"
                           "Sectors 0,3,5,3\n"
                           "Contour points 12"));
    }

    // Of three files the second cannot be loaded. The other two stay usable, and Run all goes
    // through them in order, with a header before the output of each.
    void runAllOverLoadedSessions()
    {
        const QString fullScan = TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"));
        const QString broken
            = TestSupport::dataPath(QStringLiteral("document/broken_no_expinfo.gmd"));
        CalcScriptWindow window({fullScan, broken, m_conversion});
        QCOMPARE(
            window.findChild<QTextEdit*>(QStringLiteral("LogTextEdit"))->toPlainText(), QString());
        // The message about the broken file reaches the log after the constructor has returned,
        // when events are processed; right after construction the log was still empty.
        QTRY_VERIFY(output(window).contains(QLatin1String("broken_no_expinfo.gmd")));
        auto* combo = window.findChild<QComboBox*>(QStringLiteral("DataCombo"));
        // Two entries for three files: the one that failed is left out, so index 1 is the
        // conversion document.
        QCOMPARE(combo->count(), 2);
        combo->setCurrentIndex(1);

        // Both sessions are loaded separately to get the names that the headers contain, so that
        // the test does not have to repeat how such a name is built.
        DataFile first;
        QVERIFY(first.load(fullScan));
        DataFile second;
        QVERIFY(second.load(m_conversion));
        const QString header = QStringLiteral("Results for %1 (%2)");
        // The script throws for the second session only; Run all goes on past it.
        const QString script
            = QStringLiteral("console.log(glimoras.length + ' ' + glimora.userinfo.name);\n"
                             "if (glimora.data) glimora.data.missing.x;");
        // glimoras has both sessions in either pass, hence the 2 twice, while glimora changes from
        // one pass to the next.
        QCOMPARE(run(window, script, true),
            QStringList(
                {header.arg(first.defaultSaveFileName(), QStringLiteral("fullscan.gmd")),
                    QStringLiteral("2 Anna Berg"),
                    header.arg(second.defaultSaveFileName(), QStringLiteral("conversion.gmd")),
                    QStringLiteral("2 Conversion"),
                    QStringLiteral("Uncaught exception at line 2: TypeError: Cannot "
                                   "read property 'x' of undefined")})
                .join(QLatin1Char('\n')));
        // Afterwards glimora is the selected session again; globals stay between runs.
        QCOMPARE(run(window, QStringLiteral("var n = 1; console.log(glimora.userinfo.name)")),
            QStringLiteral("Conversion"));
        // n was set by the run before, so this passes only if the engine and its globals are kept
        // between runs.
        QCOMPARE(run(window, QStringLiteral("console.log(n)")), QStringLiteral("1"));
        combo->setCurrentIndex(0);
        QCOMPARE(run(window, QStringLiteral("console.log(glimora.userinfo.name)")),
            QStringLiteral("Anna Berg"));
    }

    // With the single file unreadable there is no session to run on, so both run actions are off.
    // The editor stays enabled, as a script can still be written.
    void withoutSessionsNothingRuns()
    {
        CalcScriptWindow window(
            {TestSupport::dataPath(QStringLiteral("document/broken_no_expinfo.gmd"))});
        QVERIFY(!action(&window, "actionRun")->isEnabled());
        QVERIFY(!action(&window, "actionRunAll")->isEnabled());
        QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("DataCombo"))->count(), 0);
        QVERIFY(window.editor()->isEnabled());
    }

    // Two ways to end an endless script, by the action and by the time limit.
    void stop_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("byWatchdog");

        const QString loop = QStringLiteral("console.log('started');\nwhile (true) {}");
        // The loop swallows exceptions and starts again. A stop that merely threw an exception
        // into the script would be caught here and the run would go on.
        const QString catching = QStringLiteral(
            "console.log('started');\nfor (;;) { try { while (true) {} } catch (e) {} }");
        QTest::newRow("stop action") << loop << false;
        QTest::newRow("stop action, loop that catches") << catching << false;
        QTest::newRow("watchdog") << loop << true;
    }

    void stop()
    {
        QFETCH(QString, script);
        QFETCH(bool, byWatchdog);
        CalcScriptWindow window({m_conversion});
        if (byWatchdog)
            window.setTimeLimit(200);
        QSignalSpy finished(&window, &CalcScriptWindow::runFinished);
        window.editor()->setPlainText(script);
        action(&window, "actionRun")->trigger();
        // trigger() has returned while the script is in its endless loop, so the script runs away
        // from the GUI thread and the window can still take the stop action.
        QVERIFY(window.isRunning());
        QVERIFY(!action(&window, "actionRun")->isEnabled());
        QVERIFY(action(&window, "actionStop")->isEnabled());
        // Waits until the script has really begun, so that the stop hits a running loop and not a
        // run that is still starting.
        QTRY_VERIFY(output(window).startsWith(QLatin1String("started")));
        if (!byWatchdog)
            action(&window, "actionStop")->trigger();
        QVERIFY(finished.wait(TestSupport::PatienceMs));
        // What was printed before the stop remains, and the closing message tells the two causes
        // apart.
        QCOMPARE(output(window),
            byWatchdog ? QStringLiteral("started\nScript stopped: it ran longer than 0.2 s.")
                       : QStringLiteral("started\nScript stopped."));
        QVERIFY(!action(&window, "actionStop")->isEnabled());
        // The engine runs again after a stop.
        QCOMPARE(run(window, QStringLiteral("console.log(1 + 1)")), QStringLiteral("2"));
    }

    // Closing during a run has to end the script as well; otherwise its endless loop would outlive
    // the window.
    void closingStopsARunningScript()
    {
        // Created with new because the window deletes itself after closing; the QPointer turns
        // null when that happens.
        QPointer<CalcScriptWindow> window = new CalcScriptWindow({m_conversion});
        window->editor()->setPlainText(QStringLiteral("console.log('started'); for (;;) {}"));
        // With an unmodified text, close() does not ask about unsaved changes. A question here
        // would hold the test up, as no handler for it is registered.
        window->editor()->document()->setModified(false);
        action(window, "actionRun")->trigger();
        QTRY_VERIFY(output(*window).startsWith(QLatin1String("started")));
        QVERIFY(window->close());
        // The deletion comes after close() has returned, hence the wait instead of a direct check.
        QTRY_VERIFY(window.isNull());
    }

    void floodedOutputIsCut()
    {
        CalcScriptWindow window({m_conversion});
        // Prints 500 lines more than the limit and then throws, to see what happens on both sides
        // of the cut.
        const QString text = run(window,
            QStringLiteral("for (var i = 0; i < %1; ++i) console.log(i);\nnull.x;")
                .arg(CalcScriptWindow::MaxOutputLines + 500));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The allowed lines, one note about the cut and the exception: the limit holds back output
        // but not the error that ended the run.
        QCOMPARE(lines.size(), CalcScriptWindow::MaxOutputLines + 2);
        // Counting starts at 0, so the last number let through is the limit less 1, at that same
        // index.
        QCOMPARE(lines.at(CalcScriptWindow::MaxOutputLines - 1),
            QString::number(CalcScriptWindow::MaxOutputLines - 1));
        QVERIFY(lines.at(CalcScriptWindow::MaxOutputLines).startsWith(QLatin1String("The output")));
        QVERIFY(lines.last().startsWith(QLatin1String("Uncaught exception")));
    }

    void parameterSearchKeepsPaths()
    {
        CalcScriptWindow window(
            {TestSupport::dataPath(QStringLiteral("document/fullscan.gmd")), m_conversion});
        auto* tree = window.findChild<QTreeView*>(QStringLiteral("ParamsTree"));
        auto* search = window.findChild<QLineEdit*>(QStringLiteral("ParamSearchEdit"));
        const QAbstractItemModel* model = tree->model();
        QCOMPARE(model->rowCount(), 1); // "glimora"

        // Only the path to the one match stays.
        search->setText(QStringLiteral("MULTIPLIER"));
        // Walks down from the root as long as there are children. Exactly one child per level
        // means that the filter kept the ancestors of the match and dropped their siblings.
        QModelIndex index = model->index(0, 0);
        QStringList path {index.data().toString()};
        while (model->rowCount(index) > 0) {
            QCOMPARE(model->rowCount(index), 1);
            index = model->index(0, 0, index);
            path << index.data().toString();
        }
        // The search was typed in capitals and still finds the name, so letter case does not
        // matter.
        QCOMPARE(path.join(QLatin1Char('.')),
            QStringLiteral("glimora.energy.calibration.common.EnergyMultiplier"));

        // Double click inserts the script path of the row.
        window.editor()->clear();
        // The slot is called by name through the meta-object system, with the index the tree
        // itself would pass. The index is still valid because the filter has not changed since the
        // walk.
        QMetaObject::invokeMethod(
            &window, "on_ParamsTree_doubleClicked", Q_ARG(QModelIndex, index));
        QCOMPARE(window.editor()->toPlainText(),
            QStringLiteral("glimora.energy.calibration.common.EnergyMultiplier"));

        // The search holds for another session; an empty search shows everything.
        search->setText(QStringLiteral("inner"));
        // The search text is set before the session changes, so the tree of the new session has to
        // come up already filtered.
        window.findChild<QComboBox*>(QStringLiteral("DataCombo"))->setCurrentIndex(1);
        QModelIndex data = model->index(0, 0);
        QCOMPARE(model->rowCount(data), 1);
        search->clear();
        // The root index is fetched again, because a QModelIndex should not be kept across changes
        // of the model.
        QVERIFY(model->rowCount(model->index(0, 0)) > 1);
    }

    // Needs no session: the menu is built without one, and its entries go into the editor as text.
    void insertMenuInsertsTheEntry()
    {
        CalcScriptWindow window({});
        QMenu* menu = window.getFunctionsMenu();
        QStringList titles;
        QAction* entry = nullptr;
        const auto actions = menu->actions();
        for (QAction* group : actions) {
            titles << group->text();
            if (group->text() == QLatin1String("Date")) {
                const auto dateActions = group->menu()->actions();
                // Pins the size of the Date group, so an entry lost or doubled in that long list
                // is noticed.
                QCOMPARE(dateActions.size(), 44);
                for (QAction* date : dateActions) {
                    if (date->text() == QLatin1String("getTimezoneOffset()"))
                        entry = date;
                }
            }
        }
        // Compares the groups in order as well, since the titles are collected in the order of the
        // menu.
        QCOMPARE(titles,
            QString(
                "Global Object Function Array String Boolean Number Math Date RegExp Error JSON")
                .split(QLatin1Char(' ')));
        QVERIFY(entry);
        window.editor()->setPlainText(QStringLiteral("var t = ;"));
        QTextCursor cursor = window.editor()->textCursor();
        // Position 8 lies between the space and the semicolon of "var t = ;", so an insertion at
        // the start or the end would give another text.
        cursor.setPosition(8);
        // textCursor() returns a copy; moving it has no effect on the editor until it is set back.
        window.editor()->setTextCursor(cursor);
        entry->trigger();
        QCOMPARE(window.editor()->toPlainText(), QStringLiteral("var t = getTimezoneOffset();"));
    }

    void lastScriptAndTitle()
    {
        const QString path = m_dir.filePath(QStringLiteral("last.js"));
        {
            // The inner block closes the file, so that its contents are written before a window
            // reads them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("console.log('ü');\n");
        }
        AppConfig::instance()->setValue(QLatin1String(ToolKeys::CalcScriptFileName), path);
        {
            // The window opens the remembered script by itself on construction and decodes it as
            // UTF-8, which the umlaut would show otherwise.
            CalcScriptWindow window({});
            QCOMPARE(window.editor()->toPlainText(), QStringLiteral("console.log('ü');\n"));
            // windowTitle() returns the raw text with Qt's [*] placeholder, whether the script is
            // modified or not.
            QCOMPARE(window.windowTitle(), QStringLiteral("last.js[*] - Serantis"));
        }
        QFile::remove(path);
        // The setting now names a file that is gone. The window must start with an empty, untitled
        // script and neither fail nor show the old name.
        CalcScriptWindow window({});
        QCOMPARE(window.editor()->toPlainText(), QString());
        QCOMPARE(window.windowTitle(), QStringLiteral("untitled.js[*] - Serantis"));
        // An untitled script leaves the setting as it was.
        QCOMPARE(
            AppConfig::instance()->stringValue(QLatin1String(ToolKeys::CalcScriptFileName)), path);
    }

    // Covers the two actions that would replace the text. Cancel has to keep it, discard lets the
    // action go on.
    void unsavedChanges_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("textAfter");

        QTest::newRow("open asks, cancel keeps the text")
            << "actionOpen" << int(QMessageBox::Cancel) << "changed";
        QTest::newRow("new asks, cancel keeps the text")
            << "actionNew" << int(QMessageBox::Cancel) << "changed";
        QTest::newRow("new asks, discard empties")
            << "actionNew" << int(QMessageBox::Discard) << "";
    }

    void unsavedChanges()
    {
        QFETCH(QString, actionName);
        QFETCH(int, answer);
        QFETCH(QString, textAfter);
        CalcScriptWindow window({});
        window.editor()->setPlainText(QStringLiteral("changed"));
        // Set explicitly, because replacing the whole text with setPlainText need not count as a
        // change by the user.
        window.editor()->document()->setModified(true);
        // Without this flag the cancel rows would also pass if the action did nothing at all,
        // since the text stays the same in both cases.
        bool asked = false;
        whenModal<QMessageBox>([&asked, answer](QMessageBox* box) {
            asked = true;
            // button() gives null for a button that the box does not offer, so the answers must be
            // among those of the real question.
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        action(&window, actionName.toLatin1().constData())->trigger();
        QVERIFY(asked);
        QCOMPARE(window.editor()->toPlainText(), textAfter);
    }

    void closeWithModifiedScript()
    {
        // The block closes the file before the window loads it.
        const QString path = m_dir.filePath(QStringLiteral("kept.js"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("original");
        }
        QPointer<CalcScriptWindow> window = new CalcScriptWindow({});
        QVERIFY(window->load(path));
        // Replaces the text through the cursor, as typing does, which marks the document as
        // modified.
        window->editor()->selectAll();
        window->editor()->insertPlainText(QStringLiteral("edited"));
        QVERIFY(window->editor()->document()->isModified());

        // Cancel has to make close() return false and leave the window alive; the second attempt,
        // answered with discard, closes and deletes it.
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        QVERIFY(!window->close());
        QVERIFY(!window.isNull());

        whenModal<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QVERIFY(window->close());
        QTRY_VERIFY(window.isNull());
        // Discarding must not write: the file still has the text it had before the editing.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("original"));
    }

    // Saving a script without a name leads to the file dialog. Rejecting it must not count as
    // saved, or the text could be lost on closing without a question.
    void saveAsCancelledStaysModified()
    {
        CalcScriptWindow window({});
        window.editor()->insertPlainText(QStringLiteral("text"));
        bool dialog = false;
        whenModal<QFileDialog>([&dialog](QFileDialog* box) {
            dialog = true;
            box->reject();
        });
        action(&window, "actionSave")->trigger();
        QVERIFY(dialog);
        QVERIFY(window.editor()->document()->isModified());
        QVERIFY(window.fileName().isEmpty());
    }

    void saveWritesUtf8AndFailureKeepsModified()
    {
        CalcScriptWindow window({});
        const QString path = m_dir.filePath(QStringLiteral("saved.js"));
        // The file must not exist yet, otherwise the dialog would first ask whether to overwrite
        // it and wait for an answer.
        QVERIFY(!QFile::exists(path));
        whenModal<QFileDialog>([path](QFileDialog* box) { chooseFile(box, path); });
        window.editor()->setPlainText(QStringLiteral("var s = 'ä';"));
        QVERIFY(QMetaObject::invokeMethod(&window, "on_actionSaveAs_triggered"));
        QCOMPARE(window.fileName(), path);
        QVERIFY(!window.editor()->document()->isModified());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the bytes on disk, where the umlaut takes two, so a save in an 8-bit local
        // encoding would be noticed.
        QCOMPARE(file.readAll(), QStringLiteral("var s = 'ä';").toUtf8());
        file.close();

        // A place that cannot be written: the error is shown, the script keeps its name and
        // stays modified, so closing still asks.
        whenModal<QFileDialog>(
            [](QFileDialog* box) { chooseFile(box, QStringLiteral("/proc/glimora-script.js")); });
        QString message;
        // Two dialogs follow one another in the call below, the file dialog and then the error
        // message, so both handlers have to be in place before it.
        whenModal<QMessageBox>([&message](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        // Marks the script as modified again after the successful save, so that the last check has
        // a state that could wrongly be reset.
        window.editor()->insertPlainText(QStringLiteral("more"));
        QVERIFY(QMetaObject::invokeMethod(&window, "on_actionSaveAs_triggered"));
        QVERIFY2(message.startsWith(QLatin1String("Could not write to file \"/proc/")),
            qPrintable(message));
        QCOMPARE(window.fileName(), path);
        QVERIFY(window.editor()->document()->isModified());
    }

private:
    // The directory and the files in it are removed with the test object. initTestCase checks that
    // it could be created before anything is written.
    QTemporaryDir m_dir;
    // Path of the shared conversion document, set in initTestCase; the tests load it but do not
    // write to it.
    QString m_conversion;
};

GLIMORA_TEST_MAIN(TestCalcScriptWindow)
#include "tst_calcscriptwindow.moc"
