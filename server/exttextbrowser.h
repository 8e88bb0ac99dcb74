#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

class InformationLabel;
class QMovie;
class QNetworkAccessManager;

// A text browser for pages whose pictures live on web servers. It fetches http(s) pictures on
// the manager it is given (one download per address at a time), shows a loader picture and a
// "Loading images..." label meanwhile, and an alert icon for a picture that failed. Pictures
// come only from the program's resources, from pictures added to the document and from
// http(s): local files and names relative to the disk are refused.
class ExtTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    static constexpr int FailureIconSize = 24;

    ExtTextBrowser(QNetworkAccessManager* manager, QWidget* parent = nullptr);

    // With true a clicked web link opens in the system browser and the page stays; with false
    // the browser follows links itself.
    void setOpenLinksInBrowser(bool value);
    bool openLinksInBrowser() const { return m_openLinksInBrowser; }
    void setHtml(const QString& html);
    // Shows the GIF's frames in place of the page picture of the address.
    void addAnimation(const QUrl& url, const QString& fileName);
    // Every picture of the page with what the document holds for it; asking starts the
    // downloads of the remote ones.
    QMap<QUrl, QVariant> getImageResources() const;
    // Addresses being downloaded now.
    int runningDownloads() const { return m_downloads.size(); }
    bool isLoadingLabelVisible() const;

    // The picture shown for a picture that could not be loaded.
    static QImage failureImage();

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    // The last running download has finished.
    void downloadsFinished();

private:
    void downloadFile(const QUrl& url);
    void downloadFinished();
    void onAnchorClicked(const QUrl& url);
    void showPicture(const QUrl& url, const QImage& image);

    QHash<QMovie*, QUrl> m_animations;
    QNetworkAccessManager* m_manager;
    QSet<QUrl> m_downloads;
    InformationLabel* m_infoLabel;
    bool m_openLinksInBrowser = false;
};
