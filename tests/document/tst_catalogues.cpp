/*
 * Tests the shared catalogues of chakras, analysis zones and finger properties. They are
 * singletons, so the tests work on the same objects one after another, and a test that changes or
 * reloads a catalogue leaves it that way for the next. The main concerns are which objects survive
 * loadItems() and which are replaced, how many signals a reload sends, and where exactly the zone
 * and colour bounds lie. Lookup tests take their rows from the matching _data method.
 */
#include "app/colortable.h"
#include "document/analysiszoneslist.h"
#include "document/chakrainformation.h"
#include "document/fingerpropertylist.h"

#include "testsupport.h"

#include <QPointer>
#include <QSignalSpy>

using namespace ZoneColors;

namespace {
// Reads the scale through the meta-object, so the name must be that of a property; an unknown name
// gives null.
AnalysisZones* scale(const char* name)
{
    return AnalysisZonesList::instance()->property(name).value<AnalysisZones*>();
}

// The zones' ends on the bar, compared with expected ends to 1e-12.
bool barEnds(const AnalysisZones* zones, const QVector<double>& expected)
{
    if (zones->zoneList().size() != expected.size())
        return false;
    // Each zone must begin where the one before it ended, starting at 0, so gaps and overlaps fail
    // as well as wrong ends.
    double start = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const AnalysisZone* zone = zones->zoneList().at(i);
        if (qAbs(zone->percentMin() - start) > 1e-12
            || qAbs(zone->percentMax() - expected.at(i)) > 1e-12)
            return false;
        start = expected.at(i);
    }
    return true;
}
} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // Windows keep record pointers: a language change or a login refills the same records.
    void chakraRecordsStay()
    {
        ChakraInformation* catalogue = ChakraInformation::instance();
        QVector<QPointer<ChakraInfo>> records;
        for (int i = 0; i < catalogue->chakraCount(); ++i)
            records.append(catalogue->chakra(i));
        QCOMPARE(records.size(), 7);
        // Values other than 0 are set before the spies exist, so the reset by loadItems() is
        // visible and the spies count only what the reload sends.
        records.at(2)->setValue(5.5);
        records.at(2)->setAlign(-3);
        QSignalSpy value(records.at(2).data(), &ChakraInfo::valueChanged);
        QSignalSpy name(records.at(2).data(), &ChakraInfo::nameChanged);
        catalogue->loadItems();
        for (int i = 0; i < 7; ++i) {
            // A QPointer turns null when its object is deleted, so this tells a kept record from a
            // new one that happens to have the same address.
            QVERIFY(records.at(i));
            QCOMPARE(catalogue->chakra(i), records.at(i).data());
            // The catalogue index counts from 0 and the record's number from 1.
            QCOMPARE(records.at(i)->number(), i + 1);
        }
        QCOMPARE(records.at(2)->value(), 0.0);
        QCOMPARE(records.at(2)->align(), 0.0);
        // One signal for the step from 5.5 back to 0.
        QCOMPARE(value.count(), 1);
        QCOMPARE(name.count(), 0); // the language did not change
        QCOMPARE(records.at(3)->element(), QStringLiteral("Air"));
        QCOMPARE(records.at(6)->color(), ProgramColors::PIndigo);
        QVERIFY(!catalogue->chakra(-1));
    }

    void chakraCaptions_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("caption");
        QTest::newRow("colour name") << "colorName"
                                     << "Color";
        QTest::newRow("value") << "value"
                               << "Energy";
        QTest::newRow("organ feeling") << "feelingsOrgan"
                                       << "Controlled feeling";
        QTest::newRow("alternative colour") << "altColor"
                                            << "Alternative color";
        QTest::newRow("effect") << "effect"
                                << "An effect from working with chakra";
    }

    void chakraCaptions()
    {
        QFETCH(QString, property);
        QFETCH(QString, caption);
        const ChakraInfo* chakra = ChakraInformation::instance()->chakra(0);
        // Each caption is a property named after the value it describes: "value" is captioned by
        // "valueDescription".
        QCOMPARE(chakra->property(qPrintable(property + QStringLiteral("Description"))).toString(),
            caption);
    }

    void zoneLayout()
    {
        const AnalysisZonesList* catalogue = AnalysisZonesList::instance();
        // The ends are shares of the whole bar, so the last is 1. The six stress zones are 2, 3,
        // 3, 2, 2 and 2 fourteenths wide.
        QVERIFY(
            barEnds(catalogue->stress(), {2 / 14.0, 5 / 14.0, 8 / 14.0, 10 / 14.0, 12 / 14.0, 1}));
        QVERIFY(barEnds(catalogue->energy(), {0.2, 0.4, 0.6, 0.8, 1.0}));
        QVERIFY(barEnds(catalogue->organsBalance(), {0.4, 0.7, 1.0}));
        // These ends mirror each other around the middle of the bar: 17/80 and 63/80 add up to 1,
        // and so do 25/80 and 55/80.
        QVERIFY(barEnds(catalogue->organsDisbalanceDomination(),
            {17 / 80.0, 25 / 80.0, 55 / 80.0, 63 / 80.0, 1}));
        QCOMPARE(catalogue->organsDisbalanceDomination()->name(),
            QString::fromUtf8("Averaged disbalance energy, Joules (×10ˉ²)"));
        QCOMPARE(catalogue->doshas()->name(), QStringLiteral("Doshas"));
        QCOMPARE(catalogue->organsBalance()->minBound(), 0.0);
        QCOMPARE(catalogue->organsDisbalanceCount()->maxBound(), 20.0);
    }

    void zoneLookups_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("name");
        // A negative position means that the row does not check the position.
        QTest::addColumn<double>("position");
        QTest::addColumn<QColor>("colour");
        const QColor green(ZGreen);
        // A bound belongs to the zone below it: 2.0 is still "Low", and 2.0001 is already
        // "Optimal".
        QTest::newRow("upper bound inclusive")
            << "stress" << 2.0 << "Low" << 2 / 14.0 << QColor(ZYellow);
        QTest::newRow("just above")
            << "stress" << 2.0001 << "Optimal" << -1.0 << green.lighter(110);
        // Values outside the scale take the name and colour of the nearest end zone, and their
        // position stays within 0 to 1.
        QTest::newRow("above the scale") << "stress" << 12.0 << "Excessive" << 1.0 << QColor(ZRed);
        QTest::newRow("below the scale") << "stress" << -1.0 << "Low" << 0.0 << QColor(ZYellow);
        // The sub-zone divides a zone by colour only: 2.4 is lighter, 2.5 is plain green, and both
        // are "Optimal". The position of 2.5 is 3.5/14 = 0.25, the middle of the zone from 2/14 to
        // 5/14.
        QTest::newRow("sub-zone start")
            << "stress" << 2.5 << "Optimal" << 2 / 14.0 + 1.5 / 14 << green;
        QTest::newRow("before the sub-zone")
            << "stress" << 2.4 << "Optimal" << -1.0 << green.lighter(110);
        QTest::newRow("sub-zone end")
            << "stress" << 4.0 << "Increased" << 8 / 14.0 << green.darker(120);
        QTest::newRow("value name") << "organsDisbalancePercent" << -12.0
                                    << "High dominance of left hand" << -1.0 << QColor(ZRed);
        QTest::newRow("no value name")
            << "organsDisbalancePercent" << 0.0 << "Optimal" << 0.5 << green;
        QTest::newRow("disbalance energy")
            << "organsDisbalanceDomination" << 0.0 << "Optimal" << 0.5 << green;
    }

    void zoneLookups()
    {
        QFETCH(QString, scale);
        QFETCH(double, value);
        QFETCH(QString, name);
        QFETCH(double, position);
        QFETCH(QColor, colour);
        // The fetched variable hides the helper of the same name, so the call needs the leading
        // "::".
        const AnalysisZones* zones = ::scale(qPrintable(scale));
        QCOMPARE(zones->findZoneNameByValue(value), name);
        if (position >= 0)
            QVERIFY2(qAbs(zones->calcValPos(value) - position) < 1e-12,
                qPrintable(QString::number(zones->calcValPos(value))));
        QCOMPARE(zones->findZoneColorByValue(value), colour);
    }

    // A scale without zones must answer each lookup with a neutral result: no zone, position 0, an
    // empty name and an invalid colour.
    void emptyScale()
    {
        AnalysisZones zones;
        QVERIFY(!zones.findZoneByValue(1));
        QCOMPARE(zones.calcValPos(1), 0.0);
        QVERIFY(zones.findZoneNameByValue(1).isEmpty());
        QVERIFY(!zones.findZoneColorByValue(1).isValid());
        QCOMPARE(zones.maxBound(), 0.0);
        QSignalSpy changed(&zones, &AnalysisZones::zonesChanged);
        zones.clear();
        // Clearing an empty scale changes nothing and sends nothing. The add() and the clear()
        // after it send one signal each, hence 2 below.
        QCOMPARE(changed.count(), 0);
        zones.add(0, 1, 1, QStringLiteral("only"), Qt::red);
        zones.clear();
        QCOMPARE(changed.count(), 2);
    }

    // A language change keeps the scale objects and replaces their zones.
    void zonesReload()
    {
        AnalysisZonesList* catalogue = AnalysisZonesList::instance();
        AnalysisZones* stress = catalogue->stress();
        // The scale is compared as a plain pointer because it must stay; its zone is watched by a
        // QPointer because it must be deleted by the reload.
        QPointer<AnalysisZone> zone = stress->zoneList().first();
        catalogue->loadItems();
        QCOMPARE(catalogue->stress(), stress);
        QVERIFY(!zone);
        QCOMPARE(stress->zoneList().size(), 6);
        // After free() the next instance() has to build a catalogue again. Pointers taken before
        // it, such as stress, are not used any more.
        AnalysisZonesList::free();
        QVERIFY(AnalysisZonesList::instance());
    }

    void fingerProperties()
    {
        FingerPropertyList* catalogue = FingerPropertyList::instance();
        QSignalSpy properties(catalogue, &FingerPropertyList::propertiesChanged);
        QSignalSpy names(catalogue, &FingerPropertyList::propertyNamesChanged);
        // The second round checks the list after a reload: still 15 entries, not 30, and in the
        // same order. Each round reloads once, which gives the two signals counted below.
        for (int round = 0; round < 2; ++round) {
            const QStringList captions = catalogue->propertyNames();
            QCOMPARE(captions.size(), 15);
            QCOMPARE(catalogue->propertyList().size(), 15);
            QCOMPARE(captions.at(3), QStringLiteral("Intensity"));
            QCOMPARE(captions.at(7), QStringLiteral("Energy"));
            QCOMPARE(captions.at(14), QStringLiteral("Outer contour radius"));
            QCOMPARE(catalogue->propertyList().at(13)->propertyName(),
                QStringLiteral("outerContourLength"));
            catalogue->loadItems();
        }
        QCOMPARE(properties.count(), 2);
        QCOMPARE(names.count(), 2);
    }

    void fingerPropertyColours_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("plain") << "area" << 2.0 << QColor(Qt::transparent);
        // The bound 2.0 belongs to the lower range here too, and 2.5 lies in the next one. A
        // property without colour ranges, such as "area", is transparent.
        QTest::newRow("energy low") << "energyI" << 2.0 << QColor(ZRed);
        QTest::newRow("energy lowered") << "energyI" << 2.5 << QColor(ZLightRed);
        QTest::newRow("area coefficient -2") << "areaC" << -2.0 << QColor(ZLightRed);
        QTest::newRow("area coefficient 0.99") << "areaC" << 0.99 << QColor(ZGreen);
        QTest::newRow("area coefficient 2") << "areaC" << 2.0 << QColor(ZDarkYellow);
    }

    void fingerPropertyColours()
    {
        QFETCH(QString, property);
        QFETCH(double, value);
        QFETCH(QColor, colour);
        for (const FingerProperty* entry : FingerPropertyList::instance()->propertyList()) {
            if (entry->propertyName() == property) {
                // The list is searched by name and the test ends at the first match, so the
                // failure after the loop is reached only when the entry is missing.
                QCOMPARE(entry->color(value), colour);
                return;
            }
        }
        QFAIL("no such entry");
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
