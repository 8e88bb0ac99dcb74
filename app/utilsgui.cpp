/*
 * Turns HTML into plain text, loads, checks, encodes and joins pictures, and paints text and
 * gradient shapes. Pictures from files or Base64 texts go through a QImageReader, whose declared
 * size is compared with the pixel limit before anything is decoded. Resource pictures and icons
 * are kept under the path asked for, in Qt's pixmap cache or in one of two icon tables, so later
 * requests skip the loading. The icon tables, the noise position and the fitted font sizes last as
 * long as the process and have no lock, so they belong to the GUI thread. The painting helpers put
 * back the painter state they change.
 */
#include "app/utilsgui.h"

#include "app/deferredicon.h"
#include "app/picturelimit.h"
#include "app/themeicon.h"
#include "app/utils.h"

#include "capture/mathhelpers.h"
#include "capture/statistics.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QThread>

#include <cmath>

QString toPlainText(const QString& html, int maxLength)
{
    // The cut comes before the trimming, so the result can be shorter than the limit: "a b" cut to
    // 2 is "a ", which becomes "a".
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    if (maxLength > 0 && maxLength < text.size())
        text.truncate(maxLength);
    return text.trimmed();
}

QString cutHtmlBody(const QString& html, int maxLength)
{
    QString body = html;
    // Searched without the closing ">", so that a body tag with attributes is found too; the
    // search is case-sensitive. A text without the tag is kept whole.
    const int start = body.indexOf(QLatin1String("<body"));
    if (start >= 0) {
        body.remove(0, start);
        const int tagEnd = body.indexOf(QLatin1Char('>'));
        body.remove(0, tagEnd + 1);
        const int end = body.lastIndexOf(QLatin1String("</body>"));
        if (end >= 0)
            body.truncate(end);
    }
    // With a limit the markup goes as well, since a cut through HTML could split a tag.
    if (maxLength > 0)
        body = toPlainText(body, maxLength);
    return body.trimmed();
}

QString resolve2xFileName(const QString& path)
{
    // The cast gives null without an application or with a console one; the ratio 1.0 then returns
    // the path unchanged.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return resolve2xFileName(path, app ? app->devicePixelRatio() : 1.0);
}

QString resolve2xFileName(const QString& path, qreal devicePixelRatio)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (devicePixelRatio <= 1.0 || dot < 0)
        return path;

    const auto candidate = [&path, dot](int step) {
        const int shown = step % 10 == 0 ? step / 10 : step;
        return QString(path).insert(dot, QStringLiteral("@%1x").arg(shown));
    };

    // Larger variants are tried before smaller ones, because scaling down keeps detail. A ratio of
    // 2.0 tries 20, 25, ... 85 here, and 15 in the second loop.
    const int ratio = qRound(devicePixelRatio * 10.0);
    for (int step = ratio; step <= 89; step += 5) {
        const QString name = candidate(step);
        if (QFileInfo::exists(name))
            return name;
    }
    // A ratio above 8.9 skips the first loop and starts here at 85. The loop ends above 10, as the
    // plain file stands for the ratio 1.
    for (int step = ratio > 89 ? 85 : ratio - 5; step > 10; step -= 5) {
        const QString name = candidate(step);
        if (QFileInfo::exists(name))
            return name;
    }
    return path;
}

QByteArray imageToByteArray(const QImage& image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    // Scan lines are padded to multiples of 4 bytes: an 8-bit picture 5 pixels wide takes 8 bytes
    // a line, of which 5 are copied.
    const int lineBytes = image.width() * image.depth() / 8;
    bytes.reserve(lineBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
    return bytes;
}

std::array<int, 256> calcImageSpectrum(const QImage& image)
{
    // The braces set all counts to zero, which is the result for a picture that is not 8 bits
    // deep.
    TSpectrum spectrum {};
    if (image.depth() == 8)
        calcImageSpectrum(
            image.constBits(), image.width(), image.height(), image.bytesPerLine(), spectrum);
    return spectrum;
}

void createGrayscalePalette(QImage& image)
{
    // Entry i is the grey i, so that a pixel's value is also its brightness.
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    image.setColorTable(table);
}

namespace {
// The next table entry to use, kept between calls. With 1000 entries, a 640 x 480 picture takes
// 307,200 of them and moves the position on by 200.
int s_noisePosition = 0;
} // namespace

void fillImageWithNoise(QImage& image)
{
    // One byte per pixel: anything but 8 bits per pixel would be overrun or garbled.
    if (image.depth() != 8)
        return;
    // Drawn once per process; thread-safe through the static's initialisation.
    static const auto table = drawNoiseTable(NoiseClamp::Bound);
    for (int y = 0; y < image.height(); ++y) {
        // scanLine detaches the picture from its implicitly shared copies, which therefore keep
        // their pixels, and skips the padding at the end of each row.
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[x] = table[std::size_t(s_noisePosition)];
            s_noisePosition = (s_noisePosition + 1) % NoiseTableSize;
        }
    }
}

