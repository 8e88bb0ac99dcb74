/*
 * Checks ExpWindow alone and ViewExpWidget as the host that loads a document, picks a window for
 * its type, keeps it under a key and shows it. After a successful load the viewer's data file,
 * current window and tool bar belong together, and most tests start from there. The account set by
 * init decides which window is picked, and the tests that cut rights leave it to init to restore
 * them. Tests that save to disk work on session copies. Handlers for modal dialogs are registered
 * before the call that opens them.
 */
#include "document/datafile.h"
#include "lists/carditem.h"
#include "results/expwindow.h"
#include "results/propertiesdialog.h"
#include "results/viewexpwidget.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "widgets/toolbaractions.h"

#include "modalwatcher.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

// The result window base and the session viewer: one window per session type, the empty page
// without view rights, loading and reloading, full-screen mode, properties and Save As.
class TestViewExpWidget : public QObject
{
    Q_OBJECT

private:
    static QString fixture(const QString& name)
    {
        return TestSupport::dataPath(QStringLiteral("document/") + name);
    }

    // Loads with the person left blank, an empty name, zero and a null date, and with no comments,
    // so what the viewer shows comes from the document. Only the id can be varied.
    static bool load(ViewExpWidget& viewer, const QString& path, int id = -1)
    {
        return viewer.loadFile(path, QString(), 0, QDate(), id, QString());
    }

private slots:
    void initTestCase()
    {
        ResultsTest::tolerateWindowNoise();
        // QSignalSpy stores signal arguments as QVariant, which needs this pointer type registered
        // before windowEditsReachTheHost makes its spy.
        qRegisterMetaType<ExpWindow*>();
    }
    // Runs before each test function and each data row, so rights taken away in one don't carry
    // over to the next.
    void init() { ResultsTest::useFullAccount(); }

