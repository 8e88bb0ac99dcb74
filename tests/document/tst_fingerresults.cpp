/*
 * Checks that finger results, their sectors, spectra, contours, pictures and capture settings hold
 * the right values whether they are read from document nodes or from the records of an analysis.
 * The tests build small node trees or analysis records in memory, load them into result objects
 * and compare getters, signals and meta-object properties. The table of glow measures drives the
 * tests that go through all shared measures, so keys, types and captions are compared measure by
 * measure. Later tests go through session files: one written by the test with chosen finger nodes,
 * then the stored fixtures. The slots share no state; each makes its own nodes and objects.
 */
#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/picturelimit.h"
#include "app/utilsgui.h"
#include "capture/statistics.h"
#include "document/contour.h"
#include "document/datafile.h"
#include "document/deviceinfo.h"
#include "document/documentpicture.h"
#include "document/fingerdeviceinfo.h"
#include "document/fingermeasuretable.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "document/fingersector.h"
#include "document/gmdnode.h"
#include "document/scripttypes.h"
#include "document/spectrum.h"

#include "resulttesthelpers.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QJSEngine>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalSpy>

using ResultTest::writeSession;

namespace {
// Builds a histogram from pairs of level and count. Levels not named stay 0, and a level named
// twice keeps the last count. Levels are used as indexes without a check, so they must lie in 0 to
// 255.
TSpectrum bins(std::initializer_list<std::pair<int, int>> levels)
{
    // The empty braces set all bins to 0; without them the unnamed levels would hold undefined
    // counts and the comparisons below would mean nothing.
    TSpectrum result = {};
    for (const auto& level : levels)
        result[std::size_t(level.first)] = level.second;
    return result;
}

// Makes a document list of consecutive whole numbers joined by bars: numbers(3, 1) gives 1|2|3.
// The value at position p is first + p, so a test can tell from a loaded value which position it
// came from. A count of 0 gives an empty text.
QString numbers(int count, int first)
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts.append(QString::number(first + i));
    return parts.join(QLatin1Char('|'));
}

// An 8 x 8 grey picture whose pixel (x, y) is 10 × (x + y) + 5, as Base64 PNG.
QImage greyPicture()
{
    // The values run from 5 at (0, 0) to 145 at (7, 7), so they fit 8 bits. Pixels on one diagonal
    // share a value: (3, 4) and (4, 3) are both 75, the number later tests look for.
    QImage picture(8, 8, QImage::Format_Indexed8);
    // The palette must come before the pixels: setPixel on an indexed picture refuses an index
    // that has no entry in the colour table.
    createGrayscalePalette(picture);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, uint(10 * (x + y) + 5));
    }
    return picture;
}

// The properties a result shows to documents, reports and scripts, as its meta-object gives
// them: "type name", then " notify <signal>" and " writable" where it has them; the others
// must be constant.
QStringList propertyList(const QMetaObject& meta)
{
    QStringList list;
    // Starts after the properties of QObject itself, so objectName stays out of the list and only
    // what the result classes declare is compared.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        QString text = QLatin1String(property.typeName()) + QLatin1Char(' ')
            + QLatin1String(property.name());
        // A notify signal is looked at first, since such a property may change. One with neither a
        // signal nor the constant mark gets the text "not constant", which stands in no expected
        // list and so fails the comparison with the property's name in view.
        if (property.hasNotifySignal())
            text += QStringLiteral(" notify ") + QLatin1String(property.notifySignal().name());
        else if (!property.isConstant())
            text += QStringLiteral(" not constant");
        if (property.isWritable())
            text += QStringLiteral(" writable");
        list.append(text);
    }
    return list;
}

// A value property followed by its caption twin.
QStringList withTwin(const char* type, const char* name)
{
    // withTwin("int", "area") gives "int area" and "QString areaDescription". Both names go into
    // one arg call, so a percent sign in the first could not be taken for a place marker of the
    // second.
    return {QStringLiteral("%1 %2").arg(QLatin1String(type), QLatin1String(name)),
        QStringLiteral("QString %1Description").arg(QLatin1String(name))};
}

// The glow measures that the finger and its sectors both show, each with its twin, in their
// order; the finger keeps its inner area as a real, a sector as a whole count.
QStringList sharedMeasures(const char* innerArea)
{
    // The order counts, because the result is compared as a whole list with the order of
    // declaration. Eighteen measures give 36 entries once the twins are added. Only the type of
    // innerArea differs between the two callers: double for the finger, int for the sector.
    const std::pair<const char*, const char*> measures[] = {{"int", "area"}, {"double", "areaC"},
        {innerArea, "innerArea"}, {"int", "innerNoiseArea"}, {"double", "innerNoiseAreaPercent"},
        {"int", "intensity"}, {"double", "midIntensity"}, {"double", "normArea"},
        {"double", "coeffEntropy"}, {"double", "outerFormCoeff"}, {"double", "innerContourLength"},
        {"double", "outerContourLength"}, {"int", "outerContourArea"},
        {"double", "innerContourRadius"}, {"double", "outerContourRadius"}, {"double", "energy"},
        {"double", "energyI"}, {"double", "energyAbs"}};
    QStringList list;
    for (const auto& measure : measures)
        list << withTwin(measure.first, measure.second);
    return list;
}

// A fingers node holding one finger "F" that fill completes.
struct FingerNode
{
    // Must stay declared before the pointer below: members are initialised in order of
    // declaration, and the pointer's initialiser calls this node.
    GMDNode fingers;
    // Points into the tree held by fingers, which owns the child, so it is valid only as long as
    // this struct lives. A copy of the struct would not point into its own tree.
    GMDNode* finger = fingers.appendChild(QStringLiteral("F"));
};

// The values of sector index of a "sectors" node.
void addSector(GMDNode* sectors, const QString& suffix, int area, double energy)
{
    // The suffix carries the kind of sector as well as its index: "0" writes Area0 and Energy0 for
    // a plain sector, "Stat0" writes AreaStat0 and EnergyStat0 for a statistics sector.
    sectors->appendValue(QStringLiteral("Area") + suffix, area);
    sectors->appendValue(QStringLiteral("Energy") + suffix, energy);
}
} // namespace

// Qt Test runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, which fills the rows. The column names there must match the names and types in QFETCH, or
// the test aborts at run time.
class TestFingerResults : public QObject
{
    Q_OBJECT

private slots:
    // Level 0 counts as background and is left out of all six figures, which is why 40 pixels at
    // level 0 alone still give zeros. The middle level is the mean weighted by the counts and cut
    // to a whole number; the width is the highest occupied level minus the lowest.
    void spectrumLevels_data()
    {
        QTest::addColumn<TSpectrum>("counts");
        QTest::addColumn<QVector<int>>("expected"); // max, maxI, minI, midI, peakI, width
        QTest::newRow("empty") << TSpectrum {} << QVector<int> {0, 0, 0, 0, 0, 0};
        QTest::newRow("only level 0") << bins({{0, 40}}) << QVector<int> {0, 0, 0, 0, 0, 0};
        // Level 0 holds the largest count, 9, yet max is 2. The middle is (10 × 2 + 20 × 1) / 3 =
        // 13.3, cut to 13, and the width is 20 - 10 = 10.
        QTest::newRow("two levels")
            << bins({{0, 9}, {10, 2}, {20, 1}}) << QVector<int> {2, 20, 10, 13, 10, 10};
        // Levels 50 and 80 both hold 7, and the peak must be 50. The middle is (350 + 180 + 560) /
        // 17 = 64.1, cut to 64, and the width is 80 - 50 = 30.
        QTest::newRow("tie keeps the lower level")
            << bins({{50, 7}, {60, 3}, {80, 7}}) << QVector<int> {7, 80, 50, 64, 50, 30};
    }

