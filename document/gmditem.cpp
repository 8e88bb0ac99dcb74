#include "document/gmditem.h"

#include <cmath>
#include <limits>

GMDItem::~GMDItem() = default;

int GMDItem::truncateToInt(double value)
{
    const double truncated = std::trunc(value);
    if (!(truncated >= static_cast<double>(std::numeric_limits<int>::min())
            && truncated <= static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}
