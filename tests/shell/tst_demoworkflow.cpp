/*
 * Plays one long session through the real login dialog, main window and viewer, then repeats part
 * of it after a restart of the service. The helpers act by mouse and keyboard where they can and
 * wait for the outcome, because answers arrive through the event loop. The ids of the sent and the
 * measured session and the finger pictures are kept outside the first window's scope, and the
 * later windows are checked against them. The state file path and the port are members, so the
 * second service continues where the first one stopped. The local document cache is emptied in
 * between, so the comparison cannot succeed on old copies.
 */
#include "../server/servertestsupport.h"
#include "app/appconfig.h"
#include "capture/newexpwidget.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "fakedemo.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/exttextbrowser.h"
#include "server/logindialog.h"
#include "server/remotecontentsource.h"
#include "shell/cardeditdialog.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "shell/exprecvwidget.h"
#include "widgets/datecombowidget.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace MainWindowTestSupport;

namespace {
// Serves as both the login and the password of the first account.
const char* const Demo = "demo";
const QString NewPerson = QStringLiteral("Lena Vogt");
const QString Note = QStringLiteral("Measured in the demo, kept for the next one.");

template<typename T>
T* child(const QWidget* parent, const char* name)
{
    // Searches the whole tree below the parent and gives null when nothing fits. Callers use the
    // result unchecked, so type and object name must both match.
    return parent->findChild<T*>(QLatin1String(name));
}

bool logIn(LoginDialog& dialog, const QString& login, const QString& password)
{
    child<QComboBox>(&dialog, "LoginCombo")->setEditText(login);
    QLineEdit* edit = child<QLineEdit>(&dialog, "PasswordEdit");
    // Typed keys are added to whatever the field holds, and the password store shared by the
    // dialogs may have filled it in.
    edit->clear();
    QTest::keyClicks(edit, password);
    QTest::mouseClick(child<QPushButton>(&dialog, "LoginButton"), Qt::LeftButton);
    // A refused login shows up here as false once the waiting time is over.
    return QTest::qWaitFor(
        [&dialog] { return dialog.result() == QDialog::Accepted; }, TestSupport::PatienceMs);
}

// Selects the card of that name, as a user clicks it; false when it is not listed.
bool chooseCard(MainWindow& window, const QString& name)
{
    CardListWidget* cards = window.cardList();
    const auto row = [cards, &name] {
        // The row is searched anew on each call, because the list may still be loading and a
        // remembered row could point to another card.
        for (int i = 0; i < cards->cardsModel->getCount(); ++i) {
            if (cards->cardsModel->getItemByRow(i)->property("name").toString() == name)
                return i;
        }
        return -1;
    };
    if (!QTest::qWaitFor([&row] { return row() >= 0; }, TestSupport::PatienceMs))
        return false;
    QTableView* table = cards->cardsTable;
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // table itself.
    const QRect cell = table->visualRect(table->model()->index(row(), 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // Confirms that the click reached the row; a click that landed elsewhere gives false.
    return cards->cardsTable->currentRow() == row();
}

// The viewer's result window once it shows the session.
EnergyWindow* shownScan(MainWindow& window, int id)
{
    ViewExpWidget* viewer = window.databaseView()->viewerWidget();
    const QString path = ContentSourceManager::instance()->getExpFileName(id);
    if (!QTest::qWaitFor(
            [viewer, &path] {
                // Both conditions are needed: the path tells which session is open, and the cast
                // tells that its result window is the current one. If either is still missing when
                // time runs out, the result is null.
                return viewer->currentPath() == path
                    && qobject_cast<EnergyWindow*>(viewer->currentWindow());
            },
            TestSupport::PatienceMs))
        return nullptr;
    return qobject_cast<EnergyWindow*>(viewer->currentWindow());
}

// The grey pictures of the shown session, finger by finger.
QList<QImage> shownPictures(const ViewExpWidget* viewer)
{
    QList<QImage> pictures;
    const FingerParams* fingers = viewer->dataFile()->fingerParams();
    // Each finger gets an entry, and a missing one a null image. The index therefore stays the
    // finger number, and two lists can be compared directly.
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        const FingerParam* param = fingers->get(FingerType::Type(finger));
        // Comparing QImages takes the format into account, so all pictures are brought to the same
        // one first.
        pictures.append(
            param ? param->picture().convertToFormat(QImage::Format_Grayscale8) : QImage());
    }
    return pictures;
}

void clearCache()
{
    QDir cache(ContentSourceManager::instance()
                   ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                   ->getCacheDir());
    // The names are listed once before the loop, so removing files does not disturb it. Only these
    // two file types directly in the cache folder are removed.
    for (const QString& name :
        cache.entryList({QStringLiteral("*.gmd"), QStringLiteral("*.json")}, QDir::Files))
        cache.remove(name);
}
} // namespace

// The demo's workflow through the whole program, against the fake service as the demo runs it
// (its two accounts, the product list it computes, the emulator's calibration values, its
// state file) with the emulated camera: the products of a full scan, a session sent to the
// second account, a new person measured with a note, and the demo started again, service and
// program, with all of it still there.
class TestDemoWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ShellTestSupport::tolerateWindowNoise();
        ServerTestSupport::prepare();
        m_state = TestSupport::homePath() + QStringLiteral("/demo/fakeservice-state.json");
        QVERIFY(QDir().mkpath(QFileInfo(m_state).absolutePath()));
        // State left from an earlier run would bring its sessions along and upset the exact counts
        // below.
        QVERIFY(!QFile::exists(m_state));
        QVERIFY(startService());
        ContentSourceManager::init();
        RemoteContentSource::setBlockingTimeout(-1);
        // The setting is written before the controller is asked for below, and the wait then makes
        // sure that the emulated camera is ready for the measurement.
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        DeviceController* camera = DeviceController::instance();
        QVERIFY(QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs));
    }

    void cleanupTestCase()
    {
        DeviceController::free();
        m_service.reset();
        ListsTestSupport::stop();
    }

    void demoWorkflow()
    {
        // These three carry results from the first run into the second, so they live outside its
        // block. That block also destroys window and dialog before the service is reset.
        int sent = -1;
        int measured = -1;
        QList<QImage> pictures;
        {
            LoginDialog login(nullptr, &m_passwords, nullptr);
            login.show();
            QVERIFY(logIn(login, QLatin1String(Demo), QLatin1String(Demo)));
            // One session was sent to the account, and the badge counts one.
            QCOMPARE(UserData::instance()->sentExperimentCount(), 1);
            QCOMPARE(UserData::instance()->receivedExperimentsCount(), 1);
            MainWindow window;
            window.handleMessage(QString());
            QVERIFY(showLoaded(window));
            QVERIFY(hasBadge(
                window.action("actionReceived"), child<QToolBar>(&window, "toolBar")->iconSize()));

            // The products of a full scan: the list the service computed, with its pictures.
            QVERIFY(chooseCard(window, QStringLiteral("Anna Berg")));
            ExpListWidget* sessions = window.databaseSessions();
            QTRY_VERIFY(sessions->model->getCount() > 0);
            int scan = -1;
            for (int row = 0; row < sessions->model->getCount(); ++row) {
                const int id = sessions->model->getIdByRow(row);
                // The service is asked for the type of each session. There is no break, so if
                // several had this type the last one would be used; if none had, scan would stay
                // -1.
                if (m_service->lists().session(id)->exptype == 2) {
                    scan = id;
                    sessions->table->makeRowCurrent(row);
                }
            }
            EnergyWindow* energy = shownScan(window, scan);
            QVERIFY(energy);
            energy->findChild<QAction*>(QStringLiteral("actionProducts"))->trigger();
            ExtTextBrowser* products = energy->productsBrowser();
            QTRY_VERIFY(energy->productsReportShown());
            const QString page = products->toPlainText();
            QVERIFY2(page.contains(QStringLiteral("Calm Evening tea"))
                    && page.contains(QStringLiteral("Morning Balance drops")),
                qPrintable(page));
            QVERIFY(!page.contains(QStringLiteral("Download failed")));
            // The pictures may arrive after the text, so their number is waited for before they
            // are examined.
            QTRY_COMPARE(products->getImageResources().size(), 2);
            // A picture may be stored as a QImage or as a QPixmap; one of the two must hold
            // something.
            for (const QVariant& picture : products->getImageResources())
                QVERIFY(!picture.value<QImage>().isNull() || !picture.value<QPixmap>().isNull());

            // Sent to the second account, which now has it on its Received list.
            {
                Answers answers;
                // The recipient is set before the action is triggered, since the prompt for it
                // opens during the sending. The object also collects the message texts, so it has
                // to live until the confirmation is seen.
                answers.inputs = QStringList {QLatin1String(FakeDemo::ColleagueLogin)};
                sessions->container->findChild<QAction*>(QStringLiteral("actionSend"))->trigger();
                QTRY_COMPARE(
                    answers.boxes, QStringList {QStringLiteral("Experiment has been sent.")});
            }
            QCOMPARE(m_service->lists().receivedCount(QLatin1String(FakeDemo::ColleagueLogin)), 1);
            // Sending adds a session to the service's list, and the new one is the last. Its id is
            // needed again when the second account logs in.
            sent = m_service->lists().sessions().last().id;
            QCOMPARE(m_service->lists().session(sent)->fromLogin, QLatin1String(Demo));

            // A new person, measured with a note.
            whenModal<cardEditDialog>([](cardEditDialog* dialog) {
                // Registered before the action that opens the dialog, so that the fields are
                // filled and confirmed as soon as it appears.
                child<QLineEdit>(dialog, "NameEdit")->setText(NewPerson);
                dialog->birthdayEdit()->setDate(QDate(1988, 4, 12));
                child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
            });
            window.cardList()->findChild<QAction*>(QStringLiteral("actionAddCard"))->trigger();
            // Waits for the new name to appear in the list, so it also proves that the card was
            // added.
            QVERIFY(chooseCard(window, NewPerson));
            window.action("actionNewEnergyField")->trigger();
            NewExpWidget* screen = window.experimentWidget();
            auto* note = child<QPlainTextEdit>(screen, "CommentsTextEdit");
            note->setFocus();
            QTest::keyClicks(note, Note);
            for (int finger = 0; finger < FingerType::Count; ++finger) {
                // A new spy for each finger starts at zero and exists before the click. The signal
                // may come during the click itself, and wait only notices later ones, so the count
                // is looked at first.
                QSignalSpy handled(screen->scanner(), &Scanner::endUploadFinger);
                QTest::mouseClick(
                    child<QToolButton>(screen, "Energy_GetDataButton"), Qt::LeftButton);
                QVERIFY2(handled.count() > 0 || handled.wait(TestSupport::PatienceMs),
                    qPrintable(QStringLiteral("finger %1").arg(finger)));
            }
            QTest::mouseClick(child<QToolButton>(screen, "Energy_NextButton"), Qt::LeftButton);
            // Next must lead to exactly one calculation, however many fingers were scanned. Its
            // request names the id of the measured session.
            const QList<FakeRequest> calculated = m_service->calls(QStringLiteral("exp_calcExp"));
            QCOMPARE(calculated.size(), 1);
            measured = calculated.first().params.value(QStringLiteral("expid")).toInt();
            QVERIFY(shownScan(window, measured));
            pictures = shownPictures(window.databaseView()->viewerWidget());
            // Guards the later comparison, which would also succeed if both lists held nothing but
            // null images.
            QVERIFY(!pictures.first().isNull());
        }

        // The demo ends, and starts again: a new service on the same state file, a new login;
        // the program's copies of the documents are gone, so they come from the service.
        m_service.reset();
        clearCache();
        QVERIFY(startService());
        {
            LoginDialog login(nullptr, &m_passwords, nullptr);
            login.show();
            QVERIFY(logIn(login, QLatin1String(Demo), QLatin1String(Demo)));
            MainWindow window;
            QVERIFY(showLoaded(window));
            QVERIFY(chooseCard(window, QStringLiteral("Anna Berg")));
            QTRY_COMPARE(window.databaseSessions()->model->getCount(), 3);
            QVERIFY(chooseCard(window, NewPerson));
            ExpListWidget* sessions = window.databaseSessions();
            QTRY_COMPARE(sessions->model->getCount(), 1);
            // The id must be the one from before the restart, so the session was restored and not
            // created again.
            QCOMPARE(sessions->model->getIdByRow(0), measured);
            QCOMPARE(sessions->model->getItem(measured)->property("comments").toString(), Note);
            sessions->table->makeRowCurrent(0);
            QVERIFY(shownScan(window, measured));
            const ViewExpWidget* viewer = window.databaseView()->viewerWidget();
            // The note was checked above in the session list; these values come from the document
            // itself, which has to carry person and note as well.
            QCOMPARE(viewer->dataFile()->userName(), NewPerson);
            QCOMPARE(viewer->dataFile()->userBirthday(), QDate(1988, 4, 12));
            QCOMPARE(viewer->dataFile()->comments(), Note);
            // The documents were removed from the cache, so equal pictures mean that the service
            // kept and returned the same measurement.
            QVERIFY(shownPictures(viewer) == pictures);
        }
        // The second account has what was sent to it before the restart.
        {
            LoginDialog login(nullptr, &m_passwords, nullptr);
            login.show();
            QVERIFY(logIn(login, QLatin1String(FakeDemo::ColleagueLogin),
                QLatin1String(FakeDemo::ColleaguePassword)));
            QCOMPARE(UserData::instance()->sentExperimentCount(), 1);
            MainWindow window;
            QVERIFY(showLoaded(window));
            // Its own persons only, none of the demo account's.
            const auto persons = [&window] {
                QStringList names;
                const CardListWidget* cards = window.cardList();
                for (int i = 0; i < cards->cardsModel->getCount(); ++i)
                    names.append(cards->cardsModel->getItemByRow(i)->property("name").toString());
                return names;
            };
            // QTRY_COMPARE calls persons() again on each attempt, so the names are read afresh
            // while the list is loading.
            QTRY_COMPARE(persons(), QStringList {QStringLiteral("Maria Lenz")});
            window.action("actionReceived")->trigger();
            ExpRecvWidget* received = window.receivedSessions();
            QTRY_COMPARE(received->model->getCount(), 1);
            // The received session has the id noted when it was sent, which ties this entry to
            // that action and not just to any session.
            QCOMPARE(received->model->getIdByRow(0), sent);
            QCOMPARE(received->model->getItemByRow(0)->property("fromlogin").toString(),
                QLatin1String(Demo));
        }
    }

