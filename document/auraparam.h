#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QQmlListProperty>
#include <QVariantList>
#include <QVector>

class AuraSector;
class Ellipse;
class GMDNode;

// One projection (left, front or right) of a session's energy field: its totals, the
// pictures cut to the crop rectangle, the fitted ellipse of the body outline, the outline
// points relative to the ellipse centre and the sectors that map the outline to finger
// sectors.
class AuraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int area READ area NOTIFY areaChanged)
    Q_PROPERTY(int intencity READ intencity NOTIFY intencityChanged)
    Q_PROPERTY(double midIntencity READ midIntencity NOTIFY midIntencityChanged)
    Q_PROPERTY(double symmetry READ symmetry NOTIFY symmetryChanged)
    Q_PROPERTY(double energy READ energy NOTIFY energyChanged)
    Q_PROPERTY(Ellipse* ellipse READ ellipse CONSTANT)
    Q_PROPERTY(int ellipseWidth READ ellipseWidth NOTIFY ellipseWidthChanged)
    Q_PROPERTY(QQmlListProperty<AuraSector> sectors READ sectors NOTIFY sectorsChanged)
    Q_PROPERTY(QVariantList contour READ contour CONSTANT)
    Q_PROPERTY(QVector<QPoint> contourPoints READ contourPoints NOTIFY contourPointsChanged)
    Q_PROPERTY(QImage imageOriginal READ imageOriginal NOTIFY imageOriginalChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageChanged)
    Q_PROPERTY(QImage imageNewPalette READ imageNewPalette NOTIFY imageNewPaletteChanged)
    Q_PROPERTY(QString pictureError READ pictureError NOTIFY imageChanged)

public:
    explicit AuraParam(QObject* parent = nullptr);
    ~AuraParam() override;

    // Fills the projection from its node; false for a missing node, a missing "common",
    // "croprect", "contour" or "sectors" child, an inverted crop or a picture that does not
    // decode (what earlier steps set stays). Runs on a pool thread while the session loads:
    // the sectors it makes get their parent from reparent() afterwards.
    bool load(const GMDNode* node);
    // Empties the projection.
    void reset();
    // Makes this object the parent of its sectors; call on this object's thread.
    void reparent();
    // Replaces the outline points, unless they are the same.
    void setContourPoints(const QVector<QPoint>& points);

    int area() const { return m_area; }
    int intencity() const { return m_intencity; }
    double midIntencity() const { return m_midIntencity; }
    double symmetry() const { return m_symmetry; }
    // The summed intensity x 4 x 10^-6.
    double energy() const { return m_energy; }
    // Centre in cut-picture coordinates when both axes are positive.
    Ellipse* ellipse() const { return m_ellipse; }
    int ellipseWidth() const { return m_ellipseWidth; }
    // The outline points as maps {"x", "y"}.
    QVariantList contour() const;
    QVector<QPoint> contourPoints() const { return m_contourPoints; }
    // The grey picture, cut; null when the document has none.
    QImage imageOriginal() const { return m_imageOriginal; }
    // The colour picture, cut.
    QImage image() const { return m_image; }
    // The grey picture coloured with the energy palette, else the colour picture.
    QImage imageNewPalette() const { return m_imageNewPalette; }
    // Why a picture of the document was not taken; empty when both were (or were absent).
    QString pictureError() const { return m_pictureError; }

    QQmlListProperty<AuraSector> sectors();
    static int sectorCount(QQmlListProperty<AuraSector>* list);
    static AuraSector* sector(QQmlListProperty<AuraSector>* list, int index);
    const QVector<AuraSector*>& sectorList() const { return m_sectors; }

signals:
    void areaChanged();
    void intencityChanged();
    void midIntencityChanged();
    void symmetryChanged();
    void energyChanged();
    void ellipseWidthChanged();
    void sectorsChanged();
    void contourPointsChanged();
    void imageOriginalChanged();
    void imageChanged();
    void imageNewPaletteChanged();

private:
    void clearSectors();

    int m_area = 0;
    int m_intencity = 0;
    double m_midIntencity = 0;
    double m_symmetry = 0;
    double m_energy = 0;
    Ellipse* m_ellipse;
    int m_ellipseWidth = 0;
    QVector<AuraSector*> m_sectors;
    QVector<QPoint> m_contourPoints;
    QImage m_imageOriginal;
    QImage m_image;
    QImage m_imageNewPalette;
    QString m_pictureError;
};
