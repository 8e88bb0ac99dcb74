/*
 * Pins the colour rules down by example: fixed colours, zone limits, series colours, lightening,
 * and the 256-entry palettes computed from a brightness histogram. The palette tests build a
 * histogram of known pixel counts, pass it to calcEnergyPalette or calcEnergyPaletteNew, and
 * compare single levels with entries of the constant palettes. Colours are often compared by name,
 * so that a failure prints readable hex values.
 */
#include "app/colortable.h"

#include "testsupport.h"

#include <cmath>

namespace {
std::array<int, 256> histogramOf(std::initializer_list<std::pair<int, int>> levels)
{
    std::array<int, 256> histogram {};
    for (const auto& level : levels)
        histogram[level.first] = level.second;
    return histogram;
}

QString name(QRgb rgb)
{
    // fromRgba() keeps the alpha byte, which building a QColor straight from a QRgb would drop,
    // and HexArgb puts it first in the name.
    return QColor::fromRgba(rgb).name(QColor::HexArgb);
}

QString name(const QColor& color)
{
    return color.name(QColor::HexArgb);
}
} // namespace

class TestColorTable : public QObject
{
    Q_OBJECT

private slots:
    void namedColours()
    {
        QCOMPARE(ProgramColors::PDarkBlue, QColor(QStringLiteral("#004693")));
        QCOMPARE(ProgramColors::PRed, QColor(QStringLiteral("#d31145")));
        QCOMPARE(ProgramColors::PHighlight, QColor(QStringLiteral("#428bca")));
        QCOMPARE(ProgramColors::PGray, QColor(QStringLiteral("#808284")));
        QCOMPARE(ZoneColors::ZRed, QColor(QStringLiteral("#e6859f")));
        QCOMPARE(ZoneColors::ZOrange, QColor(QStringLiteral("#fcd8a5")));
        QCOMPARE(ZoneColors::ZBlue.alpha(), 255);
        // The sizes matter to the palette tests below, which address entries up to 10 here and up
        // to 8 in energyPaletteNew.
        QCOMPARE(energyPalette.size(), 11);
        QCOMPARE(energyPaletteNew.size(), 9);
        QCOMPARE(energyPaletteNewAdd.size(), 6);
        QCOMPARE(energyPaletteNewPos.size(), 6);
    }

