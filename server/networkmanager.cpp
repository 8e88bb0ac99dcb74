#include "server/networkmanager.h"

#include "app/datafolder.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
NetworkManager* s_instance = nullptr;
}

NetworkManager::NetworkManager()
    : m_plain(new QNetworkAccessManager())
    , m_diskCache(new QNetworkDiskCache())
    , m_cached(new QNetworkAccessManager())
{
}

NetworkManager::~NetworkManager()
{
    delete m_plain;
    delete m_cached;
    if (!m_cacheInstalled)
        delete m_diskCache;
}

NetworkManager* NetworkManager::instance()
{
    if (!s_instance)
        s_instance = new NetworkManager();
    return s_instance;
}

void NetworkManager::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void NetworkManager::init(const QString& cacheDir)
{
    NetworkManager* self = instance();
    self->m_diskCache->setCacheDirectory(cacheDir);
    // The toolkit's cache makes all its folders here, readable by all; like everything in the
    // data folder they belong to the user alone (its files it makes owner-only itself).
    DataFolder::makeFoldersPrivate(cacheDir);
    if (!self->m_cacheInstalled) {
        self->m_cached->setCache(self->m_diskCache);
        self->m_cacheInstalled = true;
    }
}

void NetworkManager::clearCache()
{
    NetworkManager* self = instance();
    // Before init the cache has no folder and nothing to remove.
    if (!self->m_diskCache->cacheDirectory().isEmpty())
        self->m_diskCache->clear();
}

QNetworkReply* NetworkManager::get(const QNetworkRequest& request, bool cached)
{
    return getManager(cached)->get(request);
}

QNetworkAccessManager* NetworkManager::getManager(bool cached)
{
    NetworkManager* self = instance();
    return cached ? self->m_cached : self->m_plain;
}
