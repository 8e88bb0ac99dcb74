/*
 * Checks how the result objects of a session are filled from document nodes. Small cases build a
 * GMDNode in memory; larger ones let writeSession write a file through a callback, load it into a
 * DataFile and point a result object at a path inside it. Fixture cases use the objects DataFile
 * fills itself and compare many of them with the raw nodes of the same file. Several tests load
 * one object repeatedly, so the order of their loads matters: what a failed load keeps or clears
 * is part of what they check.
 */
#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/utilsgui.h"
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/aurasector.h"
#include "document/calibrationparams.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/deviceinfo.h"
#include "document/diagramparams.h"
#include "document/fingerparams.h"
#include "document/gmdnode.h"
#include "document/organsparams.h"

#include "resulttesthelpers.h"
#include "testsupport.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QSignalSpy>

#include <functional>
#include <limits>

using ResultTest::fixture;
using ResultTest::writeSession;

namespace {
// A 16 x 12 picture as Base64 PNG; grey gives an 8-bit indexed one.
QString picture(bool grey)
{
    // Indexed8 is the form in which a pixel is a number into a colour table, so the tests can
    // follow single grey levels through cutting and recolouring.
    QImage image(16, 12, grey ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (grey) {
        // The table has to be there before the pixels: QImage::setPixel refuses an index beyond
        // the colour table. The largest index written below is 15 * 10 + 11 = 161.
        createGrayscalePalette(image);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, uint(x * 10 + y));
        }
    } else {
        image.fill(QColor(10, 200, 30));
    }
    // PNG is lossless, so pixel values can be compared exactly after the round trip through
    // Base64.
    return saveImageToString(image, "PNG");
}

// A complete projection node: crop (2, 1)..(9, 8), ellipse centre (6, 5) with axes 3 and 2,
// two sectors.
void fillProjection(GMDNode* node, bool grey)
{
    // The colour picture is written in both cases; the grey one is optional and is what makes a
    // palette possible later.
    node->appendValue(QStringLiteral("picture"), picture(false));
    if (grey)
        node->appendValue(QStringLiteral("picturebw"), picture(true));
    GMDNode* common = node->appendChild(QStringLiteral("common"));
    common->appendValue(QStringLiteral("area"), 500);
    common->appendValue(QStringLiteral("intencity"), 1000000);
    common->appendValue(QStringLiteral("midintencity"), 120.5);
    common->appendValue(QStringLiteral("symm"), 0.75);
    // Both edges belong to the crop: 9 - 2 + 1 = 8 columns and 8 - 1 + 1 = 8 rows.
    GMDNode* crop = node->appendChild(QStringLiteral("croprect"));
    crop->appendValue(QStringLiteral("left"), 2);
    crop->appendValue(QStringLiteral("top"), 1);
    crop->appendValue(QStringLiteral("right"), 9);
    crop->appendValue(QStringLiteral("bottom"), 8);
    GMDNode* contour = node->appendChild(QStringLiteral("contour"));
    // A flat list of x and y in turn: (12, 6), (4, 2) and a 7 without a partner, there to show
    // that an odd last number is dropped.
    contour->appendValue(QStringLiteral("contour"), QStringLiteral("12|6|4|2|7"));
    contour->appendValue(QStringLiteral("acenterx"), 6);
    contour->appendValue(QStringLiteral("acentery"), 5);
    contour->appendValue(QStringLiteral("axisa"), 3);
    contour->appendValue(QStringLiteral("axisb"), 2);
    contour->appendValue(QStringLiteral("awidth"), 4);
    GMDNode* sectors = node->appendChild(QStringLiteral("sectors"));
    sectors->appendValue(QStringLiteral("count"), 2);
    // Sector 1 gets the angles 1.5 to 3.0, finger 5 and finger sector 1; the values lie flat in
    // one node and are told apart by the prefix "sec0_" or "sec1_".
    for (int i = 0; i < 2; ++i) {
        const QString prefix = QStringLiteral("sec%1_").arg(i);
        sectors->appendValue(prefix + QStringLiteral("angle1"), i * 1.5);
        sectors->appendValue(prefix + QStringLiteral("angle2"), i * 1.5 + 1.5);
        sectors->appendValue(prefix + QStringLiteral("finger"), 6 - i);
        sectors->appendValue(prefix + QStringLiteral("finger_sec"), i);
    }
}

// An organ-like entry j of a group node.
void addEntry(GMDNode* group, int j, const QString& name, double left, double right,
    const QVariantMap& extra = QVariantMap())
{
    // A group holds its entries as flat values with the index at the end of the name, such as
    // "Name0" and "Left_value0". The keys in extra get the same suffix, so callers pass them
    // without it.
    const QString suffix = QString::number(j);
    group->appendValue(QStringLiteral("Name") + suffix, name);
    group->appendValue(QStringLiteral("Left_value") + suffix, left);
    group->appendValue(QStringLiteral("Right_value") + suffix, right);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        group->appendValue(it.key() + suffix, it.value().toString());
}

// Turns the objects into their names in list order, so that one comparison covers both the content
// and the order and a failure prints readable text.
QStringList names(const QVector<System*>& list)
{
    QStringList result;
    for (const System* entry : list)
        result.append(entry->name());
    return result;
}

// The same for the const organ pointers that the organ lookups return.
QStringList organNames(const QVector<const Organ*>& list)
{
    QStringList result;
    for (const Organ* organ : list)
        result.append(organ->name());
    return result;
}

// Class names of the result objects that report themselves loaded. An object that exists but
// failed to load is left out, which is what missingResultNode relies on.
QStringList loadedResults(const DataFile& file)
{
    QStringList result;
    // Direct children only: the objects DataFile itself owns, without result objects nested
    // deeper.
    const QList<ParamsBase*> objects
        = file.findChildren<ParamsBase*>(QString(), Qt::FindDirectChildrenOnly);
    for (const ParamsBase* object : objects) {
        if (object->loaded())
            result.append(QString::fromLatin1(object->metaObject()->className()));
    }
    // Sorted, so the comparison doesn't depend on the order in which the children were created.
    result.sort();
    return result;
}
} // namespace

