#pragma once

#include <QRect>

class QPlotNumericAxis;

// Value-to-screen mapping of the chart series, kept apart from the painting so that it can
// be checked on its own. Areas are inclusive pixel rectangles; W and H are their widths and
// heights in pixels.
namespace PlotMapping {

// Pixel coordinates are kept within this range: a value far outside an axis maps far
// outside the plot area without overflowing an int.
constexpr double PixelLimit = 1.0e8;

// Truncation toward zero, pinned to the pixel range (0 for a value that is not a number).
int toPixel(double value);
// Rounding with halves going up (-2.5 gives -2), pinned like toPixel.
int roundHalfUp(double value);

// length * (value - start) / (end - start): the distance of the value from the axis start
// along a line of that length; 0 when the axis has no span, so every value maps to the start.
double scaled(double length, double value, double start, double end);

// Row of a value for the curve series: B - (v - start) * H / (end - start), truncated.
int curveY(const QPlotNumericAxis& axis, const QRect& area, double value);
// Column of an x value on a numeric X axis: L + (x - start) * W / (end - start), truncated.
int curveX(const QPlotNumericAxis& axis, const QRect& area, double x);
// Column of item i on a symbolic X axis of n marks: the centre of its slot.
int symbolicX(const QRect& area, int index, int marks);

// The start offset of category slot i of n along a length: trunc(length * i / n).
int slotEdge(int length, int index, int marks);
// The width of category slot i of n.
int slotWidth(int length, int index, int marks);

// length * |value - start| / |end - start|: the bars measure from the axis start, so a value
// below the start rises like its mirror image above it. 0 for an axis without span.
double mirroredDistance(double length, double value, double start, double end);

// Bars and boxes whose value is this are missing: their category stays empty.
constexpr double MissingBarValue = 9.9e100;
bool isMissingBarValue(double value);

} // namespace PlotMapping
