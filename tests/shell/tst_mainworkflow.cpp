#include "../server/servertestsupport.h"
#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/languagesource.h"
#include "app/utils.h"
#include "capture/capturetimes.h"
#include "capture/framepipeline.h"
#include "capture/newexpwidget.h"
#include "capture/newexpwindow.h"
#include "capture/scanner.h"
#include "compare/comparewindow.h"
#include "compare/experimentpropertymodel.h"
#include "compare/trackerwidget.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "fakedocuments.h"
#include "lists/uploadwidget.h"
#include "mainwindowtestsupport.h"
#include "modalwatcher.h"
#include "reports/customprintpreviewdialog.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/smalltexteditorwidget.h"
#include "results/energywindow.h"
#include "results/ofwindow.h"
#include "results/viewexpwidget.h"
#include "results/viewfingerwindow.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/logindialog.h"
#include "server/remotecontentsource.h"
#include "shell/explastwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistview.h"
#include "shell/explistwidget.h"
#include "timeseries/monstatwindow.h"
#include "timeseries/monwindow.h"
#include "timeseries/multiplotwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/barchartwidget.h"
#include "widgets/barchartwidget_p.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/lineplot.h"
#include "widgets/paramsexportdialog.h"
#include "widgets/plotmultipointsarray.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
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

// The program's own analysis of a picture, as the service measures what it is sent.
CalcParams analysed(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray frame;
    for (int y = 0; y < grey.height(); ++y)
        frame.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());
    return runFramePipeline(frame, grey.size(), {}).record;
}

// The fields of a CSV line written by the program (";" between quoted texts).
QStringList csvFields(const QString& line)
{
    QStringList fields = line.split(QLatin1Char(';'));
    for (QString& field : fields)
        field = field.mid(1).chopped(1);
    return fields;
}

