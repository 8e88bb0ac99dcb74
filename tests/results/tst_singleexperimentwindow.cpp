/*
 * Checks the stand-alone session window from opening to closing, on files in the test's home
 * folder where something is written. The tests share the application object, the account and the
 * list of top-level windows, so init sets the account and cleanup closes what is still visible.
 * The first test also runs a whole login loop and starts the real executable as a second process,
 * which needs the application object to be a QtSingleApplication. The rest open windows directly
 * and trigger their actions, with answers to modal dialogs prepared beforehand.
 */
#include "app/appconfig.h"
#include "app/deployment.h"
#include "app/loginloop.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "platform/qtsingleapplication.h"
#include "results/expwindow.h"
#include "results/propertiesdialog.h"
#include "results/resultkeys.h"
#include "results/singleexperimentwindow.h"
#include "results/viewexpwidget.h"
#include "resultstestsupport.h"
#include "shell/mainwindow.h"
#include "testsupport.h"

#include "modalwatcher.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
// The test process is the running program a second start hands its command line to.
class RunningProgram : public QtSingleApplication
{
public:
    // The id is the deployed program's own, which lets the executable started by the first test
    // find this process. argc stays a reference because Qt requires the variable to live as long
    // as the application object.
    RunningProgram(int& argc, char** argv)
        : QtSingleApplication(QLatin1String(Deployment::ApplicationId), argc, argv)
    {
    }
};
} // namespace

