/*
 * Carries out logins against the service, one at a time, and keeps the remembered credentials.
 * doLogin() sets m_busy, puts the credentials into UserData and sends the request; the answer
 * comes back through the source's ready signal to readLoginResponse(), which sorts out failures
 * and on success saves the account, emits loggedIn and clears outdated caches. Whatever the
 * outcome, finish() clears m_busy and emits endlogin, with an empty text for success. readConfig()
 * loads the remembered values from the settings and the password store, and has to run before its
 * owner reads them.
 */
#include "server/loginmanager.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/simplecrypt.h"
#include "app/utils.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/networkmanager.h"
#include "server/passwordstore.h"
#include "server/serverkeys.h"
#include "server/servicecode.h"
#include "server/servicemessages.h"
#include "server/servicemethods.h"
#include "server/userdata.h"

#include <QJsonObject>
#include <QSysInfo>

LoginManager::LoginManager(QObject* parent, PasswordStore* passwordStore)
    : QObject(parent)
    , m_softVersion(QStringLiteral(GLIMORA_VERSION))
    , m_osType(getOSName())
    , m_osVersion(QSysInfo::productVersion())
    , m_cpuType(QSysInfo::currentCpuArchitecture())
    , m_passwordStore(passwordStore ? passwordStore : PasswordStore::defaultStore())
{
    m_source = ContentSourceManager::instance()->createSource(this);
    connect(m_source, &ContentSource::ready, this, &LoginManager::readLoginResponse);
}

LoginManager::~LoginManager() = default;

// The language goes out with the request, so a change during a running login counts from the next
// one.
void LoginManager::setLanguage(const QString& language)
{
    ChangeRule::set(this, m_language, language, &LoginManager::languageChanged);
}

void LoginManager::setLogins(const QStringList& logins)
{
    ChangeRule::set(this, m_logins, logins, &LoginManager::loginsChanged);
}

void LoginManager::setRemember(bool remember)
{
    ChangeRule::set(this, m_remember, remember, &LoginManager::rememberChanged);
}

void LoginManager::setLogin(const QString& login)
{
    ChangeRule::set(this, m_login, login, &LoginManager::loginChanged);
}

void LoginManager::setPassword(const QString& password)
{
    ChangeRule::set(this, m_password, password, &LoginManager::passwordChanged);
}

void LoginManager::setLastLogin(const QString& login)
{
    ChangeRule::set(this, m_lastLogin, login, &LoginManager::lastLoginChanged);
}

void LoginManager::doLogin(const QString& login, const QString& password, bool remember)
{
    if (m_busy)
        return;
    // Set before the signal, so that a receiver calling doLogin() again is turned away.
    m_busy = true;
    emit beginlogin();

    UserData* user = UserData::instance();
    user->reset();
    user->setLogin(login);
    user->setPassword(password);

    setRemember(remember);
    setLogin(login);
    setPassword(password);

    if (!m_source->isInit()) {
        const QString address = m_source->serviceAddress();
        LOG.noquote() << QStringLiteral("Invalid service address in the setting %1: %2")
                             .arg(QLatin1String(Deployment::KeyServiceHost), address);
        // Here endlogin goes out before doLogin() has returned, so a caller can't count on the
        // login still running afterwards.
        finish(tr("Can't init data source: the service address \"%1\" is not valid (setting %2).")
                   .arg(address, QLatin1String(Deployment::KeyServiceHost)));
        return;
    }
    m_source->setLoginPassword(user->login(), user->password());

    QJsonObject environment;
    environment.insert(QStringLiteral("ostype"), m_osType);
    environment.insert(QStringLiteral("osversion"), m_osVersion);
    environment.insert(QStringLiteral("cpu"), m_cpuType);
    QJsonObject params;
    params.insert(QStringLiteral("softversion"), m_softVersion);
    params.insert(QStringLiteral("lang"), m_language);
    params.insert(QStringLiteral("environment"), environment);
    // m_busy stays set after this: the answer arrives later through ready, or cancelLogin() ends
    // the wait.
    m_source->sendRequest(QLatin1String(ServiceMethods::UserGetInfo), params);
}

void LoginManager::cancelLogin()
{
    if (!m_busy)
        return;
    m_source->cancelRequests();
    LOG.noquote() << QStringLiteral("Login cancelled");
    // An answer that arrives while no login runs is dropped by the m_busy check in
    // readLoginResponse().
    finish(tr("The login was cancelled."));
}

