#pragma once

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/utils.h"
#include "fakeservice.h"
#include "server/passwordstore.h"

#include <QFile>
#include <QHash>
#include <QStringList>

// Helpers of the server tests: the settings and the log of the test process, and a password
// store in memory in place of the keyring.
namespace ServerTestSupport {

// Opens the test's settings file and its debug log.
inline void prepare()
{
    AppConfig::instance()->load(getSettingsFileName());
    DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
}

// Points the service host setting at the fake service.
inline void useService(const FakeService& service)
{
    AppConfig::instance()->setValue(QLatin1String(Deployment::KeyServiceHost), service.address());
}

// Starts the fake service and points the settings at it.
inline bool startService(FakeService& service)
{
    if (!service.listen())
        return false;
    useService(service);
    return true;
}

// The texts of the log entries written since the last clear (time stamps cut off).
inline QStringList logEntries()
{
    QFile file(DebugLogger::instance()->getLogName());
    QStringList entries;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int bar = line.indexOf(QLatin1Char('|'));
        if (bar > 0)
            entries.append(line.mid(bar + 1));
    }
    return entries;
}

inline QStringList logEntriesStartingWith(const QString& prefix)
{
    QStringList result;
    const QStringList entries = logEntries();
    for (const QString& entry : entries) {
        if (entry.startsWith(prefix))
            result.append(entry);
    }
    return result;
}

class MemoryPasswordStore : public PasswordStore
{
public:
    // False: behaves as a desktop without a keyring.
    bool available = true;
    QHash<QString, QString> passwords;

    QString read(const QString& login) override
    {
        return available ? passwords.value(login) : QString();
    }
    bool write(const QString& login, const QString& password) override
    {
        if (!available)
            return false;
        passwords.insert(login, password);
        return true;
    }
    void remove(const QString& login) override { passwords.remove(login); }
};

} // namespace ServerTestSupport
