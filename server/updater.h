#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkReply;
class QUrl;

// A dotted program version of four numbers; 1.0.0.0 until parsed.
struct AppVersion
{
    int majorPart = 1;
    int minorPart = 0;
    int build = 0;
    int revision = 0;

    // Up to four base-10 numbers separated by "."; missing trailing parts are 0, parts after the
    // fourth are ignored. False when a present part is no number (the value is then undefined).
    bool parse(const QString& text);
    QString toString() const;
    // Greater at the first part that differs.
    bool isNewerThan(const AppVersion& other) const;
};

// Asks the update channel whether a newer program version exists and hands over to the
// external updater program beside the executable. The channel address is accepted only as
// http or https; the updater is started with an argument list, never through a shell, and
// only once a check has accepted an address. Quitting for the update is the caller's: only
// after its close checks and only when startUpdate reports that the updater runs.
class Updater : public QObject
{
    Q_OBJECT

public:
    // Starts the program detached with the arguments; true when it runs.
    using ProcessStarter
        = std::function<bool(const QString& program, const QStringList& arguments)>;

    static Updater* instance();

    // Starts one check of the address (its lowest place marker becomes "lin") against the
    // version; false when the address is refused and nothing was asked.
    Q_INVOKABLE bool check(const QString& url, const QString& version);
    // Starts the updater program; true when it was started.
    Q_INVOKABLE bool startUpdate();

    // The lines of an update file: read as UTF-8 up to the first zero byte, trimmed, split at
    // line feeds, empty lines dropped, each line trimmed.
    static QStringList readUpdateFile(const QByteArray& body);
    // True when a newer version is listed; the candidate then holds it.
    bool parseUpdateFile(const QStringList& lines, AppVersion& candidate) const;
    static bool isAcceptedAddress(const QUrl& url);

    // The updater's command line.
    QString program() const;
    QStringList arguments() const;

    void setProcessStarter(const ProcessStarter& starter);
    QString updateAddress() const { return m_address; }
    AppVersion currentVersion() const { return m_current; }
    // Sets the version compared against without a check.
    void setCurrentVersion(const AppVersion& version) { m_current = version; }

signals:
    void updateAvailable(QString version);

private:
    Updater();
    void updateDownloadFinished(QNetworkReply* reply);

    AppVersion m_current;
    QString m_address;
    bool m_addressAccepted = false;
    QPointer<QNetworkReply> m_reply;
    ProcessStarter m_starter;
};
