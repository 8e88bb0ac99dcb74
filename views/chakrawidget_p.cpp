/*
 * Holds the loaded sessions and draws them as discs over a body picture, for the screen and for
 * pictures alike. Each paint first works out the geometry from the target rectangle and the number
 * font, then lays down background, zones, body, guide lines and captions, and after them the
 * discs, other sessions before the current one. The geometry stays behind for the hit test, which
 * therefore needs a paint before it can answer. Body, background and glow pictures are kept
 * between paints; a new size renews them, while a change of look or session has to drop the body
 * picture.
 */
#include "views/chakrawidget_p.h"

#include "app/colortable.h"
#include "app/utilsgui.h"
#include "document/chakrainfo.h"
#include "document/chakrainformation.h"
#include "document/chakraparam.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "views/viewkeys.h"
#include "views/viewpictures.h"
#include "widgets/svgcache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {
constexpr int ChakraCount = 7;

// A value that is not a number counts as 0 rather than reaching an integer conversion.
double finiteOr0(double value)
{
    // Infinity becomes 0 as well, not the top of the range.
    return std::isfinite(value) ? value : 0.0;
}

QColor chakraColor(int k)
{
    const ChakraInfo* info = ChakraInformation::instance()->chakra(k);
    return info ? info->color() : QColor(Qt::gray);
}

QColor chakraAltColor(int k)
{
    const ChakraInfo* info = ChakraInformation::instance()->chakra(k);
    return info ? info->altColor() : QColor(Qt::gray);
}

// Sides scaled by a fraction num / den: num x side rounded, divided by den and rounded again.
QSize scaledSides(const QSize& size, int num, int den)
{
    // With 9 / 5 a height of 564 gives 5076, then 1015.2 and so 1015.
    return QSize(qRound(double(qRound(double(num) * size.width())) / den),
        qRound(double(qRound(double(num) * size.height())) / den));
}
} // namespace

// ---- Geometry -------------------------------------------------------------------------------

ChakraGeometry ChakraGeometry::compute(
    const QRect& rect, int digitWidth, int ascent, qreal wordSpacing)
{
    ChakraGeometry g;
    g.chartRect = rect;
    g.digitWidth = digitWidth;
    g.ascent = ascent;
    const int x1 = rect.left();
    const int x2 = rect.right();
    g.minRadius = 5;
    // Seven rows and the half row left above the top one make 7.5. A height of 650 gives a step of
    // 86 and, with no word spacing, a largest radius of 43, so that neighbouring discs at most
    // touch.
    g.rowStep = int(rect.height() / 7.5);
    g.maxRadius = int(g.rowStep / 2 - 2 * wordSpacing);
    // The axis ends lie one largest radius inside the digit columns, so a disc at an extreme
    // asymmetry stays off the row numbers. For a width of 900 from 0, a digitWidth of 12 and a
    // radius of 43 the axis runs from 55 to 844, 789 pixels.
    g.axisLeft = x1 + digitWidth + g.maxRadius;
    g.axisRight = x2 - digitWidth - g.maxRadius;
    g.axisWidth = g.axisRight - g.axisLeft;
    g.axisCentre = (x1 + x2) / 2;
    return g;
}

int ChakraGeometry::rowY(int k) const
{
    // The last pixel row of a rectangle 650 high from 0 is 649, so with a step of 86 chakra 0 lies
    // at 563 and chakra 6 at 47.
    return chartRect.bottom() - (k + 1) * rowStep;
}

int ChakraGeometry::radiusOf(double value) const
{
    // The factor 0.125 is one eighth of the value range: with radii from 5 to 43 a value of 4
    // gives 5 + int(38 x 4 x 0.125) = 24.
    const double v = std::clamp(finiteOr0(value), 0.0, 8.0);
    return minRadius + int((maxRadius - minRadius) * v * 0.125);
}

int ChakraGeometry::positionOf(double asymmetry) const
{
    const double a = finiteOr0(asymmetry);
    // The shifted value runs from 0 to 6 and is taken off the right end, which puts positive
    // asymmetry on the left. On an axis from 55 to 844, +3 gives 55, 0 gives 844 - 394 = 450 and
    // -3 gives 844.
    const double shifted = a < -3 ? 0.0 : (a > 3 ? 6.0 : a + 3);
    return axisRight - int(axisWidth * shifted / 6);
}