// The class has no fields: each test builds its own nodes, files and objects and can be run alone
// or in another order.
class TestSessionResults : public QObject
{
    Q_OBJECT

private slots:
    void projection()
    {
        GMDNode node;
        fillProjection(&node, true);
        AuraParam projection;
        // The spy must exist before the load, or the signal would be missed. One signal is
        // expected for the two sectors together, not one for each.
        QSignalSpy sectorsChanged(&projection, &AuraParam::sectorsChanged);
        QVERIFY(projection.load(&node));
        // Called by hand because the projection is loaded on its own here. In energyField,
        // AuraParams::load alone leaves the sectors with the right parent.
        projection.reparent();
        QCOMPARE(projection.area(), 500);
        QCOMPARE(projection.energy(), 4.0);
        QCOMPARE(projection.midIntencity(), 120.5);
        QCOMPARE(projection.symmetry(), 0.75);
        QCOMPARE(projection.ellipseWidth(), 4);
        // The centre moves into the cut picture; the points follow it, the odd number drops.
        QCOMPARE(projection.image().size(), QSize(8, 8));
        // The stored centre (6, 5) less the crop corner (2, 1) gives (4, 4).
        QCOMPARE(projection.ellipse()->cx(), 4.0);
        QCOMPARE(projection.ellipse()->cy(), 4.0);
        // In the cut picture the stored point (12, 6) is (10, 5), and less the new centre (4, 4)
        // it is (6, 1). The point (4, 2) gives (-2, -3) in the same way; negative values are
        // normal here.
        QCOMPARE(projection.contourPoints(), (QVector<QPoint> {{6, 1}, {-2, -3}}));
        QCOMPARE(projection.contour().size(), 2);
        // The same points once more, as a list of maps with named coordinates.
        QCOMPARE(projection.contour().at(1).toMap().value(QStringLiteral("y")).toInt(), -3);
        QCOMPARE(sectorsChanged.count(), 1);
        QCOMPARE(projection.sectorList().size(), 2);
        // The second sector ends at 1.5 + 1.5 = 3.0. Its finger sector is 1 counted from 0, which
        // the name shows as 2.
        const AuraSector* sector = projection.sectorList().at(1);
        QCOMPARE(sector->parent(), &projection);
        QCOMPARE(sector->endAngle(), 3.0);
        QCOMPARE(sector->sector(), 1);
        QCOMPARE(sector->name(),
            QStringLiteral("%1 (sector: 2)").arg(FingerType::name(FingerType::FINGER_1L)));
        // The grey picture, cut, is coloured with the energy palette of its own histogram.
        QCOMPARE(projection.imageOriginal().size(), QSize(8, 8));
        // Pixel (0, 0) of the cut picture was (2, 1) of the stored one, whose index was 2 * 10 + 1
        // = 21.
        QCOMPARE(qGray(projection.imageOriginal().pixel(0, 0)), 21);
        // The index is still the grey level: recolouring changes the colour table and leaves the
        // pixel data alone.
        QCOMPARE(projection.imageNewPalette().pixelIndex(0, 0), 21);
        QCOMPARE(projection.imageNewPalette().colorTable(),
            calcEnergyPaletteNew(calcImageSpectrum(projection.imageNewPalette()), false));

        // After a reset nothing of the document may remain, the ellipse included: axis a goes back
        // from 3 to 0.
        projection.reset();
        QVERIFY(projection.image().isNull());
        QVERIFY(projection.sectorList().isEmpty());
        QVERIFY(projection.contourPoints().isEmpty());
        QCOMPARE(projection.ellipse()->axisA(), 0.0);
    }

    // A finger sector number from the document is checked before it is counted from 1.
    void sectorNumberRange_data()
    {
        // The valid numbers are 0 to 359. Anything else becomes -1, and since the name shows the
        // number plus one, these rows end in "0".
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first") << 0 << 0 << "1";
        QTest::newRow("last of a degree each") << 359 << 359 << "360";
        QTest::newRow("beyond the sectors") << 360 << -1 << "0";
        // The check has to come before the plus one: adding 1 to the largest int would overflow,
        // which is undefined for signed numbers.
        QTest::newRow("integer limit") << std::numeric_limits<int>::max() << -1 << "0";
        QTest::newRow("negative") << -7 << -1 << "0";
        QTest::newRow("lowest integer") << std::numeric_limits<int>::min() << -1 << "0";
    }

    // The node holds just the finger and its sector number. The angles are left out, which doesn't
    // keep these two values from being read.
    void sectorNumberRange()
    {
        QFETCH(int, stored);
        QFETCH(int, sector);
        QFETCH(QString, shown);
        GMDNode node;
        node.appendValue(QStringLiteral("sec0_finger"), 6);
        node.appendValue(QStringLiteral("sec0_finger_sec"), stored);
        AuraSector loaded;
        loaded.load(&node, 0);
        QCOMPARE(loaded.sector(), sector);
        QVERIFY2(loaded.name().endsWith(QStringLiteral("(sector: %1)").arg(shown)),
            qPrintable(loaded.name()));
    }

