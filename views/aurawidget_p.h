#pragma once

#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <array>

class DataFile;
class FingerParams;
class QPainter;

// One sector of an energy-field projection: the arc it covers (parameter angles of the
// ellipse, radians; start > end wraps through 0) and the finger sector that forms it.
struct TAuraSector
{
    FingerType::Type finger = FingerType::FINGER_1R;
    double startAngle = 0;
    double endAngle = 0;
    int sector = -1;
    QString name;
};

// One projection (left, front or right) of a data set, in its projection frame: picture
// pixels moved so that the ellipse centre is the origin.
class AuraImageInfo
{
public:
    QPixmap cachedPixmap;
    QPixmap silhouettePixmap;
    QSize silhouetteSize {-1, -1};
    QTransform projectionTransform;
    // The glow pictures of the three palettes as the document holds them: each becomes a
    // pixmap when first drawn (pixmapFor), as a view mostly shows one palette only.
    QImage originalImage;
    QImage oldPaletteImage;
    QImage newPaletteImage;
    int cachedPalette = 1;
    QString silhouettePath;
    QVector<QPoint> contour;
    double cx = 0;
    double cy = 0;
    double axisA = 0;
    double axisB = 0;
    int ellipseWidth = 0;
    QVector<TAuraSector> sectors;
    int selectedSector = -1;
    int area = 0;
    int intencity = 0;
    // Below 0: no value, no caption.
    double energy = 0;
    double symmetry = 0;

    // Projection frame to paint device: the canvas scaled to fit the column keeping its
    // aspect ratio, its origin at the column's centre.
    static QTransform makeProjectionTransform(const QSize& canvas, const QRect& column);
    // The ellipse point at parameter angle t (whole units) and the point length further along
    // its outward normal.
    void getEllipsePerp(double t, double length, QPoint& point, QPoint& normal) const;
    // The index of the first sector whose arc holds the parameter angle (brought into
    // 0 .. 2 pi); -1 when none does.
    int sectorAtAngle(double t) const;
    // The sector under a point of the projection frame: the first sector holding the angle of
    // the nearest ellipse point, when the point lies within the band of ellipseWidth around
    // the ellipse; -1 otherwise.
    int hitTest(const QPointF& framePoint) const;
    // Hover at a device point (mapped back through projectionTransform): selects the sector
    // hit, keeps the selection when none is; true when the selection changed.
    bool processMouseEvent(const QPoint& point);
    // The projection's glow picture, the body silhouette and the hover wedge (painted first).
    void paintGlow(QPainter& painter, ImagePaletteOptions palette);
    void paintSilhouette(QPainter& painter);
    void paintSelSector(QPainter& painter, const QRect& column) const;
    void paintOutlines(QPainter& painter) const;
    // The glow picture's rectangle and the silhouette's in the projection frame.
    QRect glowRect() const;
    QRect silhouetteRect() const;

private:
    const QPixmap& pixmapFor(ImagePaletteOptions palette) const;
    // The pixmaps pixmapFor made, by palette.
    mutable std::array<QPixmap, 3> m_glowPixmaps;
};

// One loaded data set: its three projections and legend data.
class AuraInfo
{
public:
    std::array<AuraImageInfo, 3> images;
    bool visible = true;
    QColor color;
    QString name;
    QString comment;
    int currentProjection = 1;

    // Hover over projection index (-1 none); true when the data set's hover state changed.
    bool processMouseEvent(int projection, const QPoint& point);
    // Paints projection k into its column.
    void paintAuraContour(QPainter& painter, int projection, const QRect& column,
        const QSize& canvas, bool current, bool glow, bool outlines, ImagePaletteOptions palette);
};

// State, hover logic and painting of the energy-field view; the widget, its pictures, the
// lens and the reports paint through paintTo.
class AuraWidgetPrivate
{
public:
    // The silhouette's base name: "child" up to 14 years, else "woman" for a sex other than 0,
    // else "man".
    static QString silhouetteBaseName(int age, int sex);
    // The left, front and right columns of a paint rectangle; with labels the captions take
    // two label lines below and, with the titles, three title lines above.
    static std::array<QRect, 3> columnRects(
        const QRect& rect, bool labels, bool showTitle, int labelHeight, int titleHeight);
    // The projection under a point of the last paint's columns: 2 right, 1 front, 0 left,
    // -1 none.
    int projectionAt(const QPoint& point) const;

    void reset();
    bool load(const DataFile* file, const QString& title, bool after);
    void correctLastAuraData(const FingerParams* fingers, double value);

    // The data set drawn in front: the selected one, or 0 when that is out of range.
    int currentIndex() const;
    // Hover at a point; true and the sector's finger and index when something is to be
    // reported.
    bool processMoveOver(const QPoint& point, FingerType::Type& finger, int& sector);
    bool processClick(FingerType::Type& finger, int& sector) const;
    bool unselectSectors();

    // textWhite: captions in white (dark or black backgrounds).
    void paintTo(QPainter& painter, const QRect& rect, bool textWhite, bool labels,
        ImagePaletteOptions palette);
    void paintAura(QPainter& painter, const QRect& rect, int set, bool current, bool textWhite,
        bool labels, ImagePaletteOptions palette);
    QPixmap getAsPicture(QSize size, bool labels, double scale, ImagePaletteOptions palette);
    QPixmap getAuraImage(int set, int projection, bool selected, bool drawAura, bool withContour,
        double scale, ImagePaletteOptions palette);

    QVector<AuraInfo> auraData;
    QSize canvasSize {-1, -1};
    QFont labelFont;
    QFont titleFont;
    int selectedAuraData = -1;
    bool drawAura = true;
    bool showTitle = true;
    std::array<QRect, 3> projectionRects;
    ImagePaletteOptions imagePalette = ImagePalette::IMAGE_OLD_PALETTE;
    bool paletteSupported = false;
};