QVector<ChakraZoneBand> ChakraWidgetPrivate::zoneBands(
    const ChakraGeometry& g, bool simpleView, bool dark)
{
    const int d = g.zoneStep();
    const int centre = g.axisCentre;
    struct Pair
    {
        QColor color;
        int a;
        int b;
        int c;
    };
    // Here a and b are the distances from the centre to the outer edges of the left and right
    // band, and c is the width both share. With d = 131 and the centre at 449 the green pair
    // covers 318 to 448 and 449 to 579, and the left dark yellow band 187 to 317. Red ends
    // maxRadius beyond the axis, as far as the outermost discs can reach.
    const Pair pairs[] = {
        {ZoneColors::ZGreen, d, d, d},
        {ZoneColors::ZDarkYellow, 2 * d, 2 * d, d},
        {ZoneColors::ZRed, centre - g.axisLeft + g.maxRadius, g.axisRight + g.maxRadius - centre,
            g.axisWidth / 2 - 2 * d + g.maxRadius},
    };
    const QRect& r = g.chartRect;
    // The simple look tints the full height with a low alpha; the colour look keeps the colours as
    // they are, in a strip 20 pixels high at the bottom.
    const int top = simpleView ? r.top() : r.bottom() - 19;
    const int height = r.bottom() - top + 1;
    QVector<ChakraZoneBand> bands;
    for (const Pair& pair : pairs) {
        QColor color = pair.color;
        if (simpleView)
            color.setAlpha(dark ? 60 : 30);
        bands.append({QRect(centre - pair.a, top, pair.c, height), color});
        const int right = centre + pair.b - 1;
        bands.append({QRect(right - pair.c + 1, top, pair.c, height), color});
    }
    return bands;
}

QString ChakraWidgetPrivate::alignmentText(double midAlign)
{
    // The conversion cuts toward zero, so 87.9 shows as 87.
    return QStringLiteral("%1 %2%")
        .arg(QCoreApplication::translate("ChakraWidgetPrivate", "Alignment"))
        .arg(int(finiteOr0(midAlign)));
}

// ---- Data -----------------------------------------------------------------------------------

ChakraWidgetPrivate::ChakraWidgetPrivate()
{
    for (int k = 0; k < ChakraCount; ++k) {
        const QColor color = chakraColor(k);
        QRadialGradient gradient(QPointF(0.5, 0.5), 1.0, QPointF(0.3, 0.3));
        // Bounding mode measures the gradient in fractions of the filled shape, so one brush per
        // chakra fits discs of different sizes. The focal point at 0.3, 0.3 puts the light spot at
        // the upper left.
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0.0, color.lighter(150));
        gradient.setColorAt(0.3, color);
        gradient.setColorAt(0.5, color.darker(200));
        gradient.setColorAt(0.8, Qt::black);
        gradient.setColorAt(1.0, Qt::black);
        chakraBrushes[size_t(k)] = QBrush(gradient);
    }
}

bool ChakraWidgetPrivate::load(const DataFile* file, const QString& title, bool after)
{
    if (!file)
        return false;
    const ChakraParams* params = file->chakraParams(after);
    // Returning before anything is changed leaves the current choice and the body picture as they
    // were.
    if (!params || !params->loaded())
        return false;
    ChakraDataSet set;
    set.midValue = params->midValue();
    set.midAlign = params->midAlign();
    set.name = title;
    // Counted before the append, so the colour goes by the index this set is about to get.
    set.color = findSuitableColor(chakraData.size());
    set.sex = file->userSex();
    set.comment = file->comments();
    // A chakra without a parameter keeps the zeros of the struct and shows as the smallest disc at
    // the middle.
    for (int k = 0; k < ChakraCount; ++k) {
        if (const ChakraParam* chakra = params->chakra(k)) {
            set.value[size_t(k)] = chakra->value();
            set.asymmetry[size_t(k)] = chakra->asymmetry();
            set.align[size_t(k)] = chakra->align();
        }
    }
    chakraData.append(set);
    // The new set becomes the current one and may be of the other sex, so the body picture has to
    // go too.
    selectedChakraData = chakraData.size() - 1;
    dropBodyPixmap();
    return true;
}

void ChakraWidgetPrivate::reset()
{
    // Of the display switches only the balance overlay is turned off; the look, the title and the
    // info setting outlive the data.
    showBalance = false;
    selectedChakra = -1;
    selectedChakraData = -1;
    chakraData.clear();
    dropBodyPixmap();
}