QImage loadPictureFile(const QString& path, QString* why)
{
    // Returns the null picture that callers test for, and fills in the reason when one is wanted.
    const auto refuse = [&path, why](const QString& cause) {
        if (why)
            *why = QCoreApplication::translate("PictureFile", "Can't open the picture %1: %2")
                       .arg(shownPath(path), cause);
        return QImage();
    };
    QImageReader reader(path);
    if (!reader.canRead())
        return refuse(reader.errorString());
    const auto tooLarge = [&refuse](const QSize& size) {
        return refuse(QCoreApplication::translate("PictureFile",
            "The picture declares %1 x %2 pixels, more than the %3 million pixels a picture may "
            "have.")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(MaxPicturePixels / (1024 * 1024)));
    };
    // Widened to 64 bits before multiplying: 70,000 x 70,000 is 4.9 billion, more than an int
    // holds.
    const auto fits = [](const QSize& size) {
        return qint64(size.width()) * size.height() <= MaxPicturePixels;
    };
    // Every format the toolkit reads tells its size first; a file that does not is not decoded.
    const QSize size = reader.size();
    // Covers both a size the reader cannot tell and one with a zero side, either of which would
    // pass the limit check.
    if (size.isEmpty())
        return refuse(
            QCoreApplication::translate("PictureFile", "The picture is damaged or cut short."));
    if (!fits(size))
        return tooLarge(size);
    QImage picture;
    if (!reader.read(&picture))
        return refuse(reader.errorString());
    // A GIF declares the size of its first frame, but is decoded to the size of its screen.
    if (!fits(picture.size()))
        return tooLarge(picture.size());
    // Clears a message left from an earlier call, so that an empty text goes with success.
    if (why)
        why->clear();
    return picture;
}

QPixmap loadPixmapFromString(const QString& base64)
{
    return QPixmap::fromImage(loadImageFromString(base64));
}

QImage loadImageFromString(const QString& base64)
{
    if (base64.isEmpty())
        return QImage();
    // The buffer works on this array without owning it, so it has to be a variable that outlives
    // the reader.
    QByteArray bytes = QByteArray::fromBase64(base64.toLocal8Bit());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // A picture from the settings file declares its size first: nothing larger than a camera
    // picture is decoded (a small file could otherwise ask for gigabytes).
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
        return QImage();
    QImage picture;
    if (!reader.read(&picture))
        return QImage();
    return picture;
}

QString savePixmapToString(const QPixmap& pixmap, const char* format, int quality)
{
    return saveImageToString(pixmap.toImage(), format, quality);
}

QString saveImageToString(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    // Base64 consists of ASCII characters, so the Latin-1 conversion loses nothing.
    // loadImageFromString reads this text back.
    return QString::fromLatin1(bytes.toBase64());
}

QPixmap pixmapFromColor(const QColor& color, int size, bool round)
{
    QPixmap pixmap(size, size);
    if (!round) {
        pixmap.fill(color);
        return pixmap;
    }
    // A new pixmap has undefined content; without this fill the corners around the circle would
    // show it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, size, size));
    return pixmap;
}

QIcon iconFromColor(const QColor& color, int size)
{
    return QIcon(pixmapFromColor(color, size, false));
}

