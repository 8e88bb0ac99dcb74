#include "../capture/syntheticframe.h"
#include "../server/servertestsupport.h"
#include "app/ellipse.h"
#include "app/filewrite.h"
#include "capture/framepipeline.h"
#include "document/analysisparams.h"
#include "document/auraparam.h"
#include "document/auraparams.h"
#include "document/chakraparam.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/diagramparams.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "document/offlinefingercache.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "fakedemo.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/rpcworker.h"
#include "widgets/linedataset.h"

#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>

#include <cmath>

using namespace ServerTestSupport;

namespace {
const char* const ChipId = "0A1B2C3D";
// The tracker's path of a session's energy.
const char* const EnergyPath = "//*/params/common/Energy";

// A finger picture with a glow ring standing upright (its long axis vertical), placed and lit
// by the finger so that two fingers never share a picture or an energy.
QImage fingerPicture(int finger)
{
    SyntheticRing ring;
    ring.cx = 150 + 7 * finger;
    ring.cy = 130 + 3 * finger;
    ring.innerA = 60;
    ring.innerB = 42;
    ring.theta = 3 * M_PI / 2;
    ring.innerLevel = 200 + 4 * finger;
    ring.seed = unsigned(finger + 1);
    const SyntheticFrame frame = makeSyntheticFrame(ring);
    QImage picture(frame.width, frame.height, QImage::Format_Grayscale8);
    for (int y = 0; y < frame.height; ++y)
        memcpy(picture.scanLine(y), frame.pixels.data() + size_t(y) * size_t(frame.width),
            size_t(frame.width));
    return picture;
}

QImage grey(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_Grayscale8);
}
} // namespace