void LoginManager::finish(const QString& error)
{
    // Cleared before the signal, so that a receiver may start the next login from endlogin.
    m_busy = false;
    emit endlogin(error);
}

void LoginManager::readLoginResponse(const QJsonRpcMessage& message)
{
    if (!m_busy)
        return;
    if (message.type() != QJsonRpcMessage::Response) {
        ContentSource::logError(message);
        // A time-out gets its own text; other failures of the call are reported as an unreachable
        // service.
        if (message.errorCode() == QJsonRpcMessage::TimeoutError)
            finish(tr("The service did not answer in time. Please try again later."));
        else
            finish(ServiceMessages::unreachable());
        return;
    }

    // Only an object is an account: an answer of another kind is unreadable and logs no one in.
    const QJsonValue answer = message.result();
    if (!answer.isObject()) {
        ContentSource::logUnexpected(QLatin1String(ServiceMethods::UserGetInfo), answer);
        finish(ServiceCode::unreadableAnswer());
        return;
    }
    const QJsonObject result = answer.toObject();
    const QJsonValue code = result.value(QLatin1String(ServiceMethods::ErrorCode));
    // Services send the code as a number or as a text holding one; they leave it out on
    // success, and a code that holds no number counts as success too.
    QJsonValue number = code;
    // The text " 2 " becomes 2 and ends as an incorrect password; a missing code or the text
    // "none" becomes 0; 2.5 passes through here and is refused by the integer check that follows.
    if (code.isString()) {
        bool ok = false;
        const double value = code.toString().trimmed().toDouble(&ok);
        number = ok ? QJsonValue(value) : QJsonValue(0);
    } else if (!code.isDouble()) {
        number = 0;
    }
    // A number that is no integer of the int range is a refusal.
    const std::optional<int> read = QJsonRpcMessage::intOf(number);
    if (!read) {
        finish(tr("The service refused the login (error %1).").arg(number.toDouble()));
        return;
    }
    const int errorCode = *read;
    switch (errorCode) {
    case 0:
        break;
    case 1:
        finish(ServiceMessages::invalidLogin());
        return;
    case 2:
        finish(ServiceMessages::incorrectPassword());
        return;
    case 6:
        finish(tr("You are using old version of %1 software. Please update your %1.")
                   .arg(QLatin1String(Deployment::ProductName)));
        return;
    case -1:
        finish(ServiceMessages::checkConnection());
        return;
    default:
        finish(tr("The service refused the login (error %1).").arg(errorCode));
        return;
    }

    UserData* user = UserData::instance();
    user->load(result);
    ContentSourceManager::instance()->setLoginPass(user->login(), user->password());

    AppConfig* config = AppConfig::instance();
    config->beginGroup(QLatin1String(ServerKeys::Logins));
    // The logins are stored as key names, which readConfig() lists again; the value true carries
    // nothing. The group is closed before setValue(), whose key already names it.
    const bool known = config->childKeys().contains(user->login());
    config->endGroup();
    if (!known)
        config->setValue(
            QLatin1String(ServerKeys::Logins) + QLatin1Char('/') + user->login(), true);

    rememberCredentials(user->login());
    config->setValue(QLatin1String(ServerKeys::LastLogin), user->login());
    setLastLogin(user->login());

    // Directly connected receivers run while m_busy is still set and before outdated caches are
    // cleared; endlogin follows after both.
    emit loggedIn();

    updateDataVersions(result);
    finish(QString());
}

// The keyring holds at most the password of the remembered login.
void LoginManager::rememberCredentials(const QString& accountLogin)
{
    AppConfig* config = AppConfig::instance();
    // Read before the setting is overwritten, as it names the password to delete. With "a" saved
    // and "b" signing in, remembering stores the password of "b" and deletes that of "a"; not
    // remembering deletes both.
    const QString previous = config->stringValue(QLatin1String(ServerKeys::Login));
    config->setValue(QLatin1String(ServerKeys::Remember), m_remember);
    if (m_remember) {
        config->setValue(QLatin1String(ServerKeys::Login), accountLogin);
        // A store that can't keep the password says why itself; the login stays remembered.
        m_passwordStore->write(accountLogin, m_password.trimmed());
        if (!previous.isEmpty() && previous != accountLogin)
            m_passwordStore->remove(previous);
    } else {
        // The saved login name itself stays in the settings; readConfig() ignores it while
        // remember is off.
        if (!previous.isEmpty())
            m_passwordStore->remove(previous);
        if (previous != accountLogin)
            m_passwordStore->remove(accountLogin);
    }
    config->remove(QLatin1String(ServerKeys::LegacyPassword));
}