QPixmap joinPixmaps(const QVector<QPixmap>& pixmaps, bool vertical, int spacing,
    const QColor& background, int alignment)
{
    if (pixmaps.isEmpty())
        return QPixmap();

    // The gaps number one less than the pictures, hence the early return for none. Widths 10 and
    // 20 with spacing 4 give a row 34 long, the second picture starting at 14.
    int along = spacing * (pixmaps.size() - 1);
    int across = 0;
    for (const QPixmap& pixmap : pixmaps) {
        along += vertical ? pixmap.height() : pixmap.width();
        across = qMax(across, vertical ? pixmap.width() : pixmap.height());
    }

    QPixmap result = vertical ? QPixmap(across, along) : QPixmap(along, across);
    result.fill(background);
    QPainter painter(&result);
    // Without either flag a picture stays at the left or top; with both, the far edge wins. In a
    // row 30 high, a picture 10 high gets offset 20 at the bottom and 10 in the centre.
    const int farFlag = vertical ? Qt::AlignRight : Qt::AlignBottom;
    const int centreFlag = vertical ? Qt::AlignHCenter : Qt::AlignVCenter;
    int position = 0;
    for (const QPixmap& pixmap : pixmaps) {
        const int extent = vertical ? pixmap.width() : pixmap.height();
        int offset = 0;
        if (alignment & farFlag)
            offset = across - extent;
        else if (alignment & centreFlag)
            offset = (across - extent) / 2;
        // Sizes count in device pixels, whatever the pictures' pixel ratios.
        const QRect target = vertical ? QRect(offset, position, pixmap.width(), pixmap.height())
                                      : QRect(position, offset, pixmap.width(), pixmap.height());
        painter.drawPixmap(target, pixmap);
        position += (vertical ? pixmap.height() : pixmap.width()) + spacing;
    }
    return result;
}

QPixmap loadPixmapFromResource(const QString& path)
{
    QPixmap pixmap;
    // The key is the path asked for, not the variant's name, so a hit needs no search for files.
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap.load(resolve2xFileName(path));
    QPixmapCache::insert(path, pixmap);
    return pixmap;
}

PixmapInAdvance::PixmapInAdvance(const QString& path)
    : m_path(path)
{
    if (QPixmapCache::find(path, &m_cached))
        return;
    // The thread makes a QImage because pixmaps belong to the GUI thread. The variant's name is
    // resolved in the capture, still on the calling thread. A future from std::async waits in its
    // destructor, so destroying this object without take() also blocks until the decoding ends.
    m_decoded
        = std::async(std::launch::async, [file = resolve2xFileName(path)] { return QImage(file); });
}

QPixmap PixmapInAdvance::take()
{
    // get() leaves the future invalid, so a second call, like one after a cache hit, ends here
    // with the stored pixmap.
    if (!m_decoded.valid())
        return m_cached;
    // As QPixmap::load makes it of the same file.
    m_cached = QPixmap::fromImage(m_decoded.get());
    // Stored under the key that loadPixmapFromResource uses, so that its later calls find the
    // picture.
    QPixmapCache::insert(m_path, m_cached);
    return m_cached;
}

namespace {
// The kind of icon is not part of the key, so one table must always be used with the same value of
// themed.
QIcon sharedIcon(QHash<QString, QIcon>& icons, const QString& path, bool themed)
{
    auto found = icons.constFind(path);
    if (found == icons.constEnd())
        found = icons.insert(path, themed ? themeIcon(path) : deferredIcon(path));
    return *found;
}
} // namespace

QIcon loadIconFromResource(const QString& path)
{
    // Never freed: icon engines live in plugins that may be gone when statics are destroyed.
    static auto* const icons = new QHash<QString, QIcon>;
    return sharedIcon(*icons, path, true);
}

QIcon loadPlainIconFromResource(const QString& path)
{
    // A table apart from the themed one, since the same path gives a different icon there.
    static auto* const icons = new QHash<QString, QIcon>;
    return sharedIcon(*icons, path, false);
}

void drawCenteredText(
    QPainter& painter, int x, int y, int width, const QString& text, bool vertical)
{
    painter.save();
    const int height = painter.fontMetrics().height();
    QRect band(x, y, width, height);
    if (vertical) {
        // The origin moves to (x, y) first, so that the turn is about that point and the band
        // starts at (0, 0). The text then runs upwards: width 100 and line height 12 at (50, 200)
        // cover x from 50 to 62 and y from 200 up to 100.
        painter.translate(x, y);
        painter.rotate(-90.0);
        band.moveTopLeft(QPoint(0, 0));
    }
    painter.drawText(band, Qt::AlignCenter, text);
    painter.restore();
}

