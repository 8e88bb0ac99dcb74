/*
 * Holds a linear value range and derives mark values, mark labels and pixel offsets from it on
 * demand. No result is cached, so changed limits or mark counts take effect at the next call.
 */
#include "widgets/plotnumericaxis.h"

#include "app/utils.h"
#include "widgets/plotmapping.h"
#include "widgets/plotmarks.h"

QPlotNumericAxis::QPlotNumericAxis(const QString& name, double start, double end, int marks,
    int submarks, int precision, bool plusSign)
    : QPlotAxis(name, Numeric)
    , m_start(start)
    , m_end(end)
    , m_marks(marks)
    , m_submarks(submarks)
    , m_precision(precision)
    , m_valuePrecision(precision)
    , m_plusSign(plusSign)
{
}

QPlotNumericAxis::QPlotNumericAxis(const QPlotNumericAxis& other) = default;

QPlotAxis* QPlotNumericAxis::clone() const
{
    return new QPlotNumericAxis(*this);
}

int QPlotNumericAxis::getMarksNumber() const
{
    // At least 2 marks keep the divisor in getMarkValue at 1 or more.
    return m_marks < 2 ? 2 : m_marks;
}

void QPlotNumericAxis::setLimits(double start, double end)
{
    setStart(start);
    setEnd(end);
}

double QPlotNumericAxis::getMarkValue(int index) const
{
    const double last = getMarksNumber() - 1;
    // From 0 to 10 with 5 marks, mark 1 is 0 + 10 * 1 / 4 = 2.5.
    return m_start + (m_end - m_start) * static_cast<double>(index) / last;
}

QString QPlotNumericAxis::getMarkLabel(int index) const
{
    const double value = getMarkValue(index);
    const int decimals = PlotMarks::decimals(m_start, m_end, getMarksNumber(), m_precision);
    QString text = PlotMarks::text(value, decimals, m_plusSign);
    // Long texts switch to five significant digits: without decimals 1234567 has 7 characters,
    // over the limit of 6, and becomes 1.2346e+06.
    if (text.size() > decimals + 6)
        text = QString::asprintf("%1.5g", value);
    return withShownDecimalMark(text);
}

void QPlotNumericAxis::originalToScreen(int length, double value, int* out) const
{
    if (!out)
        return;
    *out = PlotMapping::roundHalfUp(PlotMapping::scaled(length, value, m_start, m_end));
}