void LoginManager::updateDataVersions(const QJsonObject& result)
{
    const QJsonValue versions = result.value(QLatin1String(ServerKeys::DataVersions));
    if (!versions.isObject())
        return;
    AppConfig* config = AppConfig::instance();
    ContentSourceManager* sources = ContentSourceManager::instance();
    const QJsonObject table = versions.toObject();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QString key = QLatin1String(ServerKeys::DataVersions) + QLatin1Char('/') + it.key();
        const int value = QJsonRpcMessage::intOf(it.value()).value_or(0);
        // With 4 saved, an answer of 5 clears the cache and saves 5. An answer of 3 clears nothing
        // but is saved too, so a later 4 counts as risen. A version not saved yet counts as 0, and
        // so does an answer that is no integer.
        const bool risen = config->intValue(key, 0) < value;
        DownloadSource* cache = nullptr;
        if (risen && it.key() == QLatin1String(ServerKeys::VersionDocuments))
            cache = sources->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE);
        else if (risen && it.key() == QLatin1String(ServerKeys::VersionReports))
            cache = sources->getDownloadSource(ContentSourceManager::REPORT_DOWNLOAD_SOURCE);
        if (cache) {
            cache->clearCache();
            NetworkManager::clearCache();
        }
        // Saved after the clearing: if the program ends in between, the next login finds the
        // number risen and clears again.
        config->setValue(key, value);
    }
}

// Moves a password kept in the settings into the password store. The entry is removed whether or
// not it is used, so the settings yield it only once; after that this returns an empty text and
// readConfig() asks the store.
QString LoginManager::readLegacyPassword(bool remember, const QString& login)
{
    AppConfig* config = AppConfig::instance();
    if (!config->contains(QLatin1String(ServerKeys::LegacyPassword)))
        return QString();
    SimpleCrypt crypt(Deployment::serviceKey());
    crypt.setCompressionMode(SimpleCrypt::CompressionNever);
    const QString password
        = crypt.decryptToString(config->stringValue(QLatin1String(ServerKeys::LegacyPassword)));
    config->remove(QLatin1String(ServerKeys::LegacyPassword));
    if (!remember || login.isEmpty() || password.isEmpty())
        return QString();
    // The result is not looked at: if the store fails, the returned password still serves this
    // run, and a successful login with remember on writes it again.
    m_passwordStore->write(login, password);
    return password;
}

void LoginManager::readConfig()
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(QLatin1String(ServerKeys::Logins));
    const QStringList logins = config->childKeys();
    config->endGroup();
    setLogins(logins);

    const bool remember = config->boolValue(QLatin1String(ServerKeys::Remember), false);
    setRemember(remember);
    // Left empty unless remembered, while the last login is read either way, so that the login
    // window can still offer a name.
    const QString login
        = remember ? config->stringValue(QLatin1String(ServerKeys::Login)) : QString();
    QString password = readLegacyPassword(remember, login);
    // The store is asked only when a password is to be remembered, since a keyring may stop to
    // have the user unlock it.
    if (remember && password.isEmpty())
        password = m_passwordStore->read(login);
    setLogin(login);
    setPassword(password);
    setLastLogin(config->stringValue(QLatin1String(ServerKeys::LastLogin)));
}

void LoginManager::forgetRemembered(PasswordStore* passwordStore)
{
    PasswordStore* store = passwordStore ? passwordStore : PasswordStore::defaultStore();
    AppConfig* config = AppConfig::instance();
    config->setValue(QLatin1String(ServerKeys::Remember), false);
    store->remove(config->stringValue(QLatin1String(ServerKeys::Login)));
    config->remove(QLatin1String(ServerKeys::LegacyPassword));
}

// The list of logins and the last login stay in the settings, so the login window can still offer
// the name, without its password.
void LoginManager::logout()
{
    forgetRemembered(m_passwordStore);
    UserData::instance()->reset();
}
