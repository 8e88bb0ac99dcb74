/*
 * Tests the one shared UserData object, which holds the user's functions, profile, credentials and
 * session counts. load() takes a JSON object and replaces functions and profile; reset() goes back
 * to a built-in table of functions and an empty profile but keeps login and password. Since
 * reset() runs before each test, a test that depends on a login sets its own. The count of new
 * sessions also depends on AppConfig, where the number already viewed is kept under a key per
 * login. One test reads the table of editions straight from the resources, without UserData.
 */
#include "server/userdata.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <limits>

using namespace ServerTestSupport;

class TestUserData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepare(); }

    void init() { UserData::instance()->reset(); }

    void cleanupTestCase() { UserData::free(); }

    void builtInEditionAfterReset()
    {
        UserData* user = UserData::instance();
        // Loads another table first so that reset() has something to drop: "view" is allowed by it
        // and must be gone afterwards.
        user->load(QJsonObject {{"functions", QJsonObject {{"view", QJsonObject()}}}});
        user->reset();
        QVERIFY(!user->loaded());
        QVERIFY(user->checkPermission("scan", "full_scan"));
        QVERIFY(user->checkPermission("scan", "stress_test"));
        QVERIFY(user->checkPermission("scan", "calibration"));
        QVERIFY(!user->checkPermission("scan", "one_finger"));
        QVERIFY(!user->checkPermission("scan", "environment"));
        QVERIFY(user->checkPermission("scan"));
        QVERIFY(!user->checkPermission("view"));
        QCOMPARE(user->getFunctionOptionInt("scan", "environment_skip_time", 180000), 180000);
        QCOMPARE(user->getTranslated("scan", "stress_test_name"), QStringLiteral("Tension mode"));
        QCOMPARE(user->getTranslated("scan", "full_scan_name"), QStringLiteral("Full Scan"));
        QCOMPARE(user->getTranslated("scan", "one_finger_name"), QString());

        // The address is checked at both ends only, which leaves the host free to differ. "help"
        // below has to equal "site" plus a path, hence the demand for a closing slash.
        const QString account = user->getFunctionOptionString("urls", "account");
        QVERIFY2(account.startsWith("https://") && account.endsWith("/accounts/serantis/"),
            qPrintable(account));
        const QString site = user->getFunctionOptionString("urls", "site");
        QVERIFY(site.endsWith('/'));
        QCOMPARE(user->getFunctionOptionString("urls", "help"), site + "gb/resources/");
        QVERIFY(site.contains(user->getFunctionOptionString("urls", "site_name")));
        const QString update = user->getFunctionOptionString("urls", "update");
        QVERIFY2(update.startsWith("http://") && update.endsWith("/update/pvglimora"),
            qPrintable(update));
    }

    void editionTable()
    {
        QFile file(QStringLiteral(":/userdata/userdata.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject editions = QJsonDocument::fromJson(file.readAll()).object();
        QStringList names = editions.keys();
        names.sort();
        // The list is exact: a new edition needs an entry here and one in channels below, as an
        // unknown name would look up an empty channel and fail the check of "update".
        QCOMPARE(names,
            (QStringList {"frask", "glimora", "glimorasport", "orbel", "serantis", "teluvo"}));
        const QStringList urlOptions {"account", "help", "site", "site_name", "update"};
        // Two channels differ from the edition's name: "serantis" uses "pvglimora" and "orbel"
        // uses "glimoraorb".
        const QHash<QString, QString> channels {{"glimora", "glimora"}, {"serantis", "pvglimora"},
            {"orbel", "glimoraorb"}, {"glimorasport", "glimorasport"}, {"frask", "frask"},
            {"teluvo", "teluvo"}};
        for (const QString& name : qAsConst(names)) {
            const QJsonObject functions
                = editions.value(name).toObject().value("functions").toObject();
            const QJsonObject urls = functions.value("urls").toObject();
            QStringList keys = urls.keys();
            keys.sort();
            QCOMPARE(keys, urlOptions);
            QVERIFY(urls.value("account").toString().endsWith("/accounts/" + name + "/"));
            QVERIFY(urls.value("update").toString().endsWith("/update/" + channels.value(name)));
            if (name != QLatin1String("serantis"))
                QVERIFY(urls.value("help").toString().endsWith("gb/learn/manuals.html"));
        }
        const QJsonObject orbel = editions.value("orbel").toObject().value("functions").toObject();
        QCOMPARE(orbel.value("scan").toObject().value("environment_name").toString(),
            QStringLiteral("Dynamic"));
        QCOMPARE(orbel.value("scan").toObject().value("one_finger_min_images").toInt(), 1);
        QVERIFY(orbel.value("addons").toObject().value("record_video").toBool());
        QVERIFY(orbel.value("view").toObject().value("show_finger_device_info").toBool());
        const QJsonObject frask = editions.value("frask")
                                      .toObject()
                                      .value("functions")
                                      .toObject()
                                      .value("scan")
                                      .toObject();
        QVERIFY(frask.value("full_scan").toBool());
        // QJsonValue::toBool() gives false for a missing key too, so these two lines hold whether
        // the modes are set to false or left out.
        QVERIFY(!frask.value("stress_test").toBool());
        QVERIFY(!frask.value("one_finger").toBool());
    }

    void optionLookup()
    {
        UserData* user = UserData::instance();
        // An empty option name asks for the function itself: "scan" is in the built-in table and
        // gives true, "addons" is not and gives the default 5.
        QCOMPARE(user->getFunctionOption("scan", QString(), 5), QVariant(true));
        QCOMPARE(user->getFunctionOption("addons", QString(), 5), QVariant(5));
        QCOMPARE(user->getFunctionOption("scan", "nothing", 5), QVariant(5));
        QCOMPARE(user->getFunctionOption("scan", "nothing"), QVariant());
        QCOMPARE(user->getFunctionOptionString("urls", "nothing", "x"), QStringLiteral("x"));
        // The omitted arguments work through the meta-object system too.
        bool allowed = false;
        // Passing one argument works because moc registers a shorter overload for each default
        // argument. allowed starts as false, so the true checked below has to come from the call.
        QVERIFY(QMetaObject::invokeMethod(
            user, "checkPermission", Q_RETURN_ARG(bool, allowed), Q_ARG(QString, "scan")));
        QVERIFY(allowed);
    }

    void accountTableReplacesTheBuiltInOne()
    {
        UserData* user = UserData::instance();
        QSignalSpy loaded(user, &UserData::loadedChanged);
        // The loaded table is not merged with the built-in one: "full_scan" and "urls" were there
        // before and are refused afterwards. An empty object is enough to allow "view", and the
        // stored 90000 wins over the default 180000.
        user->load(QJsonObject {{"functions",
            QJsonObject {{"view", QJsonObject()},
                {"scan",
                    QJsonObject {{"environment_skip_time", 90000}, {"caption", "My mode"}}}}}});
        QCOMPARE(loaded.size(), 1);
        QVERIFY(user->loaded());
        QVERIFY(user->checkPermission("view"));
        QVERIFY(!user->checkPermission("scan", "full_scan"));
        QVERIFY(!user->checkPermission("urls"));
        QCOMPARE(user->getFunctionOptionInt("scan", "environment_skip_time", 180000), 90000);
        QCOMPARE(user->getFunctionOption("scan", "environment_skip_time").toInt(), 90000);
        QCOMPARE(user->getFunctionOptionString("scan", "caption"), QStringLiteral("My mode"));

        // With an array in place of the object the table is left empty. It does not fall back to
        // the built-in one, or "scan" would be allowed.
        user->load(QJsonObject {{"functions", QJsonArray()}});
        QVERIFY(!user->checkPermission("view"));
        QVERIFY(!user->checkPermission("scan"));
        QCOMPARE(user->getFunctionOptionInt("scan", "environment_skip_time", 180000), 180000);
    }

    void profile()
    {
        UserData* user = UserData::instance();
        QSignalSpy account(user, &UserData::accountNameChanged);
        QSignalSpy birthday(user, &UserData::birthdayChanged);
        QSignalSpy fname(user, &UserData::fnameChanged);
        QCOMPARE(user->birthday(), QDate::currentDate());
        user->load(QJsonObject {{"fname", "Anna"}, {"lname", "Berg"}, {"sex", 1},
            {"birthday", "1980-02-29"}, {"account", "Clinic"}});
        QCOMPARE(user->fname(), QStringLiteral("Anna"));
        QCOMPARE(user->lname(), QStringLiteral("Berg"));
        QCOMPARE(user->sex(), 1);
        QCOMPARE(user->birthday(), QDate(1980, 2, 29));
        QCOMPARE(user->accountName(), QStringLiteral("Clinic"));
        QCOMPARE(account.size(), 1);
        QCOMPARE(account.first().first().toString(), QStringLiteral("Clinic"));

        // "29.02.1980" is not in the year-first form of the first load, so the birthday becomes
        // invalid and changes a second time. The first name stays "Anna" and sends no signal, the
        // account name sends one per load even when unchanged, and the missing "sex" reads as 0.
        user->load(
            QJsonObject {{"fname", "Anna"}, {"birthday", "29.02.1980"}, {"account", "Clinic"}});
        QVERIFY(!user->birthday().isValid());
        QCOMPARE(birthday.size(), 2);
        QCOMPARE(fname.size(), 1);
        QCOMPARE(account.size(), 2);
        QCOMPARE(user->sex(), 0);

        user->reset();
        QCOMPARE(user->fname(), QString());
        QCOMPARE(user->birthday(), QDate::currentDate());
        QCOMPARE(user->accountName(), QString());
        QCOMPARE(account.size(), 3);
    }

    void receivedSessionsCountPerLogin()
    {
        UserData* user = UserData::instance();
        // The setting holds how many sessions this login has viewed. Of 12 sent, 10 were viewed,
        // so 2 are new.
        AppConfig::instance()->setValue(UserData::receivedCountKey("anna"), 10);
        user->setLogin("anna");
        user->load(QJsonObject {{"sentexpcount", 12}});
        QCOMPARE(user->sentExperimentCount(), 12);
        QCOMPARE(user->receivedExperimentsCount(), 2);

        QSignalSpy received(user, &UserData::receivedExperimentsCountChanged);
        user->viewReceived();
        QCOMPARE(user->receivedExperimentsCount(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(AppConfig::instance()->intValue(UserData::receivedCountKey("anna")), 12);
        // Loading the same count again brings nothing back, since viewReceived() saved 12 as
        // viewed: 12 - 12 is 0.
        user->load(QJsonObject {{"sentexpcount", 12}});
        QCOMPARE(user->receivedExperimentsCount(), 0);

        // Another account on the same computer has its own count.
        user->setLogin("ben/x");
        // Nothing is saved under this login yet, so all 12 count as new. The slash in the name
        // must not disturb the key, and the count of "anna" stays as it was.
        user->load(QJsonObject {{"sentexpcount", 12}});
        QCOMPARE(user->receivedExperimentsCount(), 12);
        user->viewReceived();
        QCOMPARE(AppConfig::instance()->intValue(UserData::receivedCountKey("ben/x")), 12);
        QCOMPARE(AppConfig::instance()->intValue(UserData::receivedCountKey("anna")), 12);
    }

    // Both counts come from outside (the service, the settings file): neither is negative,
    // and their difference never overflows.
    void receivedCountAtTheLimits_data()
    {
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<int>("viewed");
        QTest::addColumn<int>("sentCount");
        QTest::addColumn<int>("received");
        const int top = std::numeric_limits<int>::max();
        const int bottom = std::numeric_limits<int>::min();
        QTest::newRow("plain") << QJsonValue(12) << 10 << 12 << 2;
        QTest::newRow("more viewed than sent") << QJsonValue(3) << 10 << 3 << 0;
        // A negative viewed count is taken as 0. Subtracting -2 as it stands would go past the
        // largest int; the row below does the same with the lowest int, and 5 remains.
        QTest::newRow("sent at the limit, viewed negative") << QJsonValue(top) << -2 << top << top;
        QTest::newRow("viewed at the lowest") << QJsonValue(5) << bottom << 5 << 5;
        QTest::newRow("sent at the lowest") << QJsonValue(bottom) << 1 << 0 << 0;
        // 2147483648 is one more than an int can hold. Such a number counts as 0 and is not cut to
        // the largest int.
        QTest::newRow("sent beyond the range") << QJsonValue(2147483648.0) << 0 << 0 << 0;
        QTest::newRow("sent a large real") << QJsonValue(1e300) << 0 << 0 << 0;
        QTest::newRow("sent as text") << QJsonValue(QStringLiteral("7")) << 2 << 7 << 5;
    }

    void receivedCountAtTheLimits()
    {
        QFETCH(QJsonValue, sent);
        QFETCH(int, viewed);
        QFETCH(int, sentCount);
        QFETCH(int, received);
        UserData* user = UserData::instance();
        // The viewed count is stored before the login is set and the data loaded. The rows reuse
        // one login, so each overwrites the value of the row before.
        AppConfig::instance()->setValue(UserData::receivedCountKey("limits"), viewed);
        user->setLogin("limits");
        user->load(QJsonObject {{"sentexpcount", sent}});
        QCOMPARE(user->sentExperimentCount(), sentCount);
        QCOMPARE(user->receivedExperimentsCount(), received);
    }

    void credentials()
    {
        UserData* user = UserData::instance();
        QSignalSpy login(user, &UserData::loginChanged);
        QSignalSpy password(user, &UserData::passwordChanged);
        user->setLogin("  bob ");
        // Trimmed, this is the login that is already set, yet loginChanged is sent again, hence
        // the 2 below.
        user->setLogin("bob");
        user->setPassword(" secret\t");
        QCOMPARE(user->login(), QStringLiteral("bob"));
        // password() returns a digest of the text, not the text itself, and the signal carries the
        // same digest.
        QCOMPARE(user->password(), QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a"));
        QCOMPARE(login.size(), 2);
        QCOMPARE(password.size(), 1);
        QCOMPARE(password.first().first().toString(), user->password());
        user->reset();
        QCOMPARE(user->login(), QStringLiteral("bob"));
        QCOMPARE(user->password(), QStringLiteral("5eb65d433a752f20d1da4eb86c784c8a"));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestUserData)
#include "tst_userdata.moc"
