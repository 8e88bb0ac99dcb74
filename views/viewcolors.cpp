/*
 * Picks one of two colours by sign; zero counts as positive.
 */
#include "views/viewcolors.h"

#include "app/colortable.h"

namespace ViewColors {

QColor signedValueColor(double value)
{
    return value < 0 ? ProgramColors::PDarkGreen : ProgramColors::PLightBlue;
}

} // namespace ViewColors