    void spectrumLevels()
    {
        QFETCH(TSpectrum, counts);
        QFETCH(QVector<int>, expected);
        Spectrum spectrum;
        // Setting zeros first makes the second call of the "empty" row a set without a change, and
        // the figures must be right after that too.
        spectrum.setSpectrum(TSpectrum {});
        spectrum.setSpectrum(counts);
        const QVector<int> levels {spectrum.max(), spectrum.maxIntencity(), spectrum.minIntencity(),
            spectrum.midIntencity(), spectrum.peakIntencity(), spectrum.width()};
        QCOMPARE(levels, expected);
        // The same figure read by name, as scripts do; index 4 is the peak in the order given at
        // the column.
        QCOMPARE(spectrum.property("peakIntencity").toInt(), expected.at(4));
        QCOMPARE(spectrum.spectrumData().size(), 256);
    }

    // Setting a histogram signals only when the counts differ from those held, while clear signals
    // unconditionally. A new object counts as all zeros, so setting zeros on it is silent.
    void spectrumSignalsOnlyChanges()
    {
        Spectrum spectrum;
        QSignalSpy changed(&spectrum, &Spectrum::spectrumChanged);
        spectrum.setSpectrum(TSpectrum {});
        QCOMPARE(changed.count(), 0);
        spectrum.setSpectrum(bins({{3, 1}}));
        spectrum.setSpectrum(bins({{3, 1}}));
        QCOMPARE(changed.count(), 1);
        spectrum.clear();
        spectrum.clear();
        // One signal from the two equal sets and one from each of the two clears, the second of
        // which had nothing left to clear.
        QCOMPARE(changed.count(), 3); // clearing always signals
        QCOMPARE(spectrum.maxIntencity(), 0);
    }

    // The list 1|2|3 and so on puts the value n into bin n - 1, so bin 9 holds 10 and bin 255
    // holds 256. Of 300 numbers the last 44 are dropped. A lastBin of -1 stands for a histogram
    // with no occupied level.
    void spectrumFromDocument_data()
    {
        QTest::addColumn<QString>("filtered"); // "-" for a child without the value
        QTest::addColumn<int>("lastBin");
        QTest::addColumn<int>("bin9");
        QTest::addColumn<int>("bin255");
        QTest::newRow("short list fills the first bins") << numbers(10, 1) << 9 << 10 << 0;
        QTest::newRow("long list uses the first 256") << numbers(300, 1) << 255 << 10 << 256;
        QTest::newRow("no value: all zero") << "-" << -1 << 0 << 0;
    }

    void spectrumFromDocument()
    {
        QFETCH(QString, filtered);
        QFETCH(int, lastBin);
        QFETCH(int, bin9);
        QFETCH(int, bin255);
        GMDNode finger;
        GMDNode* child = finger.appendChild(QStringLiteral("spectrum"));
        // The row marked "-" still has the child node, only without the value in it. That is a
        // different case from a missing child: load succeeds and leaves zeros.
        if (filtered != QLatin1String("-"))
            child->appendValue(QStringLiteral("filtered"), filtered);
        Spectrum spectrum;
        // Level 200 is occupied beforehand to show that loading replaces the whole histogram. With
        // the short list the highest level must become 9; a leftover bin would keep it at 200.
        spectrum.setSpectrum(bins({{200, 5}}));
        QSignalSpy changed(&spectrum, &Spectrum::spectrumChanged);
        QVERIFY(spectrum.load(&finger, QStringLiteral("spectrum")));
        QCOMPARE(changed.count(), 1);
        const TSpectrum loaded = spectrum.spectrum();
        QCOMPARE(loaded[9], bin9);
        QCOMPARE(loaded[255], bin255);
        QCOMPARE(spectrum.maxIntencity(), lastBin < 0 ? 0 : lastBin);
        // Checks the first bin after the list. The upper bound keeps the index inside the
        // histogram: for the long list lastBin + 1 would be 256, one past the end.
        if (lastBin >= 0 && lastBin < 255)
            QCOMPARE(loaded[std::size_t(lastBin + 1)], 0);

        // A missing child changes nothing.
        QVERIFY(!spectrum.load(&finger, QStringLiteral("other")));
        QVERIFY(!spectrum.load(nullptr, QStringLiteral("spectrum")));
        QCOMPARE(spectrum.spectrum(), loaded);
        QCOMPARE(changed.count(), 1);
    }

    // Points are stored as flat lists of x and y in turn, distances as inner and outer in turn.
    // The same Contour is loaded three times, so each load must replace the lists rather than add
    // to them.
    void contourFromDocument()
    {
        GMDNode node;
        node.appendValue(QStringLiteral("inner"), QStringLiteral("1|2|3|4|5|6|7"));
        node.appendValue(QStringLiteral("outer"), QStringLiteral("3|4"));
        Contour contour;
        contour.load(&node);
        // Seven numbers make three pairs; the 7 has no partner and is dropped.
        QCOMPARE(contour.innerPoints(), (QVector<QPoint> {{1, 2}, {3, 4}, {5, 6}}));
        // Without "dist" both distance lists are empty; without "angle" the empty text reads
        // as one 0.
        QVERIFY(contour.iDist().isEmpty());
        QVERIFY(contour.oDist().isEmpty());
        QCOMPARE(contour.angles(), QVector<qreal> {0});
        const QVariantMap point {{QStringLiteral("x"), 3}, {QStringLiteral("y"), 4}};
        // The getter for scripts gives the points as maps with x and y, where innerPoints gives
        // QPoint values.
        QCOMPARE(contour.outer(), QVariantList {point});

        node.appendValue(QStringLiteral("dist"), QStringLiteral("1|10|2|20|3"));
        node.appendValue(QStringLiteral("angle"), QStringLiteral("0.5|1.5"));
        contour.load(&node);
        // The list 1|10|2|20|3 splits into inner distances 1 and 2 and outer distances 10 and 20.
        // The last 3 has no outer partner and is left out of both lists.
        QCOMPARE(contour.iDist(), (QVector<int> {1, 2}));
        QCOMPARE(contour.oDist(), (QVector<int> {10, 20}));
        QCOMPARE(contour.angles(), (QVector<qreal> {0.5, 1.5}));

        // A document list is read up to 10,000 numbers.
        node.appendValue(QStringLiteral("inner"), numbers(20002, 0));
        // This inner value has the same name as the one added first, and the newer one is read. Of
        // its 20002 numbers the first 10,000 are used, which make 5000 points.
        contour.load(&node);
        QCOMPARE(contour.innerPoints().size(), 5000);

        // A reset leaves the angles empty, unlike loading a node without angles, which leaves one
        // 0.
        contour.reset();
        QVERIFY(contour.inner().isEmpty());
        QVERIFY(contour.angles().isEmpty());
    }