void ChakraWidgetPrivate::dropCaches()
{
    dropBodyPixmap();
    // The size must be reset along with the picture: paintBackground compares size and pixel
    // ratio, not whether the picture is null, and could otherwise go on without a background.
    panelBgSize = QSize(-1, -1);
    panelBgPixmap = QPixmap();
    // A null image has width 0, which getChakraImage takes as a miss.
    for (QImage& image : chakraImages)
        image = QImage();
}

bool ChakraWidgetPrivate::hasCurrent() const
{
    // The index may be -1 or, set from a legend row, past the end; both count as no current set.
    return selectedChakraData >= 0 && selectedChakraData < chakraData.size();
}

const ChakraDataSet* ChakraWidgetPrivate::current() const
{
    // The pointer reaches into the vector, so it is good only until the next load or reset.
    return hasCurrent() ? &chakraData.at(selectedChakraData) : nullptr;
}

int ChakraWidgetPrivate::findChakraByXY(int x, int y) const
{
    const ChakraDataSet* set = current();
    if (!set)
        return -1;
    // The edge counts as inside: a disc of radius 24 around 450, 305 holds 450, 329 but not 450,
    // 330. The glow and the outlines of other sessions are not hit.
    for (int k = 0; k < ChakraCount; ++k) {
        const int r = geometry.radiusOf(set->value[size_t(k)]);
        const int cx = geometry.positionOf(set->asymmetry[size_t(k)]);
        const int cy = geometry.rowY(k);
        if (std::hypot(double(x - cx), double(y - cy)) <= r)
            return k;
    }
    return -1;
}

// ---- Pictures -------------------------------------------------------------------------------

QPixmap ChakraWidgetPrivate::getBgImage(const QSize& size, int sex) const
{
    const QString person = sex != 0 ? QStringLiteral("woman") : QStringLiteral("man");
    if (!onlyCenters) {
        const QString path = QString::fromLatin1(ViewKeys::ChakraBodyPattern)
                                 .arg(person, simpleView ? QString() : QStringLiteral("-black"));
        return SVGCache::toPixmap(path, size, Qt::KeepAspectRatio);
    }
    // The upper body enlarged, with the spine over it.
    const QPixmap front = SVGCache::toPixmap(
        QString::fromLatin1(ViewKeys::SilhouettePattern).arg(person, QStringLiteral("front")),
        scaledSides(size, 9, 5));
    if (front.isNull())
        return front;
    // The silhouette was asked for at 9/5 of the size, so its upper 5/9 is about as high as the
    // wanted picture. If the figure fills the height, 564 leads to 1015 rows rendered and 563
    // kept.
    QPixmap cut = front.copy(0, 0, front.width(), front.height() * 5 / 9);
    const QPixmap spine
        = SVGCache::toPixmap(QString::fromLatin1(ViewKeys::SpineFront), scaledSides(size, 4, 5));
    QPainter painter(&cut);
    // Centred across, the spine starts 18 percent down: at row 101 of 563.
    painter.drawPixmap((cut.width() - spine.width()) / 2, cut.height() * 9 / 50, spine);
    return cut;
}

