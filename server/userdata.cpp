/*
 * Keeps the logged-in account as one lazily created object that is read through properties and
 * option lookups. The login and password are set first; load then fills the profile, the counters
 * and the option table from a service result, while reset goes back to the table in the program's
 * resources. The typed option getters go through getFunctionOption, so a missing function or
 * option is handled in one place. The count of unseen sessions depends on the login, because its
 * seen mark is stored per login.
 */
#include "server/userdata.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/deployment.h"
#include "app/jsontext.h"
#include "app/utils.h"
#include "platform/qjsonrpcmessage.h"
#include "server/serverkeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace {
UserData* s_instance = nullptr;

const char* const EditionTable = ":/userdata/userdata.json";
const char* const KeyFunctions = "functions";
const char* const KeyFname = "fname";
const char* const KeyLname = "lname";
const char* const KeySex = "sex";
const char* const KeyBirthday = "birthday";
const char* const KeyAccount = "account";
const char* const KeySentCount = "sentexpcount";
const char* const OptionNamesContext = "User option names";
} // namespace

UserData::UserData()
{
    reset();
}

UserData::~UserData() = default;

UserData* UserData::instance()
{
    if (!s_instance)
        s_instance = new UserData();
    return s_instance;
}

// The credentials live in the object too, so the next instance() starts with no login and a
// freshly reset table; pointers kept from before are dangling.
void UserData::free()
{
    delete s_instance;
    s_instance = nullptr;
}

QString UserData::passwordHash(const QString& password)
{
    return md5(password.trimmed());
}

// The login "a/b" gives a key that ends in "_a%2Fb". Trimming makes " ann " and "ann" share one
// counter.
QString UserData::receivedCountKey(const QString& login)
{
    // Encoded: a login may hold "/" or "\", which the settings file reads as groups.
    return QLatin1String(ServerKeys::ReceivedCount) + QLatin1Char('_')
        + QString::fromLatin1(login.trimmed().toUtf8().toPercentEncoding());
}

void UserData::setLogin(const QString& login)
{
    m_login = login.trimmed();
    emit loginChanged(m_login);
}

// Takes the plain text: passing password() back in would hash the hash.
void UserData::setPassword(const QString& password)
{
    m_password = passwordHash(password);
    emit passwordChanged(m_password);
}

void UserData::parseFunctions(const QJsonObject& source)
{
    m_functions.clear();
    const QJsonValue functions = source.value(QLatin1String(KeyFunctions));
    if (!functions.isObject())
        return;
    const QJsonObject table = functions.toObject();
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        OptionTable options;
        // A value that is not an object becomes an empty option table, yet the function still
        // counts as present, so checkPermission without an option answers true for it.
        const QJsonObject optionObject = it.value().toObject();
        for (auto option = optionObject.constBegin(); option != optionObject.constEnd(); ++option)
            options.insert(option.key(), option.value().toVariant());
        m_functions.insert(it.key(), options);
    }
}

void UserData::reset()
{
    setLoaded(false);

    m_functions.clear();
    QFile file(QString::fromLatin1(EditionTable));
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // An unreadable or empty resource, or one without this edition's entry, leaves the table
    // empty, and lookups then give their defaults.
    if (!bytes.isEmpty()) {
        const QJsonDocument document = JsonText::read(bytes);
        const QString edition = Deployment::productKey();
        if (document.isObject() && document.object().contains(edition))
            parseFunctions(document.object().value(edition).toObject());
    }

    setFname(QString());
    setLname(QString());
    setSex(0);
    setBirthday(QDate::currentDate());
    setSentExperimentCount(0);
    setReceivedExperimentsCount(0);
    m_accountName.clear();
    emit accountNameChanged(m_accountName);
}

