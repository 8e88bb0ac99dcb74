/*
 * Checks how the browser widget gets the pictures of an HTML page: from the web, from a disk
 * cache, from resources added to its document, or from a playing animation. Pages name addresses
 * on a small HTTP server that runs in the same thread, so requests and answers move on only while
 * a test runs the event loop. The tests then read the pictures back through the document and
 * compare pixels, running downloads and the requests that the server counted. Server and network
 * manager are shared by the tests, and the counts and the log are emptied before each one.
 */
#include "server/exttextbrowser.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace ServerTestSupport;

namespace {

// The size of 30 x 20 differs from the 24 x 24 of the failure icon, so a mix-up of the two shows
// in the size alone.
QImage picture(QRgb color)
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// PNG loses nothing, so a downloaded picture can be compared pixel by pixel with the image it was
// made from.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small web server for the pictures: "/green.png" and "/blue.png" are pictures, "/text" is
// not one, "/slow.png" answers when released, anything else is 404. It counts the requests.
class PictureServer : public QObject
{
public:
    PictureServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it returns null.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    // No port is given, so the system picks a free one; url() yields a usable address only after
    // this call.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    // The comparison is case-sensitive: "/Green.png" and "/green.png" are counted apart.
    int count(const QString& path) const { return m_requests.count(path); }
    void clear() { m_requests.clear(); }
    // Answers the held requests with the green picture. A socket that closed in the meantime has
    // become a null pointer and is skipped.
    void release()
    {
        for (const QPointer<QTcpSocket>& socket : qAsConst(m_waiting)) {
            if (socket)
                answer(socket, QStringLiteral("/green.png"));
        }
        m_waiting.clear();
    }

private:
    void read(QTcpSocket* socket)
    {
        // A request may arrive in pieces. They are gathered per socket until the blank line that
        // ends the header; before that nothing is counted or answered.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        // "GET /green.png HTTP/1.1" split at the spaces has the path as item 1. Without such an
        // item the path is empty, which ends in a 404.
        const QString path = QString::fromLatin1(buffer.split(' ').value(1));
        // The reference into the hash is invalid from here on, so the path has to be taken out
        // before.
        m_buffers.remove(socket);
        // Counted on arrival, before any answer: a held "/slow.png" is in the list while it still
        // waits.
        m_requests.append(path);
        if (path == QLatin1String("/slow.png"))
            m_waiting.append(socket);
        else
            answer(socket, path);
    }

    void answer(QTcpSocket* socket, const QString& path)
    {
        QByteArray status = "200 OK";
        QByteArray body;
        if (path == QLatin1String("/green.png"))
            body = png(picture(qRgb(0, 200, 0)));
        else if (path == QLatin1String("/blue.png"))
            body = png(picture(qRgb(0, 0, 200)));
        else if (path == QLatin1String("/text"))
            body = "no picture here";
        else
            status = "404 Not Found";
        // The type is the same neutral one for pictures and text, so only decoding the body tells
        // them apart. The max-age lets a disk cache keep the answer, which diskCache() relies on.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\n"
            + "Cache-Control: max-age=3600\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // Closes only after the bytes written above have gone out.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_waiting;
    QStringList m_requests;
};

// A picture comes back as a pixmap or as an image, depending on where it came from; both are
// brought to one type for comparing. Anything else gives a null image.
QImage imageOf(const QVariant& resource)
{
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    return resource.value<QImage>();
}

} // namespace

class TestExtTextBrowser : public QObject
{
    Q_OBJECT

private:
    QImage resourceOf(ExtTextBrowser& browser, const QString& url)
    {
        return imageOf(browser.document()->resource(QTextDocument::ImageResource, QUrl(url)));
    }
    // Images of different formats are unequal in Qt even with the same pixels, hence the
    // conversion of both sides.
    bool sameAs(const QImage& image, const QImage& expected)
    {
        return image.convertToFormat(QImage::Format_ARGB32)
            == expected.convertToFormat(QImage::Format_ARGB32);
    }

    PictureServer m_server;
    // No cache is set on this manager here; the test of the disk cache makes a manager of its own.
    QNetworkAccessManager m_manager;

private slots:
    void initTestCase()
    {
        prepare();
        QVERIFY(m_server.listen());
    }

