/*
 * Reads one aura record from a document node: figures, ellipse, contour, sectors and pictures,
 * with all coordinates brought into the system of the cut picture. load() may run on a pool
 * thread; reparent() is called afterwards, when the sectors can be given their parent. Until then
 * the sectors are owned only through m_sectors, which is why the destructor and reset() delete
 * them explicitly. load() appends sectors, so reset() comes before loading the same object again.
 */
#include "document/auraparam.h"

#include "app/changerule.h"
#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/utilsgui.h"
#include "document/aurasector.h"
#include "document/contour.h"
#include "document/documentpicture.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"

#include <cmath>
#include <limits>

namespace {
// The part of the picture inside rect; null when nothing of it is inside (copy() would take
// the whole picture for an empty rectangle).
QImage cut(const QImage& picture, const QRect& rect)
{
    // With a picture of 100 x 80 and a rectangle from (90, 70) to (120, 100), the part from (90,
    // 70) to (99, 79) remains, 10 x 10 pixels.
    const QRect inside = rect & picture.rect();
    return inside.isEmpty() ? QImage() : picture.copy(inside);
}

// Truncates toward zero, held within the range of int for numbers of a damaged document.
int truncated(double value)
{
    // Converting a double outside int's range is undefined in C++, so the value is limited before
    // the cast. -2.7 becomes -2.
    constexpr double limit = std::numeric_limits<int>::max();
    return int(std::trunc(std::max(-limit, std::min(limit, value))));
}
} // namespace

AuraParam::AuraParam(QObject* parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
}

AuraParam::~AuraParam()
{
    // Works with or without reparent(): deleting a child also takes it off its parent's list, so
    // no sector is deleted twice.
    clearSectors();
}

// Reads the parts in a fixed order and returns false at the first one missing. Values set before
// that point keep what was read; reset() returns them to empty.
bool AuraParam::load(const GMDNode* node)
{
    if (!node)
        return false;

    const GMDNode* common = node->child(QLatin1String(GmdNames::Common));
    if (!common)
        return false;
    ChangeRule::set(
        this, m_area, common->intValue(QStringLiteral("area"), 0), &AuraParam::areaChanged);
    ChangeRule::set(this, m_intencity, common->intValue(QStringLiteral("intencity"), 0),
        &AuraParam::intencityChanged);
    ChangeRule::set(this, m_midIntencity, common->doubleValue(QStringLiteral("midintencity"), 0),
        &AuraParam::midIntencityChanged);
    ChangeRule::set(this, m_symmetry, common->doubleValue(QStringLiteral("symm"), 0),
        &AuraParam::symmetryChanged);
    // Derived from the intensity stored just above, so it must follow it. The factor 4.0 makes the
    // product a double: 250000 gives 1.0.
    ChangeRule::set(this, m_energy, m_intencity * 4.0 * 0.000001, &AuraParam::energyChanged);

    const GMDNode* crop = node->child(QLatin1String(GmdNames::CropRect));
    if (!crop)
        return false;
    const int left = crop->intValue(QStringLiteral("left"), 0);
    const int top = crop->intValue(QStringLiteral("top"), 0);
    const int right = crop->intValue(QStringLiteral("right"), 0);
    const int bottom = crop->intValue(QStringLiteral("bottom"), 0);
    // The bounds are inclusive, so right == left is valid and means one pixel column.
    if (right < left || bottom < top)
        return false;

    const GMDNode* contour = node->child(QLatin1String(GmdNames::Contour));
    if (!contour)
        return false;
    const QVector<QPoint> points
        = contour->pointArray(QLatin1String(GmdNames::Contour), std::numeric_limits<int>::max());
    // The centre is still in the coordinates of the uncut picture here; it is moved further down,
    // once the picture has been read.
    m_ellipse->setCx(contour->intValue(QStringLiteral("acenterx"), 0));
    m_ellipse->setCy(contour->intValue(QStringLiteral("acentery"), 0));
    m_ellipse->setAxisA(contour->intValue(QStringLiteral("axisa"), 0));
    m_ellipse->setAxisB(contour->intValue(QStringLiteral("axisb"), 0));
    m_ellipse->setTheta(0);
    ChangeRule::set(this, m_ellipseWidth, contour->intValue(QStringLiteral("awidth"), 0),
        &AuraParam::ellipseWidthChanged);

    const GMDNode* sectors = node->child(QLatin1String(GmdNames::Sectors));
    if (!sectors)
        return false;
    // "count" is only an upper bound: the sectors end where the document's values end.
    const int count = sectors->intValue(QLatin1String(GmdNames::Count), 0);
    for (int i = 0; i < count && AuraSector::exists(sectors, i); ++i) {
        // Made on a pool thread: no parent across threads; reparent() gives it afterwards.
        auto* sector = new AuraSector();
        // Qt allows this call only from the thread the sector lives in and only without a parent,
        // so it comes right after creation. It puts the sector in this object's thread, as the
        // later setParent() requires.
        sector->moveToThread(thread());
        sector->load(sectors, i);
        m_sectors.append(sector);
    }
    emit sectorsChanged();

    const QImage picture = DocumentPicture::fromBase64(
        node->stringValue(QLatin1String(GmdNames::Picture)), &m_pictureError);
    if (picture.isNull())
        return false;
    // Inclusive bounds. Only the part inside the picture is cut: a damaged rectangle must not
    // make a picture of its own size.
    const QRect cropRect(QPoint(left, top), QPoint(right, bottom));
    // The grey picture is optional: if it is null, cut() returns null too and loading goes on. The
    // main picture above is required.
    const QImage grey = DocumentPicture::fromBase64(
        node->stringValue(QLatin1String(GmdNames::PictureBw)), &m_pictureError);
    ChangeRule::set(this, m_imageOriginal, cut(grey, cropRect), &AuraParam::imageOriginalChanged);
    ChangeRule::set(this, m_image, cut(picture, cropRect), &AuraParam::imageChanged);

    // Without a grey picture the recoloured image is just the cut main picture.
    QImage coloured = m_image;
    if (!m_imageOriginal.isNull()) {
        // A grey PNG reads as an 8-bit grey picture, which has no colour table to replace.
        coloured = m_imageOriginal.format() == QImage::Format_Indexed8
            ? m_imageOriginal.copy()
            : m_imageOriginal.convertToFormat(QImage::Format_Indexed8);
        // The spectrum is taken from the indexed picture before its table is replaced. Replacing
        // the table changes only the colour each index stands for; the pixel bytes stay as they
        // are.
        coloured.setColorTable(calcEnergyPaletteNew(calcImageSpectrum(coloured), false));
    }
    ChangeRule::set(this, m_imageNewPalette, coloured, &AuraParam::imageNewPaletteChanged);

    if (m_ellipse->axisA() > 0 && m_ellipse->axisB() > 0) {
        // The centre moves into the cut picture's coordinates.
        m_ellipse->setCx(m_ellipse->cx() - left);
        m_ellipse->setCy(m_ellipse->cy() - top);
    }
    QVector<QPoint> relative;
    relative.reserve(points.size());
    // Points become offsets from the ellipse's centre. With left 100 and a document centre of 260,
    // the centre is now 160, and a point at 300 gives 300 - 100 - 160 = 40. This must follow the
    // shift of the centre, or left would be subtracted twice. Going through double keeps extreme
    // coordinates from overflowing int.
    for (const QPoint& point : points)
        relative.append(QPoint(truncated(double(point.x()) - left - m_ellipse->cx()),
            truncated(double(point.y()) - top - m_ellipse->cy())));
    setContourPoints(relative);
    return true;
}