private:
    // The demo's service on its state file, at the address the program knows.
    bool startService()
    {
        // Replaces the previous service, if there is one. The caller has already reset it before
        // the restart, so the port is free again.
        m_service = std::make_unique<FakeService>();
        FakeDemo::Options options;
        options.dataFolder = TestSupport::dataPath(QStringLiteral("server/service"));
        options.documentFolder = TestSupport::dataPath(QStringLiteral("document"));
        options.stateFile = m_state;
        QString error;
        // The accounts and the saved state are in place before the service listens, so no request
        // can meet it half prepared.
        if (!FakeDemo::setUp(*m_service, options, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        if (!m_service->listen(m_port))
            return false;
        // On the first start m_port is 0 and a port is chosen by listening; it is remembered here.
        // The restart then listens on that same number, and fails if it is taken.
        m_port = m_service->port();
        ServerTestSupport::useService(*m_service);
        return true;
    }

    // Held by pointer so that the test can end the service halfway and build another.
    std::unique_ptr<FakeService> m_service;
    quint16 m_port = 0;
    QString m_state;
    // Shared by the three login dialogs, so it outlives each of them.
    ServerTestSupport::MemoryPasswordStore m_passwords;
};

GLIMORA_TEST_MAIN(TestDemoWorkflow)
#include "tst_demoworkflow.moc"
