#include "widgets/plotmarks.h"

#include <algorithm>
#include <cmath>

namespace PlotMarks {

namespace {
double markValue(double start, double end, int marks, int index)
{
    return start + (end - start) * double(index) / double(marks - 1);
}

// Whether the text holds no digit other than 0.
bool readsZero(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('.') || c == QLatin1Char('-')
            || c == QLatin1Char('+');
    });
}
} // namespace

int decimals(double start, double end, int marks, int precision)
{
    const int base = std::max(precision, 0);
    const int count = std::max(marks, 2);
    // Marks of one value (or of no number) can't be told apart by any number of decimals.
    if (!std::isfinite(start) || !std::isfinite(end) || start == end)
        return base;
    // Each text stays less than half a step from its mark: it is nearer to its own mark than
    // to a neighbour, so neighbours never read alike and a half step never reads as a whole.
    const double halfStep = std::abs(end - start) / (count - 1) / 2;
    for (int shown = base; shown < base + MaxDecimals; ++shown) {
        const double scale = std::pow(10.0, shown);
        bool close = true;
        for (int i = 0; i < count && close; ++i) {
            const double value = markValue(start, end, count, i);
            close = std::abs(std::round(value * scale) / scale - value) < halfStep * (1 - 1e-9);
        }
        if (close)
            return shown;
    }
    return base + MaxDecimals;
}

QString text(double value, int decimals, bool plusSign)
{
    const int shown = std::max(decimals, 0);
    QString result = QString::asprintf(plusSign ? "%+.*f" : "%.*f", shown, value);
    if (result.startsWith(QLatin1Char('-')) && readsZero(result))
        result = (plusSign ? QStringLiteral("+") : QString()) + result.mid(1);
    return result;
}

QStringList labels(double start, double end, int marks, int precision, bool plusSign)
{
    const int count = std::max(marks, 2);
    const int shown = decimals(start, end, count, precision);
    QStringList result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << text(markValue(start, end, count, i), shown, plusSign);
    return result;
}

} // namespace PlotMarks