// The stand-alone session window: opened from the command line and by a later start of the
// program, one window per opened file named by the file, Save under a new name and Info.
class TestSingleExperimentWindow : public QObject
{
    Q_OBJECT

private:
    // Closed windows that still wait for deletion are hidden, so they drop out here at once. The
    // order is whatever topLevelWidgets() gives.
    static QList<SingleExperimentWindow*> openWindows()
    {
        QList<SingleExperimentWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<SingleExperimentWindow*>(widget);
                window && window->isVisible())
                windows << window;
        }
        return windows;
    }

    static QStringList openTitles()
    {
        QStringList titles;
        for (const SingleExperimentWindow* window : openWindows())
            titles << window->windowTitle();
        // Sorted because the widget list has no defined order; expected lists are therefore
        // written alphabetically, beforeafter.gmd ahead of stresstest.gmd.
        titles.sort();
        return titles;
    }

    static QAction* action(const SingleExperimentWindow* window, const char* name)
    {
        return window->findChild<QAction*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
    }

    void init() { ResultsTest::useFullAccount(); }

    void cleanup()
    {
        // openWindows() returns a list of its own, so closing windows can't disturb the loop.
        for (SingleExperimentWindow* window : openWindows())
            window->close();
        // Deferred deletes normally wait for an event loop. Sending them here destroys the closed
        // windows before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A document on the command line opens when the main window comes up; a later start of
    // the program hands its document over and ends.
    void commandLineAndSecondStart()
    {
        // The cast works because the test's main creates a RunningProgram. The isRunning() call
        // has to come before the second process is started, or nobody would be listening for its
        // message.
        auto* app = qobject_cast<QtSingleApplication*>(qApp);
        QVERIFY(!app->isRunning()); // listens from here on
        const QString first = ResultsTest::sessionCopy(QStringLiteral("stresstest.gmd"));
        // The second document gets a folder of its own, which becomes the second process's working
        // directory; its bare file name has to be resolved from there.
        const QString folder = TestSupport::homePath() + QStringLiteral("/second");
        QVERIFY(QDir().mkpath(folder));
        // QFile::copy doesn't overwrite, so a file left by an earlier run would make the copy
        // below fail.
        QFile::remove(folder + QStringLiteral("/beforeafter.gmd"));
        QVERIFY(QFile::copy(TestSupport::dataPath(QStringLiteral("document/beforeafter.gmd")),
            folder + QStringLiteral("/beforeafter.gmd")));

        QStringList atStart;
        QStringList afterSecond;
        int secondExit = -1;
        QProcess second;
        second.setWorkingDirectory(folder);
        // Passes the second process's output through to this one's, so its messages appear in the
        // test log.
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        // The two factories supply the login dialog and the main window, and the call returns the
        // exit code of the loop, 0 from the exit(0) below.
        const int code = LoginLoop::run(
            *app, first,
            [] {
                auto* login = new QDialog();
                // The zero timer fires once events are being processed, so the dialog is accepted
                // while it is running and not before.
                QTimer::singleShot(0, login, &QDialog::accept);
                return login;
            },
            [&]() -> MainWindow* {
                auto* window = new MainWindow();
                // Delayed to the event loop so that the command line's document has been opened by
                // then. The titles are taken before the second process starts, so its document
                // can't be among them.
                QTimer::singleShot(0, window, [&] {
                    atStart = openTitles();
                    // A relative path: the second start makes it absolute for us.
                    second.start(
                        QStringLiteral(GLIMORA_EXECUTABLE), {QStringLiteral("beforeafter.gmd")});
                });
                auto* watch = new QTimer(window);
                // These two pointers are locals of the factory, which returns before the first
                // tick, so the lambda below copies them. What it takes by reference belongs to the
                // test function, which outlives the loop.
                auto* waited = new QElapsedTimer;
                waited->start();
                connect(watch, &QTimer::timeout, window, [&, watch, waited] {
                    // A process that hasn't started yet is NotRunning too; asking for two titles
                    // as well keeps that state from passing for the finished one.
                    if (second.state() == QProcess::NotRunning && openTitles().size() >= 2)
                        afterSecond = openTitles();
                    // After 60 seconds the loop ends with afterSecond still empty, so the
                    // comparison below fails and the test doesn't hang.
                    if (!afterSecond.isEmpty() || waited->elapsed() > 60000) {
                        // Stopped before waited is deleted, as another tick would read it.
                        watch->stop();
                        delete waited;
                        QApplication::exit(0);
                    }
                });
                watch->start(50);
                return window;
            });
        QCOMPARE(code, 0);
        // After a timeout the process may still be running, and its exit code has a meaning only
        // once it has ended.
        if (second.state() != QProcess::NotRunning)
            QVERIFY(second.waitForFinished(30000));
        secondExit = second.exitCode();
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(secondExit, 0);
        QCOMPARE(atStart, QStringList {QStringLiteral("stresstest.gmd")});
        QCOMPARE(afterSecond,
            (QStringList {QStringLiteral("beforeafter.gmd"), QStringLiteral("stresstest.gmd")}));
        // The titles alone could be right over the wrong content, so the runtime class of each
        // window's page is checked against its document.
        for (SingleExperimentWindow* window : openWindows()) {
            const bool before = window->windowTitle() == QLatin1String("beforeafter.gmd");
            QCOMPARE(
                QString::fromLatin1(window->viewer()->currentWindow()->metaObject()->className()),
                before ? QStringLiteral("BAWindow") : QStringLiteral("ParametersWindow"));
        }
    }

    // The title is the file's name; the same file opens twice in two windows.
    void oneWindowPerOpening()
    {
        const QString folder = TestSupport::homePath() + QStringLiteral("/a");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/b.gmd");
        QFile::remove(path);
        QVERIFY(QFile::copy(ResultsTest::sessionCopy(QStringLiteral("onefinger.gmd")), path));
        SingleExperimentWindow* first = SingleExperimentWindow::open(path);
        SingleExperimentWindow* second = SingleExperimentWindow::open(path);
        QVERIFY(first && second && first != second);
        QCOMPARE(first->windowTitle(), QStringLiteral("b.gmd"));
        // A path that is already open isn't looked up and reused: each call gives a window with a
        // viewer of its own.
        QVERIFY(first->viewer() != second->viewer());
        // isVisibleTo() asks whether the button would show if the window did, so the answer
        // doesn't depend on the window being on screen.
        QVERIFY(!first->viewer()->fullViewButton()->isVisibleTo(first));
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(openWindows(), QList<SingleExperimentWindow*> {second});
    }

    void documentThatDoesNotOpen()
    {
        QString error;
        // An empty path is refused with a null result; the error text is checked after the broken
        // document below.
        QVERIFY(!SingleExperimentWindow::open(QString(), &error));
        QVERIFY(!SingleExperimentWindow::open(
            TestSupport::dataPath(QStringLiteral("document/broken_no_expinfo.gmd")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(openWindows().isEmpty());
        // From the command line the user is told, without stopping the start.
        MainWindow main;
        const QString missing = TestSupport::homePath() + QStringLiteral("/none.gmd");
        // The call returns while the box is still there to be found, so it doesn't block. The box
        // is a child of the main window and goes with it.
        main.handleMessage(missing);
        auto* box = main.findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(box->text().contains(missing));
        QVERIFY(openWindows().isEmpty());
    }

    void saveUnderANewName()
    {
        SingleExperimentWindow* window = SingleExperimentWindow::open(
            ResultsTest::sessionCopy(QStringLiteral("stresstest.gmd")));
        QVERIFY(window);
        const QString target = TestSupport::homePath() + QStringLiteral("/renamed.gmd");
        QFile::remove(target);
        // The answer has to be prepared before the action is triggered, because the file dialog
        // opens inside trigger().
        ResultsTest::answerFileDialog(target);
        action(window, "actionSave")->trigger();
        // Read back through a separate DataFile, so the check is of what is on disk and not of the
        // window's copy in memory.
        DataFile copy;
        QVERIFY(copy.load(target));
        QCOMPARE(copy.expType(), ExperimentTypes::STRESSTEST_SCAN);
        QCOMPARE(window->windowTitle(), QStringLiteral("renamed.gmd"));
    }

    void closingWithUnsavedSeriesEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("kept open") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discarded") << int(QMessageBox::Discard) << true;
    }

    // A series edited in a window of its own, closed: the series window asks about its edits
    // as it does alone, and kept open it keeps the window.
    void closingWithUnsavedSeriesEdits()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        // QPointer turns null when the window is destroyed, so the end of the test can check for
        // deletion without touching a dead object.
        QPointer<SingleExperimentWindow> window = SingleExperimentWindow::open(
            ResultsTest::sessionCopy(QStringLiteral("environment.gmd")));
        QVERIFY(window);
        window->show();
        ExpWindow* series = window->viewer()->currentWindow();
        QVERIFY(series);
        // The modified flag stands for an edit; the series itself isn't changed.
        series->setWindowModified(true);
        {
            // The inner scope limits the watch to this one close, so it isn't around for later
            // ones.
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            QCOMPARE(window->close(), closed);
            QVERIFY(question.asked());
        }
        if (closed) {
            // Deletion follows the close through the event loop, which this macro keeps running
            // while it waits.
            QTRY_VERIFY(window.isNull());
            return;
        }
        QVERIFY(window->isVisible());
        QVERIFY(series->isVisible());
        // Without this, the close in cleanup would raise the question again with nobody to answer
        // it.
        series->setWindowModified(false);
    }

    // Info edits the header and writes it at once; closed without saving, it writes nothing.
    void info_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("edited and saved") << true;
        QTest::newRow("cancelled") << false;
    }

    void info()
    {
        QFETCH(bool, save);
        const QString path = ResultsTest::sessionCopy(QStringLiteral("stresstest.gmd"));
        const QByteArray before = file2ba(path);
        SingleExperimentWindow* window = SingleExperimentWindow::open(path);
        QVERIFY(window);
        const QDateTime modified = window->viewer()->dataFile()->modified();
        // Edit is clicked first, since it is what puts Save and Cancel into the button box. The
        // handler is registered ahead of trigger(), which the modal dialog holds up.
        whenModal<PropertiesDialog>([save](PropertiesDialog* dialog) {
            dialog->findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
            dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"))
                ->setText(QStringLiteral("Bo Lind"));
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Cancel)
                ->click();
        });
        action(window, "actionInfo")->trigger();
        if (!save) {
            // Compared byte for byte, so even a rewrite with a new modification time would show.
            QCOMPARE(file2ba(path), before);
            return;
        }
        // No save action is triggered here, so the new name in the file shows that Info wrote it
        // to the same path.
        DataFile written;
        QVERIFY(written.load(path));
        QCOMPARE(written.userName(), QStringLiteral("Bo Lind"));
        QVERIFY(written.modified() > modified);
    }

    // The last window closed leaves its geometry for the next one.
    void geometryIsRemembered()
    {
        const QString path = ResultsTest::sessionCopy(QStringLiteral("calibration.gmd"));
        SingleExperimentWindow* window = SingleExperimentWindow::open(path);
        QVERIFY(window);
        window->resize(640, 420);
        window->close();
        // Destroys the first window, so the next one can only get its size from the stored value.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!AppConfig::instance()
                     ->value(ResultKeys::key(ResultKeys::StandaloneGeometry))
                     .toByteArray()
                     .isEmpty());
        SingleExperimentWindow* next = SingleExperimentWindow::open(path);
        QVERIFY(next);
        QCOMPARE(next->size(), QSize(640, 420));
    }
};

// The second argument is the application class to create; the cast in commandLineAndSecondStart
// relies on it.
GLIMORA_TEST_MAIN_IMPL(TestSingleExperimentWindow, RunningProgram)
#include "tst_singleexperimentwindow.moc"