    // A projection fails at the first missing part; what earlier steps set stays.
    void projectionFailures_data()
    {
        // The column change is a comma-separated list: a child's name leaves out that child, a
        // value's name leaves out that value, and "name=text" replaces the value's text. The empty
        // string changes nothing.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("width");
        QTest::newRow("complete") << "" << true << 500 << 8;
        // The area comes from "common", which is read first; without that node the projection
        // still has the 0 it started with. The failures below come later and show 500.
        QTest::newRow("no common") << "common" << false << 0 << 0;
        QTest::newRow("no croprect") << "croprect" << false << 500 << 0;
        QTest::newRow("no contour") << "contour" << false << 500 << 0;
        QTest::newRow("no sectors") << "sectors" << false << 500 << 0;
        // With left at 2, right at 1 gives a width of 1 - 2 + 1 = 0 and is refused. The next row,
        // right at 2, leaves one column and is accepted.
        QTest::newRow("inverted crop") << "right=1" << false << 500 << 0;
        QTest::newRow("one pixel wide") << "right=2" << true << 500 << 1;
        // The crop is limited to the picture: from column 2 of 16 there are 14 columns left. A
        // huge edge must not size the image.
        QTest::newRow("crop past the picture") << "right=2000000000" << true << 500 << 14;
        // A crop wholly beside the picture is not an error: the load succeeds and leaves an empty
        // picture of width 0.
        QTest::newRow("crop outside the picture") << "left=500,right=600" << true << 500 << 0;
        QTest::newRow("no picture") << "picture" << false << 500 << 0;
        // The count asks for two billion sectors, but the values of sector 0 are gone, so the loop
        // has to stop at once instead of trusting the count.
        QTest::newRow("no sector values")
            << "count=2000000000,sec0_angle1,sec0_angle2,sec0_finger,sec0_finger_sec" << true << 500
            << 8;
    }

    void projectionFailures()
    {
        QFETCH(QString, change);
        QFETCH(bool, ok);
        QFETCH(int, area);
        QFETCH(int, width);
        GMDNode full;
        fillProjection(&full, false);
        // Rebuilds the node with the change: a child left out, or a value replaced or dropped.
        GMDNode node;
        // Skipping empty parts makes the change "" an empty list; otherwise it would hold one
        // empty item.
        const QStringList changes = change.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The picture is a value of the node itself and not of a child, so the loop over the
        // children below wouldn't copy it.
        if (!changes.contains(QStringLiteral("picture")))
            node.appendValue(
                QStringLiteral("picture"), full.stringValue(QStringLiteral("picture")));
        for (int i = 0; i < full.childCount(); ++i) {
            const QString name = full.childName(i);
            if (changes.contains(name))
                continue;
            GMDNode* copy = node.appendChild(name);
            const GMDNode* source = full.childAt(i);
            for (int v = 0; v < source->valueCount(); ++v) {
                const QString valueName = source->valueName(v);
                QString text = source->stringValue(valueName);
                bool drop = false;
                // Dropping needs the whole name to match, so "sec0_finger" doesn't take
                // "sec0_finger_sec" with it.
                for (const QString& item : changes) {
                    if (item == valueName)
                        drop = true;
                    // The equals sign is part of the match for the same reason: a name that is
                    // only the beginning of another one isn't replaced. For "right=600" the text
                    // from position 6 on is taken.
                    if (item.startsWith(valueName + QLatin1Char('=')))
                        text = item.mid(valueName.size() + 1);
                }
                if (!drop)
                    copy->appendValue(valueName, text);
            }
        }
        // A fresh object, so a width or area of 0 means that the step setting it was not reached
        // or found nothing, and can't be left from an earlier row.
        AuraParam projection;
        QCOMPARE(projection.load(&node), ok);
        QCOMPARE(projection.area(), area);
        QCOMPARE(projection.image().width(), width);
        // The sectors end at the first one without values, whatever "count" says.
        if (change.startsWith(QLatin1String("count")))
            QVERIFY(projection.sectorList().isEmpty());
    }

