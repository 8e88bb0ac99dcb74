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

bool GMDItem::readShortInteger(const QChar* text, int size, int& value)
{
    const bool negative = size > 1 && text[0] == QLatin1Char('-');
    const int first = negative ? 1 : 0;
    if (size - first < 1 || size - first > 9)
        return false;
    int result = 0;
    for (int i = first; i < size; ++i) {
        const ushort u = text[i].unicode();
        if (u < '0' || u > '9')
            return false;
        result = result * 10 + (u - '0');
    }
    value = negative ? -result : result;
    return true;
}

bool GMDItem::readShortDecimal(const QChar* text, int size, double& value)
{
    // The digits make a whole number below 2^53 and the divisor is a power of ten a double
    // holds exactly: the one rounding of the division gives the nearest double, as the full
    // conversion does.
    static const double powersOfTen[]
        = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = size > 0 && text[0] == QLatin1Char('-');
    qint64 digits = 0;
    int count = 0;
    int point = -1;
    for (int i = negative ? 1 : 0; i < size; ++i) {
        const ushort u = text[i].unicode();
        if (u >= '0' && u <= '9') {
            if (++count > 15)
                return false;
            digits = digits * 10 + (u - '0');
        } else if (u == '.' && point < 0) {
            point = count;
        } else {
            return false;
        }
    }
    // Digits on both sides of the point.
    if (point <= 0 || point == count)
        return false;
    const double magnitude = double(digits) / powersOfTen[count - point];
    value = negative ? -magnitude : magnitude;
    return true;
}
