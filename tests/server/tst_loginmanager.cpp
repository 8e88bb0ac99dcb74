/*
 * Runs login attempts through LoginManager against a scripted service and checks what they leave
 * behind: the signal and its error text, the loaded user data, the settings, the password store,
 * the log and the caches. The helper login() starts an attempt and turns its end signal into a
 * text that a test compares. Service, password store, settings and the user data singleton are
 * shared by the tests, so init() puts them back before each one. A second manager on the same
 * settings and store plays the next start of the program.
 */
#include "app/simplecrypt.h"
#include "badanswers.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/keychainpasswordstore.h"
#include "server/loginmanager.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/servicecode.h"
#include "server/userdata.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSignalSpy>

#include <memory>

using namespace ServerTestSupport;

namespace {
// It has no error code, so answering with it also relies on the rule that a missing code means
// success. The only function it grants is view with efield, which the permission checks after a
// login depend on.
const QJsonObject Account {{"fname", "Anna"}, {"lname", "Berg"}, {"account", "Clinic"},
    {"sentexpcount", 3}, {"functions", QJsonObject {{"view", QJsonObject {{"efield", true}}}}}};

// Encrypts text in the form that readConfig() can decode from the old setting defl/ps. The key
// must be the same service key, or the rows that expect "pw" back would fail.
QString scrambled(const QString& text)
{
    SimpleCrypt crypt(Deployment::serviceKey());
    crypt.setCompressionMode(SimpleCrypt::CompressionNever);
    return crypt.encryptToString(text);
}

// Plants a picture in the disk cache without any network traffic. A failed QVERIFY leaves only
// this helper, and the calling test goes on with the failure recorded.
void putWebCacheEntry(const QUrl& url)
{
    auto* cache = qobject_cast<QNetworkDiskCache*>(NetworkManager::getManager(true)->cache());
    QVERIFY(cache);
    QNetworkCacheMetaData meta;
    meta.setUrl(url);
    // prepare() returns no device for an entry that may not be saved to disk.
    meta.setSaveToDisk(true);
    QIODevice* device = cache->prepare(meta);
    QVERIFY(device);
    device->write("picture");
    // insert() completes the entry and takes the device back, so it must not be deleted here.
    cache->insert(device);
    QVERIFY(cache->metaData(url).isValid());
}

// The cache returns invalid meta data for an address it does not hold, which makes isValid() a
// test for presence.
bool webCacheHas(const QUrl& url)
{
    auto* cache = qobject_cast<QNetworkDiskCache*>(NetworkManager::getManager(true)->cache());
    return cache->metaData(url).isValid();
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// supplies the rows for the slot of the same name, and init() runs before each row.
class TestLoginManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No test reaches a desktop keyring.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/glimora-test-bus");
        prepare();
        ContentSourceManager::init();
        QVERIFY(startService(m_service));
        // Name and password are given here without blanks. Tests that log in with " bob "
        // therefore succeed only if the manager trims both before it sends them.
        m_service.addAccount(QStringLiteral("bob"), QStringLiteral("pw"), Account);
    }

    // Undoes what an earlier test or row may have left, so that checks for absent keys and for an
    // empty store mean something.
    void init()
    {
        AppConfig* config = AppConfig::instance();
        // These are group names: the tests look at keys below them, such as defl/rm, logins/bob
        // and data_res_versions/gmd.
        for (const char* key : {"defl", "logins", "data_res_versions"})
            config->remove(QLatin1String(key));
        m_store.passwords.clear();
        // The row "no keyring" of a later test switches the store off.
        m_store.available = true;
        m_service.clearRequests();
        // A scripted answer that an earlier request did not reach is not left to the next test.
        m_service.clearReplies();
        // Several tests compare the exact number of log entries, so older entries would make them
        // fail.
        DebugLogger::instance()->clear();
        UserData::instance()->reset();
    }

    void cleanupTestCase()
    {
        ContentSourceManager::free();
        NetworkManager::free();
        UserData::free();
    }