    void energyField()
    {
        // Writes a session with the three projections. The left one can have a grey picture and
        // the front one can be left out; the right one has its ellipse axis set to 0 after
        // fillProjection wrote 3, and the checks below see the 0.
        const auto build = [](bool leftGrey, bool withFront) {
            return writeSession(QStringLiteral("aura"), 0, [=](GMDNode* top) {
                GMDNode* field = top->appendChild(QStringLiteral("field"));
                fillProjection(field->appendChild(QStringLiteral("efieldl")), leftGrey);
                if (withFront)
                    fillProjection(field->appendChild(QStringLiteral("efieldf")), false);
                fillProjection(field->appendChild(QStringLiteral("efieldr")), false);
                field->child(QStringLiteral("efieldr"))
                    ->child(QStringLiteral("contour"))
                    ->appendValue(QStringLiteral("axisa"), 0);
            });
        };
        DataFile file;
        QVERIFY(file.load(build(true, true)));
        AuraParams aura(&file);
        QSignalSpy loaded(&aura, &ParamsBase::loadedChanged);
        // The size is invalid until a load has succeeded, which tells "nothing loaded" from a real
        // size.
        QCOMPARE(aura.boundSize(), QSize(-1, -1));
        // Loads the three projections as one set; the spy shows a single change of the loaded
        // state for all of them.
        aura.load(QStringLiteral("field"), ExperimentTypes::FULL_SCAN);
        QVERIFY(aura.loaded());
        QCOMPARE(loaded.count(), 1);
        // A grey picture in the left projection is enough for palette support, though the front
        // and right ones have none.
        QVERIFY(aura.paletteSupported());
        // Projections without a grey picture show their colour picture.
        QCOMPARE(aura.front()->imageNewPalette(), aura.front()->image());
        QVERIFY(aura.front()->imageOriginal().isNull());
        // The left projection has the grey picture, so its recoloured image is a different one
        // from the stored colour picture.
        QVERIFY(aura.left()->imageNewPalette() != aura.left()->image());
        // An ellipse with axis 0 keeps its centre; the points are still taken against it.
        QCOMPARE(aura.right()->ellipse()->cx(), 6.0);
        // With the centre left at (6, 5), the stored point (12, 6), which is (10, 5) in the cut
        // picture, gives (4, 0).
        QCOMPARE(aura.right()->contourPoints().first(), QPoint(4, 0));
        // 8 × 8 pictures centred at (4, 4) need 8 × 8; the right one at (6, 5) 12 × 10.
        QCOMPARE(aura.boundSize(), QSize(12, 10));
        // The larger number wins in each direction separately: 20 against 12, and 3 against 10.
        QCOMPARE(aura.expandedTo(QSize(20, 3)), QSize(20, 10));
        QCOMPARE(aura.left()->sectorList().first()->parent(), aura.left());
        QCOMPARE(aura.left()->thread(), aura.thread());

        // A missing projection fails the set, not the others; the bound size stays.
        QVERIFY(file.load(build(false, false)));
        // This file has neither a front projection nor a grey picture on the left.
        aura.load(QStringLiteral("field"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!aura.loaded());
        QVERIFY(!aura.paletteSupported());
        QCOMPARE(aura.left()->area(), 500);
        // The projection that is missing was cleared: its 500 from the first load is gone, while
        // the left one was read anew.
        QCOMPARE(aura.front()->area(), 0);
        QCOMPARE(aura.boundSize(), QSize(12, 10));

        // A missing path keeps what the projections held.
        aura.load(QStringLiteral("nowhere"), ExperimentTypes::FULL_SCAN);
        // Unlike a missing projection, a missing path stops the load before the projections are
        // touched, so the left one still has what the second load gave it.
        QCOMPARE(aura.left()->area(), 500);
        QVERIFY(!aura.left()->image().isNull());
    }

    void organValues_data()
    {
        // The two sides as stored, an optional disbalance, and what the entry reports for them.
        // Large negative numbers stand for a side without a measurement.
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<QString>("disbalance"); // empty: none stored
        QTest::addColumn<bool>("pair");
        QTest::addColumn<double>("leftValue");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("balance");
        // At -1000000 the entry is no longer a pair: the right side alone is the value. The
        // balance is 100, less a stored disbalance if there is one, so 100 - 20 = 80 in the next
        // row.
        QTest::newRow("left not measured")
            << -1000000.0 << 10.0 << "" << false << 0.0 << 10.0 << 100.0;
        QTest::newRow("left not measured, disbalance stored")
            << -1000000.0 << 10.0 << "20" << false << 0.0 << 10.0 << 80.0;
        // At -500000 the missing side counts as 0 but the entry stays a pair. The value is still
        // the right side's 10, not the mean 5, and the balance falls to 0.
        QTest::newRow("left missing but a pair")
            << -500000.0 << 10.0 << "" << true << 0.0 << 10.0 << 0.0;
        QTest::newRow("both zero") << 0.0 << 0.0 << "" << true << 0.0 << 0.0 << 0.0;
        // The mean of 4 and 6 is 5; the difference of 2 is 40 percent of it, which leaves a
        // balance of 60. With both sides at 0 there is no mean to divide by, and the balance is 0.
        QTest::newRow("both sides") << 4.0 << 6.0 << "" << true << 4.0 << 5.0 << 60.0;
        QTest::newRow("neither side") << -95000.0 << -95000.0 << "" << true << 0.0 << 0.0 << 0.0;
    }

    void organValues()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(QString, disbalance);
        QFETCH(bool, pair);
        QFETCH(double, leftValue);
        QFETCH(double, value);
        QFETCH(double, balance);
        GMDNode group;
        QVariantMap extra;
        // An absent value and a stored one are different cases, so the empty string writes nothing
        // at all.
        if (!disbalance.isEmpty())
            extra.insert(QStringLiteral("Disbalance"), disbalance);
        addEntry(&group, 0, QStringLiteral("Heart"), left, right, extra);
        // Organ and System read the same entry and must agree. Going through the properties lets
        // one loop check both, whatever their own types.
        Organ organ;
        QVERIFY(organ.load(&group, 0));
        System system;
        QVERIFY(system.load(&group, 0));
        for (const QObject* object :
            {static_cast<const QObject*>(&organ), static_cast<const QObject*>(&system)}) {
            QCOMPARE(object->property("isPair").toBool(), pair);
            QCOMPARE(object->property("leftValue").toDouble(), leftValue);
            QCOMPARE(object->property("value").toDouble(), value);
            QCOMPARE(object->property("balance").toDouble(), balance);
        }
    }

