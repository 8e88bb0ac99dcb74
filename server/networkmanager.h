#pragma once

#include <QString>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;
class QNetworkRequest;

// The two HTTP access points of the program: the plain one carries every exchange with the
// service, the disk-cached one (folder "webcache") only the remote pictures of report pages.
// Both follow the application-wide proxy setting. GUI thread only.
class NetworkManager
{
public:
    static NetworkManager* instance();
    // Deletes both managers and the cache; replies still running go with their manager.
    static void free();

    // Puts the disk cache into the folder and installs it on the cached manager.
    static void init(const QString& cacheDir);
    // Removes every entry of the disk cache.
    static void clearCache();
    // Starts a GET on the cached (true) or the plain (false) manager; the caller deletes the
    // reply later when it has finished.
    static QNetworkReply* get(const QNetworkRequest& request, bool cached);
    static QNetworkAccessManager* getManager(bool cached);

private:
    NetworkManager();
    ~NetworkManager();
    NetworkManager(const NetworkManager&) = delete;
    NetworkManager& operator=(const NetworkManager&) = delete;

    QNetworkAccessManager* m_plain = nullptr;
    // Owned until init hands it to the cached manager.
    QNetworkDiskCache* m_diskCache = nullptr;
    bool m_cacheInstalled = false;
    QNetworkAccessManager* m_cached = nullptr;
};
