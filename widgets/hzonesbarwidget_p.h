#pragma once

#include "widgets/hzonesbarzone.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVector>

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

// State, layout and painting of HZonesBarWidget; the widget, its picture export and the
// reports paint through paintTo.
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

    // True when the row sits at the scale's lower end (such rows are not painted).
    bool inMin(const HZonesBarValue& row) const;
    bool allInMin() const;

    int sizeHintHeight() const;
    // The row whose bar is under the point, -1 when none.
    int rowAt(const QPoint& point) const;
    // The row whose bar spans the y coordinate, -1 when none.
    int rowAtY(int y) const;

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
    QVector<HZonesBarZone*> barZones;
    QVector<HZonesBarValue> barValues;
    int rowHeight = 30;
    int scaleLabelsHeight = 20;
    int selectedIndex = -1;

private:
    QColor findValueColor(const QColor& color, double value);
    double zonePos(const HZonesBarZone* zone, double value) const;
    QRect paintBarValue(QPainter& painter, const QRect& row, const QRect& area, double value,
        double pos, const QColor& color, const QString& suffix, bool firstOfTwo, bool selected,
        const QColor& textColor);
};