    void organsAndGroups()
    {
        // Writes an organs result for the given sex with a chosen number of meridians, since
        // twelve of them are treated differently from eleven.
        const auto build = [](int sex, int meridians) {
            return writeSession(QStringLiteral("organs"), sex, [=](GMDNode* top) {
                GMDNode* result = top->appendChild(QStringLiteral("organs"));
                GMDNode* organs = result->appendChild(QStringLiteral("organs"));
                for (int j = 0; j < 5; ++j) {
                    // Organs 0, 2 and 4 are marked as shown. The finger sectors are pairs of
                    // finger and sector: (1, 2), (6, 3) and a 9 left over.
                    addEntry(organs, j, QStringLiteral("Organ %1").arg(j), 5, 5,
                        {{QStringLiteral("ShowInOrgans"), j % 2 ? 0 : 1},
                            {QStringLiteral("FingersSectors"), QStringLiteral("1|2|6|3|9")}});
                }
                // Index 5 has no name, so reading stops there and this entry must not turn up.
                addEntry(organs, 6, QStringLiteral("After a gap"), 5, 5);
                GMDNode* systems = result->appendChild(QStringLiteral("systemsW"));
                systems->appendValue(QStringLiteral("middisbalance"), 12.5);
                // Refers to organ 3 twice and to an organ 99 that doesn't exist. The lookup below
                // drops the 99 and keeps the repetition.
                addEntry(systems, 0, QStringLiteral("Twice and past the end"), 1, 1,
                    {{QStringLiteral("Organs"), QStringLiteral("3|99|3")}});
                addEntry(systems, 1, QStringLiteral("No organs value"), 1, 1);
                GMDNode* group = result->appendChild(QStringLiteral("meridians"));
                for (int j = 0; j < meridians; ++j) {
                    addEntry(group, j, QStringLiteral("M%1").arg(j), 1, 1);
                }
                // Renames entry 1, because descriptions are found by name and the made-up names
                // have none. The loop has already written "M1" there, and the new name is the one
                // read.
                group->appendValue(QStringLiteral("Name1"), QStringLiteral("Yin of Heart"));
                GMDNode* doshas = result->appendChild(QStringLiteral("doshas"));
                doshas->appendValue(QStringLiteral("middisbalance"), 8);
                addEntry(doshas, 0, QStringLiteral("Vata"), 6, 6,
                    {{QStringLiteral("dev"), -2.5}, {QStringLiteral("perc"), 30}});
            });
        };
        DataFile file;
        QVERIFY(file.load(build(1, 12)));
        OrgansParams organs(&file);
        QSignalSpy loaded(&organs, &ParamsBase::loadedChanged);
        organs.load(QStringLiteral("organs"), ExperimentTypes::FULL_SCAN);
        QVERIFY(organs.loaded());
        // The first missing name ends a group.
        QCOMPARE(organs.organList().size(), 5);
        const Organ* first = organs.organList().first();
        QVERIFY(first->showInOrgans());
        QCOMPARE(first->fingersSectorList().size(), 2); // the odd last number is dropped
        QCOMPARE(first->fingersSectorList().at(1)->finger(), FingerType::FINGER_2L);
        // A sector number of an organ is passed on as stored, counted from 0 or not: the 3 stays
        // 3.
        QCOMPARE(first->fingersSectorList().at(1)->sector(), 3);
        // A woman's session reads "systemsW"; no "organsW" exists, so the plain organs.
        QCOMPARE(organs.midBalanceSystems(), 87.5);
        QCOMPARE(organNames(organs.organsForSystem(0)),
            (QStringList {QStringLiteral("Organ 3"), QStringLiteral("Organ 3")}));
        // An entry without an "Organs" value ends up with organ 0, not with an empty list.
        QCOMPARE(organNames(organs.organsForSystem(1)), QStringList {QStringLiteral("Organ 0")});
        // The index -1 doesn't mean a system: it asks for the organs marked as shown.
        QCOMPARE(organNames(organs.organsForSystem(-1)),
            (QStringList {
                QStringLiteral("Organ 0"), QStringLiteral("Organ 2"), QStringLiteral("Organ 4")}));
        // Outside -1 and the two existing systems the answer is an empty list, so a stale index
        // does no harm.
        QVERIFY(organs.organsForSystem(-2).isEmpty());
        QVERIFY(organs.organsForSystem(2).isEmpty());
        // Twelve meridians are shown in the fixed order, with their descriptions.
        QCOMPARE(names(organs.meridianList()),
            (QStringList {"Yin of Heart", "M7", "M9", "M3", "M0", "M6", "M11", "M4", "M5", "M10",
                "M8", "M2"}));
        const QString heart = organs.meridianList().first()->description();
        QVERIFY(heart.startsWith(QStringLiteral("Element: Fire<br />Control:<br />")));
        QVERIFY(heart.contains(QStringLiteral("<!-- sep -->It rules: ")));
        QVERIFY(organs.meridianList().at(1)->description().isEmpty());
        // The meridian group exists but has no mean disbalance, which reads as 0 and gives 100. A
        // missing group gives 0 instead, as the vertebras show below.
        QCOMPARE(organs.midBalanceMeridians(), 100.0);
        // Missing groups: empty, mean 0.
        QVERIFY(organs.vertebraList().isEmpty());
        QCOMPARE(organs.midBalanceVertebras(), 0.0);
        // The shown organs come from the organ list, so -1 works even when there are no vertebras.
        QVERIFY(organs.organsForVertebras(-1).size() == 3);
        const Dosha* vata = organs.doshaList().first();
        // For a dosha the value is not the mean of the two sides, as it is for an organ: 6 and 6
        // are reported as 1.
        QCOMPARE(vata->value(), 1.0);
        QCOMPARE(vata->dev(), -2.5);
        QCOMPARE(vata->perc(), 30.0);
        QCOMPARE(organs.midBalanceDoshas(), 92.0);
        QCOMPARE(loaded.count(), 1);

        // Eleven meridians stay in document order.
        QVERIFY(file.load(build(0, 11)));
        // Loading again into the same object replaces the lists of the woman's session, so nothing
        // from the first file may show through.
        organs.load(QStringLiteral("organs"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(
            names(organs.meridianList()).mid(0, 3), (QStringList {"M0", "Yin of Heart", "M2"}));
        // A man's session reads no "W" group.
        QVERIFY(organs.systemList().isEmpty());
        // The mean goes from 87.5 back to 0 together with the list: a group missing from a
        // document that loads is cleared.
        QCOMPARE(organs.midBalanceSystems(), 0.0);

        // Without the organ group nothing is replaced and the result is not loaded.
        organs.load(QStringLiteral("organs/organs"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!organs.loaded());
        QCOMPARE(organs.organList().size(), 5);
    }

    // In another language the document's meridian name and the description table's key are
    // one translation, so the description is still found.
    void meridianDescriptionTranslated()
    {
        // The key consists of the translation context and the source text, with a slash between
        // them.
        TestSupport::TestLanguage language(
            {{QStringLiteral("Organs and systems names/Yin of Heart"),
                QStringLiteral("Herz-Yin")}});
        QCoreApplication::installTranslator(&language);
        const QString path = writeSession(QStringLiteral("meridian"), 0, [](GMDNode* top) {
            // The organ is needed though the test is about the meridian: without an organ group
            // the result wouldn't load.
            GMDNode* result = top->appendChild(QStringLiteral("organs"));
            addEntry(
                result->appendChild(QStringLiteral("organs")), 0, QStringLiteral("Heart"), 1, 1);
            addEntry(result->appendChild(QStringLiteral("meridians")), 0,
                QStringLiteral("Yin of Heart"), 1, 1);
        });
        DataFile file;
        QVERIFY(file.load(path));
        OrgansParams organs(&file);
        organs.load(QStringLiteral("organs"), ExperimentTypes::FULL_SCAN);
        // Removed before the checks, so the German name found below must have been put in while
        // loading.
        QCoreApplication::removeTranslator(&language);
        QCOMPARE(names(organs.meridianList()), QStringList {QStringLiteral("Herz-Yin")});
        QVERIFY(organs.meridianList().first()->description().startsWith(
            QStringLiteral("Element: Fire<br />")));
    }

    void diagram_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("entries"); // per index: "name:value", "-" none, "?" no name
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<double>("mean");
        // A nameless entry counts neither in the list nor in the mean: (2 + 4) / 2 = 3. Its value
        // is written as 0, so counting it would give 2.
        QTest::newRow("nameless entry skipped")
            << 3 << QStringList {"A:2", "?", "C:4"} << QStringList {"A", "C"} << 3.0;
        // At a gap nothing is stored for the index, and reading ends there although the count says
        // 3 and entry 2 is complete.
        QTest::newRow("entries end at a gap")
            << 3 << QStringList {"A:2", "-", "C:4"} << QStringList {"A"} << 2.0;
        // The count is an upper limit and no promise: the two entries are read, and nothing may be
        // sized or repeated by the number itself.
        QTest::newRow("count beyond the entries")
            << 2000000000 << QStringList {"A:2", "B:4"} << QStringList {"A", "B"} << 3.0;
        QTest::newRow("count below the entries")
            << 1 << QStringList {"A:2", "B:4"} << QStringList {"A"} << 2.0;
        QTest::newRow("no entries") << 0 << QStringList() << QStringList() << 0.0;
    }

    void diagram()
    {
        QFETCH(int, count);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        QFETCH(double, mean);
        // The session is a woman's, so the names are written under "NameW". The callback captures
        // by reference, which is fine because writeSession needs it just to build the file.
        const QString path = writeSession(QStringLiteral("diagram"), 1, [&](GMDNode* top) {
            GMDNode* diagram = top->appendChild(QStringLiteral("diagram"));
            GMDNode* right = diagram->appendChild(QStringLiteral("right"));
            right->appendValue(QStringLiteral("count"), count);
            for (int i = 0; i < entries.size(); ++i) {
                const QString suffix = QString::number(i);
                const QStringList parts = entries.at(i).split(QLatin1Char(':'));
                if (parts.first() == QLatin1String("-"))
                    continue;
                // An entry marked "?" still gets its values and sector; that is the difference
                // from "-", which leaves a hole.
                if (parts.first() != QLatin1String("?"))
                    right->appendValue(QStringLiteral("NameW") + suffix, parts.first());
                // For "?" there is no second part; QStringList::value then gives an empty string,
                // which converts to 0.
                right->appendValue(QStringLiteral("Value") + suffix, parts.value(1).toDouble());
                right->appendValue(QStringLiteral("ValueI") + suffix, 1.0);
                right->appendValue(QStringLiteral("Sector") + suffix, i);
            }
        });
        DataFile file;
        QVERIFY(file.load(path));
        DiagramParams diagram(&file);
        QSignalSpy rightValue(&diagram, &DiagramParams::rightValueChanged);
        diagram.load(QStringLiteral("diagram"), ExperimentTypes::FULL_SCAN);
        QVERIFY(diagram.loaded());
        QStringList seen;
        for (const DiagramParam* entry : diagram.rightList())
            seen.append(entry->name());
        QCOMPARE(seen, expected);
        QCOMPARE(diagram.rightValue(), mean);
        // The signal follows a change of the value, not the load: a mean of 0 equals what the
        // object started with, so no signal is expected.
        QCOMPARE(rightValue.count(), mean == 0 ? 0 : 1);
        QCOMPARE(diagram.rightValueI(), expected.isEmpty() ? 0.0 : 1.0);
        // There is no "left" node in this file, and still the diagram counts as loaded, with an
        // empty left side.
        QVERIFY(diagram.leftList().isEmpty());
        QCOMPARE(diagram.leftValue(), 0.0);
        QCOMPARE(diagram.hs(), -100.0); // no "common"
    }

    // Uses the diagram that DataFile fills itself. The pointer stays the property of the file,
    // which refills its result objects on the next load.
    void diagramFromFixture()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        const DiagramParams* diagram = file.diagramParams();
        QVERIFY(diagram->loaded());
        QCOMPARE(diagram->hs(), 12.5);
        QCOMPARE(diagram->leftList().size(), 3);
        // A woman's session takes the "W" captions.
        QCOMPARE(diagram->leftList().at(1)->name(), QStringLiteral("Kidney (W)"));
        QCOMPARE(diagram->leftList().at(2)->finger(), FingerType::FINGER_3R);
        QCOMPARE(diagram->leftList().at(2)->sector(), 4);
        QCOMPARE(diagram->leftValue(), 3.0);
        QCOMPARE(diagram->rightValue(), 5.0);
        QCOMPARE(diagram->rightValueI(), 5.5);

        // A later document without "common" keeps hs.
        const QString path = writeSession(QStringLiteral("nohs"), 0, [](GMDNode* top) {
            top->appendChild(QStringLiteral("energy"))->appendChild(QStringLiteral("diagram"));
        });
        QVERIFY(file.load(path));
        // The value of the fixture stays, and not the -100 of a new object, while the list is
        // emptied by the same load.
        QCOMPARE(file.diagramParams()->hs(), 12.5);
        QVERIFY(file.diagramParams()->leftList().isEmpty());

        QVERIFY(file.load(fixture(QStringLiteral("beforeafter"))));
        // The argument true selects the second set of results, the "after" half of a
        // before-and-after session.
        QVERIFY(file.diagramParams(true)->loaded());
        QCOMPARE(file.diagramParams(true)->hs(),
            file.path(QStringLiteral("after/energy/diagram/common"))
                ->doubleValue(QStringLiteral("hs")));
    }

    void calibration_data()
    {
        // The calibration lies under a different node in each kind of session, and DataFile has to
        // find it without being told the path.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path"); // empty: only DeviceType in "common"
        QTest::newRow("full scan") << "fullscan"
                                   << "energy/calibration/common";
        QTest::newRow("stress test") << "stresstest"
                                     << "params/calibration/common";
        QTest::newRow("one finger") << "onefinger"
                                    << "fingerlist/calibration/common";
    }

    void calibration()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        DataFile file;
        QVERIFY(file.load(fixture(name)));
        const CalibrationParams* calibration = file.calibrationParams();
        // The expected values are read from the raw node, so the fixtures can get other numbers
        // without a change here.
        const GMDNode* common = file.path(path);
        QVERIFY(calibration->loaded());
        QCOMPARE(calibration->device()->name(), common->stringValue(QStringLiteral("DeviceType")));
        QCOMPARE(calibration->energyMultiplier(),
            common->doubleValue(QStringLiteral("EnergyMultiplier")));
        QCOMPARE(calibration->midIntensity(), common->doubleValue(QStringLiteral("MidIntensity")));
    }

