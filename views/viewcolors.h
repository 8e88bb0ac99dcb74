#pragma once

#include <QColor>

// Colours shared by the analysis views.
namespace ViewColors {

// A signed deviation on a zone bar: dark green below 0, light blue otherwise.
QColor signedValueColor(double value);

} // namespace ViewColors
