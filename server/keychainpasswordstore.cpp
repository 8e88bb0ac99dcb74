#include "server/keychainpasswordstore.h"

#include "app/blockingcall.h"
#include "app/debuglogger.h"
#include "app/deployment.h"

#include <QEventLoop>
#include <QTimer>

#include <qt5keychain/keychain.h>

#include <memory>

namespace {
// The keyring files the entries under the product name followed by the program name.
const char* const ExecutableName = "glimora";
// A keyring that asks the user to unlock it may take a while; beyond this the login goes on
// without it.
const int KeyringTimeout = 30000;

// Once the keyring has shown that it is not there, it is not asked again in this process.
bool s_unavailable = false;

QString serviceName()
{
    return QLatin1String(Deployment::ProductName) + QLatin1Char(' ')
        + QLatin1String(ExecutableName);
}

void markUnavailable(const QString& reason)
{
    if (s_unavailable)
        return;
    s_unavailable = true;
    LOG.noquote() << QStringLiteral("No keyring is available: the password is not remembered (%1)")
                         .arg(reason);
}
} // namespace

bool KeychainPasswordStore::run(QKeychain::Job* job)
{
    if (s_unavailable)
        return false;
    bool done = false;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&done, &loop] {
        done = true;
        loop.quit();
    });
    job->setAutoDelete(false);
    job->start();
    if (!done) {
        // Events flow while the keyring answers (or the user unlocks it): a blocking call.
        const BlockingCall call;
        QTimer::singleShot(KeyringTimeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done) {
        markUnavailable(QStringLiteral("no answer"));
        return false;
    }
    switch (job->error()) {
    case QKeychain::NoError:
        return true;
    case QKeychain::EntryNotFound:
        return false;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
        // Without a desktop keyring (no secret service, no session bus) the backend reports
        // itself missing or fails without a cause.
        markUnavailable(job->errorString());
        return false;
    default:
        LOG.noquote() << QStringLiteral("Keyring: %1").arg(job->errorString());
        return false;
    }
}

QString KeychainPasswordStore::read(const QString& login)
{
    if (login.isEmpty())
        return QString();
    // The job is deleted later: a keyring that answers after the time-out still finds it.
    auto* job = new QKeychain::ReadPasswordJob(serviceName());
    job->setKey(login);
    const bool ok = run(job);
    const QString password = ok ? job->textData() : QString();
    job->deleteLater();
    return password;
}

bool KeychainPasswordStore::write(const QString& login, const QString& password)
{
    if (login.isEmpty())
        return false;
    auto* job = new QKeychain::WritePasswordJob(serviceName());
    job->setKey(login);
    job->setTextData(password);
    const bool ok = run(job);
    job->deleteLater();
    return ok;
}

void KeychainPasswordStore::remove(const QString& login)
{
    if (login.isEmpty())
        return;
    auto* job = new QKeychain::DeletePasswordJob(serviceName());
    job->setKey(login);
    run(job);
    job->deleteLater();
}
