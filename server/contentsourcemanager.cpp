/*
 * Keeps one lazily made instance that holds the current credentials and passes them to the sources
 * it makes. A JSON-RPC source gets them once, at creation, while the download sources are kept in
 * a hash and updated again by setLoginPass. init fills that hash, and the session short-cuts work
 * on its session entry, answering false or an empty name, or doing nothing, while there is none.
 */
#include "server/contentsourcemanager.h"

#include "app/deployment.h"
#include "app/utils.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/remotedownloadsource.h"

namespace {
ContentSourceManager* s_instance = nullptr;
const int CacheDays = 14;
} // namespace

ContentSourceManager::ContentSourceManager() = default;

ContentSourceManager::~ContentSourceManager()
{
    // A source whose parent already deleted it has left a null QPointer here, and deleting null
    // does nothing.
    for (const QPointer<DownloadSource>& source : qAsConst(m_downloadSources))
        delete source.data();
}

QString ContentSourceManager::remoteHostUrl()
{
    return Deployment::serviceHost() + QLatin1String(RemoteRpcPath);
}

ContentSourceManager* ContentSourceManager::instance()
{
    if (!s_instance)
        s_instance = new ContentSourceManager();
    return s_instance;
}

void ContentSourceManager::free()
{
    delete s_instance;
    // Without the reset, instance would return the deleted object; with it, the next call makes a
    // new one with no credentials and no download sources.
    s_instance = nullptr;
}

void ContentSourceManager::init()
{
    NetworkManager::init(checkLocalDirectory(QStringLiteral("webcache")));
    ContentSourceManager* self = instance();
    const QString cacheDir = checkLocalDirectory(QStringLiteral("cache"));
    // Both sources share the folder, but each cleans up by its own extension, gmd or json. Both
    // types are known to createDownloadSource, so the result can be used without a null check.
    self->createDownloadSource(cacheDir, EXP_DOWNLOAD_SOURCE)->clearOldCache(CacheDays);
    self->createDownloadSource(cacheDir, REPORT_DOWNLOAD_SOURCE)->clearOldCache(CacheDays);
}

ContentSource* ContentSourceManager::createSource(QObject* parent) const
{
    ContentSource* source
        = m_sourceFactory ? m_sourceFactory(parent) : new RemoteContentSource(parent);
    // The source is used at once, so a factory must not return null.
    source->setLoginPassword(m_login, m_password);
    return source;
}

DownloadSource* ContentSourceManager::createDownloadSource(
    const QString& cdir, ContentSourceManager::DownloadSourceType srctype, QObject* parent)
{
    // Null comes back for a type not made yet and for a source its parent has deleted; both are
    // made anew. For an existing source cdir and parent are ignored.
    DownloadSource* source = m_downloadSources.value(srctype);
    if (!source) {
        switch (srctype) {
        case EXP_DOWNLOAD_SOURCE:
            source = new RemoteDownloadSource(cdir, DownloadSource::GMD_FORMAT,
                QStringLiteral("gmd"), QLatin1String(RemoteGetFilePath), parent);
            break;
        case REPORT_DOWNLOAD_SOURCE:
            source = new RemoteDownloadSource(cdir, DownloadSource::JSON_FORMAT,
                QStringLiteral("json"), QLatin1String(RemoteGetReportFilePath), parent);
            break;
        default:
            return nullptr;
        }
        m_downloadSources.insert(srctype, source);
    }
    source->setLoginPassword(m_login, m_password);
    return source;
}

DownloadSource* ContentSourceManager::getDownloadSource(
    ContentSourceManager::DownloadSourceType srctype) const
{
    return m_downloadSources.value(srctype);
}

bool ContentSourceManager::expDownloaded(int id) const
{
    DownloadSource* source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source && source->exists(id);
}

QString ContentSourceManager::getExpFileName(int id) const
{
    DownloadSource* source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    return source ? source->getTempCacheFileName(id) : QString();
}

void ContentSourceManager::appendExpToDownloadQueue(int id)
{
    DownloadSource* source = getDownloadSource(EXP_DOWNLOAD_SOURCE);
    if (!source || source->exists(id))
        return;
    // This is also true for the running download; moveToTop doesn't find that id in the queue and
    // changes nothing.
    if (source->isDownloading(id))
        source->moveToTop(id);
    else
        source->append(id);
}

void ContentSourceManager::setLoginPass(const QString& login, const QString& password)
{
    m_login = login;
    m_password = password;
    for (const QPointer<DownloadSource>& source : qAsConst(m_downloadSources)) {
        if (source)
            source->setLoginPassword(login, password);
    }
}
