/*
 * Answers a text document's requests for pictures without waiting for the network. The document
 * asks loadResource(), which replies at once from the network cache, from the program's resources,
 * or with the loader picture while downloadFile() fetches the real one. When a reply finishes,
 * showPicture() puts the result into the document under the address first asked for and has the
 * page laid out again. m_downloads keeps an address from being fetched twice at once and decides
 * when the loading label shows and when downloadsFinished() goes out.
 */
#include "server/exttextbrowser.h"

#include "app/debuglogger.h"
#include "widgets/informationlabel.h"

#include <QAbstractNetworkCache>
#include <QDesktopServices>
#include <QImageReader>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSslSocket>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

const char* const LoaderPicture = ":/images/loader@2x.gif";
const char* const FailurePicture = ":/images/icons/alert-circle-outline_red.svg";

// Without TLS support in Qt an https picture does not count as a web picture: loadResource() then
// shows the failure icon at once and starts no download.
bool isWebPicture(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http")
        || (scheme == QLatin1String("https") && QSslSocket::supportsSsl());
}

// A picture or page built into the program (":/..." or "qrc:/...").
bool isProgramResource(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return true;
    return scheme.isEmpty() && url.path().startsWith(QLatin1String(":/"));
}

// Decoded once, on the first call, and only the GIF's first frame, so the loader does not move.
// With a pixel ratio of 2, a frame 64 pixels wide takes 32 units on the page.
QImage loaderImage()
{
    static const QImage image = [] {
        QImageReader reader(QString::fromLatin1(LoaderPicture));
        QImage first = reader.read();
        first.setDevicePixelRatio(2);
        return first;
    }();
    return image;
}

} // namespace

ExtTextBrowser::ExtTextBrowser(QNetworkAccessManager* manager, QWidget* parent)
    : QTextBrowser(parent)
    , m_manager(manager)
{
    connect(this, &QTextBrowser::anchorClicked, this, &ExtTextBrowser::onAnchorClicked);
}

InformationLabel* ExtTextBrowser::loadingLabel()
{
    // Made with the first download: most pages have no web pictures.
    if (!m_infoLabel) {
        m_infoLabel = new InformationLabel(this);
        m_infoLabel->setStyle(InformationLabel::Plain);
        m_infoLabel->setWordWrap(false);
        m_infoLabel->setAlignment(Qt::AlignCenter);
        m_infoLabel->setMargins(10);
        m_infoLabel->setTextColor(Qt::white);
        m_infoLabel->setBgColors(QColor(80, 171, 194, 128), Qt::transparent);
        m_infoLabel->setText(tr("Loading images..."));
        m_infoLabel->adjustSize();
        m_infoLabel->move(0, 0);
    }
    return m_infoLabel;
}

void ExtTextBrowser::setOpenLinksInBrowser(bool value)
{
    m_openLinksInBrowser = value;
    // QTextBrowser emits anchorClicked for either setting, but follows the link itself only while
    // openLinks is on; with it off, onAnchorClicked() alone handles the click.
    setOpenLinks(!value);
}

void ExtTextBrowser::setHtml(const QString& html)
{
    QTextBrowser::setHtml(html);
}

bool ExtTextBrowser::isLoadingLabelVisible() const
{
    return m_infoLabel && m_infoLabel->isVisibleTo(this);
}

