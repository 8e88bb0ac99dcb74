/*
 * Maps axis values and category indexes to pixels with stateless functions. The curve mappings and
 * roundHalfUp compute in double and convert through toPixel last, so an infinite or huge
 * intermediate becomes a bounded int.
 */
#include "widgets/plotmapping.h"

#include "widgets/plotnumericaxis.h"

#include <cmath>

namespace PlotMapping {

int toPixel(double value)
{
    // Not-a-number compares false with both limits below, so without this test it would reach the
    // cast, whose result is then undefined.
    if (std::isnan(value))
        return 0;
    if (value > PixelLimit)
        return static_cast<int>(PixelLimit);
    if (value < -PixelLimit)
        return -static_cast<int>(PixelLimit);
    return static_cast<int>(value);
}

int roundHalfUp(double value)
{
    return toPixel(std::floor(value + 0.5));
}

double scaled(double length, double value, double start, double end)
{
    const double span = end - start;
    if (span == 0.0)
        return 0.0;
    return length * (value - start) / span;
}

int curveY(const QPlotNumericAxis& axis, const QRect& area, double value)
{
    return toPixel(area.bottom() - scaled(area.height(), value, axis.getStart(), axis.getEnd()));
}

int curveX(const QPlotNumericAxis& axis, const QRect& area, double x)
{
    return toPixel(area.left() + scaled(area.width(), x, axis.getStart(), axis.getEnd()));
}

int symbolicX(const QRect& area, int index, int marks)
{
    if (marks <= 0)
        return area.left();
    const int w = area.width();
    // Integer arithmetic: with a width of 100 and 3 marks, item 1 lies at 33 + 16 = 49 from the
    // left.
    return area.left() + (index * w) / marks + (w / marks) / 2;
}

int slotEdge(int length, int index, int marks)
{
    if (marks <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(length) * index / marks);
}

int slotWidth(int length, int index, int marks)
{
    // Taking the difference of two edges leaves no gaps: 100 pixels in 3 slots give 33, 33 and 34.
    return slotEdge(length, index + 1, marks) - slotEdge(length, index, marks);
}

double mirroredDistance(double length, double value, double start, double end)
{
    const double span = std::fabs(end - start);
    if (span == 0.0)
        return 0.0;
    return length * std::fabs(value - start) / span;
}

bool isMissingBarValue(double value)
{
    return std::fabs(value - MissingBarValue) <= 1e-12;
}

} // namespace PlotMapping