    void defaultSaveFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("expected");
        // The full form: time, " - " and name, a space and the suffix, a dot and the extension.
        // 10:07 is written 10_07, as a colon isn't allowed in Windows file names.
        QTest::newRow("all") << "Test"
                             << "png"
                             << "(fingers)"
                             << "2024-03-05 10_07 - Test (fingers).png";
        QTest::newRow("time and name")
            << "Test" << QString() << QString() << "2024-03-05 10_07 - Test";
        // An empty part takes its separator with it: without a name there is no " - ", and without
        // an extension no dot.
        QTest::newRow("no name") << QString() << "csv" << QString() << "2024-03-05 10_07.csv";
    }

    void defaultSaveFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, suffix);
        QFETCH(QString, expected);
        ExpWindow window(nullptr, nullptr);
        // With no session loaded there is no time to build a name from, and the result is empty
        // even when an extension and suffix are given.
        QVERIFY(window.getDefaultSaveFileName(extension, suffix).isEmpty());
        DataFile session;
        // Given as local time, so the expected 10_07 holds in whatever time zone the test runs.
        session.setCreated(QDateTime(QDate(2024, 3, 5), QTime(10, 7), Qt::LocalTime));
        session.setUserName(name);
        QVERIFY(window.loadFile(&session));
        QCOMPARE(window.getDefaultSaveFileName(extension, suffix), expected);
    }

    // A window's tool bar moves into the panel with the application's icon size; the overflow
    // button gets the program's arrow.
    void initTopPanelMovesTheToolBar_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("small icons") << false;
        QTest::newRow("large icons") << true;
    }

    void initTopPanelMovesTheToolBar()
    {
        QFETCH(bool, large);
        // The setting applies to the whole program and is read by initTopPanel, so it has to be
        // set before that call.
        setLargeToolIcons(large);
        QWidget panel;
        auto* layout = new QVBoxLayout(&panel);
        ExpWindow window(nullptr, nullptr);
        auto* bar = new QToolBar(&window);
        // The window finds its tool bar by this object name, as the next check shows.
        bar->setObjectName(QStringLiteral("mainToolBar"));
        // Forty long names are far more than the bar can show, which is what the overflow button
        // is for.
        for (int i = 0; i < 40; ++i)
            bar->addAction(QStringLiteral("A rather long page name %1").arg(i));
        QCOMPARE(window.getToolbarWidget(), bar);
        window.initTopPanel(layout);
        // Put back before the checks, because a failing check leaves the function at once and
        // would hand large icons on to later tests.
        setLargeToolIcons(false);

        // The bar now belongs to the panel and no longer to the window it was created in.
        QCOMPARE(bar->parentWidget(), &panel);
        QCOMPARE(bar->iconSize(), large ? QSize(24, 24) : QSize(16, 16));
        // This is the object name Qt itself gives to the button at the end of a tool bar.
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QVERIFY(!more->icon().isNull());

        // A window without a tool bar adds nothing: the layout still holds just the bar from the
        // first window.
        ExpWindow plain(nullptr, nullptr);
        QVERIFY(!plain.getToolbarWidget());
        plain.initTopPanel(layout);
        QCOMPARE(layout->count(), 1);
    }

    // The key of the cached window: the session type, or -1 for every type without view
    // rights; a plain window has no tool bar and loads anything.
    void windowPerType_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("viewRights");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");
        QTest::newRow("calibration") << "calibration.gmd" << true << 3 << "ExpWindow";
        // An unknown type gets key -1 even with view rights, while calibration above has a key of
        // its own, 3, for the same plain window class.
        QTest::newRow("unknown type") << "minimal.gmd" << true << -1 << "ExpWindow";
        QTest::newRow("full scan") << "fullscan.gmd" << true << 2 << "EnergyWindow";
        QTest::newRow("stress test") << "stresstest.gmd" << true << 4 << "ParametersWindow";
        QTest::newRow("before/after") << "beforeafter.gmd" << true << 5 << "BAWindow";
        QTest::newRow("one finger") << "onefinger.gmd" << true << 8 << "OfWindow";
        QTest::newRow("no rights") << "calibration.gmd" << false << -1 << "ExpWindow";
        QTest::newRow("no rights, full scan") << "fullscan.gmd" << false << -1 << "ExpWindow";
    }

    void windowPerType()
    {
        QFETCH(QString, document);
        QFETCH(bool, viewRights);
        QFETCH(int, key);
        QFETCH(QString, window);
        // Done before the viewer loads, because the rights decide between the window for the type
        // and the shared page.
        if (!viewRights)
            ResultsTest::useFunctions(ResultsTest::functionsWithout({QString()}));
        ViewExpWidget viewer;
        // There is nothing to show full screen yet; the same button is enabled once the document
        // has loaded.
        QVERIFY(!viewer.fullViewButton()->isEnabled());
        QVERIFY(load(viewer, fixture(document)));
        ExpWindow* shown = viewer.cachedWindow(key);
        QVERIFY(shown);
        QCOMPARE(viewer.currentWindow(), shown);
        QCOMPARE(shown->dataFile(), viewer.dataFile());
        QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), window);
        QCOMPARE(viewer.currentToolBar(), shown->getToolbarWidget());
        // In this table the plain ExpWindow is the one class without a tool bar, so for it the
        // pointer compared above is null.
        QCOMPARE(bool(viewer.currentToolBar()), window != QLatin1String("ExpWindow"));
        QVERIFY(viewer.fullViewButton()->isEnabled());
        QCOMPARE(shown->owner(), &viewer);
    }

    void noViewRightsShareOneEmptyPage()
    {
        ResultsTest::useFunctions(ResultsTest::functionsWithout({QString()}));
        ViewExpWidget viewer;
        QVERIFY(load(viewer, fixture(QStringLiteral("fullscan.gmd"))));
        ExpWindow* first = viewer.currentWindow();
        QVERIFY(load(viewer, fixture(QStringLiteral("calibration.gmd"))));
        // Both types resolve to the same object. With rights they would sit under keys 2 and 3,
        // and the checks below show that nothing was created there.
        QCOMPARE(viewer.currentWindow(), first);
        QCOMPARE(viewer.cachedWindow(-1), first);
        QVERIFY(!viewer.cachedWindow(2));
        QVERIFY(!viewer.cachedWindow(3));
    }

    // The same path loads once; the loading page makes the next call load again.
    void samePathLoadsOnce()
    {
        ViewExpWidget viewer;
        const QString path = fixture(QStringLiteral("calibration.gmd"));
        QVERIFY(load(viewer, path));
        // A mark set in memory only. A second read of the file would wipe it out, so finding it
        // again proves that the document was not reloaded.
        viewer.dataFile()->setComments(QStringLiteral("kept"));
        // Succeeds without loading, so the new id and comments passed here are ignored as well.
        QVERIFY(viewer.loadFile(path, QString(), 0, QDate(), 7, QStringLiteral("new")));
        QCOMPARE(viewer.dataFile()->comments(), QStringLiteral("kept"));

        // Switches to the loading page, which leaves no current window and disables full screen.
        // The label joins text and progress with a space.
        viewer.setLoadingProgress(QStringLiteral("45%"), QStringLiteral("Loading..."));
        auto* label = viewer.findChild<QLabel*>(QStringLiteral("LoadingLabel"));
        QCOMPARE(label->text(), QStringLiteral("Loading... 45%"));
        QVERIFY(!viewer.currentWindow());
        QVERIFY(!viewer.fullViewButton()->isEnabled());
        // An empty progress still leaves the joining space at the end of the label.
        viewer.setLoadingProgress(QString(), QStringLiteral("Loading..."));
        QCOMPARE(label->text(), QStringLiteral("Loading... "));

        // The same call as before the loading page, but now it loads, so this time the comments
        // "new" and the id 7 reach the session.
        QVERIFY(viewer.loadFile(path, QString(), 0, QDate(), 7, QStringLiteral("new")));
        QCOMPARE(viewer.dataFile()->comments(), QStringLiteral("new"));
        QCOMPARE(viewer.dataFile()->expId(), 7);
    }

    void failedLoadKeepsThePage()
    {
        ViewExpWidget viewer;
        QVERIFY(!load(viewer, fixture(QStringLiteral("broken_no_expinfo.gmd"))));
        QVERIFY(viewer.currentPath().isEmpty());
        QVERIFY(!viewer.currentWindow());
        QVERIFY(load(viewer, fixture(QStringLiteral("calibration.gmd"))));
        ExpWindow* shown = viewer.currentWindow();
        // A failed load over a good one leaves the old window on view but clears the path, so an
        // empty currentPath() doesn't mean that no page is shown.
        QVERIFY(!load(viewer, fixture(QStringLiteral("broken_no_expinfo.gmd"))));
        QCOMPARE(viewer.currentWindow(), shown);
        QVERIFY(viewer.currentPath().isEmpty());
    }

    // The card's person is what the session shows unless the document has its own.
    void personComesFromTheCardOrTheDocument()
    {
        ViewExpWidget viewer;
        QSharedPointer<CardItem> card(new CardItem);
        card->setName(QStringLiteral("Card"));
        card->setSex(1);
        card->setBirthday(QDate(1980, 1, 2));
        // minimal.gmd names no person, so name, sex and birthday all come from the card, while the
        // id is passed separately.
        QVERIFY(viewer.loadFile(fixture(QStringLiteral("minimal.gmd")), card, 5, QString()));
        QCOMPARE(viewer.dataFile()->expId(), 5);
        QCOMPARE(viewer.dataFile()->userBirthday(), QDate(1980, 1, 2));
        QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Card"));
        QCOMPARE(viewer.dataFile()->userSex(), 1);
        // This document has a person of its own, so the name "Card" passed in gives way to the one
        // in the file.
        QVERIFY(viewer.loadFile(fixture(QStringLiteral("fullscan.gmd")), QStringLiteral("Card"), 0,
            QDate(1980, 1, 2), -1, QString()));
        QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Anna Berg"));
    }

    void fullScreenAndBack()
    {
        QSplitter splitter;
        splitter.addWidget(new QLabel(QStringLiteral("list")));
        // Created on the heap because the splitter takes ownership. It goes in the middle, so that
        // a return to index 1 can be told from being appended at the end.
        auto* viewer = new ViewExpWidget;
        splitter.addWidget(viewer);
        splitter.addWidget(new QLabel(QStringLiteral("after")));
        splitter.show();
        QVERIFY(load(*viewer, fixture(QStringLiteral("calibration.gmd"))));

        // Escape does nothing while embedded.
        splitter.activateWindow();
        // Waits for activation so that the key press goes to an active window, and for a limited
        // time only.
        QVERIFY(QTest::qWaitForWindowActive(&splitter, TestSupport::PatienceMs));
        QTest::keyClick(viewer, Qt::Key_Escape);
        QCOMPARE(splitter.indexOf(viewer), 1);

        viewer->fullViewButton()->click();
        QVERIFY(viewer->isFullScreenMode());
        QVERIFY(viewer->isWindow());
        QVERIFY(viewer->isFullScreen());
        // Still three entries although the viewer is no longer one of them: another widget holds
        // its place, which keeps the position for the way back.
        QCOMPARE(splitter.count(), 3);
        QCOMPARE(splitter.indexOf(viewer), -1);
        QCOMPARE(viewer->fullViewButton()->text(), QStringLiteral("Back"));
        // A plain window has no tool bar: no title and no logo.
        QVERIFY(viewer->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());

        // While full screen the viewer is a top-level window and could be asked to close; it
        // refuses and stays visible.
        QVERIFY(!viewer->close());
        QVERIFY(viewer->isVisible());

        // The viewer is now a window of its own, so it has to be activated separately from the
        // splitter.
        viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer, TestSupport::PatienceMs));
        viewer->currentWindow()->setFocus();
        // The key goes to the session's window, not to the viewer, so this checks that Escape
        // works with the focus inside the page.
        QTest::keyClick(viewer->currentWindow(), Qt::Key_Escape);
        QVERIFY(!viewer->isFullScreenMode());
        QCOMPARE(splitter.indexOf(viewer), 1);
        QCOMPARE(splitter.count(), 3);
        QVERIFY(!viewer->isWindow());
        QCOMPARE(viewer->fullViewButton()->text(), QStringLiteral("Full screen"));
    }

    // A window with a tool bar gets the session's title and the logo there while full screen.
    void fullScreenTitle()
    {
        QSplitter splitter;
        auto* viewer = new ViewExpWidget;
        splitter.addWidget(viewer);
        splitter.show();
        QVERIFY(load(*viewer, fixture(QStringLiteral("fullscan.gmd"))));
        QToolBar* bar = viewer->currentToolBar();
        QVERIFY(bar);
        // Counted before the switch, because the title and logo are added behind the existing
        // actions. With 5 actions the full-screen bar would have 8, with the title at index 5.
        const int actions = bar->actions().size();
        viewer->fullViewButton()->click();
        QCOMPARE(bar->actions().size(), actions + 3);
        // The title is a widget placed in the bar, so it is reached through the action that stands
        // for it.
        auto* title = qobject_cast<QLabel*>(bar->widgetForAction(bar->actions().at(actions)));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("  ") + viewer->dataFile()->defaultSaveFileName());
        viewer->fullViewButton()->click();
        // The added actions are removed again and not merely hidden, so repeated switching can't
        // pile them up.
        QCOMPARE(bar->actions().size(), actions);
        QCOMPARE(splitter.indexOf(viewer), 0);
    }

    void fullScreenNeedsASplitter()
    {
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        auto* viewer = new ViewExpWidget;
        layout->addWidget(viewer);
        QVERIFY(load(*viewer, fixture(QStringLiteral("calibration.gmd"))));
        // Without a splitter around it the viewer has no place to return to, so the click does
        // nothing and the parent stays the same.
        viewer->fullViewButton()->click();
        QVERIFY(!viewer->isFullScreenMode());
        QCOMPARE(viewer->parentWidget(), &host);
    }

    void propertiesShowTheHeader()
    {
        ViewExpWidget viewer;
        QVERIFY(load(viewer, ResultsTest::sessionCopy(QStringLiteral("fullscan.gmd"))));
        DataFile* session = viewer.dataFile();
        QStringList seen;
        // The values are only collected here and compared after the dialog has closed, since a
        // failed check inside the lambda would leave the lambda and not the test. Booleans become
        // "1" or "0" to fit the string list.
        whenModal<PropertiesDialog>([&seen](PropertiesDialog* dialog) {
            seen << dialog->findChild<QLabel*>(QStringLiteral("FilenameLabel"))->text()
                 << dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text()
                 << QString::number(dialog->findChild<QRadioButton*>(QStringLiteral("FemaleButton"))
                                        ->isChecked())
                 << QString::number(dialog->findChild<QRadioButton*>(QStringLiteral("MaleButton"))
                                        ->isCheckable())
                 << QString::number(
                        dialog->findChild<QToolButton*>(QStringLiteral("EditButton"))->isEnabled())
                 << dialog->findChild<QDateEdit*>(QStringLiteral("BirthdayEdit"))
                        ->date()
                        .toString(Qt::ISODate)
                 << dialog->findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))
                        ->toPlainText();
            dialog->reject();
        });
        // false asks for a dialog without editing, which is why EditButton is expected to be
        // disabled. Rejecting it makes the call return false.
        QVERIFY(!viewer.showProperties(false));
        // In the order collected: file name, person, Female checked, Male not checkable, Edit
        // disabled, birthday, comments.
        QCOMPARE(seen,
            QStringList({session->defaultSaveFileName(QStringLiteral("gmd")),
                QStringLiteral("Anna Berg"), QStringLiteral("1"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("1990-05-17"), session->comments()}));
    }

    void editedPropertiesGoIntoTheSession_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }

    void editedPropertiesGoIntoTheSession()
    {
        QFETCH(bool, save);
        ViewExpWidget viewer;
        QVERIFY(load(viewer, ResultsTest::sessionCopy(QStringLiteral("fullscan.gmd"))));
        DataFile* session = viewer.dataFile();
        const QDateTime modified = session->modified();
        QSignalSpy nameChanged(session, &DataFile::userNameChanged);
        whenModal<PropertiesDialog>([save](PropertiesDialog* dialog) {
            // Needed before the changes: it unlocks the fields and brings the Save and Cancel
            // buttons fetched below.
            dialog->findChild<QToolButton*>(QStringLiteral("EditButton"))->click();
            dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"))
                ->setText(QStringLiteral("Bo Lind"));
            dialog->findChild<QRadioButton*>(QStringLiteral("MaleButton"))->setChecked(true);
            dialog->findChild<QDateEdit*>(QStringLiteral("BirthdayEdit"))
                ->setDate(QDate(1970, 2, 3));
            dialog->findChild<QPlainTextEdit*>(QStringLiteral("CommentsEdit"))
                ->setPlainText(QStringLiteral("note"));
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(save ? QDialogButtonBox::Save : QDialogButtonBox::Cancel)
                ->click();
        });
        QCOMPARE(viewer.showProperties(true), save);
        if (save) {
            QCOMPARE(session->userName(), QStringLiteral("Bo Lind"));
            // Male is stored as 0.
            QCOMPARE(session->userSex(), 0);
            QCOMPARE(session->userBirthday(), QDate(1970, 2, 3));
            QCOMPARE(session->comments(), QStringLiteral("note"));
            // The time of modification moves on only with a save; the cancelled row checks that it
            // is exactly the old one.
            QVERIFY(session->modified() > modified);
            // Four values changed, yet the name's signal came just once.
            QCOMPARE(nameChanged.count(), 1);
        } else {
            QCOMPARE(session->userName(), QStringLiteral("Anna Berg"));
            QCOMPARE(session->modified(), modified);
            QVERIFY(nameChanged.isEmpty());
        }
    }

    void saveAsWritesUnderTheNewName()
    {
        ViewExpWidget viewer;
        // With no session loaded there is nothing to save: the call returns false, and no file
        // dialog is expected, so no handler is ready for one.
        QVERIFY(!viewer.saveAs());
        QVERIFY(load(viewer, ResultsTest::sessionCopy(QStringLiteral("calibration.gmd"))));
        const QString target = TestSupport::homePath() + QStringLiteral("/copy.gmd");
        QString proposed;
        whenModal<QFileDialog>([&proposed, target](QFileDialog* dialog) {
            // Read before the name field is overwritten. value(0) gives an empty string if nothing
            // is selected, where at(0) would fail.
            proposed = dialog->selectedFiles().value(0);
            // The name field decides what an accepted save dialog returns.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // cast changes only the access and the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        QVERIFY(viewer.saveAs());
        // Only the end is compared, because selectedFiles() returns the name with its folder in
        // front.
        QVERIFY(proposed.endsWith(viewer.dataFile()->defaultSaveFileName(QStringLiteral("gmd"))));
        // The session goes on under the new file and doesn't stay with the one it was loaded from.
        QCOMPARE(viewer.dataFile()->fileName(), target);
        DataFile copy;
        QVERIFY(copy.load(target));
        QCOMPARE(copy.expType(), ExperimentTypes::CALIBRATION_SCAN);
    }

    void saveAsTellsAFailedWrite()
    {
        ViewExpWidget viewer;
        QVERIFY(load(viewer, ResultsTest::sessionCopy(QStringLiteral("calibration.gmd"))));
        // The folder doesn't exist, so the file can't be created and the write has to fail.
        const QString target = TestSupport::homePath() + QStringLiteral("/missing/folder/x.gmd");
        whenModal<QFileDialog>([target](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
            static_cast<QDialog*>(dialog)->accept();
        });
        QStringList messages;
        // The file dialog and the message box both open inside saveAs(), one after the other, so
        // both handlers have to be waiting before the call.
        whenModal<QMessageBox>([&messages](QMessageBox* box) {
            messages << box->text();
            box->accept();
        });
        QVERIFY(!viewer.saveAs());
        QCOMPARE(messages, QStringList {QStringLiteral("Can't write %1.").arg(target)});
    }

    void windowEditsReachTheHost()
    {
        ViewExpWidget viewer;
        QVERIFY(load(viewer, fixture(QStringLiteral("calibration.gmd"))));
        QSignalSpy spy(&viewer, &ViewExpWidget::expDataChanged);
        // Emitted by hand in place of a real edit; the viewer has to pass it on once, with the
        // same window as argument.
        emit viewer.currentWindow()->expDataChanged(viewer.currentWindow());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<ExpWindow*>(), viewer.currentWindow());
        // A plain window has nothing of its own to send, even after it has reported a change.
        QVERIFY(viewer.currentWindow()->getUpdatedDataToServer().isEmpty());
    }
};

GLIMORA_TEST_MAIN(TestViewExpWidget)
#include "tst_viewexpwidget.moc"
