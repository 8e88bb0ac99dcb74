#include "../server/servertestsupport.h"
#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/languagesource.h"
#include "app/utils.h"
#include "capture/capturetimes.h"
#include "capture/newexpwidget.h"
#include "capture/newexpwindow.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "lists/uploadwidget.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/smalltexteditorwidget.h"
#include "results/energywindow.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/logindialog.h"
#include "server/remotecontentsource.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <sys/stat.h>

using namespace ListsTestSupport;
using namespace MainWindowTestSupport;

namespace {
const char* const Password = "secret";

template<typename T>
T* child(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

QString page(const MainWindow& window)
{
    return child<QStackedWidget>(&window, "MainStackedWidget")->currentWidget()->objectName();
}

// A click on a capture button; true once the finger was handled (sent, refused or stored).
bool capture(const QWidget* screen, Scanner* scanner, const char* button)
{
    QSignalSpy handled(scanner, &Scanner::endUploadFinger);
    QTest::mouseClick(child<QToolButton>(screen, button), Qt::LeftButton);
    return handled.count() > 0 || handled.wait(TestSupport::PatienceMs);
}

// The languages of the login window: English and the Arabic catalogue, which lays the
// windows out right to left.
class TwoLanguages : public LanguageSource
{
public:
    TwoLanguages() { m_arabic.load(QStringLiteral("glimora_ar"), QStringLiteral(":/lang")); }
    ~TwoLanguages() override
    {
        QCoreApplication::removeTranslator(&m_arabic);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    QVector<LanguageItem*> getLanguagesVector() const override
    {
        return {
            const_cast<LanguageItem*>(&m_englishItem), const_cast<LanguageItem*>(&m_arabicItem)};
    }
    int getCurrentLangIndex() const override { return m_current; }
    QString getCurrentLanguageLocale() const override
    {
        return getLanguagesVector().at(m_current)->locale();
    }
    void setCurrentLangIndex(int value) override
    {
        if (value < 0 || value > 1 || !ChangeRule::assign(m_current, value))
            return;
        if (value == 1)
            QCoreApplication::installTranslator(&m_arabic);
        else
            QCoreApplication::removeTranslator(&m_arabic);
        emit currentLangIndexChanged();
    }

private:
    LanguageItem m_englishItem {QStringLiteral("English"), QStringLiteral("en")};
    LanguageItem m_arabicItem {QStringLiteral("Arabic"), QStringLiteral("ar")};
    QTranslator m_arabic;
    int m_current = 0;
};

// The pictures a capture screen measured, by cache index.
QList<QImage> measuredPictures(const Scanner* scanner, int count)
{
    QList<QImage> pictures;
    for (int index = 0; index < count; ++index)
        pictures.append(scanner->fingerImage(index).convertToFormat(QImage::Format_Grayscale8));
    return pictures;
}

// Whether the viewer shows the measured pictures, finger by finger.
bool showsPictures(const ViewExpWidget* viewer, const QList<QImage>& measured)
{
    const FingerParams* shown = viewer->dataFile()->fingerParams();
    for (int finger = 0; finger < measured.size(); ++finger) {
        const FingerParam* param = shown->get(FingerType::Type(finger));
        if (measured.at(finger).isNull() || !param
            || param->picture().convertToFormat(QImage::Format_Grayscale8) != measured.at(finger))
            return false;
    }
    return true;
}

// A click on the row, as a user chooses it.
void clickRow(QTableView* table, int row)
{
    int column = 0;
    while (table->isColumnHidden(column))
        ++column;
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

bool logIn(LoginDialog& dialog)
{
    child<QComboBox>(&dialog, "LoginCombo")->setEditText(QLatin1String(Login));
    QLineEdit* password = child<QLineEdit>(&dialog, "PasswordEdit");
    password->clear();
    QTest::keyClicks(password, QLatin1String(Password));
    QTest::mouseClick(child<QPushButton>(&dialog, "LoginButton"), Qt::LeftButton);
    return QTest::qWaitFor(
        [&dialog] { return dialog.result() == QDialog::Accepted; }, TestSupport::PatienceMs);
}
} // namespace

// The roads through the whole program against the fake service, with the emulated camera:
// a full scan measured for a person and its report, and a session measured offline and
// uploaded after the login.
class TestMainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // What the program makes is the user's alone whatever the file mode mask lets through.
        ::umask(022);
        ShellTestSupport::tolerateWindowNoise();
        QVERIFY(start(m_service));
        RemoteContentSource::setBlockingTimeout(-1);
        m_service.addAccount(QLatin1String(Login), QLatin1String(Password), accountInfo(m_service));
        m_service.setComputedDocument(fixture(QStringLiteral("fullscan")));
        AppConfig::instance()->setValue(
            QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
        DeviceController* camera = DeviceController::instance();
        QVERIFY(QTest::qWaitFor([camera] { return camera->connected(); }, TestSupport::PatienceMs));
    }

    void init()
    {
        m_seed = seedLists(m_service);
        UserData::instance()->reset();
        QDir cache(ContentSourceManager::instance()
                       ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                       ->getCacheDir());
        for (const QString& name : cache.entryList({QStringLiteral("*.gmd")}, QDir::Files))
            cache.remove(name);
        m_service.clearRequests();
    }

    // Every folder and file a road made in the data folder, the tracker's cache of the window
    // that has just closed among them, is the user's alone.
    void cleanup()
    {
        const QStringList open = TestSupport::notOwnerOnly(getDataStorageDir());
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        DeviceController::free();
        stop();
    }

    void fullScanRoad_data()
    {
        QTest::addColumn<bool>("arabic");
        QTest::newRow("English") << false;
        QTest::newRow("Arabic, right to left") << true;
    }

    // Login, the person's card, a full scan of ten fingers, Analyze: the new session is listed
    // first, selected and shown in the viewer without a click, and its report is written as
    // PDF; in either direction of the layout.
    void fullScanRoad()
    {
        QFETCH(bool, arabic);
        TwoLanguages languages;
        LoginDialog login(nullptr, &m_passwords, arabic ? &languages : nullptr);
        if (arabic)
            child<QComboBox>(&login, "LangBox")->setCurrentIndex(1);
        login.show();
        QVERIFY(logIn(login));

        MainWindow window;
        window.handleMessage(QString());
        QVERIFY(showLoaded(window));
        QCOMPARE(window.layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        CardListWidget* cards = window.cardList();
        QTRY_VERIFY(cards->cardsModel->getRowById(m_seed.boris) >= 0);
        clickRow(cards->cardsTable, cards->cardsModel->getRowById(m_seed.boris));
        QCOMPARE(cards->cardsTable->currentId(), m_seed.boris);
        ExpListWidget* sessions = window.databaseSessions();
        QTRY_COMPARE(sessions->model->getCount(), 1);

        window.action("actionNewEnergyField")->trigger();
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        NewExpWidget* screen = window.experimentWidget();
        // The note is typed halfway through the fingers; it is sent as it was typed, after the
        // session is computed, and comes back with the list.
        const QString note = QStringLiteral("After a 10 min rest & <no> coffee.");
        for (int finger = 0; finger < 10; ++finger) {
            if (finger == 5) {
                auto* comments = child<QPlainTextEdit>(screen, "CommentsTextEdit");
                QVERIFY(comments->isVisible());
                comments->setFocus();
                QTest::keyClicks(comments, note);
            }
            QVERIFY2(capture(screen, screen->scanner(), "Energy_GetDataButton"),
                qPrintable(QStringLiteral("finger %1").arg(finger)));
        }
        const QList<FakeRequest> started = m_service.calls(QStringLiteral("exp_startExperiment"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().params.value(QStringLiteral("cardid")).toInt(), m_seed.boris);
        QCOMPARE(m_service.calls(QStringLiteral("exp_postNewFinger")).size(), 10);
        // The emulator's glows stand upright: the placement check's first rule, the angle,
        // passes (the size rules may still find the random rings a few percent apart).
        QVERIFY2(!screen->scanner()->errorFingersString().contains(QLatin1String("vertical")),
            qPrintable(screen->scanner()->errorFingersString()));
        const QList<QImage> measured = measuredPictures(screen->scanner(), FingerType::Count);

        QTest::mouseClick(child<QToolButton>(screen, "Energy_NextButton"), Qt::LeftButton);
        QCOMPARE(m_service.calls(QStringLiteral("exp_calcExp")).size(), 1);
        const int created = m_service.calls(QStringLiteral("exp_calcExp"))
                                .first()
                                .params.value(QStringLiteral("expid"))
                                .toInt();
        const QList<FakeRequest> noted = m_service.calls(QStringLiteral("exp_updateExpComments"));
        QCOMPARE(noted.size(), 1);
        QCOMPARE(noted.first().params.value(QStringLiteral("expid")).toInt(), created);
        QCOMPARE(noted.first().params.value(QStringLiteral("comments")).toString(), note);
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        QVERIFY(!child<QToolBar>(&window, "toolBar")->isHidden());

        // Listed first, current and selected; its document fetched and shown.
        QTRY_COMPARE(sessions->model->getCount(), 2);
        QTRY_COMPARE(sessions->table->currentId(), created);
        QCOMPARE(sessions->model->getIdByRow(0), created);
        QCOMPARE(sessions->table->selectedIds(), QVector<int> {created});
        QCOMPARE(sessions->model->getItem(created).objectCast<ExpItem>()->comments(), note);
        QCOMPARE(sessions->container->noteEditor()->findChild<QTextEdit*>()->toPlainText(), note);
        ViewExpWidget* viewer = window.databaseView()->viewerWidget();
        QTRY_VERIFY(qobject_cast<EnergyWindow*>(viewer->currentWindow()));
        QCOMPARE(viewer->currentPath(), ContentSourceManager::instance()->getExpFileName(created));
        QCOMPARE(viewer->dataFile()->userName(), QStringLiteral("Boris Novak"));
        QVERIFY(showsPictures(viewer, measured));
        // The Recent list has it too.
        window.action("actionRecent")->trigger();
        QTRY_COMPARE(window.recentSessions()->model->getIdByRow(0), created);

        // The session's report, written as PDF.
        auto* energy = qobject_cast<EnergyWindow*>(viewer->currentWindow());
        whenModal<FullReportOptionsDialog>(
            [](FullReportOptionsDialog* dialog) { dialog->accept(); });
        energy->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        auto* editor = energy->findChild<EditDocumentWindow*>();
        QVERIFY(editor);
        const QString pdf = TestSupport::homePath() + QStringLiteral("/report.pdf");
        QVERIFY(editor->savePdf(pdf));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
        QVERIFY(written.size() > 20000);
        delete editor;
    }

    // Arabic chosen at the login: the window opens right to left, and the card chosen on the
    // first page has its sessions asked for and listed without a click.
    void arabicLogin()
    {
        TwoLanguages languages;
        LoginDialog login(nullptr, &m_passwords, &languages);
        child<QComboBox>(&login, "LangBox")->setCurrentIndex(1);
        QCOMPARE(login.layoutDirection(), Qt::RightToLeft);
        login.show();
        QVERIFY(logIn(login));

        MainWindow window;
        window.handleMessage(QString());
        QVERIFY(showLoaded(window));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        const CardListWidget* cards = window.cardList();
        QTRY_VERIFY(cards->cardsTable->currentRow() >= 0);
        const int card = cards->cardsTable->currentId();
        QCOMPARE(card, m_seed.anna);
        QCOMPARE(cards->cardsTable->selectedIds(), QVector<int> {card});
        const auto askedFor = [this, card] {
            for (const FakeRequest& request : m_service.calls(QStringLiteral("exp_getExpList"))) {
                if (request.params.value(QStringLiteral("cardid")).toInt() == card)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(askedFor());
        QTRY_COMPARE(window.databaseSessions()->model->getCount(), m_seed.annaSessions.size());
    }

    // Working offline: a full scan stored in the cache; after the login the upload page sends
    // it and its person's card appears. The name is shown and sent as it was typed.
    void offlineRoad()
    {
        LoginDialog login(nullptr, &m_passwords, nullptr);
        login.show();
        QString saved;
        QString shownName;
        QList<QImage> measured;
        const QString name = QStringLiteral("Ida <b>Holm");
        whenModal<NewExperimentWindow>([&](NewExperimentWindow* offline) {
            child<QLineEdit>(offline, "InfoNameEdit")->setText(name);
            child<QRadioButton>(offline, "InfoMaleButton")->setChecked(true);
            QTest::mouseClick(child<QToolButton>(offline, "FullScanButton"), Qt::LeftButton);
            NewExpWidget* screen = offline->experimentWidget();
            const QLabel* person = child<QLabel>(screen, "FullScanUserNameLabel");
            shownName = TestSupport::shownText(person->text(), person->textFormat());
            for (int finger = 0; finger < 10; ++finger) {
                if (!capture(screen, screen->scanner(), "Energy_GetDataButton"))
                    return;
            }
            measured = measuredPictures(screen->scanner(), FingerType::Count);
            whenModal<QMessageBox>([&saved](QMessageBox* box) {
                saved = box->text();
                box->accept();
            });
            QTest::mouseClick(child<QToolButton>(screen, "Energy_NextButton"), Qt::LeftButton);
            offline->close();
        });
        QTest::mouseClick(child<QToolButton>(&login, "WorkOfflineButton"), Qt::LeftButton);
        QVERIFY(saved.startsWith(QLatin1String("Scan has been saved.")));
        QCOMPARE(shownName, name);
        QVERIFY(m_service.calls(QStringLiteral("exp_startExperiment")).isEmpty());

        QVERIFY(logIn(login));
        MainWindow window;
        QVERIFY(showLoaded(window));
        QAction* uploadTab = window.action("actionUpload");
        QVERIFY(uploadTab->isVisible());
        QVERIFY(hasBadge(uploadTab, child<QToolBar>(&window, "toolBar")->iconSize()));
        uploadTab->trigger();
        UploadWidget* upload = window.uploadPanel();
        QSignalSpy ended(upload, &UploadWidget::endUploading);
        child<QPushButton>(upload, "UploadButton")->click();
        QVERIFY(ended.wait(TestSupport::PatienceMs));

        const QList<FakeRequest> sent = m_service.calls(QStringLiteral("exp_uploadExperiment"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first()
                     .params.value(QStringLiteral("fieldsarray"))
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString(),
            name);
        // Nothing left to upload: the tab goes, the window is back on its cards, which list
        // the new person.
        QVERIFY(!uploadTab->isVisible());
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        const CardsJSONModel* people = window.cardList()->cardsModel;
        const auto listsIda = [people, name] {
            for (int row = 0; row < people->getCount(); ++row) {
                if (people->getItemByRow(row)->property("name") == name)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(listsIda());

        // Her session shows the pictures measured offline.
        CardListWidget* cards = window.cardList();
        for (int row = 0; row < people->getCount(); ++row) {
            if (people->getItemByRow(row)->property("name") == name)
                cards->cardsTable->selectRow(row);
        }
        ExpListWidget* sessions = window.databaseSessions();
        QTRY_COMPARE(sessions->model->getCount(), 1);
        sessions->table->selectRow(0);
        ViewExpWidget* viewer = window.databaseView()->viewerWidget();
        QTRY_VERIFY(qobject_cast<EnergyWindow*>(viewer->currentWindow()));
        QCOMPARE(viewer->dataFile()->userName(), name);
        QVERIFY(showsPictures(viewer, measured));
    }

    // An environment series recorded with its video from the main window: Start, Stop and its
    // question, the upload, and the video in the video folder.
    void environmentSeriesRoad()
    {
        LoginDialog login(nullptr, &m_passwords, nullptr);
        login.show();
        QVERIFY(logIn(login));
        MainWindow window;
        window.handleMessage(QString());
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        QTRY_VERIFY(cards->cardsModel->getRowById(m_seed.boris) >= 0);
        clickRow(cards->cardsTable, cards->cardsModel->getRowById(m_seed.boris));

        window.action("actionNewEnv")->trigger();
        QCOMPARE(page(window), QStringLiteral("NewExpPage"));
        NewExpWidget* screen = window.experimentWidget();
        Scanner* scanner = screen->scanner();
        const auto noVideo = qScopeGuard([scanner] { scanner->setRecordVideo(false); });
        scanner->setRecordVideo(true);
        scanner->captureTimes()->setCaptureDelayTimeGM2(100);
        scanner->captureTimes()->setNumSkipTime(0);
        QTest::mouseClick(child<QToolButton>(screen, "StartEStateButton"), Qt::LeftButton);
        QVERIFY(scanner->isVideoRecording());
        QTRY_VERIFY(scanner->dataRowCount() >= 3);

        QSignalSpy ended(screen, &NewExpWidget::expEnded);
        whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QTest::mouseClick(child<QToolButton>(screen, "StopEStateButton"), Qt::LeftButton);
        QVERIFY(ended.count() > 0 || ended.wait(TestSupport::PatienceMs));
        QCOMPARE(ended.first(), (QList<QVariant> {true, false}));
        const QList<FakeRequest> uploads = m_service.calls(QStringLiteral("exp_uploadExperiment"));
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().params.value(QStringLiteral("cardid")).toInt(), m_seed.boris);
        QCOMPARE(page(window), QStringLiteral("DatabasePage"));
        QVERIFY(QFileInfo(scanner->videoFileName()).size() > 0);
    }

private:
    FakeService m_service;
    ServerTestSupport::MemoryPasswordStore m_passwords;
    Seed m_seed;
};

GLIMORA_TEST_MAIN(TestMainRoad)
#include "tst_mainroad.moc"
