#pragma once

#include <QString>
#include <QStringList>

// The texts of the evenly spaced marks of a value axis, kept apart from the painting so that
// every chart labels its marks alike and a test reads them without a widget. A flat series
// draws its axis round one value, with marks closer together than its precision shows: the
// texts then take as many more decimals as it needs for neighbouring marks to read apart, and
// a value that rounds to zero never shows a minus sign.
namespace PlotMarks {

// At most this many decimals are added to tell marks apart.
constexpr int MaxDecimals = 6;

// The decimals the marks from start to end (marks of them, at least 2) are written with: the
// precision, or more when a mark written with it would lie half a step or more from its value
// (so that neighbours would read alike, or half steps as whole ones).
int decimals(double start, double end, int marks, int precision);

// The value with the decimals ("f" form, "+" before a value that is not negative when plusSign
// is set); minus zero and values that round to zero read "0" (or "+0").
QString text(double value, int decimals, bool plusSign);

// The texts of the marks from start to end, the first at start and the last at end.
QStringList labels(double start, double end, int marks, int precision, bool plusSign);

} // namespace PlotMarks
