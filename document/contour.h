#pragma once

#include "capture/statistics.h"

#include <QObject>
#include <QPoint>
#include <QVariantList>
#include <QVector>

class GMDNode;

// The inner and outer outline of the glow around one fingertip, sampled along beams from the
// glow centre: five parallel lists, one entry per beam. Lists read from a document stay as
// read, even when their lengths differ.
class Contour : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVector<QPoint> innerPoints READ innerPoints CONSTANT)
    Q_PROPERTY(QVector<QPoint> outerPoints READ outerPoints CONSTANT)
    Q_PROPERTY(QVector<int> iDist READ iDist CONSTANT)
    Q_PROPERTY(QVector<int> oDist READ oDist CONSTANT)
    Q_PROPERTY(QVector<qreal> angles READ angles CONSTANT)
    Q_PROPERTY(QVariantList inner READ inner CONSTANT)
    Q_PROPERTY(QVariantList outer READ outer CONSTANT)

public:
    // At most this many numbers of each list are read from a document.
    static constexpr int MaxNumbers = 10000;

    explicit Contour(QObject* parent = nullptr);

    // Replaces the lists from a contour node: "inner" and "outer" hold x and y alternately,
    // "dist" the inner and outer distance of each beam alternately, "angle" one real per beam.
    void load(const GMDNode* node);
    // Replaces the lists from count analysis samples.
    void load(const CountourPoint* points, int count);
    void reset();

    // One map {"x", "y"} per point.
    QVariantList getPoints(const QVector<QPoint>& points) const { return pointMaps(points); }
    static QVariantList pointMaps(const QVector<QPoint>& points);
    QVariantList inner() const { return getPoints(m_innerPoints); }
    QVariantList outer() const { return getPoints(m_outerPoints); }

    QVector<QPoint> innerPoints() const { return m_innerPoints; }
    QVector<QPoint> outerPoints() const { return m_outerPoints; }
    QVector<int> iDist() const { return m_iDist; }
    QVector<int> oDist() const { return m_oDist; }
    QVector<qreal> angles() const { return m_angles; }

private:
    QVector<QPoint> m_innerPoints;
    QVector<QPoint> m_outerPoints;
    QVector<int> m_iDist;
    QVector<int> m_oDist;
    QVector<qreal> m_angles;
};
