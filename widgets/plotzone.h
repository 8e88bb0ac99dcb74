#pragma once

#include <QColor>
#include <QString>

// A band of axis values; the bounds may come in either order.
class QPlotZone
{
public:
    QPlotZone(double start, double end)
        : start(start)
        , end(end)
    {
    }

    double start;
    double end;
};

// The look of a band: the background colour fills it. The foreground colour travels with the
// kind for the windows that use it; the chart itself draws nothing with it.
class QPlotZoneType
{
public:
    QPlotZoneType(const QString& name, const QColor& background, const QColor& foreground)
        : name(name)
        , backgroundColor(background)
        , foregroundColor(foreground)
    {
    }

    void setBackgroundColor(const QColor& color) { backgroundColor = color; }
    void setForegroundColor(const QColor& color) { foregroundColor = color; }

    QString name;
    QColor backgroundColor;
    QColor foregroundColor;
};

// A background band of a numeric axis: its range and its kind.
class QPlotTypifiedZone
{
public:
    QPlotTypifiedZone(double start, double end, const QPlotZoneType& type)
        : zone(start, end)
        , type(type)
    {
    }

    QPlotZone zone;
    QPlotZoneType type;
};