    void init()
    {
        m_server.clear();
        DebugLogger::instance()->clear();
    }

    // Each address is fetched once while it downloads, whatever the page asks; pictures come
    // in where they are used, failures show the alert icon.
    void downloads()
    {
        const QString green = m_server.url(QStringLiteral("/green.png"));
        const QString slow = m_server.url(QStringLiteral("/slow.png"));
        const QString missing = m_server.url(QStringLiteral("/missing.png"));
        const QString text = m_server.url(QStringLiteral("/text"));
        // An address differing only in case is another address (and 404 here).
        const QString upper = m_server.url(QStringLiteral("/Green.png"));
        ExtTextBrowser browser(&m_manager);
        browser.resize(400, 300);
        // Eight image tags name five addresses: slow three times, green twice, the other three
        // once each. Five is therefore the expected number of entries, downloads and log lines
        // below.
        browser.setHtml(QStringLiteral("<p><img src=\"%1\"><img src=\"%1\"><img src=\"%2\"></p>"
                                       "<p><img src=\"%2\"><img src=\"%1\"><img src=\"%3\"></p>"
                                       "<p><img src=\"%4\"><img src=\"%5\"></p>")
                            .arg(slow, green, missing, text, upper));
        QSignalSpy finished(&browser, &ExtTextBrowser::downloadsFinished);
        const QMap<QUrl, QVariant> resources = browser.getImageResources();
        QCOMPARE(resources.size(), 5);
        // Layout and painting ask for the pictures again. No answer can have been handled yet, as
        // the event loop has not run, so exactly five downloads must still be open.
        browser.document()->documentLayout()->documentSize();
        browser.grab();
        QCOMPARE(browser.runningDownloads(), 5);
        QVERIFY(browser.isLoadingLabelVisible());

        // Four addresses are answered at once, two of them with 404 and one with text. The one
        // left is the held "/slow.png", and while it runs the end must not be announced.
        QVERIFY(QTest::qWaitFor([&] { return browser.runningDownloads() == 1; }, 5000));
        QVERIFY(browser.isLoadingLabelVisible());
        QCOMPARE(finished.size(), 0);
        m_server.release();
        QVERIFY(finished.wait(5000));
        QVERIFY(!browser.isLoadingLabelVisible());
        // Asks for everything once more after the end. The counts of 1 below show that neither
        // finished nor failed addresses are fetched again.
        browser.grab();
        browser.getImageResources();

        for (const char* path : {"/green.png", "/slow.png", "/missing.png", "/text", "/Green.png"})
            QCOMPARE(m_server.count(QLatin1String(path)), 1);
        QVERIFY(sameAs(resourceOf(browser, green), picture(qRgb(0, 200, 0))));
        QVERIFY(sameAs(resourceOf(browser, slow), picture(qRgb(0, 200, 0))));
        for (const QString& failed : {missing, text, upper}) {
            QCOMPARE(resourceOf(browser, failed).size(), QSize(24, 24));
            QVERIFY(sameAs(resourceOf(browser, failed), ExtTextBrowser::failureImage()));
        }
        const QStringList started
            = logEntriesStartingWith(QStringLiteral("Start download image: "));
        QCOMPARE(started.size(), 5);
        QVERIFY(logEntries().join(QLatin1Char('\n')).contains(QLatin1String("Not Found")));
    }