    // Checks what goes over the wire for a name and a password typed with surrounding blanks.
    void requestParameters()
    {
        LoginManager manager(nullptr, &m_store);
        manager.setLanguage(QStringLiteral("de"));
        QCOMPARE(
            login(manager, QStringLiteral("  bob "), QStringLiteral(" pw "), false), QString());

        // value(0) yields an empty request if none arrived, so the comparisons below fail instead
        // of reading past the end of the list.
        const FakeRequest request = m_service.calls(QStringLiteral("user_getInfo")).value(0);
        QCOMPARE(request.params.value("softversion").toString(), QStringLiteral("6.0.8.28"));
        QCOMPARE(request.params.value("lang").toString(), QStringLiteral("de"));
        const QJsonObject environment = request.params.value("environment").toObject();
        QCOMPARE(environment.value("ostype").toString(), QStringLiteral("linux"));
        QCOMPARE(environment.value("osversion").toString(), QSysInfo::productVersion());
        QCOMPARE(environment.value("cpu").toString(), QSysInfo::currentCpuArchitecture());
        // QJsonObject returns its keys sorted, hence the alphabetical list. Comparing all of them
        // also catches an extra parameter.
        QCOMPARE(request.params.keys(),
            (QStringList {"environment", "lang", "logindata", "softversion"}));
        QCOMPARE(request.login, QStringLiteral("bob"));
        // The hash is that of "pw" without the blanks, so trimming has to come before hashing.
        QCOMPARE(request.passwordHash, FakeService::md5(QStringLiteral("pw")));
        // The manager keeps the text as typed; the account data trims.
        QCOMPARE(manager.login(), QStringLiteral("  bob "));
        QCOMPARE(UserData::instance()->login(), QStringLiteral("bob"));
    }

    // Codes 1, 2, 6 and -1 have texts of their own. Other numbers appear in the general message,
    // as 9 does in "error 9".
    void serviceRefusals_data()
    {
        QTest::addColumn<QJsonObject>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("1") << QJsonObject {{"errorcode", 1}}
                           << "Invalid login or password. Please try again.";
        QTest::newRow("2") << QJsonObject {{"errorcode", 2}}
                           << "Incorrect password, please try again.";
        QTest::newRow("6") << QJsonObject {{"errorcode", 6}}
                           << "You are using old version of Serantis software. Please update your "
                              "Serantis.";
        QTest::newRow("-1") << QJsonObject {{"errorcode", -1}}
                            << "Please check internet connection.";
        QTest::newRow("other") << QJsonObject {{"errorcode", 9}}
                               << "The service refused the login (error 9).";
        // A code beyond the integers is no success, and no overflow.
        QTest::newRow("large real") << QJsonObject {{"errorcode", 1e300}}
                                    << "The service refused the login (error 1e+300).";
        // Cut to an integer, 0.5 would become 0 and pass for a success.
        QTest::newRow("fraction") << QJsonObject {{"errorcode", 0.5}}
                                  << "The service refused the login (error 0.5).";
    }