    // The analysis hands over an array of samples and a count instead of text lists. The values
    // rise by one from field to field, so two fields taken in the wrong order would show.
    void contourFromAnalysis()
    {
        std::vector<CountourPoint> points(3);
        // The last sample, i = 2, is {2, 3, 4, 5, 6, 7, 1.0}: inner point (2, 3), outer point (4,
        // 5), inner distance 6, outer distance 7, angle 1.0.
        for (int i = 0; i < 3; ++i)
            points[std::size_t(i)] = CountourPoint {i, i + 1, i + 2, i + 3, i + 4, i + 5, i * 0.5};
        Contour contour;
        contour.load(points.data(), 3);
        QCOMPARE(contour.innerPoints().last(), QPoint(2, 3));
        QCOMPARE(contour.outerPoints().last(), QPoint(4, 5));
        QCOMPARE(contour.iDist().last(), 6);
        QCOMPARE(contour.oDist().last(), 7);
        QCOMPARE(contour.angles().last(), 1.0);
        // A count of 0 must empty the lists left from the load before, even though the pointer
        // still leads to samples.
        contour.load(points.data(), 0);
        QVERIFY(contour.innerPoints().isEmpty());
    }

    // Sectors are counted by "Area" + prefix + index, from 0 to the first gap.
    void sectorCount_data()
    {
        QTest::addColumn<QStringList>("areas");
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("stat");
        // Area0 and Area1 are counted; Area2 is missing, so the count ends at 2 and Area3 is never
        // reached.
        QTest::newRow("gap ends the list") << QStringList {"Area0", "Area1", "Area3"} << 2 << 0;
        // The statistics sectors are counted on their own, so one can exist without any plain
        // sector beside it.
        QTest::newRow("statistics alone") << QStringList {"AreaStat0"} << 0 << 1;
        QTest::newRow("both") << QStringList {"Area0", "AreaStat0", "AreaStat1"} << 1 << 2;
    }

    void sectorCount()
    {
        QFETCH(QStringList, areas);
        QFETCH(int, plain);
        QFETCH(int, stat);
        FingerNode node;
        GMDNode* sectors = node.finger->appendChild(QStringLiteral("sectors"));
        for (const QString& area : areas)
            sectors->appendValue(area, 10);
        FingerParam finger;
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        finger.reparent();
        QCOMPARE(finger.sectorList().size(), plain);
        QCOMPARE(finger.statSectorList().size(), stat);
        // The same count must come through the list functions that QML and scripts go through.
        QQmlListProperty<FingerSector> list = finger.sectors();
        QCOMPARE(FingerParam::sectorCount(&list), plain);
        // Index plain is one past the last sector; the list function must answer null there
        // instead of reading beyond the list.
        QVERIFY(!FingerParam::sector(&list, plain));
    }

    // Loads sector 0, whose index is the ending of each key. The sector keys are spelled Intencity
    // where the finger has Intensity, and documents already hold both spellings, so neither may be
    // corrected.
    void sectorValues()
    {
        GMDNode node;
        node.appendValue(QStringLiteral("Area0"), 300);
        node.appendValue(QStringLiteral("Intencity0"), 1000);
        node.appendValue(QStringLiteral("MidIntencity0"), 120.5);
        node.appendValue(QStringLiteral("Energy0"), 2.5);
        node.appendValue(QStringLiteral("EndContourIndex0"), 22);
        node.appendValue(QStringLiteral("Intensity0"), 5); // the finger's spelling: not read
        FingerSector sector;
        sector.load(&node, 0, false, QString());
        QCOMPARE(sector.area(), 300);
        QCOMPARE(sector.intensity(), 1000);
        QCOMPARE(sector.midIntensity(), 120.5);
        QCOMPARE(sector.endContourIndex(), 22);
        // The document has no absolute energy, so it is worked out: 1000 × 4 × 10^-6 = 0.004.
        QCOMPARE(sector.energyAbs(), 0.004); // from the intensity when not stored
        // No AreaC is stored, and a sector reports its energy, 2.5, in that place.
        QCOMPARE(sector.areaC(), 2.5);
        // A sector without a stored name is called by its index plus one, so index 0 gives "1".
        QCOMPARE(sector.name(), QStringLiteral("1"));
        QCOMPARE(sector.property("areaCDescription").toString(), QStringLiteral("Area (C)"));
        // A sector has the caption property for this measure, but its text is empty; the finger's
        // caption for the same measure is not.
        QCOMPARE(sector.property("midIntensityDescription").toString(), QString());
        QCOMPARE(sector.property("energyAbsDescription").toString(), QStringLiteral("Energy"));
    }