QImage ChakraWidgetPrivate::getChakraImage(int radius, int glow, int k, qreal dpr)
{
    // Sizes from here on are device pixels: radius 24 and glow 20 at a ratio of 2 give 48 and 40,
    // and a half side q of 88. The glow is at least 1 because it is a divisor below.
    const int r1 = int(radius * dpr);
    const int g = std::max(1, int(glow * dpr));
    const int q = r1 + g;
    QImage& cached = chakraImages[size_t(k)];
    // One picture is kept per chakra and recognised by its width. Colour and symbol depend on k
    // alone and need no check.
    if (cached.width() == 2 * q)
        return cached;

    // One quarter of the glow, faded quadratically outside the disc, mirrored into the rest.
    QImage quarter(q, q, QImage::Format_ARGB32);
    // The fill also colours the disc itself, since the loop leaves pixels within r1 untouched. The
    // quarter is not premultiplied, so the qRgba values can be written straight into its lines.
    quarter.fill(chakraAltColor(k));
    for (int i = 0; i < q; ++i) {
        auto* line = reinterpret_cast<QRgb*>(quarter.scanLine(i));
        // The disc's centre is the corner just past the last row and column of this upper left
        // quarter, so both distances are negative until squared.
        const double dy = i - q;
        for (int c = 0; c < q; ++c) {
            const double dx = c - q;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d <= r1)
                continue;
            const double out = d - r1;
            // Halfway out in a glow of 20 the alpha is int(255 x 0.5 x 0.5) = 63. Past the glow it
            // is set to 0, as the square would rise again there.
            const int alpha = out > g ? 0 : int(255 * std::pow(1.0 - out / g, 2));
            line[c] = qRgba(qRed(line[c]), qGreen(line[c]), qBlue(line[c]), alpha);
        }
    }
    QImage image(2 * q, 2 * q, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The braces end this painter before the image is copied into the cache, so that both can
        // share the same pixels.
        QPainter painter(&image);
        painter.drawImage(0, 0, quarter);
        painter.drawImage(q, 0, quarter.mirrored(true, false));
        painter.drawImage(0, q, quarter.mirrored(false, true));
        painter.drawImage(q, q, quarter.mirrored(true, true));
        // The symbol's box is 5/4 of the radius wide and centred on q: with r1 = 24 and q = 44 it
        // runs from 29 to 59, corners inside the disc.
        const int side = 5 * r1 / 4;
        SVGCache::render(QString::fromLatin1(ViewKeys::ChakraSymbolPattern).arg(k + 1), &painter,
            QRectF(q - 5 * r1 / 8, q - 5 * r1 / 8, side, side), Qt::KeepAspectRatio);
    }
    cached = image;
    return image;
}

QPixmap ChakraWidgetPrivate::getAsPicture(QSize size, double scale)
{
    return ViewPictures::paintPicture(size, QSize(900, 650), scale,
        [this](QPainter& painter, const QRect& rect) { paintTo(painter, rect, false); });
}

// ---- Painting -------------------------------------------------------------------------------

void ChakraWidgetPrivate::paintTo(QPainter& painter, const QRect& rect, bool dark)
{
    painter.save();
    painter.setClipRect(rect);
    // Off for the bands and dashed lines, which lie on whole pixels, and turned on again for the
    // discs.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    numberFont = setupFont(painter, 10);
    captionFont = setupFont(painter, 12);
    if (!simpleView)
        captionFont.setWeight(QFont::Bold);
    // The number font has to be set before the metrics are read, because the geometry is built
    // from them and the steps below all place things by it.
    painter.setFont(numberFont);
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect zero = metrics.boundingRect(QStringLiteral("0"));
    geometry = ChakraGeometry::compute(
        rect, zero.right() - zero.left() + 5, metrics.ascent(), numberFont.wordSpacing());
    chartRect = rect;
    // The cached pictures are made in device pixels; a painter without a device counts as ratio 1.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;

    if (!simpleView)
        paintBackground(painter, rect, dpr);
    for (const ChakraZoneBand& band : zoneBands(geometry, simpleView, dark))
        painter.fillRect(band.rect, band.color);
    paintBody(painter, rect, dpr);
    paintGuides(painter, rect, dark);
    paintRows(painter, rect, dark);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // Outlines go first, so that the current session's discs lie on top of them.
    drawChakras(painter, dpr, false);
    drawChakras(painter, dpr, true);

    if (showBalance) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 190));
        // The overlay lays a pale disc of value 5 without asymmetry on each row, over the
        // session's own discs, for comparison. With radii from 5 to 43 its radius is 28.
        const int x = geometry.positionOf(0);
        const int r = geometry.radiusOf(5);
        for (int k = 0; k < ChakraCount; ++k) {
            const int y = geometry.rowY(k);
            painter.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
        }
    }
    if (showTitle) {
        painter.setPen(dark || !simpleView ? ProgramColors::POffWhite : QColor(Qt::black));
        painter.setFont(numberFont);
        painter.drawText(rect, Qt::AlignBottom | Qt::AlignHCenter, titleText);
    }
    // The test for a current set is needed here, as current() is null without one.
    if (showInfo && hasCurrent()) {
        painter.setFont(captionFont);
        painter.setPen(simpleView ? ProgramColors::PLightBlue : ProgramColors::POffWhite);
        // Ten pixels in from the side it starts at, which is the right one right to left.
        painter.drawText(rect.adjusted(10, 0, -10, 0), Qt::AlignTop | Qt::AlignLeft,
            alignmentText(current()->midAlign));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(false);
    painter.restore();
}

