#pragma once

#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

// One chart item: its value, an optional own colour (invalid = the series' pen and brush),
// the screen rectangle it took when last drawn (null until then) and caller data that hover
// hands back unchanged.
struct PlotValue
{
    PlotValue() = default;
    PlotValue(double value, const QColor& color, const QMap<QString, QVariant>& data)
        : value(value)
        , color(color)
        , data(data)
    {
    }

    double value = 0.0;
    QColor color;
    QRect rect;
    QMap<QString, QVariant> data;
};

// An item of a points series: position on a numeric X axis and error bars in value units.
struct PlotPointsValue : PlotValue
{
    double x = 0.0;
    double upperError = 0.0;
    double lowerError = 0.0;
};

// One category of a multi-value series; the header fields are unused.
struct PlotMultiPointsValue : PlotValue
{
    QVector<PlotValue> values;
};

// An item of a box plot: the box spans value - boxDown .. value + boxUp and the whiskers
// value - whiskerDown .. value + whiskerUp; a part is present when both of its extents are
// 0 or more.
struct PlotWhiskerValue : PlotValue
{
    double boxUp = 0.0;
    double boxDown = 0.0;
    double whiskerUp = 0.0;
    double whiskerDown = 0.0;

    bool hasBox() const { return boxUp >= 0 && boxDown >= 0; }
    bool hasWhiskers() const { return whiskerUp >= 0 && whiskerDown >= 0; }
};

Q_DECLARE_METATYPE(PlotValue)
