/*
 * Fetches a small text file from the update address, looks in it for a version newer than the
 * running one, and can launch the external updater. A check stores the address and the current
 * version, and both later form the updater's command line, so it has to come before the start. The
 * reply is handled asynchronously: its body is split into lines, parsed, and announced by a signal
 * if a newer version is found. Nothing is installed or closed here.
 */
#include "server/updater.h"

#include "app/debuglogger.h"
#include "app/deployment.h"
#include "server/networkmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {
const char* const PlatformMarker = "lin";
} // namespace

bool AppVersion::parse(const QString& text)
{
    // Missing parts become 0, so "2.5" reads as 2.5.0.0. An empty text still splits into one empty
    // part, which is no number, so it fails.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    int* fields[] = {&majorPart, &minorPart, &build, &revision};
    for (int i = 0; i < 4; ++i) {
        if (i >= parts.size()) {
            *fields[i] = 0;
            continue;
        }
        bool ok = false;
        *fields[i] = parts.at(i).toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

QString AppVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(majorPart).arg(minorPart).arg(build).arg(revision);
}

bool AppVersion::isNewerThan(const AppVersion& other) const
{
    const int mine[] = {majorPart, minorPart, build, revision};
    const int theirs[] = {other.majorPart, other.minorPart, other.build, other.revision};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] > theirs[i];
    }
    return false;
}

// The default starter launches a detached process, which goes on running after this program exits.
// It can be replaced through the setter.
Updater::Updater()
    : m_starter([](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    })
{
}

Updater* Updater::instance()
{
    static Updater updater;
    return &updater;
}

void Updater::setProcessStarter(const ProcessStarter& starter)
{
    m_starter = starter;
}

bool Updater::isAcceptedAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

bool Updater::check(const QString& url, const QString& version)
{
    // Parsing goes into a local, because a failed parse may leave some fields already changed. A
    // version that cannot be read thus leaves the earlier one in place.
    AppVersion current;
    if (current.parse(version))
        m_current = current;
    // The lowest place marker names the platform; QString::arg complains about a text without.
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    m_address = url.contains(marker) ? url.arg(QLatin1String(PlatformMarker)) : url;
    LOG.noquote() << QStringLiteral("Start checking for updates: %1").arg(m_address);

    // Strict mode makes a malformed address invalid instead of repairing it. The result is stored
    // because the start of the updater depends on it, so a refused address also withdraws an
    // earlier acceptance.
    m_addressAccepted = isAcceptedAddress(QUrl(m_address, QUrl::StrictMode));
    if (!m_addressAccepted) {
        LOG.noquote()
            << QStringLiteral("Update address refused (only http and https): %1").arg(m_address);
        return false;
    }
    if (m_reply) {
        // One check at a time: the newer one wins. The older reply is left to end by itself
        // (aborting a reply that is being answered upsets the network stack) and then goes.
        m_reply->disconnect(this);
        connect(m_reply, &QNetworkReply::finished, m_reply, &QObject::deleteLater);
    }
    m_reply = NetworkManager::get(QNetworkRequest(QUrl(m_address)), false);
    // The handler captures this particular reply, since the member may point to another one by the
    // time it finishes.
    QNetworkReply* reply = m_reply;
    connect(
        reply, &QNetworkReply::finished, this, [this, reply] { updateDownloadFinished(reply); });
    return true;
}

QStringList Updater::readUpdateFile(const QByteArray& body)
{
    // Without a zero byte the index is -1 and the whole body is used.
    const int end = body.indexOf('\0');
    const QString text = QString::fromUtf8(end < 0 ? body : body.left(end)).trimmed();
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

bool Updater::parseUpdateFile(const QStringList& lines, AppVersion& candidate) const
{
    if (lines.isEmpty())
        return false;
    const QString first = lines.first().trimmed();
    bool ok = false;
    // The first line is a status number: 1 announces a list of versions, 0 means none, and -1 is
    // followed by a line of text for the log.
    const int code = first.toInt(&ok, 10);
    if (!ok) {
        LOG.noquote() << QStringLiteral("Wrong retcode: %1").arg(first);
        return false;
    }
    switch (code) {
    case -1:
        LOG.noquote() << (lines.size() > 1 ? lines.at(1).trimmed()
                                           : QStringLiteral("Can't read next line"));
        return false;
    case 0:
        LOG.noquote() << QStringLiteral("No updates on server.");
        return false;
    case 1:
        for (int i = 1; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            // A fresh value for each line keeps a half-parsed version out of the caller's
            // candidate, which is written only on success.
            AppVersion version;
            if (version.parse(line.left(equals)) && version.isNewerThan(m_current)) {
                candidate = version;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

void Updater::updateDownloadFinished(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError) {
        LOG.noquote()
            << QStringLiteral("Error downloding update data: %1").arg(reply->errorString());
    } else {
        AppVersion candidate;
        if (parseUpdateFile(readUpdateFile(reply->readAll()), candidate)) {
            LOG.noquote() << QStringLiteral("New version: %1").arg(candidate.toString());
            emit updateAvailable(candidate.toString());
        } else {
            LOG.noquote() << QStringLiteral("No new versions.");
        }
    }
    // The reply is still emitting its signal here, so its deletion is left to the event loop. The
    // member is cleared only if it still refers to this reply.
    reply->deleteLater();
    if (m_reply == reply)
        m_reply = nullptr;
}

QString Updater::program() const
{
    return QCoreApplication::applicationDirPath() + QDir::separator()
        + QLatin1String(Deployment::UpdaterName);
}

QStringList Updater::arguments() const
{
    return {QStringLiteral("-cU"), QStringLiteral("-u") + m_address,
        QStringLiteral("-v") + m_current.toString(),
        QStringLiteral("-w") + QString::number(QCoreApplication::applicationPid()),
        QStringLiteral("-r") + QCoreApplication::applicationFilePath()};
}

bool Updater::startUpdate()
{
    LOG.noquote() << QStringLiteral("Run updater and exit.");
    if (!m_addressAccepted) {
        LOG.noquote() << QStringLiteral("No accepted update address: the updater is not started.");
        return false;
    }
    const QString path = program();
    const QStringList args = arguments();
    LOG.noquote() << QStringLiteral("%1 %2").arg(path, args.join(QLatin1Char(' ')));
    // The starter is tested first because calling an empty std::function throws; an empty one
    // counts as not started.
    const bool started = m_starter && m_starter(path, args);
    LOG.noquote() << QStringLiteral("Result: %1").arg(started ? 1 : 0);
    return started;
}