    // The login asks to be remembered, so the absent keys and the empty store prove that a refusal
    // stores nothing, rather than that nothing was asked for.
    void serviceRefusals()
    {
        QFETCH(QJsonObject, result);
        QFETCH(QString, message);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(result));
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), message);
        QVERIFY(!UserData::instance()->loaded());
        QVERIFY(!AppConfig::instance()->contains(QStringLiteral("defl/rm")));
        QVERIFY(!AppConfig::instance()->contains(QStringLiteral("logins/bob")));
        QVERIFY(m_store.passwords.isEmpty());
        QVERIFY(!manager.busy());
    }

    // The second column is only the beginning of the log entry. For the HTTP error just the prefix
    // "Err: " is fixed, and the rest of the text is left open.
    void connectionFailures_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("logged");
        QTest::newRow("json-rpc error")
            << FakeReply::ofError(-32603, "Database down") << "Err: Database down (-32603)";
        QTest::newRow("http error") << FakeReply::httpStatus(500) << "Err: ";
        QTest::newRow("no json") << FakeReply::raw("<html>") << "Err: invalid response (-32200)";
    }

    // The user gets the same message for all three failures; what tells them apart goes into a
    // single log entry.
    void connectionFailures()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, logged);
        m_service.addReply(QStringLiteral("user_getInfo"), reply);
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false),
            QStringLiteral("Error connect to server. Please check internet connection."));
        const QStringList errors = logEntriesStartingWith(QStringLiteral("Err: "));
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(logged), qPrintable(errors.first()));
        QVERIFY(!UserData::instance()->loaded());
    }

    void invalidServiceAddress_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("address");
        QTest::newRow("not http") << "ftp://nowhere"
                                  << "ftp://nowhere";
        QTest::newRow("blank in the host") << "service host.example"
                                           << "http://service host.example";
        QTest::newRow("no host") << "http://"
                                 << "http:";
    }

    // The message and the log name the setting and the address, and nothing is sent.
    void invalidServiceAddress()
    {
        QFETCH(QString, setting);
        QFETCH(QString, address);
        // The setting is changed before the manager is built. The expected message still names
        // this address although useService() runs before the login.
        AppConfig::instance()->setValue(QLatin1String(Deployment::KeyServiceHost), setting);
        LoginManager manager(nullptr, &m_store);
        useService(m_service);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false),
            QStringLiteral("Can't init data source: the service address \"%1\" is not valid "
                           "(setting deployment/servicehost).")
                .arg(address));
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Invalid service address")),
            QStringList {
                QStringLiteral("Invalid service address in the setting deployment/servicehost: ")
                + address});
        QVERIFY(m_service.requests().isEmpty());
    }

    // A service that takes the connection and never answers ends the login after the wait of
    // the service calls, with a message of its own; the connection is dropped.
    void silentServiceTimesOut()
    {
        // The wait must end well before the limit of 10000 in login(), or the helper would report
        // its own text instead of the manager's.
        RemoteContentSource::setBlockingTimeout(300);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::stall());
        LoginManager manager(nullptr, &m_store);
        const QString error = login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false);
        // Set back before the first check: the value is static, and a failed QCOMPARE returns at
        // once, which would leave the short wait to the later tests.
        RemoteContentSource::setBlockingTimeout(-1);
        QCOMPARE(
            error, QStringLiteral("The service did not answer in time. Please try again later."));
        QVERIFY(!manager.busy());
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Err: ")),
            QStringList {QStringLiteral("Err: request timed out (-32100)")});
        // The service notices the dropped connection only while events are processed, so the count
        // is polled.
        QTRY_COMPARE(m_service.stalledCount(), 0);
        QVERIFY(!UserData::instance()->loaded());
    }

    // A cancelled login ends at once; its late answer changes nothing and a new login runs.
    void cancelledLogin()
    {
        m_service.setAnswerDelay(200);
        LoginManager manager(nullptr, &m_store);
        // The helper login() can't be used here, because it returns only after the attempt has
        // ended and leaves no moment to cancel.
        QSignalSpy end(&manager, &LoginManager::endlogin);
        manager.doLogin(QStringLiteral("bob"), QStringLiteral("pw"), true);
        QVERIFY(manager.busy());
        // Waits until the request has reached the service, so that the cancel meets a call whose
        // answer is still to come.
        QTRY_COMPARE(m_service.calls(QStringLiteral("user_getInfo")).size(), 1);
        manager.cancelLogin();
        // No events are processed between the cancel and this check, so endlogin has to be emitted
        // from within cancelLogin().
        QCOMPARE(end.size(), 1);
        QCOMPARE(end.first().first().toString(), QStringLiteral("The login was cancelled."));
        QVERIFY(!manager.busy());
        // Proves that nothing happens: the answer, 200 ms late, changes nothing within twice
        // that.
        QTest::qWait(400);
        QCOMPARE(end.size(), 1);
        QVERIFY(!UserData::instance()->loaded());
        QVERIFY(!AppConfig::instance()->contains(QStringLiteral("defl/rm")));

        // The same manager is used again, which shows that a cancelled attempt leaves nothing in
        // it that blocks the next one.
        m_service.setAnswerDelay(0);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false), QString());
        QVERIFY(UserData::instance()->loaded());
    }

    void missingErrorCodeIsSuccess_data()
    {
        QTest::addColumn<QJsonValue>("errorcode");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("zero") << QJsonValue(0);
    }

    void missingErrorCodeIsSuccess()
    {
        QFETCH(QJsonValue, errorcode);
        QJsonObject result = Account;
        // In the row "missing" the account goes out unchanged, without the key.
        if (!errorcode.isUndefined())
            result.insert("errorcode", errorcode);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(result));
        LoginManager manager(nullptr, &m_store);
        // No account has this name. The scripted answer is given whatever the login is, so the
        // error code alone is under test.
        QCOMPARE(login(manager, QStringLiteral("anyone"), QStringLiteral("x"), false), QString());
        QVERIFY(UserData::instance()->loaded());
    }

    // A code that a peer sends as text is read as the number it holds; a code that holds no
    // number counts as success, as a missing one does.
    void errorCodeThatIsNoNumber_data()
    {
        QTest::addColumn<QJsonValue>("errorcode");
        QTest::addColumn<QString>("message");
        QTest::newRow("text 0") << QJsonValue("0") << QString();
        // Blanks around the number are ignored, here and in the row with " 6".
        QTest::newRow("text with blanks") << QJsonValue(" 0 ") << QString();
        QTest::newRow("word") << QJsonValue("abc") << QString();
        QTest::newRow("empty text") << QJsonValue("") << QString();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QString();
        // If true were converted to 1, this row would end with the message for code 1. The list
        // holding a 1 guards against the same mistake.
        QTest::newRow("boolean") << QJsonValue(true) << QString();
        QTest::newRow("list") << QJsonValue(QJsonArray {1}) << QString();
        QTest::newRow("object") << QJsonValue(QJsonObject {{"errorcode", 1}}) << QString();
        // From here on the text holds a number other than 0, which shows that text is really read
        // and not just counted as success.
        QTest::newRow("text 1") << QJsonValue("1")
                                << "Invalid login or password. Please try again.";
        QTest::newRow("text 6") << QJsonValue(" 6")
                                << "You are using old version of Serantis software. Please update "
                                   "your Serantis.";
        QTest::newRow("text -1") << QJsonValue("-1") << "Please check internet connection.";
        // As with the plain number, 0.5 must not be cut to 0.
        QTest::newRow("text fraction")
            << QJsonValue("0.5") << "The service refused the login (error 0.5).";
    }

    void errorCodeThatIsNoNumber()
    {
        QFETCH(QJsonValue, errorcode);
        QFETCH(QString, message);
        // The refused rows carry the complete account too, so only the code can decide whether the
        // user data is loaded.
        QJsonObject result = Account;
        result.insert("errorcode", errorcode);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(result));
        // A known earlier login shows whether the attempt replaced it: success sets "bob", and a
        // refusal has to leave "earlier" in place.
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("earlier"), QString());
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), message);
        // The expected message doubles as the expected outcome, because a success ends with an
        // empty text.
        const bool success = message.isEmpty();
        QCOMPARE(UserData::instance()->loaded(), success);
        QCOMPARE(AppConfig::instance()->contains(QStringLiteral("logins/bob")), success);
        QCOMPARE(ContentSourceManager::instance()->login(),
            success ? QStringLiteral("bob") : QStringLiteral("earlier"));
    }

    void unreadableReply_data()
    {
        QTest::addColumn<QJsonValue>("result");
        for (const auto& answer : BadAnswers::nonObjects())
            QTest::newRow(qPrintable(answer.first)) << answer.second;
        // The account is complete but wrapped in a list. It must be refused, not unwrapped.
        QTest::newRow("list of the account") << QJsonValue(QJsonArray {Account});
    }

    // An answer the login can't read ends it with a message and logs no one in: no empty
    // account, nothing remembered, and the answer in the log.
    void unreadableReply()
    {
        QFETCH(QJsonValue, result);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(result));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("earlier"), QString());
        LoginManager manager(nullptr, &m_store);
        // Watched apart from endlogin, since an attempt that ends with an error must not announce
        // a login as well.
        QSignalSpy loggedIn(&manager, &LoginManager::loggedIn);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true),
            QStringLiteral("The server's answer could not be read."));
        QCOMPARE(loggedIn.size(), 0);
        QVERIFY(!UserData::instance()->loaded());
        QCOMPARE(ContentSourceManager::instance()->login(), QStringLiteral("earlier"));
        QVERIFY(!AppConfig::instance()->contains(QStringLiteral("defl/rm")));
        QVERIFY(!AppConfig::instance()->contains(QStringLiteral("logins/bob")));
        QVERIFY(m_store.passwords.isEmpty());
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Err: unexpected answer of user_getInfo")),
            QStringList {QStringLiteral("Err: unexpected answer of user_getInfo: ")
                + ServiceCode::textOf(result)});
        // The next login that the service answers runs as ever.
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false), QString());
        QVERIFY(UserData::instance()->loaded());
    }

    // Follows a success through all the places it reaches: user data, the login for later sources,
    // settings and password store.
    void successfulLogin()
    {
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral(" bob "), QStringLiteral(" pw "), true), QString());

        UserData* user = UserData::instance();
        QVERIFY(user->loaded());
        QCOMPARE(user->fname(), QStringLiteral("Anna"));
        QVERIFY(user->checkPermission("view", "efield"));
        // The account does not list this function, so it is denied while the user is loaded. After
        // logout() the same function is allowed again.
        QVERIFY(!user->checkPermission("scan"));
        const QString hash = FakeService::md5(QStringLiteral("pw"));
        ContentSourceManager* sources = ContentSourceManager::instance();
        QCOMPARE(sources->login(), QStringLiteral("bob"));
        // The sources hold the hash, while the password store further down holds the plain
        // password.
        QCOMPARE(sources->password(), hash);
        // The caller owns what createSource() returns.
        std::unique_ptr<ContentSource> later(sources->createSource());
        QCOMPARE(later->login(), QStringLiteral("bob"));

        AppConfig* config = AppConfig::instance();
        QCOMPARE(config->boolValue("defl/rm"), true);
        QCOMPARE(config->stringValue("defl/lg"), QStringLiteral("bob"));
        // The password belongs in the store and must not appear in the settings.
        QVERIFY(!config->contains("defl/ps"));
        QCOMPARE(m_store.passwords, (QHash<QString, QString> {{"bob", "pw"}}));

        // A repeated login must not add a second entry to the list of known logins.
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), QString());
        config->beginGroup("logins");
        QCOMPARE(config->childKeys(), QStringList {"bob"});
        config->endGroup();

        // A fresh manager knows only what the settings and the store hold, as after a restart.
        LoginManager next(nullptr, &m_store);
        QSignalSpy logins(&next, &LoginManager::loginsChanged);
        next.readConfig();
        QCOMPARE(logins.size(), 1);
        QCOMPARE(next.logins(), QStringList {"bob"});
        QVERIFY(next.remember());
        QCOMPARE(next.login(), QStringLiteral("bob"));
        QCOMPARE(next.password(), QStringLiteral("pw"));
    }

    void rememberSwitchedOff()
    {
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), QString());
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false), QString());

        AppConfig* config = AppConfig::instance();
        // The default is true, so a missing key would fail here: the false must really have been
        // written.
        QCOMPARE(config->boolValue("defl/rm", true), false);
        QCOMPARE(config->stringValue("defl/lg"), QStringLiteral("bob"));
        QVERIFY(m_store.passwords.isEmpty());
        LoginManager next(nullptr, &m_store);
        next.readConfig();
        QVERIFY(!next.remember());
        // The name is still stored in defl/lg, but with remembering off readConfig() does not
        // offer it.
        QCOMPARE(next.login(), QString());
        QCOMPARE(next.password(), QString());
    }

    // Starts with a password stored for "ann" as the last login. Once "bob" is remembered, hers
    // must be gone, so that the store holds one password at most.
    void anotherLoginReplacesTheRememberedOne()
    {
        m_store.passwords.insert("ann", "old");
        AppConfig::instance()->setValue("defl/lg", "ann");
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), QString());
        QCOMPARE(m_store.passwords, (QHash<QString, QString> {{"bob", "pw"}}));
    }

    // Without a desktop keyring (this test's session bus leads nowhere) the login alone is
    // remembered, and the log says so once, plainly, however often the keyring is asked.
    void withoutKeyringTheLoginIsRememberedAlone()
    {
        // One store serves all three managers, and the log may still mention the missing keyring
        // only once.
        KeychainPasswordStore keyring;
        for (int i = 0; i < 2; ++i) {
            LoginManager manager(nullptr, &keyring);
            manager.readConfig();
            QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), QString());
        }
        // Without a keyring the password must not fall back into the settings.
        QVERIFY(!AppConfig::instance()->contains("defl/ps"));
        LoginManager next(nullptr, &keyring);
        next.readConfig();
        QVERIFY(next.remember());
        QCOMPARE(next.login(), QStringLiteral("bob"));
        QCOMPARE(next.password(), QString());
        const QStringList said = logEntriesStartingWith(QStringLiteral("No keyring"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(
                     QLatin1String("No keyring is available: the password is not remembered")),
            qPrintable(said.first()));
        // Failures must not show up under another wording either.
        QCOMPARE(logEntriesStartingWith(QStringLiteral("Keyring")), QStringList());
    }

    // "password" is what the first start offers and "moved" is whether it reaches the keyring.
    // Without a keyring, "pw" is still offered once, but it is lost afterwards because the old
    // setting is removed all the same. With remembering off it is dropped at once.
    void oldStoredPasswordMovesIntoTheKeyring_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("keyring");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved") << true << true << scrambled("pw") << "pw" << true;
        QTest::newRow("no keyring") << true << false << scrambled("pw") << "pw" << false;
        QTest::newRow("not remembered") << false << true << scrambled("pw") << "" << false;
        QTest::newRow("unreadable") << true << true << "garbage"
                                    << "" << false;
    }

    void oldStoredPasswordMovesIntoTheKeyring()
    {
        QFETCH(bool, remember);
        QFETCH(bool, keyring);
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QFETCH(bool, moved);
        m_store.available = keyring;
        AppConfig* config = AppConfig::instance();
        config->setValue("defl/rm", remember);
        config->setValue("defl/lg", "bob");
        config->setValue("defl/ps", stored);

        // Expected in this row alone: Qt Test fails a test whose announced message never comes.
        if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("unreadable"))
            QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        LoginManager manager(nullptr, &m_store);
        manager.readConfig();
        QCOMPARE(manager.password(), password);
        // Holds for all rows, including those where the password could not be moved or read.
        QVERIFY(!config->contains("defl/ps"));
        // value() gives a null string for a missing entry, and QCOMPARE treats null and empty
        // strings as equal.
        QCOMPARE(m_store.passwords.value("bob"), moved ? password : QString());
        // Only once: the next start reads the keyring.
        LoginManager next(nullptr, &m_store);
        next.readConfig();
        QCOMPARE(next.password(), moved ? password : QString());
    }

    // Keeps a cached document, a cached report and a web cache entry through several logins. A
    // risen "gmd" clears the documents, a risen "pv" the reports, and either one clears the web
    // cache.
    void risenDataVersionClearsItsCache()
    {
        ContentSourceManager* sources = ContentSourceManager::instance();
        DownloadSource* documents
            = sources->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        DownloadSource* reports
            = sources->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        const QString document = documents->getTempCacheFileName(5);
        const QString report = reports->getTempCacheFileName(5);
        const QUrl picture(QStringLiteral("http://pictures.example.org/a.png"));
        // The versions known before the first login are 3 for "gmd" and 2 for "pv".
        AppConfig::instance()->setValue("data_res_versions/gmd", 3);
        AppConfig::instance()->setValue("data_res_versions/pv", 2);
        LoginManager manager(nullptr, &m_store);

        // The QCOMPARE inside returns only from the lambda, so after a failed login the test runs
        // on with the failure recorded.
        auto loginWith = [&](const QJsonObject& versions) {
            QJsonObject result = Account;
            result.insert("data_res_versions", versions);
            m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(result));
            QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false), QString());
        };
        auto fill = [&] {
            writeText(document, "<glimora></glimora>");
            writeText(report, "{}");
            putWebCacheEntry(picture);
        };

        fill();
        // Equal versions clear nothing. The key "other" is new and is merely stored.
        loginWith(QJsonObject {{"gmd", 3}, {"pv", 2}, {"other", 9}});
        QVERIFY(QFile::exists(document));
        QVERIFY(QFile::exists(report));
        QVERIFY(webCacheHas(picture));
        QCOMPARE(AppConfig::instance()->intValue("data_res_versions/other"), 9);

        // 4 is above the stored 3, so the documents go. "pv" is not in the answer, and the reports
        // stay.
        loginWith(QJsonObject {{"gmd", 4}});
        QVERIFY(!QFile::exists(document));
        QVERIFY(QFile::exists(report));
        QVERIFY(!webCacheHas(picture));
        QCOMPARE(AppConfig::instance()->intValue("data_res_versions/gmd"), 4);

        // The files cleared by the step before are written anew, so that each step starts with
        // full caches.
        fill();
        // Now 3 is above the stored 2 for "pv", while "gmd" equals the 4 stored by the previous
        // login, so only the reports and the web cache go.
        loginWith(QJsonObject {{"pv", 3}, {"gmd", 4}});
        QVERIFY(QFile::exists(document));
        QVERIFY(!QFile::exists(report));
        QVERIFY(!webCacheHas(picture));

        fill();
        // An answer without any versions leaves the caches alone.
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::ofResult(Account));
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), false), QString());
        QVERIFY(QFile::exists(report));
        QVERIFY(webCacheHas(picture));
    }

    void logout()
    {
        LoginManager manager(nullptr, &m_store);
        QCOMPARE(login(manager, QStringLiteral("bob"), QStringLiteral("pw"), true), QString());
        manager.logout();
        QCOMPARE(AppConfig::instance()->boolValue("defl/rm", true), false);
        QVERIFY(m_store.passwords.isEmpty());
        QVERIFY(!UserData::instance()->loaded());
        // With no account loaded, permissions are not restricted.
        QVERIFY(UserData::instance()->checkPermission("scan", "full_scan"));
    }

