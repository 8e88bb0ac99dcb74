#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class DataFile;
class QMouseEvent;
class QPainter;

// One sector of one side of the diagram.
struct DiagramValue
{
    QString name;
    double value = 0;
    int finger = 0;
    int sector = 0;
};

// One loaded session.
struct DiagramDataSet
{
    double leftMean = 0;
    double rightMean = 0;
    double hs = -100;
    int age = 0;
    QList<DiagramValue> leftValues;
    QList<DiagramValue> rightValues;
    QString name;
    QColor color;
    QString comment;
    int penWidth = 1;
    bool visible = true;
};

// A value zone: drawn as a disc out to its upper bound.
struct DiagramZone
{
    QColor color;
    double value = 0;
};

// A highlighted sector: its wedge colour and its place in the side's value list.
struct DiagramSector
{
    QColor color;
    int index = 0;
};

// Where one side's circle goes in its rectangle.
struct DiagramSideGeometry
{
    QPoint centre;
    int radius = 0;
    int width = 0; // w: the side's width
    int labelMargin = 0; // e: room kept for the labels, 0 without them
};

// Where a sector label goes: its box, the text alignment in it, or nothing.
struct DiagramLabelPlacement
{
    QRect rect;
    int alignment = 0;
};

// What the pointer is over.
struct DiagramHover
{
    int index = -1;
    bool left = false;
    bool right = false;
};

// State, geometry, painting and hit testing of the sector diagram: two mirrored polar charts,
// the left hand counter-clockwise and the right hand clockwise from the top.
class DiagramWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(DiagramWidgetPrivate)

public:
    static constexpr int LabelsMinWidth = 540;
    static constexpr int LabelsMinHeight = 270;
    static constexpr int HoverReach = 15;

    DiagramWidgetPrivate();

    bool load(const DataFile* file, const QString& title, bool energy, bool after);
    void reset();

    // Zones and scale.
    void addZone(double value, const QColor& color);
    void addTypicalZonesToDiagram(bool energy);
    void setOptimalZoneValue(double value) { optimalValue = value; }
    // Sets the green bound for the age and returns it; in energy mode nothing changes and the
    // present bound is returned.
    double correctZonesWithAge(int age);
    void setMinMax(int min, int max);
    void scaleDiagram(int index, double offset, double factor);

    // ---- Pure geometry ----
    static DiagramSideGeometry sideGeometry(const QRect& side, bool left, bool labelsMode);
    // Screen degrees of the spoke of sector i of n.
    static double spokeAngle(int index, int count, bool left);
    // The distance of a value from the centre, clamped into the scale; zone bounds and grid
    // values use clamp = false.
    int distanceOf(double value, int radius, bool clamp = true) const;
    // The label angle: the spoke angle in whole degrees brought into 0 .. 360.
    static int labelAngle(double spokeAngle);
    // Moves the label box beside the anchor.
    static void moveLabelToPosition(int angle, const QPoint& anchor, QRect& label);
    // The label box fitted into the side's rectangle, with its alignment: from the anchor out
    // to the side's edge, so that the labels of the spokes facing the other diagram end at
    // the middle column.
    static DiagramLabelPlacement placeLabel(
        int angle, const QPoint& anchor, const QRect& textRect, const QRect& side);
    // The sector under the point for the circles of the last paint.
    DiagramHover hoverAt(const QPointF& point) const;
    bool labelsMode(const QRect& rect) const;

    // ---- Painting ----
    void paintTo(QPainter& painter, const QRect& rect, bool dark);
    QPixmap getAsPicture(QSize size, double scale);

    // ---- Events ----
    // Updates the hover state; true when it changed. text is the hovered value's name.
    bool mouseMoveEvent(QMouseEvent* event, QString& text);
    // True, with the value, for a left press on a hovered sector.
    bool mousePressEvent(QMouseEvent* event, DiagramValue& value);
    void leaveEvent();

    int currentIndex() const;
    bool hasValidSelection() const { return selected >= 0 && selected < dataSets.size(); }
    void dropCache() { backgroundCache = QPixmap(); }

    QPoint leftCentre;
    QPoint rightCentre;
    int radius = 0;
    QPixmap backgroundCache;
    bool cacheDark = false;
    int minValue = -3;
    int maxValue = 3;
    bool showZones = true;
    bool energyMode = false;
    int selected = -1;
    int hoverIndex = -1;
    bool hoverLeft = false;
    bool hoverRight = false;
    bool showLabels = true;
    bool showTitle = false;
    bool showParams = true;
    bool showValues = true;
    bool showSelectedSectors = false;
    QList<DiagramSector> leftSelectedSectors;
    QList<DiagramSector> rightSelectedSectors;
    bool showOptimal = false;
    double optimalValue = 0;
    QColor rimColor;
    QFont valueFont;
    QFont captionFont;
    QFont titleFont;
    QList<DiagramDataSet> dataSets;
    QList<DiagramZone> zones;

private:
    void drawBackground(QPainter& painter, const QRect& rect, const QRect& area, bool dark,
        bool labels, const DiagramDataSet& set);
    void drawDiagramBg(QPainter& painter, const QRect& side, bool left,
        const QList<DiagramValue>& values, bool dark, bool labels);
    void drawDiagram(QPainter& painter, bool left, const QList<DiagramValue>& values,
        bool isSelected, const QColor& color, int penWidth);
    void drawDiagramHL(QPainter& painter, int count);
    void drawDiagramHLTriangle(
        QPainter& painter, int index, int count, const QColor& color, bool left);
    void drawHSBoxes(QPainter& painter, const QRect& area, const DiagramDataSet& set);
    static void drawCircle(QPainter& painter, const QPoint& centre, int radius);
    static void drawCircle(
        QPainter& painter, const QPoint& centre, int radius, const QColor& color);
};