    // Only the program's pictures, pictures added to the document and web pictures load; the
    // disk is never read.
    void refusedResources()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("secret.png"));
        QVERIFY(picture(qRgb(255, 0, 0)).save(path));
        // With the picture's folder as the current one, the relative "secret.png" names an
        // existing file. A browser that read the disk would show red instead of the failure icon.
        QDir::setCurrent(dir.path());
        ExtTextBrowser browser(&m_manager);
        browser.document()->addResource(QTextDocument::ImageResource,
            QUrl(QStringLiteral("chart.png")), picture(qRgb(0, 0, 200)));
        const QString file = QUrl::fromLocalFile(path).toString();
        browser.setHtml(
            QStringLiteral("<img src=\"%1\"><img src=\"secret.png\">"
                           "<img src=\"chart.png\"><img src=\":/images/icons/eye.svg\">")
                .arg(file));
        QVERIFY(sameAs(resourceOf(browser, file), ExtTextBrowser::failureImage()));
        QVERIFY(sameAs(
            resourceOf(browser, QStringLiteral("secret.png")), ExtTextBrowser::failureImage()));
        // No file of this name was written to the folder, so the blue picture can only come from
        // the resource added to the document.
        QVERIFY(sameAs(resourceOf(browser, QStringLiteral("chart.png")), picture(qRgb(0, 0, 200))));
        QVERIFY(!resourceOf(browser, QStringLiteral(":/images/icons/eye.svg")).isNull());
        QVERIFY(!sameAs(resourceOf(browser, QStringLiteral(":/images/icons/eye.svg")),
            ExtTextBrowser::failureImage()));
        QCOMPARE(browser.runningDownloads(), 0);
    }

    // A picture in the disk cache shows at once, without a download or the label.
    void diskCache()
    {
        QTemporaryDir dir;
        QNetworkAccessManager manager;
        // The manager owns the cache. The folder is declared before both and so is removed after
        // them.
        auto* cache = new QNetworkDiskCache(&manager);
        cache->setCacheDirectory(dir.path());
        manager.setCache(cache);
        const QString blue = m_server.url(QStringLiteral("/blue.png"));
        const QString page = QStringLiteral("<img src=\"%1\">").arg(blue);
        {
            // The first browser fills the cache and is gone before the second one starts, so only
            // the manager's cache links the two.
            ExtTextBrowser first(&manager);
            QSignalSpy finished(&first, &ExtTextBrowser::downloadsFinished);
            first.setHtml(page);
            first.getImageResources();
            QVERIFY(finished.wait(5000));
        }
        ExtTextBrowser second(&manager);
        second.setHtml(page);
        // The picture must be in the map that the call returns; the event loop gets no turn in
        // between.
        QVERIFY(sameAs(
            imageOf(second.getImageResources().value(QUrl(blue))), picture(qRgb(0, 0, 200))));
        QCOMPARE(second.runningDownloads(), 0);
        QVERIFY(!second.isLoadingLabelVisible());
        QCOMPARE(m_server.count(QStringLiteral("/blue.png")), 1);
    }

    // An animation runs only while the browser is on screen: its frames become the page
    // picture when shown and stop changing once hidden.
    void animationOnScreenOnly()
    {
        const QUrl loader(QStringLiteral("loader.gif"));
        ExtTextBrowser browser(&m_manager);
        browser.setHtml(QStringLiteral("<img src=\"loader.gif\" width=\"24\" height=\"24\">"));
        browser.addAnimation(loader, QStringLiteral(":/images/loader@2x.gif"));
        const auto frame = [&browser, &loader] {
            return browser.document()->resource(QTextDocument::ImageResource, loader);
        };
        // The type tells the two states apart: a still image before the browser is shown, a pixmap
        // once the animation delivers frames.
        QCOMPARE(frame().userType(), int(QMetaType::QImage));

        browser.show();
        QCOMPARE(frame().userType(), int(QMetaType::QPixmap));
        // The frame keeps its own 64 x 64 pixels; the 24 x 24 of the page only affects how it is
        // drawn.
        QCOMPARE(frame().value<QPixmap>().size(), QSize(64, 64));
        // A pixmap's cache key changes with its content, so a different key means that a new frame
        // was stored.
        const qint64 first = frame().value<QPixmap>().cacheKey();
        QTRY_VERIFY(frame().value<QPixmap>().cacheKey() != first);

        // Hidden, the page keeps its picture while the same animation, played beside it, moves
        // on by three frames.
        browser.hide();
        const qint64 shown = frame().value<QPixmap>().cacheKey();
        // Measures the time in frames instead of milliseconds: after three changes of this
        // independent copy, a browser animation still running would have changed its key too.
        QMovie clock(QStringLiteral(":/images/loader@2x.gif"));
        QSignalSpy ticks(&clock, &QMovie::frameChanged);
        clock.start();
        QTRY_VERIFY(ticks.count() >= 3);
        QCOMPARE(frame().value<QPixmap>().cacheKey(), shown);
    }
};

GLIMORA_TEST_MAIN(TestExtTextBrowser)
#include "tst_exttextbrowser.moc"