private:
    // Logs in and waits for the end of the attempt; the error text ("" on success).
    static QString login(
        LoginManager& manager, const QString& name, const QString& password, bool remember)
    {
        // The spies must exist before doLogin(), because an attempt may end within that call.
        QSignalSpy begin(&manager, &LoginManager::beginlogin);
        QSignalSpy end(&manager, &LoginManager::endlogin);
        manager.doLogin(name, password, remember);
        // wait() sees only signals that come after it starts. An end that is already recorded must
        // be checked first, or the helper would sit out the full ten seconds.
        if (end.isEmpty() && !end.wait(10000))
            return QStringLiteral("no end of the login");
        // An attempt has exactly one begin and one end. The texts returned here match no expected
        // message, so the caller's comparison fails and shows the cause.
        if (begin.size() != 1 || end.size() != 1)
            return QStringLiteral("unexpected signals");
        return end.first().first().toString();
    }

    // The file is flushed and closed when it goes out of scope, so its content is on disk on
    // return.
    static void writeText(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    FakeService m_service;
    // Managers get a pointer to it, and it outlives them, so a password stored through one manager
    // can be read through the next.
    MemoryPasswordStore m_store;
};

GLIMORA_TEST_GUILESS_MAIN(TestLoginManager)
#include "tst_loginmanager.moc"
