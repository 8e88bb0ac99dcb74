#pragma once

#include <QColor>
#include <QRgb>
#include <QVector>

#include <array>

namespace ColorTableDetail {
// Constant-initialised, so the named colours are ready before any other static object.
constexpr QColor rgb(unsigned value)
{
    return QColor(QColor::Rgb, 0xffff, ((value >> 16) & 0xff) * 0x101,
        ((value >> 8) & 0xff) * 0x101, (value & 0xff) * 0x101);
}
} // namespace ColorTableDetail

// Named interface colours.
namespace ProgramColors {
constexpr QColor PDarkBlue = ColorTableDetail::rgb(0x004693);
constexpr QColor PRed = ColorTableDetail::rgb(0xd31145);
constexpr QColor PIndigo = ColorTableDetail::rgb(0x4516a0);
constexpr QColor PLightBlue = ColorTableDetail::rgb(0x0096d6);
constexpr QColor POrange = ColorTableDetail::rgb(0xe87d1d);
constexpr QColor PLightGray = ColorTableDetail::rgb(0xe7e7e7);
constexpr QColor PGray = ColorTableDetail::rgb(0x808284);
constexpr QColor PYellow = ColorTableDetail::rgb(0xfff353);
constexpr QColor POffWhite = ColorTableDetail::rgb(0xffffff);
constexpr QColor PLightGreen = ColorTableDetail::rgb(0x6cb33e);
constexpr QColor PDarkGreen = ColorTableDetail::rgb(0x00a14b);
constexpr QColor PDarkGray = ColorTableDetail::rgb(0x555555);
constexpr QColor PHighlight = ColorTableDetail::rgb(0x428bca);
} // namespace ProgramColors

// Colours of value zones.
namespace ZoneColors {
constexpr QColor ZLightRed = ColorTableDetail::rgb(0xf0ba8a);
constexpr QColor ZRed = ColorTableDetail::rgb(0xe6859f);
constexpr QColor ZGreen = ColorTableDetail::rgb(0xb3d79c);
constexpr QColor ZYellow = ColorTableDetail::rgb(0xfbf9d2);
constexpr QColor ZDarkYellow = ColorTableDetail::rgb(0xfcf5a5);
constexpr QColor ZBlue = ColorTableDetail::rgb(0xccf1fc);
constexpr QColor ZOrange = ColorTableDetail::rgb(0xfcd8a5);
} // namespace ZoneColors

// The 79 series colours of charts; findSuitableColor goes round them.
extern const QVector<QColor> standartColors;
// Pseudo-colours of finger pictures, dimmest to brightest.
extern const QVector<QColor> energyPalette;
extern const QVector<QColor> energyPaletteNew;
// Colours of the brightest part of the contrast palette and their shares of it.
extern const QVector<QColor> energyPaletteNewAdd;
extern const QVector<double> energyPaletteNewPos;

// The colour of the i-th series: the table, lightened once per full round of it.
QColor findSuitableColor(int i);

// 256-entry colour tables of an 8-bit finger picture for its brightness histogram. Levels below
// the first occupied level above 0 are white (with striped, odd levels #fafafa).
QVector<QRgb> calcEnergyPalette(const std::array<int, 256>& histogram, bool striped);
QVector<QRgb> calcEnergyPaletteNew(const std::array<int, 256>& histogram, bool striped);

// Zone rules; a value that is not a number takes the last colour. Explanatory texts (the report
// templates) take their numbers from these bounds.
// Energy: at most the first bound is the lowest zone; each further zone starts at its bound.
inline constexpr double EnergyZoneBounds[] = {2.0, 4.0, 6.0, 8.0};
// Balance (percent): below the first bound the lowest zone; each further zone starts at its
// bound.
inline constexpr double BalanceZoneBounds[] = {40.0, 70.0};
// From this balance (percent) on the left and the right side count as even.
inline constexpr double EvenBalance = 80.0;
int getEnergyGroup(double value);
QColor getEnergyColor(double value);
QColor getBalanceColor(double value);
QColor getHSColor(double value);
QColor getAreaCColor(double value);

// Each channel (alpha included) moved percent of the way to 255.
QColor ligherColor(const QColor& color, int percent);
