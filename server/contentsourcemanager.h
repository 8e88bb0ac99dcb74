#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ContentSource;
class DownloadSource;

// The process-wide factory and owner of the service's data sources: it makes JSON-RPC sources
// that carry the current credentials, keeps the two download sources of the local cache and
// hands them new credentials after each login.
class ContentSourceManager : public QObject
{
    Q_OBJECT

public:
    // A fixed underlying type: callers may ask for a type that has no source (and get none).
    enum DownloadSourceType : int { EXP_DOWNLOAD_SOURCE = 0, REPORT_DOWNLOAD_SOURCE = 1 };
    Q_ENUM(DownloadSourceType)

    // Below the service host: the JSON-RPC end point and the two downloads.
    static constexpr char RemoteRpcPath[] = "/tqa/rpc.php";
    static constexpr char RemoteGetFilePath[] = "/tqa/expget.php?login=%1&pass=%2&expid=%3";
    static constexpr char RemoteGetReportFilePath[]
        = "/tqa/expreport.php?login=%1&pass=%2&expid=%3&type=pv";

    // The JSON-RPC end point of the configured service host.
    static QString remoteHostUrl();

    static ContentSourceManager* instance();
    static void free();
    // Sets up the web cache and the two download sources, and drops cached files older than
    // 14 days.
    static void init();

    // A new data source with the current credentials, owned by the caller (or the parent).
    Q_INVOKABLE ContentSource* createSource(QObject* parent = nullptr) const;
    // Makes the sources that createSource hands out (a test's own answers); an empty
    // function restores the service's sources.
    using SourceFactory = std::function<ContentSource*(QObject* parent)>;
    void setSourceFactory(SourceFactory factory) { m_sourceFactory = std::move(factory); }
    // The download source of the type, made on the first call; it gets the current
    // credentials. Null for an unknown type.
    Q_INVOKABLE DownloadSource* createDownloadSource(const QString& cdir,
        ContentSourceManager::DownloadSourceType srctype, QObject* parent = nullptr);
    Q_INVOKABLE DownloadSource* getDownloadSource(
        ContentSourceManager::DownloadSourceType srctype = EXP_DOWNLOAD_SOURCE) const;

    // Short-cuts for the session documents.
    Q_INVOKABLE bool expDownloaded(int id) const;
    Q_INVOKABLE QString getExpFileName(int id) const;
    // Fetches a document unless a valid copy is cached; one already waiting moves ahead.
    Q_INVOKABLE void appendExpToDownloadQueue(int id);

    // The credentials of a successful login, for sources made from now on and for the
    // download sources.
    void setLoginPass(const QString& login, const QString& password);
    QString login() const { return m_login; }
    QString password() const { return m_password; }

private:
    ContentSourceManager();
    ~ContentSourceManager() override;

    QHash<DownloadSourceType, QPointer<DownloadSource>> m_downloadSources;
    QString m_login;
    QString m_password;
    SourceFactory m_sourceFactory;
};
