/*
 * Fetches the file of the current id over HTTP and streams it to the base class. startDownload
 * builds the address and connects the reply; arriving chunks go to writeData, and downloadFinished
 * hands over the rest and reports the outcome through completeDownload. m_reply marks the running
 * download: the slots do nothing once it is null.
 */
#include "server/remotedownloadsource.h"

#include "app/deployment.h"
#include "server/networkmanager.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

RemoteDownloadSource::RemoteDownloadSource(const QString& cacheDir,
    DownloadSource::FileFormat format, const QString& extension, const QString& urlTemplate,
    QObject* parent)
    : DownloadSource(cacheDir, format, extension, parent)
    , m_urlTemplate(urlTemplate)
{
}

RemoteDownloadSource::~RemoteDownloadSource()
{
    if (m_reply) {
        // abort() emits finished at once, which would call downloadFinished on an object half
        // destroyed; cutting the connections first prevents that.
        disconnect(m_reply, nullptr, this, nullptr);
        // A download that has failed already ends by itself: a second error would be refused.
        if (m_reply->isRunning() && m_reply->error() == QNetworkReply::NoError)
            m_reply->abort();
        m_reply->deleteLater();
    }
}

QUrl RemoteDownloadSource::downloadUrl(int id) const
{
    const QString path = m_urlTemplate.section(QLatin1Char('?'), 0, 0);
    const QString queryTemplate = m_urlTemplate.section(QLatin1Char('?'), 1);
    QUrl url(Deployment::serviceHost() + path);
    QUrlQuery query;
    const QStringList items = queryTemplate.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    // Only a value that is a placeholder as a whole is replaced: for id 7 and the login "a+b", the
    // query "user=%1&sid=%3" becomes "user=a%2Bb&sid=7", while a value "x%3" would stay and be
    // encoded as "x%253".
    for (const QString& item : items) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        QString value = item.section(QLatin1Char('='), 1);
        if (value == QLatin1String("%1"))
            value = login();
        else if (value == QLatin1String("%2"))
            value = password();
        else if (value == QLatin1String("%3"))
            value = QString::number(id);
        // Encoded here: QUrlQuery leaves "+" as it is, which a service reads as a blank.
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    url.setQuery(query);
    return url;
}

void RemoteDownloadSource::startDownload()
{
    QNetworkRequest request(downloadUrl(currentId()));
    QNetworkReply* reply = NetworkManager::get(request, false);
    m_reply = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, &RemoteDownloadSource::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, &RemoteDownloadSource::downloadFinished);
    connect(reply, &QNetworkReply::readyRead, this, &RemoteDownloadSource::downloadReadyRead);
}

void RemoteDownloadSource::downloadReadyRead()
{
    if (m_reply)
        writeData(m_reply->readAll());
}

void RemoteDownloadSource::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Without a length the network layer reports the size received as the total at the end.
    if (!m_reply || !m_reply->header(QNetworkRequest::ContentLengthHeader).isValid())
        return;
    reportProgress(bytesReceived, bytesTotal);
}

void RemoteDownloadSource::downloadFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Cleared before completeDownload, so that a download started from there keeps its own
    // m_reply.
    m_reply = nullptr;
    // Bytes not yet taken by downloadReadyRead are written here, before the download is completed.
    writeData(reply->readAll());
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QString errorString = reply->errorString();
    reply->deleteLater();
    completeDownload(failed, errorString);
}