void UserData::load(const QJsonObject& result)
{
    setLoaded(true);
    parseFunctions(result);
    setFname(result.value(QLatin1String(KeyFname)).toString());
    setLname(result.value(QLatin1String(KeyLname)).toString());
    setSex(QJsonRpcMessage::intOf(result.value(QLatin1String(KeySex))).value_or(0));
    // An absent or unreadable date becomes an invalid QDate, unlike reset, which puts today's
    // date.
    setBirthday(result.value(QLatin1String(KeyBirthday)).toVariant().toDate());
    m_accountName = result.value(QLatin1String(KeyAccount)).toString();
    // Counts of sessions are never negative; the difference is taken in 64 bits, as both
    // numbers come from outside (the service and the settings file).
    setSentExperimentCount(
        std::max(0, QJsonRpcMessage::intOf(result.value(QLatin1String(KeySentCount))).value_or(0)));
    // The login must be set before load, since the seen mark is looked up under it. With 12 sent
    // and 9 seen, 3 are new; a mark of 15 gives -3, clamped to 0; a negative mark counts as 0, so
    // all 12 are new. The clamp's upper bound must not be below 0, which the max on the sent count
    // ensures.
    const qint64 viewed = AppConfig::instance()->intValue(receivedCountKey(m_login), 0);
    setReceivedExperimentsCount(int(std::clamp<qint64>(
        qint64(m_sentExperimentCount) - std::max<qint64>(viewed, 0), 0, m_sentExperimentCount)));
    emit accountNameChanged(m_accountName);
}

// Stores the current total as the mark, not a zero: after 12 is stored, a load that reports 14
// sent leaves 2 new.
void UserData::viewReceived()
{
    AppConfig::instance()->setValue(receivedCountKey(m_login), m_sentExperimentCount);
    setReceivedExperimentsCount(0);
}

QVariant UserData::getFunctionOption(
    const QString& function, const QString& option, const QVariant& defaultValue) const
{
    const auto it = m_functions.constFind(function);
    if (it == m_functions.constEnd())
        return defaultValue;
    if (option.isEmpty())
        return QVariant(true);
    return it.value().value(option, defaultValue);
}

int UserData::getFunctionOptionInt(
    const QString& function, const QString& option, int defaultValue) const
{
    // Where intOf yields no number the default is used, so an option with an unusable value
    // behaves like an absent one.
    return QJsonRpcMessage::intOf(
        QJsonValue::fromVariant(getFunctionOption(function, option, defaultValue)))
        .value_or(defaultValue);
}

// An absent function is refused. With an option named, its value is read by QVariant::toBool, for
// which the texts "0", "false" and "" are false and other text is true.
bool UserData::checkPermission(const QString& function, const QString& option) const
{
    return getFunctionOption(function, option, false).toBool();
}

QString UserData::getFunctionOptionString(
    const QString& function, const QString& option, const QString& defaultValue) const
{
    return getFunctionOption(function, option, defaultValue).toString();
}

QString UserData::getTranslated(const QString& function, const QString& option) const
{
    const QString text = getFunctionOptionString(function, option).trimmed();
    if (text.isEmpty())
        return QString();
    const QByteArray source = text.toLocal8Bit();
    return QCoreApplication::translate(OptionNamesContext, source.constData());
}

void UserData::setLoaded(bool value)
{
    ChangeRule::set(this, m_loaded, value, &UserData::loadedChanged);
}

void UserData::setFname(const QString& value)
{
    ChangeRule::set(this, m_fname, value, &UserData::fnameChanged);
}

void UserData::setLname(const QString& value)
{
    ChangeRule::set(this, m_lname, value, &UserData::lnameChanged);
}

void UserData::setSex(int value)
{
    ChangeRule::set(this, m_sex, value, &UserData::sexChanged);
}

void UserData::setBirthday(const QDate& value)
{
    ChangeRule::set(this, m_birthday, value, &UserData::birthdayChanged);
}

void UserData::setSentExperimentCount(int value)
{
    ChangeRule::set(this, m_sentExperimentCount, value, &UserData::sentExperimentCountChanged);
}

void UserData::setReceivedExperimentsCount(int value)
{
    ChangeRule::set(
        this, m_receivedExperimentsCount, value, &UserData::receivedExperimentsCountChanged);
}
