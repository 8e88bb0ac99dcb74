#pragma once

#include <QString>
#include <QStringList>

class QDataStream;

// One point of a time series. A value below -1,000,000 is missing; series computed from
// other series write -2,000,000 where they have no value yet. A null label means none.
struct LinePlotValue
{
    static constexpr double MissingLimit = -1000000.0;
    static constexpr double DerivedMissing = -2000000.0;

    LinePlotValue() = default;
    LinePlotValue(double value, int time, const QString& label = QString())
        : value(value)
        , time(time)
        , label(label)
    {
    }

    bool isMissing() const { return value < MissingLimit; }

    double value = 0.0;
    int time = 0;
    QString label;
};

// One bar of the bar display: the mean of a block of points and the block's labels.
struct LinePlotBarValue
{
    double value = 0.0;
    int firstIndex = 0;
    int time = 0;
    QStringList labels;
};

// The stored record of a point: value, label, time (in this order).
QDataStream& operator<<(QDataStream& stream, const LinePlotValue& point);
QDataStream& operator>>(QDataStream& stream, LinePlotValue& point);
