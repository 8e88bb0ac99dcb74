/*
 * Fills the five outline lists either from a document node or from analysis samples, and turns
 * points into maps that QML can read. Both loads clear all lists first, so nothing of an earlier
 * contour survives, even when the input is null.
 */
#include "document/contour.h"

#include "document/gmdnode.h"

#include <QVariantMap>

namespace {
const QString InnerValue = QStringLiteral("inner");
const QString OuterValue = QStringLiteral("outer");
const QString DistValue = QStringLiteral("dist");
const QString AngleValue = QStringLiteral("angle");
} // namespace

Contour::Contour(QObject* parent)
    : QObject(parent)
{
}

void Contour::load(const GMDNode* node)
{
    reset();
    if (!node)
        return;
    m_innerPoints = node->pointArray(InnerValue, MaxNumbers);
    m_outerPoints = node->pointArray(OuterValue, MaxNumbers);
    const QVector<int> dist = node->intArray(DistValue, MaxNumbers);
    m_iDist.reserve(dist.size() / 2);
    m_oDist.reserve(dist.size() / 2);
    // Distances alternate inner, outer. The bound i + 1 drops an unpaired last number: 4, 9, 5
    // gives inner 4 and outer 9, and the 5 is ignored.
    for (int i = 0; i + 1 < dist.size(); i += 2) {
        m_iDist.append(dist.at(i));
        m_oDist.append(dist.at(i + 1));
    }
    m_angles = node->doubleArray(AngleValue, MaxNumbers);
}

void Contour::load(const CountourPoint* points, int count)
{
    reset();
    // A null pointer or a count of 0 or less leaves the contour empty.
    if (!points || count <= 0)
        return;
    m_innerPoints.reserve(count);
    m_outerPoints.reserve(count);
    m_iDist.reserve(count);
    m_oDist.reserve(count);
    m_angles.reserve(count);
    // One sample adds one entry to every list, so here, unlike in a document, the lists have equal
    // length.
    for (int i = 0; i < count; ++i) {
        const CountourPoint& point = points[i];
        m_innerPoints.append(QPoint(point.innerX, point.innerY));
        m_outerPoints.append(QPoint(point.outerX, point.outerY));
        m_iDist.append(point.iDist);
        m_oDist.append(point.oDist);
        m_angles.append(point.angle);
    }
}

void Contour::reset()
{
    m_innerPoints.clear();
    m_outerPoints.clear();
    m_iDist.clear();
    m_oDist.clear();
    m_angles.clear();
}

QVariantList Contour::pointMaps(const QVector<QPoint>& points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPoint& point : points)
        list.append(
            QVariantMap {{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}});
    return list;
}
