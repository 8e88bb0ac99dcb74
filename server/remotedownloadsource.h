#pragma once

#include "server/downloadsource.h"

#include <QPointer>
#include <QUrl>

class QNetworkReply;

// Fetches the files of a download source from the service by HTTP GET on the plain network
// access manager. The address is the service host, the template's path and its query with
// %1 (login), %2 (password hash) and %3 (session id) filled in; every value is encoded, so
// no login can change the query.
class RemoteDownloadSource : public DownloadSource
{
    Q_OBJECT

public:
    RemoteDownloadSource(const QString& cacheDir, DownloadSource::FileFormat format,
        const QString& extension, const QString& urlTemplate, QObject* parent = nullptr);
    ~RemoteDownloadSource() override;

    // The address of the id's file with the current credentials and service host.
    QUrl downloadUrl(int id) const;

protected:
    void startDownload() override;

private slots:
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished();
    void downloadReadyRead();

private:
    QString m_urlTemplate;
    QPointer<QNetworkReply> m_reply;
};