    void zoneRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("expected");
        using namespace ZoneColors;
        const double nan = std::nan("");
        // The value 2 still belongs to the lowest zone, whereas 8 already belongs to the highest,
        // so the limits are not all closed on the same side.
        QTest::newRow("energy 2") << "energy" << 2.0 << QColor(ZRed);
        QTest::newRow("energy just above 2") << "energy" << 2.0001 << QColor(ZLightRed);
        QTest::newRow("energy 4") << "energy" << 4.0 << QColor(ZGreen);
        QTest::newRow("energy 6") << "energy" << 6.0 << QColor(ZYellow);
        QTest::newRow("energy 7.99") << "energy" << 7.99 << QColor(ZYellow);
        QTest::newRow("energy 8") << "energy" << 8.0 << QColor(ZDarkYellow);
        // NaN compares false with every number; the expected result is the colour that 8 gets.
        QTest::newRow("energy NaN") << "energy" << nan << QColor(ZDarkYellow);
        QTest::newRow("balance 39.9") << "balance" << 39.9 << QColor(ZRed);
        QTest::newRow("balance 40") << "balance" << 40.0 << QColor(ZLightRed);
        QTest::newRow("balance 70") << "balance" << 70.0 << QColor(ZGreen);
        QTest::newRow("balance NaN") << "balance" << nan << QColor(ZGreen);
        // Here the limit -2 belongs to the zone above it: -2.1 is ZRed, -2 is ZLightRed.
        QTest::newRow("deviation -2.1") << "deviation" << -2.1 << QColor(ZRed);
        QTest::newRow("deviation -2") << "deviation" << -2.0 << QColor(ZLightRed);
        QTest::newRow("deviation -0.6") << "deviation" << -0.6 << QColor(ZGreen);
        QTest::newRow("deviation 1") << "deviation" << 1.0 << QColor(ZYellow);
        QTest::newRow("deviation 2") << "deviation" << 2.0 << QColor(ZDarkYellow);
        QTest::newRow("deviation NaN") << "deviation" << nan << QColor(ZDarkYellow);
        QTest::newRow("area -2") << "area" << -2.0 << QColor(ZLightRed);
        QTest::newRow("area -1.01") << "area" << -1.01 << QColor(ZLightRed);
        // The limit -1 counts as ZGreen, while -1.01 one row up is still ZLightRed.
        QTest::newRow("area -1") << "area" << -1.0 << QColor(ZGreen);
        QTest::newRow("area 1.99") << "area" << 1.99 << QColor(ZYellow);
        QTest::newRow("area NaN") << "area" << nan << QColor(ZDarkYellow);
    }

    void zoneRules()
    {
        QFETCH(QString, rule);
        QFETCH(double, value);
        QFETCH(QColor, expected);
        // The rule name picks the function under test; a name other than the three compared here
        // goes to getAreaCColor(), which is how the area rows get there.
        QColor actual;
        if (rule == QLatin1String("energy"))
            actual = getEnergyColor(value);
        else if (rule == QLatin1String("balance"))
            actual = getBalanceColor(value);
        else if (rule == QLatin1String("deviation"))
            actual = getHSColor(value);
        else
            actual = getAreaCColor(value);
        QCOMPARE(actual, expected);
    }

    void energyGroups()
    {
        // Group numbers follow the energy zones from low to high: 2.0 gives 0 as it gives ZRed
        // above, and 8.0 gives 4 as it gives ZDarkYellow.
        QCOMPARE(getEnergyGroup(2.0), 0);
        QCOMPARE(getEnergyGroup(3.99), 1);
        QCOMPARE(getEnergyGroup(4.0), 2);
        QCOMPARE(getEnergyGroup(8.0), 4);
        QCOMPARE(getEnergyGroup(-100.0), 0);
    }

    void seriesColours()
    {
        QCOMPARE(findSuitableColor(0), QColor(QStringLiteral("#ea7f1e")));
        QCOMPARE(findSuitableColor(56), QColor(QStringLiteral("#ff00ff")));
        QCOMPARE(findSuitableColor(78), QColor(QStringLiteral("#ff00ff")));
        // The table has 79 entries, so index 79 wraps to entry 0 and is lightened once to stay
        // distinct from it. Index 158 is the second wrap and is lightened twice, in two steps of
        // 150.
        QCOMPARE(findSuitableColor(79), QColor(QStringLiteral("#ea7f1e")).lighter(150));
        QCOMPARE(
            findSuitableColor(158), QColor(QStringLiteral("#ea7f1e")).lighter(150).lighter(150));
        // A negative index is treated as 0.
        QCOMPARE(findSuitableColor(-3), findSuitableColor(0));
        QCOMPARE(standartColors.size(), 79);
    }

    void lighterColour()
    {
        // The second argument is a percentage of the way to white: 0 + 255 x 0.5 = 127.5, cut to
        // 127, which is 7f. The next check shows that alpha moves the same way, from 00 to 7f.
        QCOMPARE(name(ligherColor(QColor(0, 0, 0), 50)), QStringLiteral("#ff7f7f7f"));
        QCOMPARE(name(ligherColor(QColor(0, 0, 0, 0), 50)), QStringLiteral("#7f7f7f7f"));
        QCOMPARE(name(ligherColor(QColor(10, 20, 30), 100)), QStringLiteral("#ffffffff"));
        QCOMPARE(name(ligherColor(QColor(10, 20, 30), 0)), QStringLiteral("#ff0a141e"));
    }

    void emptyHistogramIsWhite()
    {
        // All 5000 pixels sit at level 0, and the palettes must come out as if there were no
        // pixels at all.
        const auto histogram = histogramOf({{0, 5000}});
        for (bool striped : {false, true}) {
            for (const QVector<QRgb>& palette :
                {calcEnergyPalette(histogram, striped), calcEnergyPaletteNew(histogram, striped)}) {
                QCOMPARE(palette.size(), 256);
                QCOMPARE(name(palette.at(0)), QStringLiteral("#ffffffff"));
                // Striping shows on white as a slightly darker fafafa at level 255, while its
                // neighbour 254 stays white.
                QCOMPARE(name(palette.at(255)),
                    striped ? QStringLiteral("#fffafafa") : QStringLiteral("#ffffffff"));
                QCOMPARE(name(palette.at(254)), QStringLiteral("#ffffffff"));
            }
        }
    }

    void classicPaletteOfOneLevel()
    {
        const QVector<QRgb> palette = calcEnergyPalette(histogramOf({{200, 1000}}), false);
        QCOMPARE(name(palette.at(199)), QStringLiteral("#ffffffff"));
        // Levels above the last one with pixels keep the colour reached there, so the palette has
        // no gap up to 255.
        for (int level = 200; level < 256; ++level)
            QCOMPARE(name(palette.at(level)), QStringLiteral("#fff6b26c"));
        const QVector<QRgb> striped = calcEnergyPalette(histogramOf({{200, 1000}}), true);
        // The white part below the first used level is striped too: 198 is plain, 199 is tinted.
        QCOMPARE(name(striped.at(198)), QStringLiteral("#ffffffff"));
        QCOMPARE(name(striped.at(199)), QStringLiteral("#fffafafa"));
    }

    void classicPaletteBands()
    {
        // Eleven levels of 100 pixels: each level passes the share and takes the next colour,
        // the last colour repeats.
        std::array<int, 256> histogram {};
        for (int level = 10; level < 21; ++level)
            histogram[level] = 100;
        const QVector<QRgb> palette = calcEnergyPalette(histogram, false);
        QCOMPARE(name(palette.at(9)), QStringLiteral("#ffffffff"));
        // Level 10 takes entry 1 and level 19 takes entry 10. Level 20 would need entry 11, which
        // does not exist, so it stays at entry 10.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(QColor::fromRgba(palette.at(10 + i)), energyPalette.at(i + 1));
        QCOMPARE(QColor::fromRgba(palette.at(20)), energyPalette.at(10));
        QCOMPARE(QColor::fromRgba(palette.at(255)), energyPalette.at(10));
    }

    void contrastPaletteOfOneLevel()
    {
        const QVector<QRgb> palette = calcEnergyPaletteNew(histogramOf({{200, 1000}}), false);
        QCOMPARE(palette.size(), 256);
        QCOMPARE(name(palette.at(0)), QStringLiteral("#ffffffff"));
        QCOMPARE(name(palette.at(199)), QStringLiteral("#ffffffff"));
        // A single level holding all the pixels does not jump to the end colour: levels 200 to 207
        // step through entries 1 to 8, one entry per level, and red follows from 208.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(QColor::fromRgba(palette.at(200 + i)), energyPaletteNew.at(i + 1));
        for (int level = 208; level < 256; ++level)
            QCOMPARE(name(palette.at(level)), QStringLiteral("#ffff0000"));
    }

    void contrastPaletteTopShares()
    {
        // 100 pixels on each of the levels 100..199: the brightest pixels are split from the
        // top into the six additional colours.
        std::array<int, 256> histogram {};
        // This makes 100 x 100 = 10000 pixels, so the step of 1000 named below is a tenth of them.
        for (int level = 100; level < 200; ++level)
            histogram[level] = 100;
        const QVector<QRgb> palette = calcEnergyPaletteNew(histogram, false);
        QCOMPARE(palette.size(), 256);
        // step 1000: level 109 reaches 1000 and takes colour 1, ... level 189 reaches 9000
        // and ends the ascending pass; 1100 pixels remain from level 189 up.
        QCOMPARE(QColor::fromRgba(palette.at(100)), energyPaletteNew.at(0));
        // Levels 100 to 109 hold 10 x 100 = 1000 pixels, just enough for the first step; level 100
        // alone has 100 and stays at entry 0.
        QCOMPARE(QColor::fromRgba(palette.at(109)), energyPaletteNew.at(1));
        // The sum here is 8900, so entry 8, reached with 8000 at level 179, still holds.
        QCOMPARE(QColor::fromRgba(palette.at(188)), energyPaletteNew.at(8));
        QCOMPARE(name(palette.at(255)), QStringLiteral("#ffff0000"));
        QCOMPARE(name(palette.at(199)), QStringLiteral("#ffff0000"));
        // Rest 1100: red until the remaining count falls below 1067 (round(1100 x 0.97)).
        QCOMPARE(name(palette.at(198)), QStringLiteral("#ffff5076"));
        // Going down from the top, the additional colours are used from last to first, so entry 0
        // lands on level 189, where the ascending pass stopped.
        QCOMPARE(QColor::fromRgba(palette.at(189)), energyPaletteNewAdd.at(0));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestColorTable)
#include "tst_colortable.moc"