// The fake service plays the service truthfully: it answers every finger with the ellipse of
// its picture, and the document of a session it made holds the pictures and the note it was
// sent, and no finger it was not sent, with the results drawn from those fingers.
class TestFakeService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepare();
        QVERIFY(startService(m_service));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        RemoteContentSource::setBlockingTimeout(-1);
        QVERIFY(computeDocuments(m_service));
        m_card = m_service.lists().addCard(
            QStringLiteral("Ada Berg"), 1, QDate(1990, 5, 17), 0, QString());
    }

    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
    }

    void newSessionHoldsWhatItWasSent_data()
    {
        QTest::addColumn<int>("exptype");
        QTest::addColumn<QList<int>>("fingers");
        QTest::addColumn<QString>("editedNote");
        QTest::newRow("full scan") << 2 << QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                   << QStringLiteral("Written after the scan");
        QTest::newRow("full scan of three fingers") << 2 << QList<int> {0, 1, 2} << QString();
        QTest::newRow("stress test") << 4 << QList<int> {8, 3} << QString();
        QTest::newRow("stress test of one finger") << 4 << QList<int> {3} << QString();
        QTest::newRow("one finger") << 8 << QList<int> {0, 0, 0} << QString();
    }

    void newSessionHoldsWhatItWasSent()
    {
        QFETCH(int, exptype);
        QFETCH(QList<int>, fingers);
        QFETCH(QString, editedNote);
        RPCWorker worker;
        int id = -1;
        QCOMPARE(worker.startExperiment(
                     m_card, id, exptype, QStringLiteral("Before the scan"), QLatin1String(ChipId)),
            0);
        QList<QImage> sent;
        for (int i = 0; i < fingers.size(); ++i) {
            const QImage picture = fingerPicture(i);
            Ellipse answered;
            const QString added = exptype == 8 ? QString::number(i) : QString();
            QCOMPARE(worker.postNewFinger(id, exptype, QLatin1String(ChipId),
                         FingerType::Type(fingers.at(i)), picture, 150, 130, answered, added),
                0);
            // The ellipse of the picture sent: its centre, standing upright.
            QVERIFY2(
                qAbs(answered.cx() - (150 + 7 * i)) < 3 && qAbs(answered.cy() - (130 + 3 * i)) < 3,
                qPrintable(answered.toString(QStringLiteral(" "))));
            QVERIFY2(answered.theta() >= 4 * M_PI / 3 && answered.theta() <= 5 * M_PI / 3,
                qPrintable(answered.toString(QStringLiteral(" "))));
            QVERIFY(answered.axisA() > 20 && answered.axisB() > 20);
            sent.append(picture);
        }
        if (!editedNote.isEmpty())
            QVERIFY(worker.postComments(id, editedNote));
        QVERIFY(worker.calc(id));

        DataFile session;
        QVERIFY(load(id, session));
        QCOMPARE(int(session.expType()), exptype);
        QCOMPARE(session.userName(), QStringLiteral("Ada Berg"));
        QCOMPARE(session.comments(),
            editedNote.isEmpty() ? QStringLiteral("Before the scan") : editedNote);
        const QVector<FingerParam*> shown = shownFingers(session, fingers);
        QCOMPARE(shown.size(), sent.size());
        for (int i = 0; i < sent.size(); ++i) {
            QVERIFY2(shown.at(i), qPrintable(QStringLiteral("picture %1").arg(i)));
            QCOMPARE(grey(shown.at(i)->picture()), grey(sent.at(i)));
            QVERIFY(qAbs(shown.at(i)->ellipse()->cx() - (150 + 7 * i)) < 3);
            // The values are those of the picture, as the program measures it.
            const CalcParams own = analysed(sent.at(i));
            QVERIFY(own.area > 0);
            QCOMPARE(shown.at(i)->area(), own.area);
            QCOMPARE(shown.at(i)->intensity(), own.intensity);
            QVERIFY(qFuzzyCompare(shown.at(i)->midIntensity(), own.midIntensity));
            QVERIFY(qFuzzyCompare(shown.at(i)->energy(), own.energy));
            QCOMPARE(shown.at(i)->statSectorNames().size(), int(own.statSectors.count()));
            // The finger sectors keep the places and names of the service's table; the glow
            // lies in them.
            const QVector<FingerSector*> sectors = shown.at(i)->sectorList();
            QVERIFY(!sectors.isEmpty());
            int sectorArea = 0;
            for (const FingerSector* sector : sectors) {
                QVERIFY(!sector->name().isEmpty());
                sectorArea += sector->area();
            }
            QVERIFY(sectorArea > 0);
        }
        if (exptype != 8)
            checkResultsDrawnFromFingers(session, m_service, id);
        // The list row carries the note too.
        QCOMPARE(m_service.lists().session(id)->comments, session.comments());
    }

    void uploadedSessionHoldsItsPictures_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("ten fingers") << 10;
        QTest::newRow("three fingers") << 3;
    }

    // An offline session uploaded: its document holds the pictures of its offline data and no
    // others, its note and its person.
    void uploadedSessionHoldsItsPictures()
    {
        QFETCH(int, count);
        OfflineFingerCache cache;
        QList<QImage> measured;
        for (int finger = 0; finger < count; ++finger) {
            measured.append(fingerPicture(finger));
            Ellipse centre;
            centre.set(150, 130, 0, 0, 0);
            QVERIFY(cache.addFile(
                finger, FingerType::Type(finger), &centre, measured.last(), QString()));
        }
        DataFile offline;
        QVERIFY(
            offline.load(TestSupport::dataPath(QStringLiteral("document/offline_fullscan.gmd"))));
        offline.setOfflineDataString(cache.getOfflineString());
        QVERIFY(RPCWorker::syncUpload(offline, -1).is(0));

        const int id = m_service.lists().sessions().last().id;
        DataFile session;
        QVERIFY(load(id, session));
        QCOMPARE(session.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(session.userName(), offline.userName());
        QCOMPARE(session.comments(), offline.comments());
        for (int finger = 0; finger < count; ++finger) {
            const FingerParam* shown = session.fingerParams()->get(FingerType::Type(finger));
            QVERIFY(shown);
            QCOMPARE(grey(shown->picture()), grey(measured.at(finger)));
        }
        checkResultsDrawnFromFingers(session, m_service, id);
    }

    // An environment series uploaded: its document holds the samples and labels it was sent.
    void uploadedSeriesHoldsItsSamples()
    {
        DataFile offline;
        QVERIFY(offline.load(TestSupport::dataPath(QStringLiteral("document/environment.gmd"))));
        offline.setOfflineDataString(QStringLiteral(
            "!expdatasplitter!1710000000;5000;120.5!expdatasplitter!1710000001;5100;121"
            "!expdatasplitter!lbl;2;Window open!expdatasplitter!1710000002;5200;122.25"));
        QVERIFY(RPCWorker::syncUpload(offline, m_card).is(0));

        DataFile session;
        QVERIFY(load(m_service.lists().sessions().last().id, session));
        QCOMPARE(session.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
        QCOMPARE(session.userName(), QStringLiteral("Ada Berg"));
        QCOMPARE(session.comments(), offline.comments());
        LineDataSet area;
        area.loadFromString(
            session.stringData(QStringLiteral("plotdata"), QStringLiteral("plots"), QString()));
        LineDataSet intensity;
        intensity.loadFromString(
            session.stringData(QStringLiteral("plotdata"), QStringLiteral("plote"), QString()));
        QCOMPARE(area.points.size(), 3);
        QCOMPARE(intensity.points.size(), 3);
        const QVector<double> areas {5000, 5100, 5200};
        const QVector<double> intensities {120.5, 121, 122.25};
        const QStringList labels {QString(), QStringLiteral("Window open"), QString()};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(area.points.at(i).time, 1710000000 + i);
            QCOMPARE(area.points.at(i).value, areas.at(i));
            QCOMPARE(area.points.at(i).label, labels.at(i));
            QCOMPARE(intensity.points.at(i).time, 1710000000 + i);
            QCOMPARE(intensity.points.at(i).value, intensities.at(i));
        }
    }

    // Stopped and started again on its state file, the service holds what it was sent: the
    // cards, labels and sessions with their notes, the documents of new, uploaded and received
    // sessions, and the ids still to give.
    void keepsItsStateAcrossRuns()
    {
        const QString path = TestSupport::homePath() + QStringLiteral("/state.json");
        QVERIFY(m_service.useStateFile(path));
        m_service.addAccount(QStringLiteral("colleague"), QStringLiteral("colleague"), {});
        RPCWorker worker;
        int id = -1;
        QCOMPARE(worker.startExperiment(m_card, id, 2, QString(), QLatin1String(ChipId)), 0);
        for (int finger = 0; finger < FingerType::Count; ++finger) {
            Ellipse answered;
            QCOMPARE(worker.postNewFinger(id, 2, QLatin1String(ChipId), FingerType::Type(finger),
                         fingerPicture(finger), 150, 130, answered, QString()),
                0);
        }
        QVERIFY(worker.calc(id));
        QVERIFY(worker.postComments(id, QStringLiteral("Kept & <sent>")));
        ContentSource* source = ContentSourceManager::instance()->createSource(this);
        QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("cards_addCard"),
                     QJsonObject {{"fieldsarray",
                         QJsonObject {{"id", -1}, {"name", QStringLiteral("Nina Roth")}, {"sex", 1},
                             {"birthday", QStringLiteral("1985-02-03")}, {"comments", QString()},
                             {"label", 0}}}}),
            0);
        QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("labels_addLabel"),
                     QJsonObject {{"isexp", true},
                         {"fieldsarray",
                             QJsonObject {{"id", -1}, {"name", QStringLiteral("Kept")},
                                 {"color", -65536}}}}),
            0);
        QCOMPARE(source->sendSimpleBlockingRequest(QStringLiteral("exp_sendExp"),
                     QJsonObject {{"expid", id}, {"sendlogin", QStringLiteral("colleague")}}),
            0);
        const int received = m_service.lists().sessions().last().id;
        QCOMPARE(m_service.lists().session(received)->recipient, QStringLiteral("colleague"));
        QVERIFY(QFile::exists(path));

        // Its configuration, as every start gives it, and its state from the file.
        FakeService restarted;
        QVERIFY(computeDocuments(restarted));
        QString error;
        QVERIFY2(restarted.useStateFile(path, &error), qPrintable(error));
        QVERIFY(restarted.listen());
        // All of it, the ids still to give included.
        QCOMPARE(restarted.state(), m_service.state());
        const FakeLists& before = m_service.lists();
        const FakeLists& after = restarted.lists();
        QCOMPARE(after.card(m_card)->name, QStringLiteral("Ada Berg"));
        QCOMPARE(after.cards().last().name, QStringLiteral("Nina Roth"));
        QCOMPARE(after.cards().last().birthday, QDate(1985, 2, 3));
        QCOMPARE(after.labels().last().name, QStringLiteral("Kept"));
        QCOMPARE(after.session(id)->comments, QStringLiteral("Kept & <sent>"));
        QCOMPARE(after.session(received)->fromLogin, QStringLiteral("bob"));
        // Every session's document comes as it came before, the received copy's among them.
        for (const FakeLists::Session& session : before.sessions())
            QCOMPARE(download(restarted, session.id), download(m_service, session.id));
        DataFile sent;
        QVERIFY(load(received, sent, &restarted));
        QCOMPARE(sent.userName(), QStringLiteral("Ada Berg"));
        QCOMPARE(sent.fingerParams()->get(FingerType::FINGER_3R)->picture().isNull(), false);

        // A file it can't read is left as it was, and nothing of it is taken.
        QFile broken(TestSupport::homePath() + QStringLiteral("/broken.json"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{\"format\": 1, \"lists\": ");
        broken.close();
        FakeService another;
        QVERIFY(!another.useStateFile(broken.fileName(), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(another.lists().cards().isEmpty());
        QVERIFY(broken.open(QIODevice::ReadOnly));
        QCOMPARE(broken.readAll(), QByteArray("{\"format\": 1, \"lists\": "));
    }

    // Two accounts, each with its own cards, labels, sessions and notes: neither lists, reads,
    // changes nor downloads the other's, and a session one sends arrives on the other's
    // received list only.
    void accountsKeepTheirOwnLists()
    {
        m_service.addAccount(QStringLiteral("ann"), QStringLiteral("a"), {});
        m_service.addAccount(QStringLiteral("ben"), QStringLiteral("b"), {});
        m_service.setCheckDownloadCredentials(true);
        const auto restore = qScopeGuard([this] {
            m_service.setCheckDownloadCredentials(false);
            ContentSourceManager::instance()->setLoginPass(
                QStringLiteral("bob"), QStringLiteral("h"));
        });
        ContentSource* source = ContentSourceManager::instance()->createSource(this);
        const auto as = [source](const char* login) {
            const QString name = QLatin1String(login);
            ContentSourceManager::instance()->setLoginPass(name, name.left(1));
            source->setLoginPassword(name, name.left(1));
        };
        const auto call = [source](const char* method, const QJsonObject& params) {
            return source->sendSimpleBlockingRequest(QLatin1String(method), params);
        };
        const auto names = [source](const char* method, const QJsonObject& params, const char* list,
                               const char* field) {
            QJsonObject result;
            source->sendSimpleBlockingRequest(QLatin1String(method), params, result);
            QStringList found;
            for (const QJsonValue& row : result.value(QLatin1String(list)).toArray())
                found.append(row.toObject().value(QLatin1String(field)).toVariant().toString());
            return found;
        };

        as("ann");
        QCOMPARE(call("labels_addLabel",
                     {{"isexp", false}, {"fieldsarray", QJsonObject {{"name", "Ann's"}}}}),
            0);
        const int label = m_service.lists().labels().last().id;
        QCOMPARE(call("cards_addCard",
                     {{"fieldsarray", QJsonObject {{"name", "Ida Ann"}, {"label", label}}}}),
            0);
        const int card = m_service.lists().cards().last().id;
        RPCWorker worker;
        int id = -1;
        QCOMPARE(worker.startExperiment(
                     card, id, 2, QStringLiteral("Ann's note"), QLatin1String(ChipId)),
            0);
        QVERIFY(worker.calc(id));
        const QString sessionId = QString::number(id);
        const QByteArray document = download(m_service, id, "ann", "a");
        QVERIFY(document.startsWith("<glimora>"));

        // The other account sees none of it, and can change none of it.
        as("ben");
        QVERIFY(!names("cards_getCards", {}, "cardslist", "name").contains("Ida Ann"));
        QVERIFY(
            !names("labels_getLabels", {{"isexp", false}}, "labellist", "name").contains("Ann's"));
        QVERIFY(!names("exp_getLastExpList", {}, "explist", "id").contains(sessionId));
        QVERIFY(names("exp_getExpList", {{"cardid", card}}, "explist", "id").isEmpty());
        QVERIFY(names("cards_getCard", {{"id", card}}, "cardslist", "name").isEmpty());
        QCOMPARE(download(m_service, id, "ben", "b"), QByteArray("Access denied"));
        QCOMPARE(call("cards_addCard",
                     {{"fieldsarray", QJsonObject {{"name", "Ben's"}, {"label", label}}}}),
            3);
        for (const auto& change : QList<QPair<const char*, QJsonObject>> {
                 {"cards_editCard", {{"fieldsarray", QJsonObject {{"id", card}, {"name", "X"}}}}},
                 {"cards_deleteCard", {{"id", card}}},
                 {"labels_editLabel",
                     {{"isexp", false}, {"fieldsarray", QJsonObject {{"id", label}}}}},
                 {"labels_deleteLabel", {{"isexp", false}, {"id", label}}},
                 {"exp_updateExpComments", {{"expid", id}, {"comments", "Ben's"}}},
                 {"exp_editExpFields", {{"fields", QJsonObject {{"id", id}, {"comments", "X"}}}}},
                 {"exp_deleteExp", {{"expid", id}}},
                 {"exp_sendExp", {{"expid", id}, {"sendlogin", "ben"}}}})
            QVERIFY2(call(change.first, change.second) != 0, change.first);
        QCOMPARE(m_service.lists().card(card)->name, QStringLiteral("Ida Ann"));
        QCOMPARE(m_service.lists().labels().last().name, QStringLiteral("Ann's"));
        QCOMPARE(m_service.lists().session(id)->comments, QStringLiteral("Ann's note"));

        // Sent, it is the other account's on its received list, and nowhere else.
        as("ann");
        QCOMPARE(call("exp_sendExp", {{"expid", id}, {"sendlogin", "ben"}}), 0);
        const int copy = m_service.lists().sessions().last().id;
        QVERIFY(names("exp_getLastExpList", {}, "explist", "id").contains(sessionId));
        QVERIFY(names("exp_getReceivedExpList", {}, "explist", "id").isEmpty());
        as("ben");
        QCOMPARE(names("exp_getReceivedExpList", {}, "explist", "id"),
            QStringList {QString::number(copy)});
        QVERIFY(!names("exp_getLastExpList", {}, "explist", "id").contains(QString::number(copy)));
        QVERIFY(!names("cards_getCards", {}, "cardslist", "name").contains("Ida Ann"));
        QCOMPARE(download(m_service, copy, "ben", "b"), document);
        QCOMPARE(download(m_service, copy, "ann", "a"), QByteArray("Access denied"));
    }

    // A state file of before accounts is the demo account's: the second account has none of
    // its cards, labels or sessions.
    void stateOfBeforeAccountsIsTheDemos()
    {
        QJsonObject lists = m_service.state().value("lists").toObject();
        for (const char* name : {"cards", "labels"}) {
            QJsonArray rows;
            for (const QJsonValue& row : lists.value(QLatin1String(name)).toArray()) {
                QJsonObject fields = row.toObject();
                fields.remove("account");
                rows.append(fields);
            }
            lists.insert(QLatin1String(name), rows);
        }
        QJsonObject state = m_service.state();
        state.insert("lists", lists);
        const QString path = TestSupport::homePath() + QStringLiteral("/old-state.json");
        QString error;
        QVERIFY(FileWrite::write(path, QJsonDocument(state).toJson(), &error));
        FakeService demo;
        FakeDemo::Options options;
        options.dataFolder = TestSupport::dataPath(QStringLiteral("server/service"));
        options.documentFolder = TestSupport::dataPath(QStringLiteral("document"));
        options.stateFile = path;
        QVERIFY2(FakeDemo::setUp(demo, options, &error), qPrintable(error));
        const auto rows = [&demo](const char* method, const QJsonObject& params,
                              const QString& login, const char* list) {
            bool found = false;
            return demo.lists()
                .answer(QLatin1String(method), params, login, &found)
                .toObject()
                .value(QLatin1String(list))
                .toArray()
                .size();
        };
        const int cards = m_service.lists().cards().size();
        QVERIFY(cards > 0);
        QCOMPARE(rows("cards_getCards", {}, "demo", "cardslist"), cards);
        QCOMPARE(rows("cards_getCards", {}, "colleague", "cardslist"), 0);
        QCOMPARE(rows("labels_getLabels", {{"isexp", true}}, "colleague", "labellist"), 0);
        QCOMPARE(rows("exp_getLastExpList", {}, "colleague", "explist"), 0);
        QVERIFY(rows("exp_getLastExpList", {}, "demo", "explist") > 0);
    }

    // The demo's stored session measured offline is served as the service serves an uploaded
    // one: analysed from its finger pictures. The fixture's pictures are small stand-ins that
    // show no glow, so the demo gives the session glowing fingers of its own, and its results
    // (the analysis, energy field, centres, diagram and organs) are drawn from those.
    void demoAnalysesItsStoredSessions()
    {
        FakeService demo;
        FakeDemo::Options options;
        options.dataFolder = TestSupport::dataPath(QStringLiteral("server/service"));
        options.documentFolder = TestSupport::dataPath(QStringLiteral("document"));
        QString error;
        QVERIFY2(FakeDemo::setUp(demo, options, &error), qPrintable(error));
        QVERIFY(demo.listen());
        int id = -1;
        for (const FakeLists::Session& listed : demo.lists().sessions()) {
            if (listed.comments == QLatin1String("Measured offline"))
                id = listed.id;
        }
        QVERIFY(id >= 0);
        const QByteArray bytes = download(demo, id, "demo", "demo");
        const QString path = TestSupport::homePath() + QStringLiteral("/stored.gmd");
        QVERIFY(ba2file(path, bytes));
        DataFile session;
        QVERIFY(session.load(path));
        QVERIFY(!session.isOffline());
        QCOMPARE(session.expType(), ExperimentTypes::FULL_SCAN);
        QCOMPARE(session.comments(), QStringLiteral("Measured offline"));
        QCOMPARE(session.userName(), QStringLiteral("Anna Berg"));
        for (int finger = 0; finger < FingerType::Count; ++finger) {
            const FingerParam* shown = session.fingerParams()->get(FingerType::Type(finger));
            QVERIFY(shown && !shown->picture().isNull());
            // Measured from its own glowing picture.
            const CalcParams own = analysed(shown->picture());
            QVERIFY(own.area > 0);
            QVERIFY(qFuzzyCompare(shown->energy(), own.energy));
        }
        checkResultsDrawnFromFingers(session, demo, id);
    }

private:
    // The fixtures whose results the documents of new sessions get.
    static bool computeDocuments(FakeService& service)
    {
        const QList<QPair<int, QString>> computed {{2, QStringLiteral("fullscan")},
            {4, QStringLiteral("stresstest")}, {8, QStringLiteral("onefinger")},
            {1, QStringLiteral("environment")}};
        for (const auto& type : computed) {
            QFile fixture(
                TestSupport::dataPath(QStringLiteral("document/%1.gmd").arg(type.second)));
            if (!fixture.open(QIODevice::ReadOnly))
                return false;
            service.setComputedDocument(type.first, fixture.readAll());
        }
        return true;
    }

    // The document of the session as the service serves it to the login.
    static QByteArray download(
        const FakeService& service, int id, const char* login = "bob", const char* password = "h")
    {
        QNetworkAccessManager manager;
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(service.address()
            + QStringLiteral("/tqa/expget.php?login=%1&pass=%2&expid=%3")
                  .arg(QLatin1String(login), FakeService::md5(QLatin1String(password)))
                  .arg(id))));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!finished.wait(30000))
            return QByteArray();
        const QByteArray bytes = reply->readAll();
        reply->deleteLater();
        return bytes;
    }

    // Downloads the session's document as the program does and loads it.
    bool load(int id, DataFile& session, const FakeService* service = nullptr)
    {
        const QByteArray bytes = download(service ? *service : m_service, id);
        const QString path = TestSupport::homePath() + QStringLiteral("/%1.gmd").arg(id);
        QFile file(path);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) <= 0)
            return false;
        file.close();
        return session.load(path);
    }

    // The program's own analysis of a picture.
    static CalcParams analysed(const QImage& picture)
    {
        const QImage pixels = grey(picture);
        QByteArray frame;
        for (int y = 0; y < pixels.height(); ++y)
            frame.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width());
        return runFramePipeline(frame, pixels.size(), {}).record;
    }

    // The document of a full scan or stress test holds the fingers sent and no others. Its
    // results of the whole set (the analysis, and a full scan's energy field, chakras, diagram
    // and organs) are there exactly when every finger was sent, and then drawn from them: the
    // energy is the sum of the fingers' energies (a stress test's two standing for ten), the
    // stress their spread; the tracker gets the values of the document.
    static void checkResultsDrawnFromFingers(const DataFile& session, FakeService& service, int id)
    {
        const bool full = session.expType() == ExperimentTypes::FULL_SCAN;
        QVERIFY(full || session.expType() == ExperimentTypes::STRESSTEST_SCAN);
        QVector<const FingerParam*> shown;
        for (int finger = 0; finger < FingerType::Count; ++finger) {
            if (const FingerParam* param = session.fingerParams()->get(FingerType::Type(finger)))
                shown.append(param);
        }
        const int expected = full ? FingerType::Count : 2;
        QVERIFY(!shown.isEmpty() && shown.size() <= expected);
        const bool complete = shown.size() == expected;
        QCOMPARE(session.fingerParams()->loaded(), complete);
        const AnalysisParams* analysis = session.analysisParams();
        QCOMPARE(analysis->loaded(), complete);
        if (full) {
            QCOMPARE(session.auraParams()->loaded(), complete);
            QCOMPARE(session.chakraParams()->loaded(), complete);
            QCOMPARE(session.diagramParams()->loaded(), complete);
            QCOMPARE(session.organsParams()->loaded(), complete);
        }
        const QJsonObject tracked = service.lists().session(id)->params;
        QCOMPARE(tracked.contains(QLatin1String(EnergyPath)), complete);
        if (!complete)
            return;
        double sum = 0;
        double lowest = shown.first()->energy();
        double highest = lowest;
        for (const FingerParam* finger : shown) {
            sum += finger->energy();
            lowest = qMin(lowest, finger->energy());
            highest = qMax(highest, finger->energy());
        }
        QVERIFY(sum > 0);
        QVERIFY(qFuzzyCompare(analysis->energy(), sum * FingerType::Count / expected));
        QVERIFY(
            qFuzzyCompare(tracked.value(QLatin1String(EnergyPath)).toDouble(), analysis->energy()));
        // The fingers differ a little: a little stress, within the scale.
        QVERIFY(highest > lowest);
        QVERIFY2(analysis->stress() > 0 && analysis->stress() < 10,
            qPrintable(QString::number(analysis->stress())));
        if (full)
            checkFullScanDrawnFromFingers(session);
    }

    // A full scan's field, centres and organs glow with its own fingers, not with the fixture's:
    // each side of the field with its hand's fingers, each centre with a pair of fingers, each
    // organ with the finger sectors it names.
    static void checkFullScanDrawnFromFingers(const DataFile& session)
    {
        const FingerParams* fingers = session.fingerParams();
        const auto finger
            = [fingers](int number) { return fingers->get(FingerType::Type(number)); };
        const int hand = FingerType::Count / 2;
        double right = 0;
        double left = 0;
        for (int kind = 0; kind < hand; ++kind) {
            right += finger(kind)->intensity();
            left += finger(hand + kind)->intensity();
        }
        const AuraParams* field = session.auraParams();
        // The field's energy is its summed intensity x 4 x 10^-6, its intensity a whole number.
        QCOMPARE(qRound(field->left()->energy() / 4e-6), qRound(left));
        QCOMPARE(qRound(field->right()->energy() / 4e-6), qRound(right));
        QVERIFY(qAbs(field->left()->energy() - 12.35) > 0.01);

        const ChakraParams* centres = session.chakraParams();
        double alignments = 0;
        for (int chakra = 0; chakra < 7; ++chakra) {
            const double r = finger(chakra % hand)->energy();
            const double l = finger(hand + chakra % hand)->energy();
            QVERIFY(qFuzzyCompare(centres->chakra(chakra)->value(), (l + r) / 2));
            QVERIFY(qFuzzyCompare(centres->chakra(chakra)->align(), 100 * qMin(l, r) / qMax(l, r)));
            alignments += centres->chakra(chakra)->align();
        }
        QVERIFY(qFuzzyCompare(centres->midAlign(), alignments / 7));

        // The fixture's heart lies on sector 3 of both thumbs; the right thumb's layout has two
        // sectors, so the whole finger stands for it.
        const QVector<Organ*>& organs = session.organsParams()->organList();
        QVERIFY(!organs.isEmpty());
        const QVector<FingerSector*>& thumb = finger(FingerType::FINGER_1L)->sectorList();
        QVERIFY(thumb.size() > 3);
        QVERIFY(qFuzzyCompare(organs.first()->leftValue(), thumb.at(3)->energy()));
        QVERIFY(
            qFuzzyCompare(organs.first()->rightValue(), finger(FingerType::FINGER_1R)->energy()));
    }

    // The fingers of the document in the order they were sent.
    static QVector<FingerParam*> shownFingers(const DataFile& session, const QList<int>& fingers)
    {
        const FingerParams* params = session.fingerParams();
        if (session.expType() != ExperimentTypes::ONEFINGER_SCAN) {
            QVector<FingerParam*> shown;
            for (int finger : fingers)
                shown.append(params->get(FingerType::Type(finger)));
            return shown;
        }
        return params->fingerList();
    }

    FakeService m_service;
    int m_card = -1;
};

GLIMORA_TEST_MAIN(TestFakeService)
#include "tst_fakeservice.moc"