void AuraParam::reset()
{
    ChangeRule::set(this, m_area, 0, &AuraParam::areaChanged);
    ChangeRule::set(this, m_intencity, 0, &AuraParam::intencityChanged);
    ChangeRule::set(this, m_midIntencity, 0.0, &AuraParam::midIntencityChanged);
    ChangeRule::set(this, m_symmetry, 0.0, &AuraParam::symmetryChanged);
    ChangeRule::set(this, m_energy, 0.0, &AuraParam::energyChanged);
    ChangeRule::set(this, m_ellipseWidth, 0, &AuraParam::ellipseWidthChanged);
    // The ellipse object itself is kept, so pointers to it remain valid, whereas pointers to
    // sectors do not.
    m_ellipse->set(0, 0, 0, 0, 0);
    clearSectors();
    m_contourPoints.clear();
    ChangeRule::set(this, m_imageOriginal, QImage(), &AuraParam::imageOriginalChanged);
    ChangeRule::set(this, m_image, QImage(), &AuraParam::imageChanged);
    ChangeRule::set(this, m_imageNewPalette, QImage(), &AuraParam::imageNewPaletteChanged);
    m_pictureError.clear();
}

// To be called after load() has finished, from the thread this object lives in, since QObject
// parents and children must share a thread.
void AuraParam::reparent()
{
    for (AuraSector* sector : qAsConst(m_sectors))
        sector->setParent(this);
}

void AuraParam::setContourPoints(const QVector<QPoint>& points)
{
    ChangeRule::set(this, m_contourPoints, points, &AuraParam::contourPointsChanged);
}

// Builds a new list of QVariants on each call, so a caller that needs many points should keep the
// result.
QVariantList AuraParam::contour() const
{
    return Contour::pointMaps(m_contourPoints);
}

void AuraParam::clearSectors()
{
    qDeleteAll(m_sectors);
    // Emptying the list lets the destructor run after reset() without meeting deleted sectors.
    m_sectors.clear();
}

QQmlListProperty<AuraSector> AuraParam::sectors()
{
    // Given only count and element access, the list is read-only for QML, and it refers to
    // m_sectors itself, not to a copy.
    return QQmlListProperty<AuraSector>(this, &m_sectors, &sectorCount, &sector);
}

int AuraParam::sectorCount(QQmlListProperty<AuraSector>* list)
{
    return ListProperty::count(list);
}

AuraSector* AuraParam::sector(QQmlListProperty<AuraSector>* list, int index)
{
    return ListProperty::at(list, index);
}
