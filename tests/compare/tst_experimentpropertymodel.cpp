/*
 * Drives ExperimentPropertyModel against a fake list service and checks what it asks, which rows
 * it shows and what it keeps in its cache file. The fake service and the login outlive a single
 * test, so init() rebuilds the sessions, clears the recorded requests and deletes the login's
 * cache file before a test runs. A load is a list call, followed by a values call when the cache
 * lacks something; tests start one through the model's setters or sync(), wait with loaded(), then
 * compare recorded requests and rows. The cache tests build the expected or damaged stream by hand
 * with CacheBytes, independently of the model's own writer.
 */
#include "../lists/liststestsupport.h"
#include "app/utils.h"
#include "compare/comparekeys.h"
#include "compare/experimentpropertymodel.h"

#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>

using namespace ListsTestSupport;
using ServerTestSupport::logEntriesStartingWith;

namespace {
const char* const GetExpList = "exp_getExpList";
const char* const GetParams = "exp_getParams";
// The path is both what the request sends in params and the key of the value in expValues() and in
// the cache. Energy sorts before Stress, so the cache stream, highest path first, has Stress
// before Energy.
const QString Energy = QStringLiteral("//*/params/common/Energy");
const QString Stress = QStringLiteral("//*/params/common/Stress");

// Seconds since the epoch for a day of March 2024 in local time, so that a session falls on the
// same calendar day as the model's date range in whatever zone the test runs. Noon keeps it well
// away from the day's limits.
qint64 localTime(int day, int hour = 12)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0)).toSecsSinceEpoch();
}

// The cache stream written out field by field, big-endian: count, then per session (highest
// id first) its id, its number of values and (highest path first) each path in UTF-16 with
// its byte length, the type 6 of a double, the null flag 0 and the 8 bytes of the double.
class CacheBytes
{
public:
    CacheBytes& count(quint32 n) { return u32(n); }
    // Casting the signed id to unsigned keeps its bit pattern, so the four bytes are those of the
    // qint32.
    CacheBytes& session(qint32 id, quint32 values) { return u32(quint32(id)).u32(values); }
    CacheBytes& value(const QString& path, double number)
    {
        // The length counts bytes, not characters: Energy has 24 characters, so 48 is written, and
        // the whole entry takes 4 + 48 + 4 + 1 + 8 = 65 bytes.
        u32(quint32(path.size() * 2));
        for (QChar c : path)
            u16(c.unicode());
        u32(6);
        bytes.append(char(0));
        quint64 raw = 0;
        // Copies the bit pattern of the double into an integer so that its bytes can be swapped
        // like any other number. 2.5 becomes 0x4004000000000000 and is written as 40 04 and six
        // zero bytes.
        memcpy(&raw, &number, sizeof raw);
        return u64(raw);
    }
    // Public, unlike the 16 and 64 bit writers, because the damaged streams are put together from
    // raw lengths, types and counts that value() would never produce.
    CacheBytes& u32(quint32 v)
    {
        // After the conversion the bytes lie in memory in stream order on any host, so they can be
        // appended as they are: 2 gives 00 00 00 02.
        const quint32 be = qToBigEndian(v);
        bytes.append(reinterpret_cast<const char*>(&be), 4);
        return *this;
    }
    QByteArray bytes;

private:
    CacheBytes& u16(quint16 v)
    {
        const quint16 be = qToBigEndian(v);
        bytes.append(reinterpret_cast<const char*>(&be), 2);
        return *this;
    }
    CacheBytes& u64(quint64 v)
    {
        const quint64 be = qToBigEndian(v);
        bytes.append(reinterpret_cast<const char*>(&be), 8);
        return *this;
    }
};

// A valid stream of 215 bytes: 4 for the count, 8 + 2 * 65 for session 12 and 8 + 65 for session
// 7. The damaged streams derived from it rely on its last 8 bytes being the double of session 7.
QByteArray twoSessions()
{
    return CacheBytes()
        .count(2)
        .session(12, 2)
        .value(Stress, 2.5)
        .value(Energy, 4.25)
        .session(7, 1)
        .value(Energy, -1.0)
        .bytes;
}