void drawGradientCircle(QPainter& painter, const QPoint& centre, int radius, const QColor& topColor,
    const QColor& bottomColor)
{
    const QRect square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Both ends share one x, so the colour changes from top to bottom only.
    QLinearGradient gradient(square.topLeft(), square.bottomLeft());
    gradient.setColorAt(0.0, topColor);
    gradient.setColorAt(1.0, bottomColor);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(square);
    painter.restore();
}

void drawGradientRect(QPainter& painter, const QRect& rect, const QColor& topColor,
    const QColor& bottomColor, const QColor& outlineColor)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0.0, topColor);
    gradient.setColorAt(1.0, bottomColor);
    painter.save();
    if (outlineColor.alpha() == 0)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(outlineColor);
    painter.setBrush(gradient);
    painter.drawRect(rect);
    painter.restore();
}

QSize getFontSize(const QFontMetrics& metrics, const QString& text)
{
    // The single-line flag treats line breaks as blanks, so the height stays that of one line.
    return metrics.size(Qt::TextSingleLine, text);
}

QFont setupFont(const QPainter& painter, int size)
{
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    // A point is 1/72 inch: 16 pixels at 96 DPI are 12 points, and 10 pixels are 7, the fraction
    // being cut off. Without a device the size is taken as points; a result of 0 keeps the font's
    // own size.
    const int pointSize = dpi < 1 ? size : size * 72 / dpi;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

namespace {

// The point size that fits, stepping down from the font's own: each step lays the text out
// again.
double fittingPointSize(
    QPainter& painter, QFont font, double size, const QRect& rect, int flags, const QString& text)
{
    // Starting at 9.0, a text that fits at 8.8 is laid out three times. The search ends just above
    // 1 point even if the text still does not fit. The painter is left with the last font tried,
    // which the caller has to replace.
    for (;;) {
        font.setPointSizeF(size);
        painter.setFont(font);
        const QRect bounds = painter.boundingRect(rect, flags, text);
        if ((bounds.width() <= rect.width() && bounds.height() <= rect.height())
            || size - 0.1 <= 1.0)
            return size;
        size -= 0.1;
    }
}

} // namespace

void drawFitText(QPainter& painter, const QRect& rect, int flags, const QString& text)
{
    const QFont previous = painter.font();
    // A font set in pixels reports -1 here, so the search starts at 1.5 times its pixel size: 18
    // points for 12 pixels.
    double size = previous.pointSizeF();
    if (size < 1.0)
        size = 1.5 * previous.pixelSize();
    if (size > 0.0) {
        // The same hints are drawn in the same boxes again and again: the size found for a
        // font, resolution, box, alignment and text is kept (on the GUI thread, where panels
        // paint).
        const QCoreApplication* application = QCoreApplication::instance();
        const QPaintDevice* device = painter.device();
        // The cache has no lock, so other threads search anew each time.
        if (application && device && QThread::currentThread() == application->thread()) {
            static QCache<QString, double> fitted(512);
            QString key;
            // The temporary stream flushes into the key when it is destroyed at the end of the
            // statement. The text comes last, so separators inside it cannot be taken for those of
            // the other fields.
            QTextStream(&key) << previous.key() << '|' << size << '|' << device->logicalDpiX()
                              << ',' << device->logicalDpiY() << '|' << rect.width() << 'x'
                              << rect.height() << '|' << flags << '|' << text;
            if (const double* found = fitted.object(key)) {
                size = *found;
            } else {
                size = fittingPointSize(painter, previous, size, rect, flags, text);
                // The cache owns the number and drops the least recently used entries beyond 512.
                fitted.insert(key, new double(size));
            }
        } else {
            size = fittingPointSize(painter, previous, size, rect, flags, text);
        }
        // Set here in either case, because a size found in the cache has not touched the painter's
        // font.
        QFont font = previous;
        font.setPointSizeF(size);
        painter.setFont(font);
    }
    painter.drawText(rect, flags, text);
    painter.setFont(previous);
}

int defaultDpi(bool vertical)
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 100;
    // The screen reports a real number, which can have a fraction: 95.6 becomes 96.
    return qRound(vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX());
}