    void calibrationDefaults()
    {
        // One node with nothing but the device's name, and one that is empty, for the two ways in
        // which values can be missing.
        const QString onlyModel = writeSession(QStringLiteral("model"), 0, [](GMDNode* top) {
            top->appendChild(QStringLiteral("c"))
                ->appendChild(QStringLiteral("common"))
                ->appendValue(QStringLiteral("DeviceType"), QStringLiteral("GLIMORA3"));
            top->appendChild(QStringLiteral("empty"));
        });
        DataFile file;
        QVERIFY(file.load(onlyModel));
        CalibrationParams calibration(&file);
        // Without "common" the load fails and leaves the initial values, 1 for the multiplier and
        // 130 for the intensity.
        calibration.load(QStringLiteral("empty"), ExperimentTypes::FULL_SCAN);
        QVERIFY(!calibration.loaded());
        QCOMPARE(calibration.energyMultiplier(), 1.0);
        QCOMPARE(calibration.midIntensity(), 130.0);
        QVERIFY(calibration.device()->isUnknown());

        // The device object is kept across loads and updated in place; that is why the spy can be
        // set on it before the second load.
        QSignalSpy device(calibration.device(), &DeviceInfo::deviceChanged);
        calibration.load(QStringLiteral("c"), ExperimentTypes::FULL_SCAN);
        QVERIFY(calibration.loaded());
        QCOMPARE(calibration.device()->type(), DeviceType::GLIMORA3);
        QCOMPARE(device.count(), 1);
        // Values missing from the node read as 0, not as the initial ones.
        QCOMPARE(calibration.energyMultiplier(), 0.0);
        QCOMPARE(calibration.midIntensity(), 0.0);
    }

