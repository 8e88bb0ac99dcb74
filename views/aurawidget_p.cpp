/*
 * Keeps the loaded energy fields and does their geometry and drawing. load() copies the three
 * projections of a session into a data set; paintTo() draws the other sets first and the current
 * one over them. Painting also stores the column rectangles and projection transforms, and the
 * mouse hit-tests read them, so hovering depends on an earlier paint. A mouse point is looked up
 * in the columns, mapped back into units around the ellipse's centre, moved to the nearest ellipse
 * point and turned into an angle, which selects the sector. Scaled pictures are cached per
 * projection, to spare the work on repaints.
 */
#include "views/aurawidget_p.h"

#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/mathhelpers.h"
#include "document/auraparam.h"
#include "document/auraparams.h"
#include "document/aurasector.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "views/glowpicture.h"
#include "views/viewkeys.h"
#include "widgets/svgcache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <limits>

using namespace ProgramColors;

namespace {

constexpr double TwoPi = 2.0 * M_PI;
// The silhouette sits inside the ellipse, this many projection units in from its box.
constexpr int SilhouetteInset = 35;
// In the order of AuraInfo::images. They become part of the silhouette's path, so they must not be
// translated.
const char* const ProjectionNames[3] = {"left", "front", "right"};

double wrapAngle(double t)
{
    // fmod keeps the sign, so a quarter turn back stays -pi/2 and only the added turn makes it
    // 3*pi/2.
    t = std::fmod(t, TwoPi);
    if (t < 0)
        t += TwoPi;
    return t;
}

// A glow picture to draw over the silhouette and the hover wedge: its white background is
// made transparent.
QPixmap glowPixmap(const QImage& picture, bool clearWhite)
{
    if (picture.isNull())
        return QPixmap();
    if (!clearWhite)
        return QPixmap::fromImage(picture);
    return QPixmap::fromImage(clearWhiteBackground(picture));
}

qreal devicePixelRatio(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace

// ---- One projection ----------------------------------------------------------------------

QTransform AuraImageInfo::makeProjectionTransform(const QSize& canvas, const QRect& column)
{
    // Puts the origin, the ellipse's centre, at the column's centre. A point is scaled first and
    // moved afterwards: a canvas of 300 x 400 in a column of 200 x 200 is fitted to 150 x 200, so
    // both factors are 0.5 and the point (100, 0) lands 50 to the right of the centre.
    QTransform transform;
    transform.translate((column.left() + column.right()) / 2, (column.top() + column.bottom()) / 2);
    // Also keeps the divisions below from dividing by zero.
    if (canvas.isEmpty())
        return transform;
    const QSize fitted = canvas.scaled(column.size(), Qt::KeepAspectRatio);
    transform.scale(
        double(fitted.width()) / canvas.width(), double(fitted.height()) / canvas.height());
    return transform;
}

// Gives the ellipse point for the angle t and, in normal, a second point the given length outward
// from it, not a direction. For a circle of radius 100, t = 0 and length 1000 give (100, 0) and
// (1100, 0).
void AuraImageInfo::getEllipsePerp(double t, double length, QPoint& point, QPoint& normal) const
{
    t = wrapAngle(t);
    point = QPoint(int(std::cos(t) * axisA), int(std::sin(t) * axisB));
    // The slope below divides by x. Here the normal runs straight up or down; as x is cut to a
    // whole number, angles close to the vertical come here too.
    if (point.x() == 0) {
        normal = QPoint(0, point.y() >= 0 ? int(point.y() + length) : int(point.y() - length));
        return;
    }
    // The normal of an ellipse has the slope a²y / (b²x), and w is the length of the vector (1,
    // u), by which the step is divided.
    const double u = axisA * axisA * point.y() / (axisB * axisB * point.x());
    double w = std::sqrt(1.0 + u * u);
    // The vector (1, u) points to the right; on the left half the outward side is the other one.
    if (t > M_PI / 2 && t < 3 * M_PI / 2)
        w = -w;
    normal = QPoint(int(point.x() + length / w), int(point.y() + length * u / w));
}

int AuraImageInfo::sectorAtAngle(double t) const
{
    // The sectors are tried in list order and the first that contains the angle wins.
    t = wrapAngle(t);
    for (int i = 0; i < sectors.size(); ++i) {
        if (isContainAngle(sectors.at(i).startAngle, sectors.at(i).endAngle, t))
            return i;
    }
    return -1;
}

int AuraImageInfo::hitTest(const QPointF& framePoint) const
{
    // An ellipse without extent can't be hit, and the calls below need real axes.
    if (axisA <= 0 || axisB <= 0)
        return -1;
    int iterations = 0;
    double nx = 0;
    double ny = 0;
    const double distance = distancePointEllipse(framePoint.x(), framePoint.y(), axisA, axisB,
        std::ldexp(1.0, -52), 1000, iterations, nx, ny);
    // A negative iteration count is taken as no result. Points at ellipseWidth or farther from the
    // ellipse are outside the glow band.
    if (iterations < 0 || distance >= ellipseWidth)
        return -1;
    // Sector angles are ellipse parameters, as in getEllipsePerp(), not directions from the
    // centre. With axes 100 and 200 the point (70.7, 141.4) gives atan2(14140, 14140), which is 45
    // degrees, though it is seen at about 63.
    return sectorAtAngle(std::atan2(axisA * ny, axisB * nx));
}

bool AuraImageInfo::processMouseEvent(const QPoint& point)
{
    // A column without width or height gives a scale of 0, which can't be reversed; the highlight
    // then stays.
    bool invertible = false;
    const QTransform inverse = projectionTransform.inverted(&invertible);
    if (!invertible)
        return false;
    const int hit = hitTest(inverse.map(QPointF(point)));
    // Leaving the band, or an angle outside every sector, keeps the highlight.
    if (hit < 0 || hit == selectedSector)
        return false;
    selectedSector = hit;
    // True only for a changed sector, so that moves within one sector cause neither a repaint nor
    // a signal.
    return true;
}

const QPixmap& AuraImageInfo::pixmapFor(ImagePaletteOptions palette) const
{
    // The index fits both arrays: 0 the original, 1 the old palette, 2 the new one; an unknown
    // palette counts as 1.
    const std::size_t index = palette == ImagePalette::IMAGE_ORIGINAL ? 0
        : palette == ImagePalette::IMAGE_NEW_PALETTE                  ? 2
                                                                      : 1;
    const QImage* sources[3] = {&originalImage, &oldPaletteImage, &newPaletteImage};
    // A result without the asked picture shows the one every result has.
    const std::size_t shown = sources[index]->isNull() ? 1 : index;
    QPixmap& pixmap = m_glowPixmaps[shown];
    // Converted on first use and kept for the life of this projection. The original, index 0,
    // keeps its white, as it isn't meant to be seen through.
    if (pixmap.isNull())
        pixmap = glowPixmap(*sources[shown], shown != 0);
    return pixmap;
}

QRect AuraImageInfo::glowRect() const
{
    // cx and cy are the ellipse's centre within the picture: with (200, 250) the picture starts at
    // (-200, -250), which puts that centre on the origin. The old palette's size stands for all
    // palettes.
    return QRect(QPoint(int(-cx), int(-cy)), oldPaletteImage.size());
}

QRect AuraImageInfo::silhouetteRect() const
{
    // An axis of 150 gives a left edge of -115 and a width of 230. With an axis of 35 or less the
    // rectangle is empty and paintSilhouette() draws nothing.
    return QRect(int(SilhouetteInset - axisA), int(SilhouetteInset - axisB),
        int((axisA - SilhouetteInset) * 2), int((axisB - SilhouetteInset) * 2));
}

void AuraImageInfo::paintGlow(QPainter& painter, ImagePaletteOptions palette)
{
    const QRect mapped = projectionTransform.mapRect(glowRect());
    const qreal ratio = devicePixelRatio(painter);
    // The picture is scaled to device pixels and not to layout units, so it stays sharp: 100 x 150
    // units at a ratio of 2 need 200 x 300 pixels.
    const QSize device(qRound(mapped.width() * ratio), qRound(mapped.height() * ratio));
    const QSize target = oldPaletteImage.size().scaled(device, Qt::KeepAspectRatio);
    if (target.isEmpty())
        return;
    // Scaling runs only when the wanted size or the palette differs from that of the last paint.
    if (cachedPixmap.size() != target || cachedPalette != int(palette)) {
        cachedPalette = int(palette);
        // The pixels QPixmap::scaled picks with the fast transformation, without its blend.
        cachedPixmap = QPixmap::fromImage(fastScaled(pixmapFor(palette).toImage(), target));
        cachedPixmap.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(mapped.topLeft(), cachedPixmap);
}

void AuraImageInfo::paintSilhouette(QPainter& painter)
{
    const QRect frame = silhouetteRect();
    if (frame.isEmpty() || silhouettePath.isEmpty())
        return;
    const QRect mapped = projectionTransform.mapRect(frame);
    const qreal ratio = devicePixelRatio(painter);
    const QSize device(qRound(mapped.width() * ratio), qRound(mapped.height() * ratio));
    if (device.isEmpty())
        return;
    // The size asked for is compared, not that of the pixmap: keeping the aspect ratio may make
    // the pixmap smaller, and it would then be rendered at every paint.
    if (device != silhouetteSize) {
        silhouetteSize = device;
        silhouettePixmap = SVGCache::toPixmap(silhouettePath, device, Qt::KeepAspectRatio);
        silhouettePixmap.setDevicePixelRatio(ratio);
    }
    // Centres the pixmap in its frame. One of 160 pixels at a ratio of 2 takes 80 units, so in a
    // frame of 100 it starts 10 units in.
    const int x = int((mapped.width() - silhouettePixmap.width() / ratio) * 0.5 + mapped.left());
    const int y = int((mapped.height() - silhouettePixmap.height() / ratio) * 0.5 + mapped.top());
    painter.drawPixmap(x, y, silhouettePixmap);
}

void AuraImageInfo::paintSelSector(QPainter& painter, const QRect& column) const
{
    if (selectedSector < 0 || selectedSector >= sectors.size() || axisA < 0 || axisB < 0)
        return;
    // The wedge covers the band outside the ellipse, never the ellipse itself.
    const QRect ellipseBox(int(-axisA), int(-axisB), int(2 * axisA), int(2 * axisB));
    // The clip reaches 200 beyond the column above and below but not sideways, so the wedge
    // doesn't run into the neighbouring projections.
    const QRegion clip
        = QRegion(column.adjusted(0, -200, 0, 200))
              .subtracted(QRegion(projectionTransform.mapRect(ellipseBox), QRegion::Ellipse));
    const TAuraSector& sector = sectors.at(selectedSector);
    QPoint p1;
    QPoint q1;
    QPoint p2;
    QPoint q2;
    // The 1000 units carry the wedge far out of the band; the clip cuts off what is too much.
    getEllipsePerp(sector.startAngle, 1000, p1, q1);
    getEllipsePerp(sector.endAngle, 1000, p2, q2);
    // The corners go round the wedge: p1, p2, q1, q2 would cross over. The straight edge from p1
    // to p2 lies inside the ellipse, which the clip removes, so the visible inner edge is the arc.
    const QPolygonF wedge = projectionTransform.map(QPolygonF(QPolygon({p1, p2, q2, q1})));
    painter.save();
    painter.setClipRegion(clip, Qt::ReplaceClip);
    QColor fill = PRed;
    fill.setAlpha(80);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawConvexPolygon(wedge);
    painter.restore();
}

// Draws in the pen that paintAuraContour() has set, the data set's colour, and with a width of 2
// for the current set.
void AuraImageInfo::paintOutlines(QPainter& painter) const
{
    painter.save();
    // Combined with the painter's own transform, not put in its place.
    painter.setTransform(projectionTransform, true);
    painter.setBrush(Qt::NoBrush);
    // The pen keeps its width in device pixels whatever the scale.
    QPen pen = painter.pen();
    pen.setCosmetic(true);
    painter.setPen(pen);
    // The outline of the glow is closed.
    painter.drawPolygon(contour.constData(), contour.size());
    if (axisA >= 0 && axisB >= 0)
        painter.drawEllipse(QRectF(-axisA, -axisB, 2 * axisA, 2 * axisB));
    painter.restore();
}

// ---- One data set ------------------------------------------------------------------------

bool AuraInfo::processMouseEvent(int projection, const QPoint& point)
{
    // A negative projection means that the mouse is over no column. That is a change only once;
    // when nothing was hovered before, the answer is false.
    if (projection < 0) {
        if (currentProjection < 0)
            return false;
        if (currentProjection < int(images.size()))
            images[std::size_t(currentProjection)].selectedSector = -1;
        currentProjection = -1;
        return true;
    }
    if (projection != currentProjection) {
        // The new projection keeps what it had selected until the next move hit-tests it.
        currentProjection = projection;
        return true;
    }
    return images[std::size_t(projection)].processMouseEvent(point);
}

void AuraInfo::paintAuraContour(QPainter& painter, int projection, const QRect& column,
    const QSize& canvas, bool current, bool glow, bool outlines, ImagePaletteOptions palette)
{
    if (projection < 0 || projection > 2)
        return;
    AuraImageInfo& image = images[std::size_t(projection)];
    // Without the old palette's picture the whole projection is left out, its outlines too.
    if (image.oldPaletteImage.width() == 0 || image.oldPaletteImage.height() == 0)
        return;
    // Must come before the painting below, which uses it, and it stays for the next hit-test.
    image.projectionTransform = AuraImageInfo::makeProjectionTransform(canvas, column);
    // The wedge goes lowest and the glow highest; the glow's cleared white background lets the
    // wedge and the silhouette show through.
    if (projection == currentProjection)
        image.paintSelSector(painter, column);
    painter.setPen(QPen(color, current ? 2 : 1));
    if (!glow && outlines)
        image.paintOutlines(painter);
    if (current)
        image.paintSilhouette(painter);
    if (glow)
        image.paintGlow(painter, palette);
}

// ---- The view ----------------------------------------------------------------------------

QString AuraWidgetPrivate::silhouetteBaseName(int age, int sex)
{
    // The age of 14 still gives the child, 15 already the adult.
    if (age <= 14)
        return QStringLiteral("child");
    return sex != 0 ? QStringLiteral("woman") : QStringLiteral("man");
}

std::array<QRect, 3> AuraWidgetPrivate::columnRects(
    const QRect& rect, bool labels, bool showTitle, int labelHeight, int titleHeight)
{
    const int left = rect.left();
    // The 19 covers the gaps and margins. A rectangle from 0 to 619 gives w = 200 and the columns
    // 1 to 198, 209 to 407 and 417 to 615.
    const int w = (rect.right() - left - 19) / 3;
    int top = rect.top();
    int bottom = rect.bottom();
    if (labels) {
        if (showTitle)
            top = rect.top() + 3 * titleHeight;
        bottom = rect.bottom() - 2 * labelHeight;
    }
    return {QRect(QPoint(left + 1, top), QPoint(left + w - 2, bottom)),
        QRect(QPoint(left + w + 9, top), QPoint(left + 2 * w + 7, bottom)),
        QRect(QPoint(left + 2 * w + 17, top), QPoint(left + 3 * w + 15, bottom))};
}

int AuraWidgetPrivate::projectionAt(const QPoint& point) const
{
    for (int k = 2; k >= 0; --k) {
        if (projectionRects[std::size_t(k)].contains(point))
            return k;
    }
    // The gaps between the columns and the caption areas belong to no projection.
    return -1;
}

void AuraWidgetPrivate::reset()
{
    // Clears only the data: the palette, the title setting and the glow switch hold for the next
    // sessions too.
    selectedAuraData = -1;
    auraData.clear();
    canvasSize = QSize(-1, -1);
}

bool AuraWidgetPrivate::load(const DataFile* file, const QString& title, bool after)
{
    if (!file)
        return false;
    const AuraParams* result = file->auraParams(after);
    if (!result->loaded())
        return false;
    canvasSize = result->expandedTo(QSize(-1, -1));
    paletteSupported = result->paletteSupported();
    // The old palette's picture is then the one to show. A later load with palette support doesn't
    // bring the earlier choice back.
    if (!paletteSupported)
        imagePalette = ImagePalette::IMAGE_OLD_PALETTE;

    const QString base = silhouetteBaseName(file->age(), file->userSex());
    AuraInfo info;
    info.name = title;
    info.color = findSuitableColor(auraData.size());
    info.comment = file->comments();
    const AuraParam* projections[3] = {result->left(), result->front(), result->right()};
    for (int k = 0; k < 3; ++k) {
        const AuraParam* param = projections[k];
        AuraImageInfo& image = info.images[std::size_t(k)];
        // A missing projection keeps its empty place, so that 0, 1 and 2 still mean left, front
        // and right.
        if (!param)
            continue;
        for (const AuraSector* sector : param->sectorList()) {
            // Skipped entries make the position in image.sectors differ from the document's, so
            // the finger's sector number is stored with each sector.
            if (!sector)
                continue;
            image.sectors.append(TAuraSector {sector->finger(), sector->startAngle(),
                sector->endAngle(), sector->sector(), sector->name()});
        }
        const Ellipse* ellipse = param->ellipse();
        image.cx = ellipse->cx();
        image.cy = ellipse->cy();
        image.axisA = ellipse->axisA();
        image.axisB = ellipse->axisB();
        image.ellipseWidth = param->ellipseWidth();
        image.contour = param->contourPoints();
        image.area = param->area();
        image.intencity = param->intencity();
        // A first value from the intensity, 5,000,000 giving 20; correctLastAuraData() replaces it
        // with the sum over the sectors.
        image.energy = image.intencity * 0.000004;
        image.symmetry = param->symmetry();
        image.silhouettePath = QString::fromLatin1(ViewKeys::SilhouettePattern)
                                   .arg(base, QLatin1String(ProjectionNames[k]));
        image.originalImage = param->imageOriginal();
        image.oldPaletteImage = param->image();
        image.newPaletteImage = param->imageNewPalette();
    }
    auraData.append(info);
    selectedAuraData = auraData.size() - 1;
    return true;
}

void AuraWidgetPrivate::correctLastAuraData(const FingerParams* fingers, double value)
{
    // With fewer fingers than FingerType::Count nothing is corrected, and the values from load()
    // stay.
    if (!fingers || fingers->fingerList().size() < FingerType::Count || auraData.isEmpty())
        return;
    AuraInfo& info = auraData.last();
    for (AuraImageInfo& image : info.images) {
        image.area = 0;
        image.intencity = 0;
        image.energy = 0;
        for (const TAuraSector& sector : qAsConst(image.sectors)) {
            const FingerParam* finger = fingers->get(sector.finger);
            if (!finger)
                continue;
            // The sector number comes from the document: one outside the list adds nothing.
            const FingerSector* values = finger->sectorList().value(sector.sector, nullptr);
            if (!values)
                continue;
            image.area += values->area();
            image.intencity += values->intensity();
            image.energy += values->energyI();
        }
    }
    if (value >= 0) {
        // -1 marks an energy that paintAura() doesn't write. A value of 42 gives -1, 42, -1, so
        // only the front has a caption; a negative value keeps the three sums.
        info.images[0].energy = -1;
        info.images[1].energy = value;
        info.images[2].energy = -1;
    }
}

int AuraWidgetPrivate::currentIndex() const
{
    // The fallback 0 is a valid index only if there are data sets, so callers check for an empty
    // list first.
    return selectedAuraData >= 0 && selectedAuraData < auraData.size() ? selectedAuraData : 0;
}

bool AuraWidgetPrivate::processMoveOver(const QPoint& point, FingerType::Type& finger, int& sector)
{
    if (auraData.isEmpty())
        return false;
    AuraInfo& info = auraData[currentIndex()];
    if (!info.processMouseEvent(projectionAt(point), point))
        return false;
    // Leaving the columns, or entering one with nothing selected yet, changes the state but has no
    // sector to report. finger and sector are set only together with a true result.
    if (info.currentProjection < 0)
        return false;
    const AuraImageInfo& image = info.images[std::size_t(info.currentProjection)];
    if (image.selectedSector < 0 || image.selectedSector >= image.sectors.size())
        return false;
    const TAuraSector& hovered = image.sectors.at(image.selectedSector);
    finger = hovered.finger;
    sector = hovered.sector;
    return true;
}

bool AuraWidgetPrivate::processClick(FingerType::Type& finger, int& sector) const
{
    if (auraData.isEmpty())
        return false;
    const AuraInfo& info = auraData.at(currentIndex());
    if (info.currentProjection < 0 || info.currentProjection > 2)
        return false;
    const AuraImageInfo& image = info.images[std::size_t(info.currentProjection)];
    if (image.selectedSector < 0 || image.selectedSector >= image.sectors.size())
        return false;
    finger = image.sectors.at(image.selectedSector).finger;
    sector = image.sectors.at(image.selectedSector).sector;
    return true;
}

bool AuraWidgetPrivate::unselectSectors()
{
    for (AuraInfo& info : auraData) {
        if (info.processMouseEvent(-1, QPoint()))
            return true;
    }
    return false;
}

void AuraWidgetPrivate::paintTo(
    QPainter& painter, const QRect& rect, bool textWhite, bool labels, ImagePaletteOptions palette)
{
    if (auraData.isEmpty())
        return;
    // Both fonts must be set before paintAura(), which measures them for the layout.
    labelFont = setupFont(painter, 10);
    titleFont = setupFont(painter, 12);
    painter.setFont(labelFont);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const int current = currentIndex();
    for (int i = 0; i < auraData.size(); ++i) {
        if (i != current && auraData.at(i).visible)
            paintAura(painter, rect, i, false, textWhite, labels, palette);
    }
    if (auraData.at(current).visible)
        paintAura(painter, rect, current, true, textWhite, labels, palette);
}

void AuraWidgetPrivate::paintAura(QPainter& painter, const QRect& rect, int set, bool current,
    bool textWhite, bool labels, ImagePaletteOptions palette)
{
    const int labelHeight = QFontMetrics(labelFont, painter.device()).height();
    const int titleHeight = QFontMetrics(titleFont, painter.device()).height();
    // The same for every set in one paint, as it depends on the rectangle and fonts alone;
    // projectionAt() reads it later.
    projectionRects = columnRects(rect, labels, showTitle, labelHeight, titleHeight);
    AuraInfo& info = auraData[set];

    if (labels && current) {
        const int flags = Qt::TextDontClip;
        if (showTitle) {
            painter.setFont(titleFont);
            painter.setPen(PLightBlue);
            for (int k = 0; k < 3; ++k) {
                const double energy = info.images[std::size_t(k)].energy;
                if (energy < 0)
                    continue;
                const QRect& column = projectionRects[std::size_t(k)];
                // Fits the room that columnRects() leaves: with a title height of 20 and a label
                // height of 16 the columns start 60 down and this box covers 10 to 57.
                const int top = rect.top() + titleHeight / 2;
                painter.drawText(QRect(QPoint(column.left(), top),
                                     QPoint(column.right(), top + 3 * labelHeight - 1)),
                    flags | Qt::AlignHCenter | Qt::AlignTop, createEnergyText(energy, true, false));
            }
        }
        painter.setFont(labelFont);
        painter.setPen(textWhite ? POffWhite : PDarkGray);
        // Only marked for translation here; the lookup happens at each paint and so follows the
        // language in use.
        const char* const captions[3] = {QT_TRANSLATE_NOOP("AuraWidgetPrivate", "Left"),
            QT_TRANSLATE_NOOP("AuraWidgetPrivate", "Front"),
            QT_TRANSLATE_NOOP("AuraWidgetPrivate", "Right")};
        for (int k = 0; k < 3; ++k) {
            const QRect& column = projectionRects[std::size_t(k)];
            // Half a label height of gap and one and a half of text make up the two label heights
            // that columnRects() keeps free below.
            const int top = column.bottom() + labelHeight / 2;
            painter.drawText(QRect(QPoint(column.left(), top),
                                 QPoint(column.right(), top + (3 * labelHeight) / 2 - 1)),
                flags | Qt::AlignCenter,
                QCoreApplication::translate("AuraWidgetPrivate", captions[k]));
        }
    }

    const bool outlines = auraData.size() > 1;
    for (int k = 0; k < 3; ++k) {
        info.paintAuraContour(painter, k, projectionRects[std::size_t(k)], canvasSize, current,
            drawAura, outlines, palette);
    }
}

QPixmap AuraWidgetPrivate::getAsPicture(
    QSize size, bool labels, double scale, ImagePaletteOptions palette)
{
    if (size.width() < 0 || size.height() < 0)
        size = QSize(1800, 900);
    QPixmap pixmap(qRound(size.width() * scale), qRound(size.height() * scale));
    // The layout keeps its size and only the resolution grows: 1800 x 900 at a scale of 2 gives
    // 3600 x 1800 pixels with the same proportions of text and picture.
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    paintTo(painter, QRect(QPoint(0, 0), size), false, labels, palette);
    return pixmap;
}

QPixmap AuraWidgetPrivate::getAuraImage(int set, int projection, bool selected, bool drawAura,
    bool withContour, double scale, ImagePaletteOptions palette)
{
    if (set < 0 || set >= auraData.size() || canvasSize.isEmpty())
        return QPixmap();
    QPixmap pixmap(qRound(canvasSize.width() * scale), qRound(canvasSize.height() * scale));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The whole pixmap serves as the column, so the scale acts through the projection transform
    // and no pixel ratio is set. drawAura is the argument here, not the view's own switch, and a
    // projection outside 0 to 2 leaves the pixmap transparent.
    auraData[set].paintAuraContour(
        painter, projection, pixmap.rect(), canvasSize, selected, drawAura, withContour, palette);
    return pixmap;
}