void ChakraWidgetPrivate::paintBackground(QPainter& painter, const QRect& rect, qreal dpr)
{
    const QSize size = rect.size();
    // The size is in logical pixels, so the ratio is compared as well: a screen of another density
    // needs a new picture at the same size.
    if (panelBgSize != size || !qFuzzyCompare(panelBgPixmap.devicePixelRatioF(), dpr)) {
        const QPixmap source(QString::fromLatin1(ViewKeys::ChakraBackground));
        panelBgPixmap = source.isNull()
            ? QPixmap()
            : source.scaled(QSize(qRound(size.width() * dpr), qRound(size.height() * dpr)),
                Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        panelBgPixmap.setDevicePixelRatio(dpr);
        panelBgSize = size;
    }
    if (panelBgPixmap.isNull())
        return;
    // Centred on the view; the clip cuts what overflows.
    const QSizeF logical = QSizeF(panelBgPixmap.size()) / dpr;
    // The scaled picture covers the view, so the offsets are zero or negative: a square source for
    // 900 x 650 becomes 900 x 900 and starts at 0, -125.
    const int ox = int((size.width() - logical.width()) * 0.5);
    const int oy = int((size.height() - logical.height()) * 0.5);
    painter.drawPixmap(rect.left() + ox, rect.top() + oy, panelBgPixmap);
}

void ChakraWidgetPrivate::paintBody(QPainter& painter, const QRect& rect, qreal dpr)
{
    const ChakraDataSet* set = current();
    // Half a row stays free above and below: at a height of 650 and a step of 86 the body gets
    // 564, starting 43 down.
    const int h = rect.height() - geometry.rowStep;
    if (!set || h <= 0)
        return;
    const QSize key(qRound(rect.width() * dpr), qRound(h * dpr));
    // Only the size is compared. Whoever changes the look, the mode or the current set must call
    // dropBodyPixmap, or the former figure is drawn again.
    if (bodyPixmap.isNull() || bodyKey != key) {
        bodyPixmap = getBgImage(key, set->sex);
        bodyPixmap.setDevicePixelRatio(dpr);
        bodyKey = key;
    }
    if (bodyPixmap.isNull())
        return;
    const int x = rect.left() + int((rect.width() - bodyPixmap.width() / dpr) * 0.5);
    painter.drawPixmap(x, rect.top() + geometry.rowStep / 2, bodyPixmap);
}

void ChakraWidgetPrivate::paintGuides(QPainter& painter, const QRect& rect, bool dark)
{
    const ChakraGeometry& g = geometry;
    const int d = g.zoneStep();
    QPen pen(dark || !simpleView ? QColor(255, 255, 255, 128) : ProgramColors::PLightGray);
    pen.setStyle(Qt::DashLine);
    pen.setWidth(simpleView ? 1 : 2);
    painter.setPen(pen);
    const int y1 = rect.top();
    const int y2 = rect.bottom();
    // A zone step is one unit of asymmetry, so these lines mark about 1 and 3 on either side. The
    // colour look adds 2, the simple look the centre.
    for (int x : {g.axisCentre - d, g.axisCentre + d, g.axisLeft, g.axisRight})
        painter.drawLine(x, y1, x, y2);
    if (simpleView) {
        QPen centre(dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray);
        centre.setStyle(Qt::DashLine);
        centre.setWidth(1);
        painter.setPen(centre);
        painter.drawLine(g.axisCentre, y1, g.axisCentre, y2);
    } else {
        painter.drawLine(g.axisCentre + 2 * d, y1, g.axisCentre + 2 * d, y2);
        painter.drawLine(g.axisCentre - 2 * d, y1, g.axisCentre - 2 * d, y2);
    }
}

void ChakraWidgetPrivate::paintRows(QPainter& painter, const QRect& rect, bool dark)
{
    const ChakraGeometry& g = geometry;
    const int x1 = rect.left();
    const int x2 = rect.right();
    const QColor textColor = dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray;
    if (simpleView) {
        for (int k = 0; k < ChakraCount; ++k) {
            const int y = g.rowY(k);
            painter.setPen(textColor);
            const QString number = QString::number(k + 1);
            // Text is placed by its baseline, so half the ascent below the row's centre sets the
            // digit about level with the line.
            painter.drawText(x1 + 2, y + g.ascent / 2, number);
            painter.drawText(x2 - g.digitWidth + 2, y + g.ascent / 2, number);
            const QColor color = chakraColor(k);
            QPen line(color);
            line.setStyle(Qt::DashLine);
            line.setWidth(1);
            painter.setPen(line);
            painter.setBrush(color);
            painter.drawLine(x1 + g.digitWidth, y, x2 - g.digitWidth, y);
        }
    }
    painter.setPen(dark || !simpleView ? ProgramColors::POffWhite : ProgramColors::PDarkGray);
    painter.setFont(captionFont);
    const int top = g.rowY(6);
    // The caption box is three row steps high in the simple look and one in the colour look;
    // TextDontClip lets the four lines run past it when it is too low.
    const int bottom = g.rowY(simpleView ? 3 : 5);
    const int width = (g.axisCentre - g.zoneStep()) - g.axisLeft;
    const int flags = Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextDontClip;
    // Passing the four strings to one arg call fills the places in a single pass, so a percent
    // sign in a translation is not taken for a place.
    const QString pattern = QStringLiteral("%1\n%2\n%3\n%4");
    // The two captions belong to the body's sides: right-to-left layout keeps them there.
    painter.drawText(QRect(g.axisLeft + 2, top, width, bottom - top),
        flags | Qt::AlignLeft | Qt::AlignAbsolute,
        pattern.arg(QCoreApplication::translate("ChakraWidgetPrivate", "Work"),
            QCoreApplication::translate("ChakraWidgetPrivate", "Toward others"),
            QCoreApplication::translate("ChakraWidgetPrivate", "Social life"),
            QCoreApplication::translate("ChakraWidgetPrivate", "Extravert")));
    painter.drawText(QRect(g.axisCentre + g.zoneStep() - 2, top, width, bottom - top),
        flags | Qt::AlignRight | Qt::AlignAbsolute,
        pattern.arg(QCoreApplication::translate("ChakraWidgetPrivate", "Home"),
            QCoreApplication::translate("ChakraWidgetPrivate", "Toward oneself"),
            QCoreApplication::translate("ChakraWidgetPrivate", "Inner emotions"),
            QCoreApplication::translate("ChakraWidgetPrivate", "Introvert")));
    painter.setFont(numberFont);
}

void ChakraWidgetPrivate::drawChakras(QPainter& painter, qreal dpr, bool current)
{
    for (int j = 0; j < chakraData.size(); ++j) {
        // One pass with false outlines the sets that are not current, one with true draws the
        // current set alone. Without a valid current set the second pass draws nothing.
        if ((j == selectedChakraData) != current)
            continue;
        const ChakraDataSet& set = chakraData.at(j);
        for (int k = 0; k < ChakraCount; ++k) {
            const int r = geometry.radiusOf(set.value[size_t(k)]);
            const int x = geometry.positionOf(set.asymmetry[size_t(k)]);
            const int y = geometry.rowY(k);
            const QRect disc(x - r, y - r, 2 * r, 2 * r);
            if (!current) {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(set.color);
                painter.drawEllipse(disc);
                continue;
            }
            const QColor color = chakraColor(k);
            // Nervous centres get a flat translucent disc in both looks and the simple chakra view
            // the shaded brush; only chakras in the colour look go on to the glow picture.
            if (simpleView || onlyCenters) {
                QColor plain = color;
                plain.setAlpha(196);
                painter.setPen(Qt::NoPen);
                painter.setBrush(onlyCenters ? QBrush(plain) : chakraBrushes[size_t(k)]);
                painter.drawEllipse(disc);
                // A ring 3 pixels outside the disc marks the chakra under the mouse, in the simple
                // look only.
                if (simpleView && k == selectedChakra) {
                    painter.setBrush(Qt::NoBrush);
                    painter.setPen(QPen(color.darker(200), 2));
                    painter.drawEllipse(QRect(x - r - 3, y - r - 3, 2 * r + 6, 2 * r + 6));
                }
                continue;
            }
            const int outer = r + glowWidth;
            // The target is in logical units and the image in device pixels: radius 24 at a ratio
            // of 2 puts 176 pixels into 88 units, which keeps the glow sharp.
            painter.drawImage(QRect(x - outer, y - outer, 2 * outer, 2 * outer),
                getChakraImage(r, glowWidth, k, dpr));
        }
    }
}
