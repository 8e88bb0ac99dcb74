#pragma once

#include "widgets/plotaxis.h"
#include "widgets/plotzone.h"

#include <QVector>

// A continuous value range with evenly spaced marks and optional background bands.
class QPlotNumericAxis : public QPlotAxis
{
public:
    QPlotNumericAxis(const QString& name, double start, double end, int marks, int submarks,
        int precision, bool plusSign);
    QPlotNumericAxis(const QPlotNumericAxis& other);

    QPlotAxis* clone() const override;
    // The stored number of marks, at least 2.
    int getMarksNumber() const override;
    QString getMarkLabel(int index) const override;

    double getStart() const { return m_start; }
    void setStart(double start) { m_start = start; }
    double getEnd() const { return m_end; }
    void setEnd(double end) { m_end = end; }
    void setLimits(double start, double end);

    void setPrecision(int precision) { m_precision = precision; }
    int getPrecision() const { return m_precision; }
    void setValuePrecision(int precision) { m_valuePrecision = precision; }
    int getValuePrecision() const { return m_valuePrecision; }
    int getSubmarksNumber() const { return m_submarks; }
    void setMarksNumber(int marks) { m_marks = marks; }
    bool hasPlusSign() const { return m_plusSign; }
    void setMinimalRange(double range) { m_minimalRange = range; }
    double getMinimalRange() const { return m_minimalRange; }

    // The value of mark i.
    double getMarkValue(int index) const;
    // The rounded pixel offset of the value from the axis start along a line of that length;
    // written to out when out is not null. An axis whose start equals its end maps every
    // value to its start.
    void originalToScreen(int length, double value, int* out) const;

    QVector<QPlotTypifiedZone> zones;

private:
    double m_start;
    double m_end;
    int m_marks;
    int m_submarks;
    int m_precision;
    int m_valuePrecision;
    bool m_plusSign;
    double m_minimalRange = 0.1;
};
