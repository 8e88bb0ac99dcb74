/*
 * Tests the icon table and the cache of parsed SVG files, together with the pixmaps and painting
 * built on that cache. Small SVG files of a known size are written to a temporary folder, and the
 * size a renderer reports tells whether a file was parsed again or came from the cache. The
 * drawing tests read single pixels to find out where the picture landed. Both singletons keep
 * their state between calls, so the icon test frees its table and reads it once more.
 */
#include "widgets/iconsource.h"
#include "widgets/svgcache.h"
#include "widgets/svgcacheinternal.h"

#include "testsupport.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {
// Both placeholders occur twice and arg() replaces each occurrence, so the green rectangle covers
// the whole picture and the renderer's default size equals the numbers passed in.
QByteArray svgOfSize(int width, int height)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                          "<rect width=\"%1\" height=\"%2\" fill=\"#00ff00\"/></svg>")
        .arg(width)
        .arg(height)
        .toUtf8();
}

void writeSvg(const QString& path, int width, int height)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(svgOfSize(width, height));
}

QSize cachedSize(const QString& path)
{
    return SVGCacheInternal::instance()->get(path)->defaultSize();
}
} // namespace

class TestSvgCache : public QObject
{
    Q_OBJECT

private slots:
    void iconSource()
    {
        IconSource::put(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
        IconSource* icons = IconSource::instance();
        QCOMPARE(
            icons->path(ExperimentTypes::FULL_SCAN), QStringLiteral(":/images/icons/aura.svg"));
        QVERIFY(!icons->icon(ExperimentTypes::FULL_SCAN).isNull());
        QCOMPARE(icons->path(ExperimentTypes::UNKNOWN_SCAN), QString());
        QVERIFY(icons->icon(ExperimentTypes::UNKNOWN_SCAN).isNull());

        icons->put(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/fingers.svg"));
        QCOMPARE(
            icons->path(ExperimentTypes::FULL_SCAN), QStringLiteral(":/images/icons/fingers.svg"));
        QString scripted;
        // Calling by name works when the method and its enum argument are known to the meta-object
        // system, which is what a script engine relies on.
        QVERIFY(QMetaObject::invokeMethod(icons, "path", Q_RETURN_ARG(QString, scripted),
            Q_ARG(ExperimentTypes::Type, ExperimentTypes::FULL_SCAN)));
        QCOMPARE(scripted, QStringLiteral(":/images/icons/fingers.svg"));
        IconSource::free();
        // After free() the next instance starts with an empty table.
        QCOMPARE(IconSource::instance()->path(ExperimentTypes::FULL_SCAN), QString());
    }

    void keepsTheHundredLastUsed()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.svg"));
        const QString kept = dir.filePath(QStringLiteral("kept.svg"));
        writeSvg(first, 10, 10);
        writeSvg(kept, 10, 10);
        QCOMPARE(cachedSize(first), QSize(10, 10));
        QCOMPARE(cachedSize(kept), QSize(10, 10));

        // Changed files show only when parsed again.
        writeSvg(first, 20, 20);
        writeSvg(kept, 20, 20);
        // Together with first and kept, MaxRenderers - 1 other files make one entry more than the
        // cache holds, so exactly the least recently used one has to go. That is first: kept was
        // read after it, and again at i == 50.
        for (int i = 0; i < SVGCacheInternal::MaxRenderers - 1; ++i) {
            const QString other = dir.filePath(QStringLiteral("other%1.svg").arg(i));
            writeSvg(other, 5, 5);
            cachedSize(other);
            if (i == 50)
                QCOMPARE(cachedSize(kept), QSize(10, 10));
        }
        // The order matters: reading first parses it again and takes a place in the full cache, so
        // kept is checked before that.
        QCOMPARE(cachedSize(kept), QSize(10, 10));
        QCOMPARE(cachedSize(first), QSize(20, 20));
    }

    void pixmapsKeepTheAspect()
    {
        const QString path = TestSupport::dataPath(QStringLiteral("widgets/wide.svg"));
        // The picture is twice as wide as it is high. In a 40 x 40 box it becomes 40 x 20 when it
        // has to fit, and 80 x 40 when it has to cover the box.
        QCOMPARE(
            SVGCache::toPixmap(path, QSize(40, 40), Qt::KeepAspectRatio).size(), QSize(40, 20));
        QCOMPARE(
            SVGCache::toPixmap(path, QSize(40, 40), Qt::IgnoreAspectRatio).size(), QSize(40, 40));
        QCOMPARE(SVGCache::toPixmap(path, QSize(40, 40), Qt::KeepAspectRatioByExpanding).size(),
            QSize(80, 40));
        QCOMPARE(
            SVGCache::toPixmap(path, QSize(40, 40)).toImage().pixelColor(20, 10), QColor(Qt::red));
        // An empty size gives a null pixmap, unlike a missing file, which gives a transparent one
        // of the size asked for.
        QVERIFY(SVGCache::toPixmap(path, QSize(0, 0)).isNull());
    }

    void renderCentresInTheRectangle()
    {
        const QString path = TestSupport::dataPath(QStringLiteral("widgets/wide.svg"));
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        SVGCache::render(path, &painter, QRectF(0, 0, 40, 40), Qt::KeepAspectRatio);
        painter.end();
        // Scaled to 40 x 20, the picture leaves (40 - 20) / 2 = 10 rows free above and below. Rows
        // 10 to 29 are painted, and the rows next to them stay transparent.
        QCOMPARE(image.pixelColor(20, 9).alpha(), 0);
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 29), QColor(Qt::red));
        QCOMPARE(image.pixelColor(20, 30).alpha(), 0);
    }

    void missingFilesDrawNothing()
    {
        // Has to come before the call that warns. The test also fails if the expected warning
        // never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot open file")));
        const QPixmap pixmap = SVGCache::toPixmap(QStringLiteral(":/no/such.svg"), QSize(8, 6));
        QCOMPARE(pixmap.size(), QSize(8, 6));
        QCOMPARE(pixmap.toImage().pixelColor(4, 3).alpha(), 0);
        QImage image(10, 10, QImage::Format_ARGB32);
        // A white ground shows that render() leaves the target alone: anything painted or cleared
        // would change the pixel.
        image.fill(Qt::white);
        QPainter painter(&image);
        SVGCache::render(QStringLiteral(":/no/such.svg"), &painter, QRectF(0, 0, 10, 10));
        painter.end();
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }
};

GLIMORA_TEST_MAIN(TestSvgCache)
#include "tst_svgcache.moc"
