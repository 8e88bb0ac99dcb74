#pragma once

#include "widgets/hzonesbarzone.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

class QPaintDevice;
class QPainter;

// One row of the zone bar: a value, or two values side by side (for instance the two body
// sides), each with its colour, label suffix, relative end position and last drawn rectangle.
struct HZonesBarValue
{
    QString name;
    QColor color;
    double value = 0;
    QString suffix;
    QString description;
    double pos = 0;
    QRect rect;
    bool isDouble = false;
    QColor color2;
    double value2 = 0;
    double pos2 = 0;
    QString suffix2;
    QRect rect2;
};

// What the bar is laid out on: the rectangle, the two fonts sized for the paint device (the
// title font also serves the value labels), the device for their metrics (none: the screen's),
// the theme and the direction.
struct HZonesBarCanvas
{
    QRect rect;
    QFont titleFont;
    QFont scaleFont;
    const QPaintDevice* device = nullptr;
    bool dark = false;
    bool rightToLeft = false;
};

// A text as it is drawn.
struct HZonesBarText
{
    QRect box;
    int flags = 0;
    QString text;
    QFont font;
    QColor color;
};

// A line drawn two device pixels wide.
struct HZonesBarLine
{
    QLine line;
    QColor color;
};

// One part of a value row. The bar rectangle is also the row's rect (or rect2) for hit tests.
struct HZonesBarPart
{
    int row = -1;
    bool second = false;
    QRect bar;
    QColor color;
    // A bar of no length is not filled.
    bool filled = false;
    // The dotted frame of the selected row.
    std::optional<QRect> frame;
    HZonesBarText label;
    std::optional<HZonesBarLine> zeroLine;
};

// One zone of the zone row.
struct HZonesBarZoneBox
{
    QRect rect;
    QColor color;
    std::optional<QRect> subRect;
    QColor subColor;
    HZonesBarText name;
};

// Everything the painter draws, in painter coordinates (mirrored in right-to-left layout) and
// in drawing order; nothing is visible when a row would be lower than a line of scale text.
struct HZonesBarLayout
{
    QRect area;
    bool visible = false;
    QVector<HZonesBarText> title;
    QVector<HZonesBarPart> parts;
    // Drawn instead of the zone row.
    std::optional<HZonesBarLine> scaleLine;
    QVector<HZonesBarZoneBox> zones;
    QVector<HZonesBarText> marks;
};

// State, layout and painting of HZonesBarWidget; the widget, its picture export and the
// reports paint through paintTo, which lays the bar out and then draws the layout.
class HZonesBarWidgetPrivate
{
public:
    // Appends a copy of the zone (the parent owns it).
    void addZone(const AnalysisZone* zone, double step, QObject* parent);
    void addValue(
        const QString& name, double value, const QString& description, const QColor& color);
    void addDoubleValue(const QString& name, double value, double value2,
        const QString& description, const QColor& color, const QColor& color2);
    void setLastValueSuffix(const QString& suffix, const QString& suffix2);
    void reset();

    // Marks of every zone, the zero position and every row's positions.
    void calcAll();

    // The zone a value falls into: the first whose max is at least the value, else the last;
    // null without zones.
    const HZonesBarZone* findZone(double value) const;
    // The zone colour of a value (its sub-zone colour inside the highlighted part); invalid
    // without zones.
    QColor zoneColorOf(double value) const;
    // The zone's wording for a value (its value name, else its name); empty without zones.
    QString zoneNameOf(double value) const;
    // The relative position 0..1 of a value on the piecewise linear scale.
    double valueToPos(double value) const;
    // The text a row shows for a value and its suffix.
    QString valueLabel(double value, const QString& suffix) const;

    // True when the row sits at the scale's lower end (such rows are not painted).
    bool inMin(const HZonesBarValue& row) const;
    bool allInMin() const;

    int sizeHintHeight() const;
    // The row whose bar is under the point, -1 when none.
    int rowAt(const QPoint& point) const;
    // The row whose bar spans the y coordinate, -1 when none.
    int rowAtY(int y) const;

    HZonesBarLayout layout(const HZonesBarCanvas& canvas) const;
    static void draw(QPainter& painter, const HZonesBarLayout& layout);
    // Lays out on the painter's device and direction, records the rows' rectangles and draws.
    void paintTo(QPainter& painter, const QRect& rect, bool dark);

    double zeroPos = 0;
    QString title;
    bool absValues = false;
    bool absPosZoneValues = false;
    int precission = 2;
    bool showZoneInTitle = true;
    bool drawZoneBars = true;
    bool drawZeroLine = false;
    bool centerTitle = false;
    // The bar's left and right stand for sides that must not swap (the body's): right-to-left
    // layout keeps its rows and scale as they are and mirrors only the title.
    bool keepSides = false;
    QVector<HZonesBarZone*> barZones;
    QVector<HZonesBarValue> barValues;
    int rowHeight = 30;
    int scaleLabelsHeight = 20;
    int selectedIndex = -1;

private:
    QColor findValueColor(const QColor& color, double value);
    double zonePos(const HZonesBarZone* zone, double value) const;
};
