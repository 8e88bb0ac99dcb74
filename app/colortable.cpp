/*
 * Turns series numbers, histograms and measured values into colours. Both palette builders give
 * the levels below the first occupied one a background, then walk upward counting pixels and step
 * to the next colour when a share is reached, so colours follow pixel counts rather than
 * brightness. The zone functions return the first zone whose upper bound lies above the value; NaN
 * fails each comparison and so ends in the last zone.
 */
#include "app/colortable.h"

#include <cmath>
#include <iterator>

namespace {
QVector<QColor> colorsFrom(std::initializer_list<QRgb> values)
{
    QVector<QColor> colors;
    colors.reserve(static_cast<int>(values.size()));
    // QColor(QRgb) ignores the alpha byte and makes the colour opaque, so the tables can leave it
    // out.
    for (QRgb value : values)
        colors.append(QColor(value));
    return colors;
}

const QRgb White = 0xffffffff;
const QRgb Stripe = 0xfffafafa;

// Levels below the first occupied level above 0: white, or faint stripes.
int fillBelowFirstLevel(QVector<QRgb>& palette, const std::array<int, 256>& histogram, bool striped)
{
    // Starting at 1 keeps level 0 in the background even when it holds pixels. An empty histogram
    // gives 256, so the callers' loops from this level do nothing.
    int first = 1;
    while (first < 256 && histogram[first] <= 0)
        ++first;
    for (int i = 0; i < first; ++i)
        palette[i] = (striped && (i % 2) == 1) ? Stripe : White;
    return first;
}

long long countFrom(const std::array<int, 256>& histogram, int first)
{
    long long sum = 0;
    for (int i = first; i < 256; ++i)
        sum += histogram[i];
    return sum;
}
} // namespace

const QVector<QColor> standartColors
    = colorsFrom({0xea7f1e, 0x46166b, 0x0ba14b, 0xd31145, 0x0397d6, 0x9e2380, 0xdb8c28, 0x084694,
        0x9acb45, 0x0096d6, 0xfff452, 0xff0000, 0x0000ff, 0x99cc32, 0xcc7f32, 0x32cc32, 0xcc3299,
        0x6f4242, 0xa52a2a, 0x5f9f9f, 0xff7f00, 0x3232cc, 0x2f4f2f, 0xb000ff, 0x9932cc, 0x00ffff,
        0x8e6b23, 0x3299cc, 0x007fff, 0x00ff7f, 0x236b8e, 0xdb9370, 0xd8bfd8, 0xadeaea, 0x4f2f4f,
        0xd8d8bf, 0xffff00, 0x238e6b, 0x2f2f2f, 0x4f4f2f, 0x9f5f9f, 0x6b238e, 0x2f4f4f, 0x7093db,
        0x545454, 0x8e2323, 0x238e23, 0xdbdb70, 0x808080, 0x00ff00, 0x93db70, 0x4f2f2f, 0x9f9f5f,
        0xbfd8d8, 0xc0c0c0, 0x8f8fbc, 0xff00ff, 0x8e236b, 0x32cc99, 0x646464, 0x6b8e23, 0xeaeaad,
        0x9370db, 0x426f42, 0x7f00ff, 0x7fff00, 0x70dbdb, 0xdb7093, 0x2f2f4f, 0x23238e, 0xcc3232,
        0xff007f, 0xdb70db, 0x8fbc8f, 0xffc0cb, 0x70db93, 0xeaadea, 0x42426f, 0xff00ff});

const QVector<QColor> energyPalette = colorsFrom({0xf9d158, 0xf6b26c, 0xf39181, 0xfa5890, 0xbd58d0,
    0x8700d5, 0x060bff, 0x2284ff, 0x3ec6ff, 0x3ef1ff, 0x3ef1ff});

const QVector<QColor> energyPaletteNew = colorsFrom(
    {0xf9d158, 0xf6b26c, 0xf39181, 0xfa5890, 0xbd58d0, 0x8700d5, 0x060bff, 0x2284ff, 0x3ec6ff});

const QVector<QColor> energyPaletteNewAdd
    = colorsFrom({0x3ef1ff, 0x82f6ff, 0xe6d6d9, 0xffa3b7, 0xff5076, 0xff0000});

const QVector<double> energyPaletteNewPos = {0.63, 0.80, 0.87, 0.93, 0.97, 1.0};

QColor findSuitableColor(int i)
{
    if (i < 0)
        i = 0;
    const int count = standartColors.size();
    // With 79 colours, index 165 takes entry 7 and is lightened twice.
    QColor color = standartColors.at(i % count);
    for (int round = i / count; round > 0; --round)
        color = color.lighter(150);
    return color;
}