// The file dialog that comes next gets the path.
void chooseFile(const QString& path)
{
    whenModal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->setDirectory(QFileInfo(path).absolutePath());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QFileInfo(path).fileName());
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The full-scan fixture as the service computes it for the counts of organs in disbalance and
// the heart's difference between its sides.
QByteArray withDisbalance(const QString& left, const QString& right, const QString& heart)
{
    QString text = QString::fromUtf8(fixture(QStringLiteral("fullscan")));
    text.replace(QStringLiteral("<LeftDisbalanceOrgansCount value=\"1\"/>"),
        QStringLiteral("<LeftDisbalanceOrgansCount value=\"%1\"/>").arg(left));
    text.replace(QStringLiteral("<RightDisbalanceOrgansCount value=\"1\"/>"),
        QStringLiteral("<RightDisbalanceOrgansCount value=\"%1\"/>").arg(right));
    text.replace(
        QStringLiteral("<Disbalance0 value=\"4.5000000000\"/>\n                <ShowInOrgans0"),
        QStringLiteral("<Disbalance0 value=\"%1\"/>\n                <ShowInOrgans0").arg(heart));
    return text.toUtf8();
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

// The workflows through the whole program against the fake service, with the emulated camera:
// a full scan measured for a person and its report, and a session measured offline and
// uploaded after the login.
class TestMainWorkflow : public QObject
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
        m_service.setComputedDocument(fixture(QStringLiteral("fullscan")));
        m_seed = seedLists(m_service);
        UserData::instance()->reset();
        QDir cache(ContentSourceManager::instance()
                       ->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE)
                       ->getCacheDir());
        for (const QString& name : cache.entryList({QStringLiteral("*.gmd")}, QDir::Files))
            cache.remove(name);
        m_service.clearRequests();
    }

    // Every folder and file a workflow made in the data folder, the tracker's cache of the window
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

    void fullScanWorkflow_data()
    {
        QTest::addColumn<bool>("arabic");
        // The service's count of organs in disbalance and the heart's difference of sides.
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("heart");
        QTest::addColumn<QString>("conclusion");
        QTest::newRow("English") << false << "1"
                                 << "2"
                                 << "4.5"
                                 << "Number of organs in disbalance: 1 on the left side, 2 on the "
                                    "right side.";
        QTest::newRow("English, none in disbalance") << false << "0"
                                                     << "0"
                                                     << "40"
                                                     << "No organ is in disbalance.";
        QTest::newRow("Arabic, right to left") << true << "1"
                                               << "1"
                                               << "4.5" << QString();
    }

    // Login, the person's card, a full scan of ten fingers, Analyze: the new session is listed
    // first, selected and shown in the viewer without a click, and its report is written as
    // PDF; in either direction of the layout. The report's conclusions say the number of
    // organs in disbalance that the analysis page shows.
    void fullScanWorkflow()
    {
        QFETCH(bool, arabic);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, heart);
        QFETCH(QString, conclusion);
        m_service.setComputedDocument(withDisbalance(left, right, heart));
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

        // The analysis page shows the service's count of organs in disbalance.
        auto* energy = qobject_cast<EnergyWindow*>(viewer->currentWindow());
        const QStringList counts = energy->analysisBars()->bar(4)->valueTexts();
        QCOMPARE(counts.size(), 2);
        QVERIFY2(counts.at(0).startsWith(left + QLatin1Char(' '))
                && counts.at(1).startsWith(right + QLatin1Char(' ')),
            qPrintable(counts.join(QLatin1Char(','))));

        // The session's report, written as PDF; its conclusions say the same count.
        whenModal<FullReportOptionsDialog>([](FullReportOptionsDialog* dialog) {
            dialog->findChild<QCheckBox*>(QStringLiteral("ConclusionsCheck"))->setChecked(true);
            dialog->accept();
        });
        energy->findChild<QAction*>(QStringLiteral("actionConclusions"))->trigger();
        auto* editor = energy->findChild<EditDocumentWindow*>();
        QVERIFY(editor);
        if (!conclusion.isEmpty()) {
            const QString report = editor->editor()->toPlainText();
            const int start = report.indexOf(QStringLiteral("Largest imbalance"));
            QVERIFY2(start >= 0, qPrintable(report));
            const QString imbalance = report.mid(
                start, report.indexOf(QStringLiteral("Organs with a low"), start) - start);
            QVERIFY2(imbalance.contains(conclusion), qPrintable(imbalance));
            QCOMPARE(imbalance.contains(QStringLiteral("Heart")), left.toInt() + right.toInt() > 0);
        }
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
    void offlineWorkflow()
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
        QString told;
        whenModal<QMessageBox>([&told](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        child<QPushButton>(upload, "UploadButton")->click();
        QVERIFY(ended.wait(TestSupport::PatienceMs));
        QTRY_COMPARE(told, QStringLiteral("1 of 1 sessions uploaded."));

        const QList<FakeRequest> sent = m_service.calls(QStringLiteral("exp_uploadExperiment"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first()
                     .params.value(QStringLiteral("fieldsarray"))
                     .toObject()
                     .value(QStringLiteral("name"))
                     .toString(),
            name);
        // Nothing left to upload: the tab goes (the box said what went), the window is back on
        // its cards, which list the new person.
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

    // A full scan measured today for a person without earlier sessions: the tracker opens on
    // today and plots it in its hour. Compared with two of another person's full scans, one of
    // them measured offline and never analysed: that one is left out and named, the other two
    // have a bar each with their own nervous-centre alignment, and the CSV has their columns.
    void newScanInTrackerAndComparison()
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const int offline = m_service.lists().addSession(
            m_seed.anna, 2, now - 6 * 86400, 0, QStringLiteral("Measured offline"));
        m_service.setDocument(offline, fixture(QStringLiteral("offline_fullscan")));
        int clara = -1;
        for (const FakeLists::Card& card : m_service.lists().cards()) {
            if (card.name == QLatin1String("Clara Diaz"))
                clara = card.id;
        }
        QVERIFY(clara > 0);
        LoginDialog login(nullptr, &m_passwords, nullptr);
        login.show();
        QVERIFY(logIn(login));
        MainWindow window;
        window.handleMessage(QString());
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        QTRY_VERIFY(cards->cardsModel->getRowById(clara) >= 0);
        clickRow(cards->cardsTable, cards->cardsModel->getRowById(clara));
        QTRY_COMPARE(cards->cardsTable->currentId(), clara);

        window.action("actionNewEnergyField")->trigger();
        NewExpWidget* screen = window.experimentWidget();
        for (int finger = 0; finger < 10; ++finger)
            QVERIFY(capture(screen, screen->scanner(), "Energy_GetDataButton"));
        QTest::mouseClick(child<QToolButton>(screen, "Energy_NextButton"), Qt::LeftButton);
        QCOMPARE(m_service.calls(QStringLiteral("exp_calcExp")).size(), 1);
        const int created = m_service.calls(QStringLiteral("exp_calcExp"))
                                .first()
                                .params.value(QStringLiteral("expid"))
                                .toInt();
        QTRY_COMPARE(window.databaseSessions()->table->currentId(), created);

        // The tracker: today only, the session in the hour it was made, with its energy.
        window.action("actionTracker")->trigger();
        CardListWidget* trackerCards = window.trackerCardList();
        QTRY_VERIFY(trackerCards->cardsModel->getRowById(clara) >= 0);
        QVERIFY(settle(*trackerCards->cardsModel));
        clickRow(trackerCards->cardsTable, trackerCards->cardsModel->getRowById(clara));
        TrackerWidget* tracker = window.tracker();
        QTRY_COMPARE(tracker->model()->getCount(), 1);
        QTRY_VERIFY(!tracker->model()->loading());
        QVERIFY(tracker->model()->isDay());
        QCOMPARE(tracker->model()->dateBegin(), QDate::currentDate());
        const QDateTime made
            = QDateTime::fromSecsSinceEpoch(m_service.lists().session(created)->dt);
        // The service draws the energy from the ten fingers: the sum of theirs.
        double energy = 0;
        QVector<double> fingerEnergies(10);
        for (const FakeRequest& call : m_service.calls(QStringLiteral("exp_postNewFinger"))) {
            const QByteArray png = QByteArray::fromBase64(
                call.params.value(QStringLiteral("exppic")).toString().toLatin1());
            const double measured = analysed(QImage::fromData(png, "PNG")).energy;
            energy += measured;
            fingerEnergies[call.params.value(QStringLiteral("expfinger")).toInt()] = measured;
        }
        QVERIFY(energy > 0);
        const QVector<PlotMultiPointsValue>& hours = tracker->valuesPlot()->groups;
        QCOMPARE(hours.size(), 24);
        for (int hour = 0; hour < hours.size(); ++hour) {
            const bool thatHour = made.date() == QDate::currentDate() && hour == made.time().hour();
            QCOMPARE(hours.at(hour).values.size(), thatHour ? 1 : 0);
            if (thatHour)
                QCOMPARE(hours.at(hour).values.first().value, energy);
        }

        // Compared with Anna's oldest full scan and her session measured offline.
        window.action("actionRecent")->trigger();
        ExpLastWidget* recent = window.recentSessions();
        QTRY_VERIFY(
            recent->model->getRowById(offline) >= 0 && recent->model->getRowById(created) >= 0);
        QVERIFY(settle(*recent->model));
        const QVector<int> chosen {m_seed.annaSessions.at(4), offline, created};
        JSONTableView* table = recent->table;
        table->makeRowCurrent(recent->model->getRowById(chosen.first()));
        for (int id : chosen.mid(1))
            table->selectionModel()->select(table->model()->index(recent->model->getRowById(id), 1),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QAction* compare = recent->container->compareAction();
        QTRY_VERIFY(compare->isEnabled());
        compare->trigger();
        CompareWindow* comparison = window.getCompareWindow();
        QCOMPARE(comparison->compareCount(), 3);
        window.action("actionCompare")->trigger();
        comparison->findChild<QToolButton*>(QStringLiteral("CompareButton"))->click();
        QTRY_VERIFY(!comparison->isLoading());
        QCOMPARE(comparison->loadedSessions().size(), 2);
        QCOMPARE(comparison->loadedSessions().at(0)->expId(), chosen.at(0));
        QCOMPARE(comparison->loadedSessions().at(1)->expId(), created);
        // Named as the comparison names its sessions: by the time its document gives.
        const QString offlineTitle
            = QDateTime::fromString(QStringLiteral("2024-03-12T12:00:00Z"), Qt::ISODate)
                  .toLocalTime()
                  .toString(QStringLiteral("yyyy-MM-dd hh_mm"))
            + QStringLiteral(" - Anna Berg");
        QCOMPARE(comparison->sessionNotes(),
            QStringList {offlineTitle
                + QStringLiteral(" is not compared: it was measured offline and has not been "
                                 "analysed.")});
        QVERIFY(comparison->findChild<QLabel*>(QStringLiteral("SessionNotesLabel"))->isVisible());
        // The alignment of each session's centres, computed from its values: the fixture's,
        // and the new scan's, which the service draws from its fingers (each centre from a pair
        // of fingers of one kind).
        double alignment = 0;
        for (int centre = 0; centre < 7; ++centre) {
            const double right = fingerEnergies.at(centre % 5);
            const double left = fingerEnergies.at(5 + centre % 5);
            alignment += 100 * qMin(left, right) / qMax(left, right) / 7;
        }
        QVERIFY(qAbs(alignment - 538.0 / 7) > 0.01);
        const QList<BarChartWidget*> charts
            = comparison->findChild<QWidget*>(QStringLiteral("GraphsPage"))
                  ->findChildren<BarChartWidget*>();
        QCOMPARE(charts.last()->chart()->getChardDataCount(), 2);
        QVERIFY(qAbs(charts.last()->chart()->getBarChartInfo(0)->value - 538.0 / 7) < 1e-9);
        QVERIFY(qAbs(charts.last()->chart()->getBarChartInfo(1)->value - alignment) < 1e-9);

        const QString path = TestSupport::homePath() + QStringLiteral("/compared.csv");
        whenModal<ParamsExportDialog>(
            [](ParamsExportDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        chooseFile(path);
        comparison->findChild<QAction*>(QStringLiteral("actionParametersExport_to_CSV"))->trigger();
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
        QStringList alignments;
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral("\"\";\"Alignment\";")))
                alignments = csvFields(line);
        }
        QCOMPARE(alignments,
            (QStringList {QString(), QStringLiteral("Alignment"), QStringLiteral("76.86"),
                QString::number(alignment, 'f', 2)}));
    }

    // A one-finger session of five pictures: the service's values are those of the pictures,
    // the viewer shows them and its statistics chart spans them with marks that read apart.
    void oneFingerSessionShowsItsValues()
    {
        m_service.setComputedDocument(8, fixture(QStringLiteral("onefinger")));
        LoginDialog login(nullptr, &m_passwords, nullptr);
        login.show();
        QVERIFY(logIn(login));
        MainWindow window;
        window.handleMessage(QString());
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        QTRY_VERIFY(cards->cardsModel->getRowById(m_seed.boris) >= 0);
        clickRow(cards->cardsTable, cards->cardsModel->getRowById(m_seed.boris));
        QTRY_COMPARE(window.databaseSessions()->model->getCount(), 1);

        window.action("actionNewOneFingerScan")->trigger();
        NewExpWidget* screen = window.experimentWidget();
        for (int picture = 0; picture < 5; ++picture)
            QVERIFY(capture(screen, screen->scanner(), "OneFinger_GetDataButton"));
        QTest::mouseClick(child<QToolButton>(screen, "OneFinger_NextButton"), Qt::LeftButton);
        QTRY_COMPARE(m_service.calls(QStringLiteral("exp_calcExp")).size(), 1);

        ViewExpWidget* viewer = window.databaseView()->viewerWidget();
        QTRY_VERIFY(qobject_cast<OfWindow*>(viewer->currentWindow()));
        auto* series = qobject_cast<OfWindow*>(viewer->currentWindow());
        const QVector<FingerParam*> pictures = viewer->dataFile()->fingerParams()->fingerList();
        QCOMPARE(pictures.size(), 5);
        QVector<double> areas;
        for (const FingerParam* picture : pictures) {
            const CalcParams own = analysed(picture->picture());
            QVERIFY(own.area > 0);
            QCOMPARE(picture->area(), own.area);
            QVERIFY(picture->energy() > 0);
            QVERIFY(picture->midIntensity() > 0);
            areas << picture->area();
        }
        // The detail view of the first picture.
        const ViewFingerWindow* detail = series->fingerView();
        QCOMPARE(detail->findChild<QLabel*>(QStringLiteral("MainAreaLabel"))->text(),
            QString::number(pictures.first()->area()));
        for (const char* value : {"MainEnergyLabel", "MainMidIntensityLabel"})
            QVERIFY(detail->findChild<QLabel*>(QLatin1String(value))->text().toDouble() > 0);

        // The statistics chart of the area: its axis spans the values, and its marks differ
        // from each other and never read minus zero.
        series->findChild<QAction*>(QStringLiteral("actionStatistics"))->trigger();
        const auto* axis = static_cast<const QPlotNumericAxis*>(series->chart()->getYAxis());
        const double lowest = *std::min_element(areas.cbegin(), areas.cend());
        const double highest = *std::max_element(areas.cbegin(), areas.cend());
        QVERIFY(axis->getStart() < lowest && axis->getEnd() > highest);
        QStringList marks;
        for (int i = 0; i < axis->getMarksNumber(); ++i)
            marks << axis->getMarkLabel(i);
        QCOMPARE(QSet<QString>(marks.cbegin(), marks.cend()).size(), marks.size());
        for (const QString& mark : qAsConst(marks))
            QVERIFY2(
                QRegularExpression(QStringLiteral("^-0([.,]0*)?$")).match(mark).hasMatch() == false,
                qPrintable(marks.join(QLatin1Char(','))));
    }

    // The statistics of an environment series of 400 samples, labelled at 100 and 250: the
    // entropy has no value before its 180th point and the report says so; the segment after
    // shows the mean of the series' entropy there, with both tests.
    void seriesStatisticsEntropy()
    {
        const qint64 start = QDateTime::currentSecsSinceEpoch() - 86400;
        QString samples;
        for (int i = 0; i < 400; ++i)
            samples += QStringLiteral("!expdatasplitter!%1;%2;%3")
                           .arg(start + i)
                           .arg(5000 + (i * 37) % 23 * 10)
                           .arg(120 + i % 5);
        const int id = m_service.lists().addSession(m_seed.anna, 1, start, 400);
        FakeDocuments::Header header;
        header.name = QStringLiteral("Anna Berg");
        header.created = start;
        m_service.setDocument(id,
            FakeDocuments::compose(fixture(QStringLiteral("environment")), 1, header, {}, samples));

        LoginDialog login(nullptr, &m_passwords, nullptr);
        login.show();
        QVERIFY(logIn(login));
        MainWindow window;
        window.handleMessage(QString());
        QVERIFY(showLoaded(window));
        CardListWidget* cards = window.cardList();
        QTRY_VERIFY(cards->cardsModel->getRowById(m_seed.boris) >= 0);
        // Another card first: the card chosen at the opening may not load its sessions yet.
        clickRow(cards->cardsTable, cards->cardsModel->getRowById(m_seed.boris));
        clickRow(cards->cardsTable, cards->cardsModel->getRowById(m_seed.anna));
        ExpListWidget* sessions = window.databaseSessions();
        QTRY_VERIFY(sessions->model->getRowById(id) >= 0);
        QVERIFY(settle(*sessions->model));
        clickRow(sessions->table, sessions->model->getRowById(id));
        ViewExpWidget* viewer = window.databaseView()->viewerWidget();
        QTRY_VERIFY(qobject_cast<MonWindow*>(viewer->currentWindow()));
        auto* shown = qobject_cast<MonWindow*>(viewer->currentWindow());
        const MultiPlotWidget* plots = shown->plotWidget();
        int entropy = -1;
        for (int k = 0; k < plots->plotCount() && entropy < 0; ++k) {
            if (plots->plotAt(k)->saveName == QLatin1String("plotm"))
                entropy = k;
        }
        QVERIFY(entropy > 0);
        const QVector<LinePlotValue> series = *plots->plotAt(entropy)->plot->getValuesArray(0);
        double sum = 0;
        for (int i = 180; i < 250; ++i)
            sum += series.at(i).value;

        const QString path = TestSupport::homePath() + QStringLiteral("/statistics.csv");
        bool calculated = false;
        whenModal<MonStatwindow>([&](MonStatwindow* dialog) {
            for (const auto& label : {qMakePair(100, QStringLiteral("Window open")),
                     qMakePair(250, QStringLiteral("Window shut"))}) {
                whenModal<QInputDialog>([label](QInputDialog* input) {
                    input->setTextValue(label.second);
                    input->accept();
                });
                QVERIFY(QMetaObject::invokeMethod(
                    dialog, "rightClicked", Qt::DirectConnection, Q_ARG(int, label.first)));
            }
            whenModal<CustomPrintPreviewDialog>([&](CustomPrintPreviewDialog* preview) {
                chooseFile(path);
                for (QAction* action : preview->findChildren<QAction*>()) {
                    if (action->text() == QLatin1String("Save as CSV"))
                        action->trigger();
                }
                calculated = true;
                preview->reject();
            });
            dialog->findChild<QAction*>(QStringLiteral("actionCalculate"))->trigger();
            dialog->reject();
        });
        shown->findChild<QAction*>(QStringLiteral("actionStatistics"))->trigger();
        QVERIFY(calculated);

        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 4);
        const int mean = 3 * entropy + 4;
        QCOMPARE(csvFields(lines.at(0)).value(mean), QStringLiteral("Entropy"));
        // Begin to the first label: no entropy yet, so no value and no test.
        const QStringList first = csvFields(lines.at(2));
        QCOMPARE(first.value(1), QStringLiteral("Window open/Begin"));
        QCOMPARE(first.mid(mean, 3), (QStringList {"-", "-", "-"}));
        // Between the labels: the mean of the 70 values from the 180th point on.
        const QStringList second = csvFields(lines.at(3));
        QCOMPARE(second.value(1), QStringLiteral("Window shut/Window open"));
        QCOMPARE(QLocale().toDouble(second.value(mean)), std::round(sum / 70 * 100) / 100);
        // After the second label both tests are made.
        const QStringList third = csvFields(lines.at(4));
        QVERIFY(third.value(mean + 1) != QLatin1String("-"));
        QVERIFY(third.value(mean + 2) != QLatin1String("-"));
    }

    // An environment series recorded with its video from the main window: Start, Stop and its
    // question, the upload, and the video in the video folder.
    void environmentSeriesWorkflow()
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

GLIMORA_TEST_MAIN(TestMainWorkflow)
#include "tst_mainworkflow.moc"