// Keeps the row order, so comparing the result checks the order of the rows as well as which
// sessions are shown.
QList<int> rowIds(const ExperimentPropertyModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.getCount(); ++row)
        ids << model.get(row)->id();
    return ids;
}

// Runs the event loop until the model stops loading, or gives false when the patience runs out. It
// is true at once if no load has begun, so call it after the step that starts one.
bool loaded(const ExperimentPropertyModel& model)
{
    return QTest::qWaitFor([&model] { return !model.loading(); }, TestSupport::PatienceMs);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file. The expected streams
// hold at least the 4 bytes of the count, so a missing file still fails the comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestExperimentPropertyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start(m_service)); }

    // Qt Test runs this before each test function and each data row. The sessions differ in one
    // respect each: m_noValues has no parameters, m_oneFinger has another type and m_outside lies
    // in April, beyond the March range the tests use.
    void init()
    {
        FakeLists& lists = m_service.lists();
        lists.clear();
        m_ann = lists.addCard("Ann Berg");
        m_full = lists.addSession(m_ann, 2, localTime(5), 0, "morning");
        m_stress = lists.addSession(m_ann, 4, localTime(9), 60);
        m_noValues = lists.addSession(m_ann, 2, localTime(10));
        m_oneFinger = lists.addSession(m_ann, 8, localTime(11));
        m_outside = lists.addSession(
            m_ann, 2, QDateTime(QDate(2024, 4, 2), QTime(9, 0)).toSecsSinceEpoch());
        lists.setSessionParams(m_full, {{Energy, 4.5}, {Stress, 3.0}});
        lists.setSessionParams(m_stress, {{Energy, 5.25}});
        lists.setSessionParams(m_oneFinger, {{Energy, 1.0}});
        lists.setSessionParams(m_outside, {{Energy, 2.0}});
        m_service.clearRequests();
        // A cache left by an earlier test would make its sessions known, and the model would then
        // leave them out of the values call that the tests count.
        QFile::remove(ExperimentPropertyModel::cacheFileFor(QLatin1String(Login)));
    }

    void cleanupTestCase() { stop(); }

    void rangeRules_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("setBegin");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("newBegin");
        QTest::addColumn<QDate>("newEnd");
        QTest::addColumn<QStringList>("signalOrder");
        const QDate m1(2024, 3, 1);
        const QDate m10(2024, 3, 10);
        const QDate m20(2024, 3, 20);
        const QDate m5(2024, 3, 5);
        const QDate f20(2024, 2, 20);
        // The new day becomes the end and the old end becomes the begin: 1 to 10 March with begin
        // set to the 20th gives 10 to 20 March. The end is announced first.
        QTest::newRow("begin after the end")
            << m1 << m10 << true << m20 << m10 << m20 << QStringList {"end", "begin"};
        QTest::newRow("begin inside")
            << m1 << m10 << true << m5 << m5 << m10 << QStringList {"begin"};
        // Not the mirror image of the row for a late begin: both limits fall on the new day, so 1
        // to 10 March with end set to 20 February gives that single day.
        QTest::newRow("end before the begin")
            << m1 << m10 << false << f20 << f20 << f20 << QStringList {"begin", "end"};
        QTest::newRow("end inside") << m1 << m10 << false << m5 << m1 << m5 << QStringList {"end"};
        QTest::newRow("same end") << m1 << m10 << false << m10 << m1 << m10 << QStringList();
    }

    void rangeRules()
    {
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        QFETCH(bool, setBegin);
        QFETCH(QDate, date);
        QFETCH(QDate, newBegin);
        QFETCH(QDate, newEnd);
        QFETCH(QStringList, signalOrder);
        ExperimentPropertyModel model;
        // The later day is passed first, so the two comparisons that follow hold only if
        // setDateRange() puts the days in order.
        model.setDateRange(end, begin);
        QCOMPARE(model.dateBegin(), begin);
        QCOMPARE(model.dateEnd(), end);
        // One list filled by both signals records their order relative to each other, which two
        // separate spies could not show. It is connected after setDateRange(), whose own signals
        // must not count.
        QStringList order;
        connect(&model, &ExperimentPropertyModel::dateBeginChanged, [&order] { order << "begin"; });
        connect(&model, &ExperimentPropertyModel::dateEndChanged, [&order] { order << "end"; });
        if (setBegin)
            model.setDateBegin(date);
        else
            model.setDateEnd(date);
        QCOMPARE(model.dateBegin(), newBegin);
        QCOMPARE(model.dateEnd(), newEnd);
        QCOMPARE(order, signalOrder);
        // No card: nothing was asked.
        QCOMPARE(m_service.requests().size(), 0);
        QVERIFY(!model.loading());
    }

    void requestChain()
    {
        ExperimentPropertyModel model;
        // Stays attached for the whole test and checks the model's row and index rules whenever
        // the model signals a change; a breach is reported as a test failure.
        QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appendProperty("Energy", Energy);
        model.setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
        QCOMPARE(m_service.requests().size(), 0);
        QSignalSpy count(&model, &ExperimentPropertyModel::countChanged);
        // The card is the last thing missing. Parameters and range alone asked nothing, and
        // setting the card starts the load without a call of sync().
        model.setCardId(m_ann);
        QVERIFY(model.loading());
        QVERIFY(loaded(model));
        const QJsonObject list {{"frompos", 0}, {"limit", 0}, {"typefilter", 2402},
            {"ymdfilter", "2024|03|01|2024|03|31|" + getLocalTimeZoneOffset()},
            {"orderfield", "id|0"}, {"labelfilter", ""}, {"cardid", m_ann}};
        QCOMPARE(sent(m_service, GetExpList), QList<QJsonObject> {list});
        // The values call names the listed sessions in the order of their ids. m_noValues is among
        // them, since its lack of values shows only in the reply, while m_oneFinger is left out
        // although it lies in the range and has an Energy value.
        const QJsonObject params {
            {"idlist", QStringLiteral("%1,%2,%3").arg(m_full).arg(m_stress).arg(m_noValues)},
            {"params", Energy}};
        QCOMPARE(sent(m_service, GetParams), QList<QJsonObject> {params});
        // The session without values and the one-finger series are not shown.
        QCOMPARE(rowIds(model), (QList<int> {m_full, m_stress}));
        QVERIFY(count.count() > 0);
        // The service also has a Stress value for this session, but just the path that was asked
        // for arrives.
        QCOMPARE(model.get(0)->expValues(), (QVariantMap {{Energy, 4.5}}));
        QCOMPARE(model.data(model.index(1), ExperimentPropertyModel::TypeRole), QVariant(4));
        QCOMPARE(model.data(model.index(1), Qt::DisplayRole), QVariant(m_stress));
        QCOMPARE(model.data(model.index(0), ExperimentPropertyModel::CreatedRole).toDateTime(),
            QDateTime::fromSecsSinceEpoch(localTime(5)));
        // With rows 0 and 1 present, row 2 is the first one beyond the end: data() must give an
        // invalid QVariant and get() a null pointer.
        QCOMPARE(model.data(model.index(2), Qt::DisplayRole), QVariant());
        QVERIFY(!model.get(2));
        QCOMPARE(model.roleNames().size(), 6);

        // Only the session the service had no values for is asked again.
        m_service.clearRequests();
        // A reply without values is not remembered as an answer, so this session is asked for
        // again and becomes a row once the service has something for it.
        m_service.lists().setSessionParams(m_noValues, {{Energy, 6.0}});
        model.sync();
        QVERIFY(loaded(model));
        QCOMPARE(sent(m_service, GetParams).first().value("idlist").toString(),
            QString::number(m_noValues));
        QCOMPARE(rowIds(model), (QList<int> {m_full, m_stress, m_noValues}));
        // Everything known: the list call alone.
        m_service.clearRequests();
        model.sync();
        QVERIFY(loaded(model));
        QCOMPARE(methods(m_service), QStringList {GetExpList});

        // A new parameter the cache lacks: every listed session again, with every path.
        m_service.clearRequests();
        model.appendProperty("Stress", Stress);
        QVERIFY(loaded(model));
        QCOMPARE(methods(m_service), (QStringList {GetExpList, GetParams}));
        // The paths travel in one string, joined by three bars, and Energy is repeated although
        // the cache already holds it.
        QCOMPARE(
            sent(m_service, GetParams).first().value("params").toString(), Energy + "|||" + Stress);
        QCOMPARE(model.get(0)->expValues(), (QVariantMap {{Energy, 4.5}, {Stress, 3.0}}));

        // Without parameters the rows go and nothing is asked.
        m_service.clearRequests();
        model.clearPropertyNames();
        QCOMPARE(model.getCount(), 0);
        QCOMPARE(m_service.requests().size(), 0);
    }

    // The first range, 1 to 6 March, covers m_full alone. The end moves while that load is
    // running, and the four calls in strict sequence show that the first chain is finished, not
    // dropped, before the second begins.
    void wishDuringALoadRunsAfterIt()
    {
        ExperimentPropertyModel model;
        model.appendProperty("Energy", Energy);
        model.setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 6));
        model.setCardId(m_ann);
        // Asked while the first chain runs: one more chain with the range of that moment.
        model.setDateEnd(QDate(2024, 3, 31));
        // Waiting for the fourth request makes sure that the second chain has begun. Its reply may
        // still be on the way at that moment, so loaded() has to follow.
        QVERIFY(QTest::qWaitFor(
            [this] { return methods(m_service).size() == 4; }, TestSupport::PatienceMs));
        QVERIFY(loaded(model));
        QCOMPARE(methods(m_service), (QStringList {GetExpList, GetParams, GetExpList, GetParams}));
        // The two dates with their bars take 2 * 11 = 22 characters; the cut removes the time zone
        // offset behind them.
        QCOMPARE(sent(m_service, GetExpList).last().value("ymdfilter").toString().left(22),
            QString("2024|03|01|2024|03|31|"));
        QCOMPARE(rowIds(model), (QList<int> {m_full, m_stress}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("logged");
        const QString invalid = QStringLiteral("Invalid return value.");
        // The user sees a general connection text, while the service's own message, Busy, goes to
        // the log. The other rows expect no such log entry.
        QTest::newRow("service error")
            << GetParams << FakeReply::ofError(-32000, "Busy")
            << "Error connect to server. Please check internet connection." << true;
        QTest::newRow("error code")
            << GetParams << FakeReply::ofResult(QJsonObject {{"errorcode", 3}}) << invalid << false;
        // Replies of another shape are no empty answers.
        QTest::newRow("values null")
            << GetParams << FakeReply::ofResult(QJsonValue::Null) << invalid << false;
        QTest::newRow("values a list")
            << GetParams << FakeReply::ofResult(QJsonObject {{"values", QJsonArray {1}}}) << invalid
            << false;
        QTest::newRow("list a text")
            << GetExpList << FakeReply::ofResult(QStringLiteral("none")) << invalid << false;
        QTest::newRow("sessions an object")
            << GetExpList << FakeReply::ofResult(QJsonObject {{"explist", QJsonObject()}})
            << invalid << false;
        QTest::newRow("a session no object")
            << GetExpList << FakeReply::ofResult(QJsonObject {{"explist", QJsonArray {5}}})
            << invalid << false;
    }

    // A good load comes first so that there are rows to lose. Adding Stress then needs both calls,
    // because the cache has no Stress values yet, so a bad reply prepared for either method is
    // reached.
    void failures()
    {
        QFETCH(QString, method);
        QFETCH(FakeReply, reply);
        QFETCH(QString, text);
        QFETCH(bool, logged);
        ExperimentPropertyModel model;
        model.appendProperty("Energy", Energy);
        model.setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
        model.setCardId(m_ann);
        QVERIFY(loaded(model));
        QCOMPARE(model.getCount(), 2);

        DebugLogger::instance()->clear();
        // The prepared reply answers one call; the sync() further down gets the regular answer of
        // the service again.
        m_service.addReply(method, reply);
        QSignalSpy error(&model, &ExperimentPropertyModel::isErrorChanged);
        model.appendProperty("Stress", Stress);
        QVERIFY(loaded(model));
        QVERIFY(model.isError());
        QCOMPARE(model.errorString(), text);
        QCOMPARE(error.count(), 1);
        QCOMPARE(logEntriesStartingWith("Err: Busy").size(), logged ? 1 : 0);
        // The rows of the last good load stay.
        QCOMPARE(rowIds(model), (QList<int> {m_full, m_stress}));

        model.sync();
        // Checked before the event loop runs again: sync() itself clears the error and its text,
        // without waiting for a reply.
        QVERIFY(!model.isError());
        QCOMPARE(model.errorString(), QString());
        QVERIFY(loaded(model));
        // Finding the value now shows that the failed load did not mark Stress as known for this
        // session.
        QCOMPARE(model.get(0)->expValues().value(Stress), QVariant(3.0));
    }

    void cacheIsWrittenByteForByte()
    {
        const QString path = ExperimentPropertyModel::cacheFileFor(QLatin1String(Login));
        {
            ExperimentPropertyModel model;
            QCOMPARE(model.cacheFilePath(), path);
            QVERIFY(model.paramsCache().isEmpty());
            m_service.lists().setSessionParams(m_full, {{Energy, 4.25}, {Stress, 2.5}});
            m_service.lists().setSessionParams(m_stress, {{Energy, -1.0}});
            model.appendProperty("Energy", Energy);
            model.appendProperty("Stress", Stress);
            model.setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
            model.setCardId(m_ann);
            QVERIFY(loaded(model));
        }
        // The inner block has ended and destroyed the model, so the file is read after its last
        // write. The count is 2 because m_noValues was asked for but gets no entry, and m_stress
        // comes first as the higher id.
        const QByteArray expected = CacheBytes()
                                        .count(2)
                                        .session(m_stress, 1)
                                        .value(Energy, -1.0)
                                        .session(m_full, 2)
                                        .value(Stress, 2.5)
                                        .value(Energy, 4.25)
                                        .bytes;
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(readFile(path).toHex(), expected.toHex());

        // Read back at the next start: the known sessions cost only the list call.
        m_service.clearRequests();
        ExperimentPropertyModel again;
        QCOMPARE(again.paramsCache().size(), 2);
        again.appendProperty("Energy", Energy);
        again.setDateRange(QDate(2024, 3, 1), QDate(2024, 3, 31));
        again.setCardId(m_ann);
        QVERIFY(loaded(again));
        // The values call is there for m_noValues alone, which has no entry in the file. The
        // stored m_full also holds Stress, and more paths than needed do not make it unknown.
        QCOMPARE(methods(m_service), (QStringList {GetExpList, GetParams}));
        QCOMPARE(sent(m_service, GetParams).first().value("idlist").toString(),
            QString::number(m_noValues));
    }

    void cacheStream()
    {
        ExperimentPropertyModel::ParamsCache cache;
        QBuffer input;
        // The data has to be set before the buffer is opened, as QBuffer ignores setData() on an
        // open one.
        input.setData(twoSessions());
        QVERIFY(input.open(QIODevice::ReadOnly));
        QVERIFY(ExperimentPropertyModel::readCache(&input, cache));
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        QCOMPARE(cache,
            (ExperimentPropertyModel::ParamsCache {{7, QVariantMap {{Energy, -1.0}}},
                {12, QVariantMap {{Energy, 4.25}, {Stress, 2.5}}}}));
        QBuffer output;
        QVERIFY(output.open(QIODevice::WriteOnly));
        ExperimentPropertyModel::writeCache(&output, cache);
        QCOMPARE(output.data(), twoSessions());
    }

    // Streams that must be refused as a whole, by being too short, too long, or by announcing
    // counts, lengths or types the reader must not follow.
    void damagedCache_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = twoSessions();
        QTest::newRow("empty file") << QByteArray();
        // Leaves 212 of the 215 bytes: session 12 is complete, and the double of session 7 has 5
        // of its 8 bytes.
        QTest::newRow("cut in a value") << good.left(good.size() - 3);
        QTest::newRow("cut after the count") << good.left(4);
        QTest::newRow("bytes after the end") << good + QByteArray("xyz");
        // A reader that reserved room for the announced count would ask for memory for over four
        // billion sessions, though not a byte follows.
        QTest::newRow("count beyond the file") << CacheBytes().count(0xFFFFFFF0).bytes;
        QTest::newRow("value count beyond the file")
            << CacheBytes().count(1).session(3, 0x7FFFFFFF).bytes;
        QTest::newRow("path longer than the file")
            << CacheBytes().count(1).session(3, 1).u32(0x7FFFFFF0).bytes + QByteArray(16, 'a');
        QByteArray unknownType = CacheBytes().count(1).session(3, 1).bytes;
        // The path is the single letter A: a length of 2 bytes, then 00 41. The explicit size is
        // needed because the zero byte would otherwise end the literal at once.
        unknownType += CacheBytes().u32(2).bytes + QByteArray("\0A", 2);
        unknownType += CacheBytes().u32(1024).bytes + QByteArray(1, '\0');
        QTest::newRow("value of a user type") << unknownType;
        // Maps in maps far deeper than any reply nests, ending in a proper value.
        QByteArray deep = CacheBytes().count(1).session(3, 1).u32(0).bytes;
        // Each round adds 13 bytes: the type 8 of a map, the null flag, a count of 1 and the zero
        // length of an empty path. A reader that called itself for each map would go 100000 calls
        // deep.
        for (int i = 0; i < 100000; ++i)
            deep += CacheBytes().u32(8).bytes + QByteArray(1, '\0')
                + CacheBytes().u32(1).u32(0).bytes;
        // The last round has already written the length of the empty path, so the first 4 bytes of
        // this value are dropped. The stream is thus complete, and its depth is what sets it
        // apart.
        deep += CacheBytes().value(QString(), 1.0).bytes.mid(4);
        QTest::newRow("deeply nested") << deep;
    }

    // The file must be in place before the model is made, because the constructor reads it.
    // Nothing read before the damage may survive, not even the complete session 12 of the cut
    // stream.
    void damagedCache()
    {
        QFETCH(QByteArray, bytes);
        const QString path = ExperimentPropertyModel::cacheFileFor(QLatin1String(Login));
        QVERIFY(writeFile(path, bytes));
        {
            ExperimentPropertyModel model;
            QVERIFY(model.paramsCache().isEmpty());
        }
        // Rewritten in full: an empty cache.
        QCOMPARE(readFile(path), CacheBytes().count(0).bytes);
    }

    // The model takes the cache file of the login that is current when it is constructed, so the
    // login is switched before each model is made.
    void cacheOfEachLogin()
    {
        const QString other = QStringLiteral("other");
        QVERIFY(ExperimentPropertyModel::cacheFileFor(QLatin1String(Login))
            != ExperimentPropertyModel::cacheFileFor(other));
        QVERIFY(
            writeFile(ExperimentPropertyModel::cacheFileFor(QLatin1String(Login)), twoSessions()));
        QVERIFY(
            writeFile(ExperimentPropertyModel::cacheFileFor(other), CacheBytes().count(0).bytes));
        ContentSourceManager::instance()->setLoginPass(other, FakeService::md5(other));
        {
            ExperimentPropertyModel model;
            QVERIFY(model.paramsCache().isEmpty());
        }
        // The manager is a single shared instance, so the login has to be set back for the fake
        // service and for the model below.
        ContentSourceManager::instance()->setLoginPass(
            QLatin1String(Login), FakeService::md5(QLatin1String(Login)));
        ExperimentPropertyModel model;
        // Both sessions are still there, so the model of the other login neither read nor
        // overwrote this file.
        QCOMPARE(model.paramsCache().size(), 2);
    }

private:
    FakeService m_service;
    // Ids given out by the fake service in init(). They hold for the current test alone and serve
    // to name sessions in the expected requests and rows.
    int m_ann = 0;
    int m_full = 0;
    int m_stress = 0;
    int m_noValues = 0;
    int m_oneFinger = 0;
    int m_outside = 0;
};

// The class with Q_OBJECT is defined in this source file and not in a header, so moc's output has
// to be included after it.
GLIMORA_TEST_GUILESS_MAIN(TestExperimentPropertyModel)
#include "tst_experimentpropertymodel.moc"
