#pragma once

#include "app/utils.h"

#include <QColor>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>
#include <future>

class QPainter;

// Shared free functions that need pictures, fonts or the screen. The picture helpers may run
// on any thread; those making pixmaps or reading the screen belong to the GUI thread.

// ---- Texts of HTML --------------------------------------------------------------------------

// The plain text of an HTML fragment, cut to maxLength characters when that is above 0,
// trimmed.
QString toPlainText(const QString& html, int maxLength = 0);
// The inner part of the page's body (the whole text without "<body"); plain text of at most
// maxLength characters when that is above 0; trimmed.
QString cutHtmlBody(const QString& html, int maxLength = 0);

// ---- Pictures -------------------------------------------------------------------------------

// The best high-resolution variant ("name@2x.png", "name@15x.png", ...) of a picture for the
// application's device pixel ratio that exists, or the path itself.
QString resolve2xFileName(const QString& path);
QString resolve2xFileName(const QString& path, qreal devicePixelRatio);

// The raw pixel bytes, scan line after scan line without the line padding.
QByteArray imageToByteArray(const QImage& image);
// Pixel counts of the values 0..255 of an 8-bit picture; all zero for other depths.
std::array<int, 256> calcImageSpectrum(const QImage& image);
// Gives the picture a colour table of 256 opaque greys.
void createGrayscalePalette(QImage& image);
// Fills an 8-bit picture, row by row, from a fixed table of 1000 noise bytes (0..20, about
// 10 +- 5); consecutive pictures continue the table. GUI thread only. Other depths are left
// unchanged.
void fillImageWithNoise(QImage& image);

// A picture file the user chose or dropped, in any format the toolkit reads. Its declared size
// is checked before it is decoded (MaxPicturePixels): a small file could ask for gigabytes.
// A null picture when it is not taken, with why saying so in a sentence that names the file.
QImage loadPictureFile(const QString& path, QString* why = nullptr);

QPixmap loadPixmapFromString(const QString& base64);
QImage loadImageFromString(const QString& base64);
QString savePixmapToString(const QPixmap& pixmap, const char* format, int quality = -1);
QString saveImageToString(const QImage& image, const char* format, int quality = -1);

// A size x size square of the colour; with round a filled circle on transparent.
QPixmap pixmapFromColor(const QColor& color, int size, bool round = false);
QIcon iconFromColor(const QColor& color, int size);
// The pictures in a row (or a column when vertical) with the spacing between them on the
// background; the alignment flags place each one across the row or column.
QPixmap joinPixmaps(const QVector<QPixmap>& pixmaps, bool vertical, int spacing,
    const QColor& background, int alignment);
// The resource picture through the process-wide pixmap cache, in its high-resolution variant.
QPixmap loadPixmapFromResource(const QString& path);
// The same in two steps, for a window whose picture would hold up its construction: the
// picture is decoded on a thread of its own from construction on (unless the cache has it),
// and take() gives the pixmap, in the GUI thread, waiting for the decoding if need be.
class PixmapInAdvance
{
public:
    explicit PixmapInAdvance(const QString& path);
    QPixmap take();

private:
    QString m_path;
    QPixmap m_cached;
    std::future<QImage> m_decoded;
};
// One shared icon per path (GUI thread): an SVG icon parses its file once, not once per widget.
QIcon loadIconFromResource(const QString& path);
// The same for the plain icon of the file, as QIcon(path) makes it (no theme colours).
QIcon loadPlainIconFromResource(const QString& path);

// ---- Painting -------------------------------------------------------------------------------

// Draws the text centred in a band of the width and one line high from (x, y); with vertical
// the band is turned by -90 degrees about (x, y).
void drawCenteredText(
    QPainter& painter, int x, int y, int width, const QString& text, bool vertical = false);
void drawGradientCircle(QPainter& painter, const QPoint& centre, int radius, const QColor& topColor,
    const QColor& bottomColor);
// A fully transparent outline colour draws no outline.
void drawGradientRect(QPainter& painter, const QRect& rect, const QColor& topColor,
    const QColor& bottomColor, const QColor& outlineColor);
QSize getFontSize(const QFontMetrics& metrics, const QString& text);
// The painter's font sized so that its text is about size pixels high on the painter's device.
QFont setupFont(const QPainter& painter, int size);
// Draws the text at the largest font size (in 0.1-point steps) that fits the rectangle.
void drawFitText(QPainter& painter, const QRect& rect, int flags, const QString& text);
// 96 with Qt's 96-DPI attribute, 100 without a screen, else the primary screen's logical DPI.
int defaultDpi(bool vertical = true);