QImage ExtTextBrowser::failureImage()
{
    static const QImage image = [] {
        QImage icon(FailureIconSize, FailureIconSize, QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        QSvgRenderer(QString::fromLatin1(FailurePicture)).render(&painter);
        return icon;
    }();
    return image;
}

// The document asks here for a resource it does not hold yet and keeps a non-null answer, so the
// same page does not ask again for that address. A picture that arrives later therefore has to be
// pushed into the document, as showPicture() does.
QVariant ExtTextBrowser::loadResource(int type, const QUrl& name)
{
    if (name.isEmpty())
        return QVariant();
    if (type == QTextDocument::ImageResource && isWebPicture(name)) {
        // The caller owns the device that data() returns, hence the unique_ptr. Null means the
        // address is not in the cache; a cached copy that does not decode leads to a new download.
        if (QAbstractNetworkCache* cache = m_manager ? m_manager->cache() : nullptr) {
            std::unique_ptr<QIODevice> data(cache->data(name));
            if (data) {
                const QImage image = QImage::fromData(data->readAll());
                if (!image.isNull())
                    return image;
            }
        }
        downloadFile(name);
        return loaderImage();
    }
    if (isProgramResource(name)) {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (!resource.isNull() || type != QTextDocument::ImageResource)
            return resource;
        return failureImage();
    }
    // Inline data is part of the page; the document decodes it.
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return QVariant();
    // Everything else is refused. An empty answer would let the document read the name as a
    // local file itself, so the answer is never empty.
    if (type == QTextDocument::ImageResource)
        return failureImage();
    return QString(QLatin1String(""));
}

void ExtTextBrowser::downloadFile(const QUrl& url)
{
    if (!m_manager || m_downloads.contains(url))
        return;
    LOG.noquote() << QStringLiteral("Start download image: ") + url.toString();
    // Looked at before the insert: the set is empty only when no other download is running.
    if (m_downloads.isEmpty())
        loadingLabel()->show();
    m_downloads.insert(url);
    QNetworkRequest request(url);
    // Qt 5 follows no redirection unless told to; this policy follows them except from https down
    // to http.
    request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager->get(request);
    // The address asked for, not the one a redirection ended at, names the picture.
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        m_downloads.remove(url);
        if (m_downloads.isEmpty())
            loadingLabel()->hide();
        if (reply->error() != QNetworkReply::NoError) {
            LOG.noquote() << reply->errorString();
            showPicture(url, failureImage());
        } else {
            const QImage image = QImage::fromData(reply->readAll());
            if (image.isNull())
                LOG.noquote() << QStringLiteral("Not a picture: ") + url.toString();
            showPicture(url, image.isNull() ? failureImage() : image);
        }
        reply->deleteLater();
        // Comes last, so that a receiver finds the final picture in the document and
        // runningDownloads() at 0.
        if (m_downloads.isEmpty())
            emit downloadsFinished();
    });
}

// A picture added here takes precedence over the loader picture that the document kept from
// loadResource(). A repaint alone would leave the loader's size in the layout, so the whole text
// is marked dirty.
void ExtTextBrowser::showPicture(const QUrl& url, const QImage& image)
{
    document()->addResource(QTextDocument::ImageResource, url, image);
    // Pictures without their own size take the size of what arrived.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

void ExtTextBrowser::addAnimation(const QUrl& url, const QString& fileName)
{
    auto* movie = new QMovie(fileName, QByteArray(), this);
    m_animations.insert(movie, url);
    connect(movie, &QMovie::frameChanged, this, [this, movie] {
        document()->addResource(
            QTextDocument::ImageResource, m_animations.value(movie), movie->currentPixmap());
        viewport()->update();
    });
    // Frames are read only while the page is on screen (showEvent, hideEvent).
    if (isVisible())
        movie->start();
}

// start() begins a movie that has not run yet and resumes a paused one where it stopped, so hiding
// and showing the page does not take it back to the first frame.
void ExtTextBrowser::showEvent(QShowEvent* event)
{
    QTextBrowser::showEvent(event);
    // The first frame becomes the page picture at once.
    for (auto it = m_animations.constBegin(); it != m_animations.constEnd(); ++it)
        it.key()->start();
}

void ExtTextBrowser::hideEvent(QHideEvent* event)
{
    for (auto it = m_animations.constBegin(); it != m_animations.constEnd(); ++it)
        it.key()->setPaused(true);
    QTextBrowser::hideEvent(event);
}

// Walks the text blocks, those in table cells included. A picture used more than once is looked up
// once, and the result is ordered by address, not by place on the page.
QMap<QUrl, QVariant> ExtTextBrowser::getImageResources() const
{
    QMap<QUrl, QVariant> resources;
    QTextDocument* doc = document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            const QUrl url(fragment.charFormat().toImageFormat().name());
            if (!resources.contains(url))
                resources.insert(url, doc->resource(QTextDocument::ImageResource, url));
        }
    }
    return resources;
}

void ExtTextBrowser::onAnchorClicked(const QUrl& url)
{
    if (!m_openLinksInBrowser)
        return;
    // Only web and mail links leave the program; a page must not start local programs.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}