    // The NameW value is used only when the flag is set and the value exists; otherwise the plain
    // Name value stands. The last row shows the fall back.
    void sectorNames_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("withW");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain person") << false << true << "Jaw";
        QTest::newRow("alt person takes W") << true << true << "Jaw (W)";
        QTest::newRow("alt person without W") << true << false << "Jaw";
    }

    void sectorNames()
    {
        QFETCH(bool, alt);
        QFETCH(bool, withW);
        QFETCH(QString, expected);
        GMDNode node;
        node.appendValue(QStringLiteral("Area2"), 1);
        node.appendValue(QStringLiteral("Name2"), QStringLiteral("Jaw"));
        if (withW)
            node.appendValue(QStringLiteral("NameW2"), QStringLiteral("Jaw (W)"));
        FingerSector sector;
        QSignalSpy named(&sector, &FingerSector::nameChanged);
        sector.load(&node, 2, alt, QString());
        QCOMPARE(sector.name(), expected);
        sector.load(&node, 2, alt, QString());
        // One signal for both loads together: the second brings the same name and stays silent. It
        // also means that a sector taking the W name does not announce the plain name first.
        QCOMPARE(named.count(), 1);
    }

    // An analysed sector is copied field by field. The values differ from one another, so a mix-up
    // between two of the fields checked here would show.
    void sectorFromAnalysis()
    {
        Sector analysed(0.5, 1.0);
        analysed.setName("Jaw");
        analysed.area = 40;
        analysed.intensity = 900;
        analysed.energyAbs = 0.25;
        analysed.startContourIndex = 3;
        FingerSector sector;
        sector.load(analysed);
        QCOMPARE(sector.name(), QStringLiteral("Jaw"));
        QCOMPARE(sector.endAngle(), 1.0);
        QCOMPARE(sector.area(), 40);
        QCOMPARE(sector.energyAbs(), 0.25);
        QCOMPARE(sector.startContourIndex(), 3);
    }

    // Every shared measure reaches its property from its own document value and from the
    // analysis, and has its caption twin.
    void measureTable_data()
    {
        QTest::addColumn<bool>("isSector");
        QTest::addColumn<int>("measure");
        // Rows are made from the table itself, two for each measure, so a measure added to the
        // table is tested without a change here. The column holds the measure's number, which
        // QFETCH can read as a plain int.
        for (int i = 0; i < FingerMeasureCount; ++i) {
            const char* property = FingerMeasureTable::row(FingerMeasure(i)).property;
            QTest::addRow("finger %s", property) << false << i;
            QTest::addRow("sector %s", property) << true << i;
        }
    }

    // Writes values for all the measures, though each row checks just one: with only the tested
    // value present, reading it under a neighbour's key would give a 0 that says little, while
    // here it gives the neighbour's own number.
    void measureTable()
    {
        QFETCH(bool, isSector);
        QFETCH(int, measure);
        const QMetaObject& meta
            = isSector ? FingerSector::staticMetaObject : FingerParam::staticMetaObject;
        // The type is asked of the class under test because it can differ between the two:
        // innerArea is an int in a sector and a double in the finger. A name the class does not
        // have counts as not whole.
        const auto isInteger = [&meta](int i) {
            const char* property = FingerMeasureTable::row(FingerMeasure(i)).property;
            const int index = meta.indexOfProperty(property);
            return index >= 0 && meta.property(index).userType() == QMetaType::Int;
        };
        // A value of its own per measure, so that a value read under another key shows.
        const auto valueOf = [&isInteger](int i) { return 100 + i + (isInteger(i) ? 0 : 0.25); };

        FingerNode node;
        GMDNode* common = node.finger->appendChild(QStringLiteral("common"));
        GMDNode* contour = node.finger->appendChild(QStringLiteral("contour"));
        GMDNode sectorValues;
        // Builds the document side. A sector's keys end in 0, the index loaded below; a finger's
        // values go under common or contour, as its row in the table says.
        for (int i = 0; i < FingerMeasureCount; ++i) {
            const FingerMeasureTable::Row& row = FingerMeasureTable::row(FingerMeasure(i));
            GMDNode* target = &sectorValues;
            QString key = QLatin1String(row.sectorKey) + QLatin1Char('0');
            if (!isSector) {
                // A measure without a finger key is not stored for the finger, which reports its
                // one energy for it, so there is nothing to write.
                if (!row.fingerKey)
                    continue;
                target
                    = row.fingerNode == FingerMeasureTable::FingerNode::Common ? common : contour;
                key = QLatin1String(row.fingerKey);
            }
            if (isInteger(i))
                target->appendValue(key, int(valueOf(i)));
            else
                target->appendValue(key, valueOf(i));
        }
        // forEachMeasure calls this with each measure and a reference to its field. The fields are
        // of more than one type, hence the auto parameter and the cast to the field's own type.
        const auto fill = [&valueOf](FingerMeasure m, auto& field) {
            field = std::decay_t<decltype(field)>(valueOf(int(m)));
        };

        const FingerMeasureTable::Row& row = FingerMeasureTable::row(FingerMeasure(measure));
        // A finger stores one energy, which its energy I and absolute energy report.
        const double expected
            = valueOf(!isSector && !row.fingerKey ? int(FingerMeasure::Energy) : measure);
        // The sector's middle intensity is the one measure whose caption is empty; all the others
        // take theirs from the table.
        const QString caption = isSector && FingerMeasure(measure) == FingerMeasure::MidIntensity
            ? QString()
            : FingerMeasureTable::caption(FingerMeasure(measure));
        // One check serves both sources, document and analysis. Values are compared as doubles so
        // that int and double properties take the same path. A failed comparison returns from this
        // lambda only, so the second source is still checked after the first one fails.
        const auto check = [&](const QObject& result) {
            QCOMPARE(result.property(row.property).toDouble(), expected);
            // The twin's name is built in a temporary, which lives until the property call has
            // returned; keeping the pointer from constData for later use would leave it dangling.
            const QVariant twin
                = result.property(QByteArray(row.property).append("Description").constData());
            QVERIFY(twin.isValid());
            QCOMPARE(twin.toString(), caption);
        };

        if (isSector) {
            FingerSector fromDocument;
            fromDocument.load(&sectorValues, 0, false, QString());
            check(fromDocument);
            Sector analysed;
            forEachMeasure(analysed, fill);
            FingerSector fromAnalysis;
            fromAnalysis.load(analysed);
            check(fromAnalysis);
        } else {
            FingerParam fromDocument;
            QVERIFY(fromDocument.load(&node.fingers, QStringLiteral("F"), false));
            check(fromDocument);
            CalcParams record;
            forEachMeasure(record, fill);
            FingerParam fromAnalysis;
            // A null picture is enough here, because the measures come from the record.
            fromAnalysis.load(record, QImage());
            check(fromAnalysis);
        }
    }

    // Documents, reports and user scripts read the results by these names and types, in this
    // order; the two results declare their shared measures alike.
    void propertyLists_data()
    {
        QTest::addColumn<bool>("isSector");
        QTest::addColumn<QStringList>("expected");
        // The texts must match the type names as the meta-object spells them, pointer stars and
        // template arguments included. Renaming, retyping or moving a property in the class fails
        // this comparison even if all values stay right.
        QStringList finger = withTwin("QString", "name") + withTwin("FingerType::Type", "finger")
            + sharedMeasures("double");
        finger << "Ellipse* ellipse"
               << "Spectrum* spectrum"
               << "Spectrum* spectrumFiltered" << withTwin("uchar", "noiseLevel")
               << "Contour* contour"
               << "QImage picture"
               << "QImage pictureEnergy"
               << "QImage pictureNewEnergy"
               << "QString pictureError"
               << "QVector<QRgb> palette"
               << "QVector<QRgb> paletteEnergy"
               << "QVector<QRgb> paletteNewEnergy"
               << "QVariantList paletteData"
               << "QVariantList paletteEnergyData"
               << "QVariantList paletteNewEnergyData"
               << "QStringList sectorNames"
               << "QStringList statSectorNames"
               << "double varS"
               << "double varSCal"
               << "double varI"
               << "double varR"
               << "double stress"
               << "QQmlListProperty<FingerSector> sectors notify sectorsChanged"
               << "QQmlListProperty<FingerSector> statSectors notify statSectorsChanged"
               << "FingerDeviceInfo* deviceInfo";
        QTest::newRow("finger") << false << finger;
        // The name pair is written out because the name can be set and has a signal, which
        // withTwin cannot express. The sector's innerArea is an int here, against the finger's
        // double.
        const QStringList sector
            = QStringList {"QString name notify nameChanged writable", "QString nameDescription"}
            + withTwin("double", "startAngle") + withTwin("double", "endAngle")
            + sharedMeasures("int") + withTwin("int", "startContourIndex")
            + withTwin("int", "endContourIndex");
        QTest::newRow("sector") << true << sector;
    }

    void propertyLists()
    {
        QFETCH(bool, isSector);
        QFETCH(QStringList, expected);
        const QMetaObject& meta
            = isSector ? FingerSector::staticMetaObject : FingerParam::staticMetaObject;
        QCOMPARE(propertyList(meta), expected);
    }

    // A script reads every shared measure and its caption, of the finger and of a sector
    // reached through the finger's list, as the C++ getters give them.
    void scriptsReadTheMeasures()
    {
        // Gives measure m the value 10 + m + 0.5, which an int field cuts to 10 + m. The values
        // differ between measures, so a getter wired to another measure would show.
        const auto fill = [](FingerMeasure m, auto& field) {
            field = std::decay_t<decltype(field)>(10 + int(m) + 0.5);
        };
        CalcParams record;
        forEachMeasure(record, fill);
        // The sector has to be made before its fields are filled, since sectors[0] is what the
        // next line writes to.
        record.sectors.initSector(0, 90, "Jaw");
        forEachMeasure(record.sectors[0], fill);
        FingerParam finger;
        finger.load(record, QImage());
        QCOMPARE(finger.sectorList().size(), 1);

        // As the session record does for the scripts that start from it.
        ScriptTypes::registerDocumentTypes();
        QJSEngine engine;
        // The finger lives on the stack and has no parent, and newQObject would otherwise hand it
        // to the script engine, whose garbage collector could then delete it.
        QQmlEngine::setObjectOwnership(&finger, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("f"), engine.newQObject(&finger));
        const QObject* sector = finger.sectorList().at(0);
        for (int i = 0; i < FingerMeasureCount; ++i) {
            const QByteArray name = FingerMeasureTable::row(FingerMeasure(i)).property;
            for (const QByteArray& property : {name, name + "Description"}) {
                const struct
                {
                    QString path;
                    const QObject* object;
                } reads[]
                    = {{QStringLiteral("f."), &finger}, {QStringLiteral("f.sectors[0]."), sector}};
                for (const auto& read : reads) {
                    const QString expression = read.path + QLatin1String(property);
                    const QJSValue value = engine.evaluate(expression);
                    // A property that scripts cannot see evaluates to undefined rather than to an
                    // error, so both are ruled out before the values are compared.
                    QVERIFY2(!value.isError() && !value.isUndefined(), qPrintable(expression));
                    // Strict equality does not convert types: a number that arrived as text would
                    // fail here, where a loose comparison would let it pass.
                    QVERIFY2(value.strictlyEquals(
                                 engine.toScriptValue(read.object->property(property.constData()))),
                        qPrintable(expression + QStringLiteral(" = ") + value.toString()));
                }
            }
        }
        // Runs after the scripts have touched the sector, so the engine has its own wrapper for
        // it; collecting that wrapper must leave the finger's list with its sector.
        engine.collectGarbage();
        QCOMPARE(finger.sectorList().size(), 1);
    }

    // Both the model name and the marker before the chip id are matched with their case:
    // "glimora3" gives the unknown model and "%CID%" stays part of the id.
    void captureSettings_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chipId");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("expectedChip");
        QTest::newRow("marker dropped") << "GLIMORA3"
                                        << "%cid%0A1B" << int(DeviceType::GLIMORA3) << "0A1B";
        QTest::newRow("no marker") << "GLIMORA"
                                   << "0A1B" << int(DeviceType::GLIMORA) << "0A1B";
        QTest::newRow("marker in other case kept")
            << "glimora3"
            << "%CID%0A1B" << int(DeviceType::UNKNOWN) << "%CID%0A1B";
    }

    void captureSettings()
    {
        QFETCH(QString, type);
        QFETCH(QString, chipId);
        QFETCH(int, model);
        QFETCH(QString, expectedChip);
        GMDNode finger;
        GMDNode* device = finger.appendChild(QStringLiteral("device"));
        device->appendValue(QStringLiteral("type"), type);
        device->appendValue(QStringLiteral("chipid"), chipId);
        device->appendValue(QStringLiteral("blacklevel"), 300);
        device->appendValue(QStringLiteral("pulsewidth"), 10);
        FingerDeviceInfo info;
        // The spy is set before the load and the device is read after it, so info must keep this
        // same DeviceInfo and change it in place.
        QSignalSpy deviceChanged(info.device(), &DeviceInfo::deviceChanged);
        info.load(&finger, QStringLiteral("device"));
        QCOMPARE(int(info.device()->type()), model);
        // The unknown model has the number 0, and isGM2 holds for the models numbered above 1, so
        // the plain GLIMORA is neither.
        QCOMPARE(info.device()->isUnknown(), model == 0);
        QCOMPARE(info.device()->isGM2(), model > 1);
        QCOMPARE(info.chipId(), expectedChip);
        // The setting is held in one byte: 300 - 256 = 44.
        QCOMPARE(int(info.blackLevel()), 44); // 300 kept in 8 bits
        QCOMPARE(int(info.pulseWidth()), 10);
        // No gain was written, and a missing setting reads as 0.
        QCOMPARE(int(info.gain()), 0);
        // Exactly one signal in each row, also in the one that ends with the unknown model.
        QCOMPARE(deviceChanged.count(), 1);

        // Without the node the model becomes unknown; the rest stays.
        info.load(&finger, QStringLiteral("missing"));
        QVERIFY(info.device()->isUnknown());
        QCOMPARE(info.chipId(), expectedChip);
        QCOMPARE(info.device()->name(), QStringLiteral("UNKNOWN"));
    }

    void deviceModelProperty()
    {
        DeviceInfo device;
        QSignalSpy changed(&device, &DeviceInfo::deviceChanged);
        // Sets the model by property name, as a script would. The setter call after it brings the
        // same model and must not signal again.
        QVERIFY(device.setProperty("type", QVariant::fromValue(DeviceType::GLIMORA2)));
        device.setType(DeviceType::GLIMORA2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(device.name(), QStringLiteral("GLIMORA2"));
        QVERIFY(device.isGM2());
    }

    // Loads one finger from a node with all its usual parts, then loads it again from a node that
    // holds almost nothing, to show which values are cleared and which stay.
    void fingerFromDocument()
    {
        FingerNode node;
        GMDNode* common = node.finger->appendChild(QStringLiteral("common"));
        common->appendValue(QStringLiteral("Finger"), 7);
        common->appendValue(QStringLiteral("Intensity"), 250000);
        common->appendValue(QStringLiteral("InnerArea"), 12.5);
        GMDNode* ellipse = node.finger->appendChild(QStringLiteral("ellipse"));
        ellipse->appendValue(QStringLiteral("CX"), 3.5);
        ellipse->appendValue(QStringLiteral("Theta"), 0.25);
        GMDNode* contour = node.finger->appendChild(QStringLiteral("contour"));
        contour->appendValue(QStringLiteral("OuterContourArea"), 77);
        contour->appendValue(QStringLiteral("inner"), QStringLiteral("1|2"));
        GMDNode* sectors = node.finger->appendChild(QStringLiteral("sectors"));
        // The energies 1, 2 and 6 have the mean 3. The statistics sector gets 50, far enough off
        // to show if it were counted in: the mean of all four would be 14.75.
        addSector(sectors, QStringLiteral("0"), 10, 1);
        addSector(sectors, QStringLiteral("1"), 10, 2);
        addSector(sectors, QStringLiteral("2"), 10, 6);
        addSector(sectors, QStringLiteral("Stat0"), 10, 50);
        sectors->appendValue(QStringLiteral("NameStat0"), QStringLiteral("Upper"));
        node.finger->appendChild(QStringLiteral("stat"))
            ->appendValue(QStringLiteral("Stress"), 2.5);

        FingerParam finger;
        // A name that is not in the node makes load return false and leaves the finger without a
        // name.
        QVERIFY(!finger.load(&node.fingers, QStringLiteral("R3"), false));
        QCOMPARE(finger.name(), QString());
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        // Called after the load, before the check further down that the sectors have the finger as
        // their parent.
        finger.reparent();
        QCOMPARE(finger.finger(), FingerType::FINGER_3L);
        QCOMPARE(finger.name(), FingerType::name(FingerType::FINGER_3L));
        QCOMPARE(finger.energy(), 1.0); // 250,000 × 4 × 10^-6
        QCOMPARE(finger.energyI(), 1.0);
        QCOMPARE(finger.energyAbs(), 1.0);
        QCOMPARE(finger.innerArea(), 12.5);
        QCOMPARE(finger.ellipse()->cx(), 3.5);
        QCOMPARE(finger.ellipse()->theta(), 0.25);
        QCOMPARE(finger.outerContourArea(), 77);
        QCOMPARE(finger.contour()->innerPoints(), QVector<QPoint> {QPoint(1, 2)});
        QCOMPARE(finger.areaC(), 3.0); // mean of the plain sectors' energies
        // A statistics sector's name is shown with the word "Sector" before it; a plain sector's
        // name is shown as it is.
        QCOMPARE(finger.statSectorNames(), QStringList {QStringLiteral("Sector Upper")});
        QCOMPARE(finger.sectorNames(), (QStringList {"1", "2", "3"}));
        QCOMPARE(finger.stress(), 2.5);
        QCOMPARE(finger.statSectorList().at(0)->parent(), &finger);
        QVERIFY(finger.picture().isNull());
        QCOMPARE(
            finger.property("midIntensityDescription").toString(), QStringLiteral("Intensity"));
        QCOMPARE(
            finger.property("noiseLevelDescription").toString(), QStringLiteral("Noise level"));

        // Without "common" the numbers and the name go, the finger stays.
        node.fingers.appendChild(QStringLiteral("F"))
            ->appendChild(QStringLiteral("sectors"))
            ->appendValue(QStringLiteral("Area0"), 1);
        // The node has two children named F by now, and the newer one is found. It holds a single
        // sector, so the numbers of the first load have to be cleared rather than left standing.
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        QCOMPARE(finger.finger(), FingerType::FINGER_3L);
        QVERIFY(finger.name().isEmpty());
        QCOMPARE(finger.energy(), 0.0);
        QCOMPARE(finger.ellipse()->cx(), 0.0);
        QVERIFY(finger.contour()->innerPoints().isEmpty());
        QCOMPARE(finger.stress(), 0.0);
        QCOMPARE(finger.sectorList().size(), 1);
        QVERIFY(finger.statSectorList().isEmpty());
    }

    // Follows one finger through the sources its palettes can have: the picture's own histogram, a
    // stored spectrum, no picture at all and a picture in another format. Each step builds on the
    // state the one before has left.
    void fingerPictureAndSpectrum()
    {
        FingerNode node;
        node.finger->appendValue(
            QStringLiteral("picture"), saveImageToString(greyPicture(), "PNG"));
        FingerParam finger;
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        // No stored spectrum: the picture's own histogram becomes the raw one and colours it.
        const TSpectrum own = calcImageSpectrum(greyPicture());
        QCOMPARE(finger.spectrum()->spectrum(), own);
        QCOMPARE(finger.spectrumFiltered()->spectrum(), TSpectrum {});
        QCOMPARE(int(finger.noiseLevel()), 0);
        QCOMPARE(finger.picture().format(), QImage::Format_Indexed8);
        QCOMPARE(finger.paletteEnergy(), calcEnergyPalette(own, false));
        QCOMPARE(finger.paletteNewEnergy(), calcEnergyPaletteNew(own, false));
        QCOMPARE(finger.pictureEnergy().colorTable(), finger.paletteEnergy());
        // Colouring changes only the colour table. The pixel keeps its index, 10 × (3 + 4) + 5 =
        // 75.
        QCOMPARE(finger.pictureNewEnergy().pixelIndex(3, 4), 75);
        // Scripts get the palette as 256 maps with r, g and b; in the grey palette entry 128 is
        // 128 in all three.
        const QVariantList data = finger.paletteData();
        QCOMPARE(data.size(), 256);
        QCOMPARE(data.at(128).toMap(),
            (QVariantMap {{QStringLiteral("r"), 128}, {QStringLiteral("g"), 128},
                {QStringLiteral("b"), 128}}));

        // A stored spectrum colours the picture and sets the noise level below its first
        // occupied level.
        node.finger->appendChild(QStringLiteral("spectrum"))
            ->appendValue(
                QStringLiteral("filtered"), QStringLiteral("9|0|0|0|0|0|0|0|0|0|0|0|4|2"));
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        // The 9 at level 0 is ignored and the first occupied level above it is 12, so the noise
        // level is 12 - 1 = 11.
        QCOMPARE(int(finger.noiseLevel()), 11);
        // Only the filtered list is stored, and it fills both spectra; the picture's own histogram
        // is no longer used.
        QCOMPARE(finger.spectrumFiltered()->spectrum(), finger.spectrum()->spectrum());
        QCOMPARE(finger.paletteEnergy(), calcEnergyPalette(finger.spectrum()->spectrum(), false));

        // A null picture leaves the tables at their length, opaque black.
        finger.setPicture(QImage(), true);
        QVERIFY(finger.pictureEnergy().isNull());
        QCOMPARE(finger.palette().size(), 256);
        QCOMPARE(finger.paletteEnergy(), QVector<QRgb>(256, qRgb(0, 0, 0)));
        QCOMPARE(finger.paletteNewEnergy(), QVector<QRgb>(256, qRgb(0, 0, 0)));

        // A stored spectrum with nothing above level 0 gives noise level 0.
        node.finger->appendChild(QStringLiteral("spectrum"))
            ->appendValue(QStringLiteral("filtered"), QStringLiteral("9"));
        // The spectrum node added last is the one read. This load also brings back the stored
        // picture after the null one set above.
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        QCOMPARE(int(finger.noiseLevel()), 0);
        // A picture in another format is kept as 8-bit indexed.
        QImage colour(4, 4, QImage::Format_RGB32);
        colour.fill(Qt::gray);
        finger.setPicture(colour, false);
        QCOMPARE(finger.picture().format(), QImage::Format_Indexed8);
        QCOMPARE(finger.paletteNewEnergy().size(), 256);
    }

    // Pictures are PNG and no larger than a camera picture; the size is checked before
    // decoding, and the finger says why it has no picture.
    void pictureBound_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        QTest::newRow("small PNG") << TestSupport::pngDeclaring(8, 8) << true;
        // One column more than 4096 x 4096 is already refused; the row after it uses sides far
        // beyond that.
        QTest::newRow("just above the limit") << TestSupport::pngDeclaring(4097, 4096) << false;
        QTest::newRow("65535 x 65535") << TestSupport::pngDeclaring(65535, 65535) << false;
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        greyPicture().save(&buffer, "BMP");
        // A complete picture that Qt could read, refused only because of its format.
        QTest::newRow("BMP") << bmp << false;
        QTest::newRow("no picture") << QByteArray("GIF89a") << false;
    }

    void pictureBound()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        // Checks the rows' own premise: if the limit were moved past either size, the failure
        // would show here instead of as a puzzling result below.
        QVERIFY(4097LL * 4096 > MaxPicturePixels && 8LL * 8 <= MaxPicturePixels);
        QString why;
        const QImage picture
            = DocumentPicture::fromBase64(QString::fromLatin1(bytes.toBase64()), &why);
        QCOMPARE(!picture.isNull(), taken);
        // The reason is empty exactly when a picture was given, so a caller can rely on either of
        // the two.
        QCOMPARE(why.isEmpty(), taken);

        FingerNode node;
        node.finger->appendValue(QStringLiteral("picture"), QString::fromLatin1(bytes.toBase64()));
        FingerParam finger;
        // A refused picture does not make the finger fail to load; the finger only goes without a
        // picture and keeps the reason.
        QVERIFY(finger.load(&node.fingers, QStringLiteral("F"), false));
        QCOMPARE(!finger.picture().isNull(), taken);
        QCOMPARE(finger.pictureError(), why);
        if (taken)
            QCOMPARE(finger.picture().pixelIndex(3, 4), 75);
    }

    // A picture's text reads as Qt's own Base64 decoder reads it, in the plain form and in
    // the forms other writers use (line breaks, no padding, stray characters).
    void pictureTextForms_data()
    {
        QTest::addColumn<QString>("text");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        greyPicture().save(&buffer, "PNG");
        // Bytes after the end of a PNG are not read: three lengths give the three paddings.
        for (int extra = 0; extra < 3; ++extra) {
            // Each added byte moves the length on by one modulo 3, and Base64 closes with no, one
            // or two padding signs depending on that remainder.
            const QByteArray text = (png + QByteArray(extra, '\0')).toBase64();
            QTest::newRow(qPrintable(QStringLiteral("plain, %1 extra").arg(extra)))
                << QString::fromLatin1(text);
            QByteArray lines;
            for (int i = 0; i < text.size(); i += 76)
                lines += text.mid(i, 76) + "\r\n";
            QTest::newRow(qPrintable(QStringLiteral("lines, %1 extra").arg(extra)))
                << QString::fromLatin1(lines);
            QByteArray unpadded = text;
            // Takes off all the padding. For the length that needs none the row equals the plain
            // one.
            while (unpadded.endsWith('='))
                unpadded.chop(1);
            QTest::newRow(qPrintable(QStringLiteral("unpadded, %1 extra").arg(extra)))
                << QString::fromLatin1(unpadded);
            // Puts two characters outside the Base64 alphabet, one of them not ASCII, after the
            // first eight characters. A decoder has to skip them without losing its place in the
            // groups of four.
            QTest::newRow(qPrintable(QStringLiteral("stray characters, %1 extra").arg(extra)))
                << QString::fromLatin1(text.left(8) + "*\xE9" + text.mid(8));
        }
    }
    void pictureTextForms()
    {
        QFETCH(QString, text);
        // The expected picture is decoded from the same text by Qt, so the rows ask for agreement
        // with Qt and not for a particular picture.
        const QImage expected = QImage::fromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
        QString why;
        const QImage picture = DocumentPicture::fromBase64(text, &why);
        QCOMPARE(picture.isNull(), expected.isNull());
        QCOMPARE(picture, expected);
    }

    void fingerFromAnalysis()
    {
        CalcParams record;
        record.finger = 6;
        record.area = 5000;
        record.intensity = 700000;
        record.energy = 2.8;
        record.outerContourArea = 6100;
        record.varSCal = 1.5;
        record.cx = 3;
        record.axisA = 2;
        record.noiseLevel = 20;
        // The raw and the filtered histogram occupy different levels, 30 and 40, so that the
        // palette check below can tell which one was used.
        record.spectrum = bins({{30, 5}});
        record.spectrumFiltered = bins({{40, 5}});
        record.contourCount = 2;
        record.contour[1].outerX = 9;
        record.sectors.initSector(0, 90, "Jaw");
        record.sectors.initSector(90, 180, "Ear");
        record.statSectors.initSector(0, 180, "Upper");

        FingerParam finger;
        // The finger is loaded from a document first, to give it a stress value and a chip id that
        // the analysis load after it must leave alone.
        GMDNode fingers;
        GMDNode* stat
            = fingers.appendChild(QStringLiteral("F"))->appendChild(QStringLiteral("stat"));
        stat->appendValue(QStringLiteral("Stress"), 4.5);
        fingers.child(QStringLiteral("F"))
            ->appendChild(QStringLiteral("device"))
            ->appendValue(QStringLiteral("chipid"), QStringLiteral("ABC"));
        QVERIFY(finger.load(&fingers, QStringLiteral("F"), false));

        // Loading the record replaces the measures, spectra, contour and sectors, and the picture
        // is passed beside it because the record does not carry it.
        finger.load(record, greyPicture());
        QCOMPARE(finger.finger(), FingerType::FINGER_2L);
        QCOMPARE(finger.area(), 5000);
        QCOMPARE(finger.energy(), 2.8);
        QCOMPARE(finger.varSCal(), 1.5);
        QCOMPARE(finger.ellipse()->axisA(), 2.0);
        QCOMPARE(int(finger.noiseLevel()), 20);
        QCOMPARE(finger.contour()->outerPoints().size(), 2);
        QCOMPARE(finger.contour()->outerPoints().at(1).x(), 9);
        QCOMPARE(finger.sectorNames(), (QStringList {"Jaw", "Ear"}));
        QCOMPARE(finger.statSectorNames(), QStringList {"Sector Upper"});
        QCOMPARE(finger.sectorList().at(0)->parent(), &finger);
        // The filtered histogram colours the picture.
        QCOMPARE(finger.paletteEnergy(), calcEnergyPalette(record.spectrumFiltered, false));
        QCOMPARE(finger.spectrum()->spectrum(), record.spectrum);
        // Stress and the capture settings come only from documents.
        QCOMPARE(finger.stress(), 4.5);
        QCOMPARE(finger.deviceInfo()->chipId(), QStringLiteral("ABC"));

        // A contour count beyond the samples held is cut to them.
        record.contourCount = 100000;
        finger.load(record, QImage());
        QCOMPARE(finger.contour()->innerPoints().size(), int(record.contour.size()));
    }

    // The list order follows the session type; each entry knows its own finger.
    void fingerSets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QStringList>("order"); // energies in list order
        QTest::addColumn<bool>("loaded");
        const QStringList full {"R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5"};
        QTest::newRow("full scan")
            << int(ExperimentTypes::FULL_SCAN) << full
            << QStringList {"L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5"} << true;
        // The fifth right finger is left out. Its place stays in the list as an entry without a
        // name, shown as "-", so the other fingers keep their positions, and the set does not
        // count as loaded.
        QTest::newRow("full scan without R5")
            << int(ExperimentTypes::FULL_SCAN) << QStringList(full.mid(0, 4) + full.mid(5))
            << QStringList {"L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "-"} << false;
        QTest::newRow("before/after")
            << int(ExperimentTypes::BA_SCAN) << full
            << QStringList {"L1", "R1", "L2", "R2", "L3", "R3", "L4", "R4", "L5", "R5"} << true;
        // Only the two nodes named for the stress scan are taken, left before right; the L1 node
        // beside them is ignored.
        QTest::newRow("stress scan")
            << int(ExperimentTypes::STRESSTEST_SCAN) << QStringList {"fingerR", "fingerL", "L1"}
            << QStringList {"fingerL", "fingerR"} << true;
        // Sorted by the number in the name: as text, f10 would come before f9.
        QTest::newRow("one finger by digits")
            << int(ExperimentTypes::ONEFINGER_SCAN) << QStringList {"f10", "f9", "f1"}
            << QStringList {"f1", "f9", "f10"} << true;
        QTest::newRow("one finger by text")
            << int(ExperimentTypes::ONEFINGER_SCAN) << QStringList {"second", "first"}
            << QStringList {"first", "second"} << true;
        // With no finger nodes the list is empty, yet the set counts as loaded, because this type
        // has no fixed fingers that could be missing.
        QTest::newRow("one finger, none")
            << int(ExperimentTypes::ONEFINGER_SCAN) << QStringList() << QStringList() << true;
        QTest::newRow("other type")
            << int(ExperimentTypes::MEDITATION_SCAN) << full << QStringList() << true;
    }

    // Writes a session with the row's nodes, loads it and reads the list back as node names, so
    // the expected order can be written in names.
    void fingerSets()
    {
        QFETCH(int, type);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, order);
        QFETCH(bool, loaded);
        // Each finger node carries its name as its energy, to tell them apart.
        QHash<QString, double> energies;
        // The energies are filled while writeSession runs this function, so the map is complete
        // before the look-ups below. Each node gets a whole number of its own, which makes the way
        // back from energy to name unambiguous.
        const QString path = writeSession(QStringLiteral("fingers"), 1, [&](GMDNode* top) {
            GMDNode* fingers = top->appendChild(QStringLiteral("set"));
            for (int i = 0; i < nodes.size(); ++i) {
                energies.insert(nodes.at(i), i + 1);
                GMDNode* common
                    = fingers->appendChild(nodes.at(i))->appendChild(QStringLiteral("common"));
                common->appendValue(QStringLiteral("Energy"), double(i + 1));
                common->appendValue(QStringLiteral("Finger"), i % 10);
            }
        });
        DataFile file;
        QVERIFY(file.load(path));
        // The set is given the file here and later only a path, so it reads from this file. Being
        // declared after the file, it is destroyed before it.
        FingerParams set(&file);
        QSignalSpy listChanged(&set, &FingerParams::fingersChanged);
        QSignalSpy loadedChanged(&set, &ParamsBase::loadedChanged);
        set.load(QStringLiteral("set"), ExperimentTypes::Type(type));
        QStringList seen;
        for (const FingerParam* finger : set.fingerList()) {
            QCOMPARE(finger->parent(), &set);
            // An entry that found no node has no name and no energy to look up, hence the dash.
            seen.append(
                finger->name().isEmpty() ? QStringLiteral("-") : energies.key(finger->energy()));
        }
        QCOMPARE(seen, order);
        QCOMPARE(set.loaded(), loaded);
        // The list signals once for the whole load, not for each finger, and also when it comes
        // out empty. The loaded flag signals only if it changes, and it starts as false.
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(loadedChanged.count(), loaded ? 1 : 0);
        // The finger numbers written above run from 0 to 9, so 11 belongs to no entry and the
        // answer must be null.
        QVERIFY(!set.get(FingerType::Type(11)));
        // The order is tested first because first() must not be called on an empty list.
        if (!order.isEmpty() && order.first() != QLatin1String("-"))
            QCOMPARE(set.get(set.fingerList().first()->finger()), set.fingerList().first());

        // A later load of a missing path empties the list, clears loaded, keeps quiet about
        // the list.
        set.load(QStringLiteral("none"), ExperimentTypes::Type(type));
        QVERIFY(set.fingerList().isEmpty());
        QVERIFY(!set.loaded());
        QCOMPARE(listChanged.count(), 1);
    }

    // The fixtures' finger nodes load into the entries with the values written in them.
    void fixtureFingers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("after");
        QTest::newRow("full scan") << "fullscan"
                                   << "energy/fingers" << false;
        QTest::newRow("stress test") << "stresstest"
                                     << "params/fingers" << false;
        QTest::newRow("before") << "beforeafter"
                                << "before/energy/fingers" << false;
        QTest::newRow("after") << "beforeafter"
                               << "after/energy/fingers" << true;
        QTest::newRow("one finger") << "onefinger"
                                    << "fingerlist/fingers" << false;
    }

    void fixtureFingers()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, after);
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(name)));
        const FingerParams* set = file.fingerParams(after);
        QVERIFY(set->loaded());
        const GMDNode* fingers = file.path(path);
        // Each finger node of these fixtures has to give one entry, so a node that was passed over
        // fails here before any values are compared.
        QCOMPARE(set->fingerList().size(), fingers->childCount());
        for (const FingerParam* finger : set->fingerList()) {
            // Each entry matches exactly one node by its finger number and energy.
            const GMDNode* node = nullptr;
            for (int i = 0; i < fingers->childCount() && !node; ++i) {
                const GMDNode* common = fingers->childAt(i)->child(QStringLiteral("common"));
                // The doubles may be compared exactly: both sides come from the same stored value.
                if (common->intValue(QStringLiteral("Finger")) == int(finger->finger())
                    && common->doubleValue(QStringLiteral("Energy")) == finger->energy())
                    node = fingers->childAt(i);
            }
            QVERIFY2(node, qPrintable(finger->name()));
            const GMDNode* common = node->child(QStringLiteral("common"));
            QCOMPARE(finger->area(), common->intValue(QStringLiteral("Area")));
            QCOMPARE(finger->midIntensity(), common->doubleValue(QStringLiteral("MidIntensity")));
            QCOMPARE(finger->innerNoiseAreaPercent(),
                common->doubleValue(QStringLiteral("InnerNoiseAreaPercent")));
            QCOMPARE(finger->ellipse()->axisB(),
                node->child(QStringLiteral("ellipse"))->doubleValue(QStringLiteral("AxisB")));
            QCOMPARE(finger->outerContourRadius(),
                node->child(QStringLiteral("contour"))
                    ->doubleValue(QStringLiteral("OuterContourRadius")));
            QVERIFY(!finger->contour()->innerPoints().isEmpty());
            QCOMPARE(finger->varR(),
                node->child(QStringLiteral("stat"))->doubleValue(QStringLiteral("VarR")));
            const GMDNode* sectors = node->child(QStringLiteral("sectors"));
            int plain = 0;
            // Counts by the rule the loading follows, from 0 to the first missing index, so the
            // two counts must agree. The last sector then has the index plain - 1.
            while (sectors->hasValue(QStringLiteral("Area%1").arg(plain)))
                ++plain;
            QCOMPARE(finger->sectorList().size(), plain);
            QCOMPARE(finger->sectorList().last()->outerFormCoeff(),
                sectors->doubleValue(QStringLiteral("OuterFormCoeff%1").arg(plain - 1)));
            // Every measure's value is there under the name it is read by.
            const FingerSector* last = finger->sectorList().last();
            for (int i = 0; i < FingerMeasureCount; ++i) {
                const FingerMeasureTable::Row& row = FingerMeasureTable::row(FingerMeasure(i));
                const QString sectorKey = QLatin1String(row.sectorKey) + QString::number(plain - 1);
                // Asked before the comparison, because a key missing from the file could otherwise
                // pass as a default value on both sides.
                QVERIFY2(sectors->hasValue(sectorKey), qPrintable(sectorKey));
                QCOMPARE(last->property(row.property).toDouble(), sectors->doubleValue(sectorKey));
                if (!row.fingerKey)
                    continue;
                const GMDNode* holder
                    = node->child(row.fingerNode == FingerMeasureTable::FingerNode::Common
                            ? QStringLiteral("common")
                            : QStringLiteral("contour"));
                QVERIFY2(holder->hasValue(QLatin1String(row.fingerKey)), row.fingerKey);
                QCOMPARE(finger->property(row.property).toDouble(),
                    holder->doubleValue(QLatin1String(row.fingerKey)));
            }
            QVERIFY(!finger->picture().isNull());
            QVERIFY(!finger->pictureEnergy().isNull());
            // Compares only the first bin: the second argument asks for a list of one number.
            QCOMPARE(finger->spectrum()->spectrum()[0],
                node->child(QStringLiteral("spectrum"))
                    ->intArray(QStringLiteral("filtered"), 1)[0]);
            const QString chip
                = node->child(QStringLiteral("device"))->stringValue(QStringLiteral("chipid"));
            // The stored id may have a marker before it that the loading drops: "%cid%0A1B"
            // becomes "0A1B". So the stored text must end with the loaded one and need not equal
            // it.
            QVERIFY(chip.endsWith(finger->deviceInfo()->chipId()));
            QVERIFY(!finger->deviceInfo()->device()->isUnknown());
        }
    }
};

// The tests draw on QImage but use no QPixmap or window, so they do not need a GUI application.
GLIMORA_TEST_GUILESS_MAIN(TestFingerResults)
#include "tst_fingerresults.moc"