    void fixtureEnergyField_data()
    {
        // The paths are needed for the raw nodes alone; the result object is chosen by the column
        // after.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("after");
        QTest::newRow("full scan") << "fullscan"
                                   << "energy/efield" << false;
        QTest::newRow("before") << "beforeafter"
                                << "before/energy/efield" << false;
        QTest::newRow("after") << "beforeafter"
                               << "after/energy/efield" << true;
    }

    // Recomputes from the raw nodes what each projection should hold, as a check on real documents
    // of the rules tried out in the tests above.
    void fixtureEnergyField()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, after);
        DataFile file;
        QVERIFY(file.load(fixture(name)));
        const AuraParams* aura = file.auraParams(after);
        QVERIFY(aura->loaded());
        // Both arrays are in the order left, front, right; the loop pairs them by index.
        const char* const nodes[] = {"efieldl", "efieldf", "efieldr"};
        const AuraParam* projections[] = {aura->left(), aura->front(), aura->right()};
        for (int i = 0; i < 3; ++i) {
            const GMDNode* node = file.path(path + QLatin1Char('/') + QLatin1String(nodes[i]));
            const AuraParam* projection = projections[i];
            const GMDNode* common = node->child(QStringLiteral("common"));
            QCOMPARE(projection->area(), common->intValue(QStringLiteral("area")));
            QCOMPARE(projection->symmetry(), common->doubleValue(QStringLiteral("symm")));
            const GMDNode* crop = node->child(QStringLiteral("croprect"));
            // This width holds for a crop inside the picture, where nothing is cut off at the
            // edge.
            QCOMPARE(projection->image().width(),
                crop->intValue(QStringLiteral("right")) - crop->intValue(QStringLiteral("left"))
                    + 1);
            // Equal to the stored count as long as each counted sector has its values.
            QCOMPARE(projection->sectorList().size(),
                node->child(QStringLiteral("sectors"))->intValue(QStringLiteral("count")));
            // Two numbers make one point, and the integer division drops an odd last one, just as
            // the loader does.
            QCOMPARE(projection->contourPoints().size(),
                node->child(QStringLiteral("contour"))
                        ->intArray(QStringLiteral("contour"), 100000)
                        .size()
                    / 2);
            // The original grey picture is present exactly when the node has a "picturebw" value.
            QCOMPARE(
                projection->imageOriginal().isNull(), !node->hasValue(QStringLiteral("picturebw")));
        }
        QVERIFY(aura->boundSize().isValid());
    }

    // These numbers belong to the fixture and are written out, so a change to its organ nodes has
    // to be followed here. The "(W)" name shows that the woman's groups are used.
    void fixtureOrgans()
    {
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        const OrgansParams* organs = file.organsParams();
        QVERIFY(organs->loaded());
        QCOMPARE(organs->organList().at(2)->name(), QStringLiteral("Liver (W)"));
        QCOMPARE(organs->organList().at(2)->balance(), 92.0);
        QCOMPARE(organs->organList().at(2)->fingersSectorList().size(), 2);
        QCOMPARE(organs->midBalanceSystems(), 87.5);
        QCOMPARE(organs->midBalanceMeridians(), 85.0);
        QCOMPARE(organs->midBalanceVertebras(), 90.5);
        QCOMPARE(organs->vertebraList().size(), 3);
        QCOMPARE(organs->vertebraList().at(1)->name(), QStringLiteral("Th5"));
        QCOMPARE(organs->meridianList().first()->name(), QStringLiteral("Yin of Lungs"));
        QCOMPARE(organs->doshaList().at(2)->perc(), 32.0);
    }

    // User scripts reach every result object and list through the properties.
    void scriptAccess_data()
    {
        // Each expression starts at f, the loaded file. The result is compared as text, so a
        // length of 16 is expected as "16".
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("result");
        QTest::newRow("finger sectors") << "f.fingerParams().fingers[0].sectors.length"
                                        << "16";
        QTest::newRow("sector value") << "f.fingerParams().fingers[0].statSectors[1].name"
                                      << "Sector 2 (W)";
        QTest::newRow("finger captions") << "f.fingerParams().fingers[1].areaCDescription"
                                         << "Area (C)";
        QTest::newRow("spectrum")
            << "f.fingerParams().fingers[0].spectrumFiltered.spectrumData.length"
            << "256";
        QTest::newRow("capture settings") << "f.fingerParams().fingers[0].deviceInfo.device.name"
                                          << "GLIMORA3";
        QTest::newRow("contour") << "f.fingerParams().fingers[0].contour.inner[1].x"
                                 << "5";
        // Scripts see the sector number counted from 0, not the one shown in the name.
        QTest::newRow("energy-field sector") << "f.auraParams().left.sectors[2].sector"
                                             << "2";
        QTest::newRow("diagram") << "f.diagramParams().leftValues[1].name"
                                 << "Kidney (W)";
        QTest::newRow("calibration") << "f.calibrationParams().device.isGM2"
                                     << "true";
        // An enum reaches the script as its number.
        QTest::newRow("finger sectors of an organ")
            << "f.organsParams().organs[0].fingersSectors[1].finger"
            << "5";
        QTest::newRow("vertebras") << "f.organsParams().vertebras.length"
                                   << "3";
    }

    void scriptAccess()
    {
        QFETCH(QString, expression);
        QFETCH(QString, result);
        DataFile file;
        QVERIFY(file.load(fixture(QStringLiteral("fullscan"))));
        QJSEngine engine;
        // The file lives on the stack and has no parent, so the engine would otherwise take it
        // over and its garbage collector could delete it. This has to come before newQObject.
        QQmlEngine::setObjectOwnership(&file, QQmlEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("f"), engine.newQObject(&file));
        const QJSValue value = engine.evaluate(expression);
        // An exception in the script also comes back as a value; checked first, its message is
        // shown instead of a puzzling comparison.
        QVERIFY2(!value.isError(), qPrintable(value.toString()));
        QCOMPARE(value.toString(), result);
    }

    // A document missing one result node leaves that object not loaded and the rest loaded.
    void missingResultNode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("result");
        // The two lists belong together by position: the node at an index feeds the result class
        // at the same index.
        const QStringList full {"energy/efield", "energy/params", "energy/calibration",
            "energy/chakras", "energy/diagram", "energy/fingers", "energy/organs"};
        const QStringList objects {"AuraParams", "AnalysisParams", "CalibrationParams",
            "ChakraParams", "DiagramParams", "FingerParams", "OrgansParams"};
        for (int i = 0; i < full.size(); ++i)
            QTest::newRow(qPrintable(full.at(i))) << "fullscan" << full.at(i) << objects.at(i);
        QTest::newRow("stress fingers") << "stresstest"
                                        << "params/fingers"
                                        << "FingerParams";
        QTest::newRow("stress calibration") << "stresstest"
                                            << "params/calibration"
                                            << "CalibrationParams";
        QTest::newRow("one-finger calibration") << "onefinger"
                                                << "fingerlist/calibration"
                                                << "CalibrationParams";
        // One missing finger is enough to leave the whole finger result not loaded; the row below
        // shows the same for one projection.
        QTest::newRow("one finger of the full scan") << "fullscan"
                                                     << "energy/fingers/L3"
                                                     << "FingerParams";
        QTest::newRow("one projection") << "fullscan"
                                        << "energy/efield/efieldf"
                                        << "AuraParams";
    }

    void missingResultNode()
    {
        QFETCH(QString, name);
        QFETCH(QString, node);
        QFETCH(QString, result);
        DataFile complete;
        QVERIFY(complete.load(fixture(name)));
        // What should load is taken from the complete fixture, so the list follows the kind of
        // session and isn't kept here by hand.
        QStringList expected = loadedResults(complete);
        // Without this check a row with a result that doesn't load in the complete file would pass
        // and prove nothing.
        QVERIFY(expected.contains(result));
        expected.removeAll(result);
        DataFile file;
        QVERIFY(file.load(ResultTest::fixtureWithout(name, node)));
        // Makes sure that the node is really gone from the shortened file.
        QVERIFY(!file.path(node));
        // The kind of session must still be recognised without the node; otherwise other results
        // would be looked for in the wrong place.
        QCOMPARE(file.expType(), complete.expType());
        QCOMPARE(loadedResults(file), expected);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestSessionResults)
#include "tst_sessionresults.moc"