QVector<QRgb> calcEnergyPalette(const std::array<int, 256>& histogram, bool striped)
{
    QVector<QRgb> palette(256, White);
    const int first = fillBelowFirstLevel(palette, histogram, striped);
    const int n = energyPalette.size();
    // Raising the total to at least n keeps the share at 1 or more; a share of 0 would change
    // colour at every level, even an empty one.
    const long long share = qMax<long long>(countFrom(histogram, first), n) / n;

    long long count = 0;
    int position = 0;
    for (int level = first; level < 256; ++level) {
        count += histogram[level];
        // The level that completes a share already takes the next colour, and its surplus is lost.
        // With a share of 100, levels of 60 and 50 pixels get colours 0 and 1, and counting
        // restarts at 0.
        if (count >= share) {
            count = 0;
            position = qMin(position + 1, n - 1);
        }
        palette[level] = energyPalette.at(position).rgba();
    }
    return palette;
}

QVector<QRgb> calcEnergyPaletteNew(const std::array<int, 256>& histogram, bool striped)
{
    QVector<QRgb> palette(256, White);
    const int first = fillBelowFirstLevel(palette, histogram, striped);
    const int n = energyPaletteNew.size();
    // One share more than there are colours: of 1000 pixels each of the nine steps takes 100, and
    // what is left goes to the additional colours.
    const long long step = qMax<long long>(n, countFrom(histogram, first)) / (n + 1);

    long long threshold = step;
    long long count = 0;
    int position = 0;
    int topFrom = 256;
    for (int level = first; level < 256; ++level) {
        count += histogram[level];
        // Here the count runs on, so a surplus carries over: with a step of 100, a level of 250
        // pixels advances one colour and the next level another, even if empty.
        if (count >= threshold) {
            threshold += step;
            ++position;
        }
        if (position >= n) {
            topFrom = level;
            break;
        }
        palette[level] = energyPaletteNew.at(position).rgba();
    }
    if (topFrom > 255)
        return palette;

    // The brightest pixels are split from the top down into the additional colours.
    const long long rest = countFrom(histogram, topFrom);
    int m = energyPaletteNewAdd.size() - 1;
    // Each limit is the number of pixels that should remain below the current colour. With a rest
    // of 100 the last colour holds until fewer than 97 remain, the one before it until fewer than
    // 93, and so on; a level is never split, so a crowded one can overshoot its share.
    long long limit = std::llround(rest * energyPaletteNewPos.at(m - 1));
    long long remaining = rest;
    for (int level = 255; level >= topFrom; --level) {
        palette[level] = energyPaletteNewAdd.at(m).rgba();
        remaining -= histogram[level];
        if (remaining < limit && m > 0) {
            --m;
            limit = m >= 1 ? std::llround(rest * energyPaletteNewPos.at(m - 1)) : 0;
        }
    }
    return palette;
}

int getEnergyGroup(double value)
{
    if (value <= EnergyZoneBounds[0])
        return 0;
    constexpr int count = int(std::size(EnergyZoneBounds));
    for (int group = 1; group < count; ++group) {
        if (value < EnergyZoneBounds[group])
            return group;
    }
    return count;
}

QColor getEnergyColor(double value)
{
    static const QColor colors[] = {ZoneColors::ZRed, ZoneColors::ZLightRed, ZoneColors::ZGreen,
        ZoneColors::ZYellow, ZoneColors::ZDarkYellow};
    return colors[getEnergyGroup(value)];
}

QColor getBalanceColor(double value)
{
    if (value < BalanceZoneBounds[0])
        return ZoneColors::ZRed;
    if (value < BalanceZoneBounds[1])
        return ZoneColors::ZLightRed;
    return ZoneColors::ZGreen;
}

namespace {
// The five zones below the four bounds, in ascending order.
QColor fiveZoneColor(double value, const double (&bounds)[4])
{
    static const QColor colors[]
        = {ZoneColors::ZRed, ZoneColors::ZLightRed, ZoneColors::ZGreen, ZoneColors::ZYellow};
    for (int i = 0; i < 4; ++i) {
        if (value < bounds[i])
            return colors[i];
    }
    return ZoneColors::ZDarkYellow;
}
} // namespace

QColor getHSColor(double value)
{
    static const double bounds[4] = {-2.0, -0.6, 1.0, 2.0};
    return fiveZoneColor(value, bounds);
}

QColor getAreaCColor(double value)
{
    static const double bounds[4] = {-2.0, -1.0, 1.0, 2.0};
    return fiveZoneColor(value, bounds);
}

QColor ligherColor(const QColor& color, int percent)
{
    const auto lighter = [percent](int channel) {
        // Integer arithmetic drops the fraction: channel 100 at 50 percent becomes 100 + 77 = 177.
        // The bounds catch percentages outside 0 to 100.
        return qBound(0, channel + (255 - channel) * percent / 100, 255);
    };
    return QColor(lighter(color.red()), lighter(color.green()), lighter(color.blue()),
        lighter(color.alpha()));
}
