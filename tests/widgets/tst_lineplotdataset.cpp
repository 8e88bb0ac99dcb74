/*
 * Checks a series of timed, labelled values through its public fields and calls. The helpers build
 * a series with known times, strip the Base64 layer from its stored text and compare two series
 * field by field. The tests cover the stored bytes and their round trip, the statistics and the
 * 300-point bars kept beside the points, labels, deletion with one level of undo, and loading of
 * damaged input. Several of them compare values kept up to date on append with those from
 * recalcValues(), because the two can differ.
 */
#include "widgets/linedataset.h"

#include "testsupport.h"

#include <QBuffer>
#include <QDataStream>

#include <limits>

using LabelMap = QMap<int, QString>;

namespace {
// Point i gets time 1000 + i, so the point at index 300 has time 1300. The points go in one by one
// through addValue(), so the bars come from appending and not from a rebuild.
LineDataSet makeSeries(const QVector<double>& values)
{
    LineDataSet set("s", Qt::red);
    for (int i = 0; i < values.size(); ++i)
        set.addValue(values.at(i), 1000 + i);
    return set;
}

// Gives the raw bytes behind the text: a four-byte count, then for each point an eight-byte value,
// the label and a four-byte time. A point with a null label takes 16 bytes.
QByteArray storedBytes(const LineDataSet& set)
{
    return QByteArray::fromBase64(set.toString().toLatin1());
}

// A failing QCOMPARE returns from this helper and not from the test that called it, so the caller
// runs on after a mismatch. The size checks come before the loops to keep at() in range.
void compareSeries(const LineDataSet& actual, const LineDataSet& expected)
{
    QCOMPARE(actual.points.size(), expected.points.size());
    for (int i = 0; i < expected.points.size(); ++i) {
        QCOMPARE(actual.points.at(i).value, expected.points.at(i).value);
        QCOMPARE(actual.points.at(i).time, expected.points.at(i).time);
        QCOMPARE(actual.points.at(i).label, expected.points.at(i).label);
        // QString treats null and empty as equal, so this extra check is what tells a missing
        // label from an empty one.
        QCOMPARE(actual.points.at(i).label.isNull(), expected.points.at(i).label.isNull());
    }
    QCOMPARE(actual.low, expected.low);
    QCOMPARE(actual.high, expected.high);
    QCOMPARE(actual.sum, expected.sum);
    QCOMPARE(actual.bars.size(), expected.bars.size());
    for (int b = 0; b < expected.bars.size(); ++b) {
        QCOMPARE(actual.bars.at(b).value, expected.bars.at(b).value);
        QCOMPARE(actual.bars.at(b).firstIndex, expected.bars.at(b).firstIndex);
        QCOMPARE(actual.bars.at(b).time, expected.bars.at(b).time);
        QCOMPARE(actual.bars.at(b).labels, expected.bars.at(b).labels);
    }
}
} // namespace

class TestLinePlotDataSet : public QObject
{
    Q_OBJECT

private slots:
    void storedFormOfOnePoint()
    {
        LineDataSet set;
        set.addValue(1.5, 1000);
        // Big-endian fields: count 1, the double 1.5 (3f f8 and zeros), a null label written as
        // length ff ff ff ff, and time 1000 as 03 e8.
        QCOMPARE(storedBytes(set).toHex(' '),
            QByteArray("00 00 00 01 3f f8 00 00 00 00 00 00 ff ff ff ff 00 00 03 e8"));

        set.addLabel(QString(""), 0); // present but empty: length 0, not FF FF FF FF
        QCOMPARE(storedBytes(set).mid(12, 4).toHex(), QByteArray("00000000"));
        set.addLabel("Ab", 0);
        // The length counts bytes, not characters: two UTF-16 units make four bytes.
        QCOMPARE(storedBytes(set).mid(12, 8).toHex(' '), QByteArray("00 00 00 04 00 41 00 62"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<LabelMap>("labels");

        QTest::newRow("empty") << QVector<double>() << LabelMap();
        QTest::newRow("labels and missing values")
            << QVector<double> {3.0, -2000000.0, -1000000.5, 7.25, -5000000.0, 12.0}
            << LabelMap {{0, "start"}, {3, QString::fromUtf8("Запад ü")}, {5, QString("")}};
        QVector<double> many;
        // 650 points at 300 to a bar make bars of 300, 300 and 50. The labels at 299 and 300 sit
        // on either side of the first border, and the missing values leave gaps in the averages.
        for (int i = 0; i < 650; ++i)
            many << (i % 7 == 0 ? -2000000.0 : i * 0.5);
        QTest::newRow("three bars")
            << many << LabelMap {{10, "a"}, {299, "b"}, {300, "c"}, {649, "d"}};
    }

    void roundTrip()
    {
        QFETCH(QVector<double>, values);
        QFETCH(LabelMap, labels);
        LineDataSet set = makeSeries(values);
        for (auto it = labels.cbegin(); it != labels.cend(); ++it)
            set.addLabel(it.value(), it.key());
        const QString text = set.toString();

        LineDataSet loaded("other", Qt::blue);
        loaded.addValue(99.0, 1); // replaced by the load
        loaded.loadFromString(text);
        if (values.isEmpty())
            QCOMPARE(loaded.points.size(), 0);
        // Low, high, sum and bars are not in the stored bytes, so the load has to work them out
        // again from the points.
        compareSeries(loaded, set);
        QCOMPARE(loaded.toString(), text);
        QCOMPARE(loaded.name, QString("other"));
    }

    void missingValuesStayOutOfStatistics()
    {
        LineDataSet set = makeSeries({2.0, -1000000.5, 4.0});
        QCOMPARE(set.low, 2.0);
        QCOMPARE(set.high, 4.0);
        QCOMPARE(set.sum, 6.0);
        QCOMPARE(set.getMiddle(), 2.0); // divided by all three points
        // The bar divides by the two real values, 6 / 2 = 3, unlike getMiddle().
        QCOMPARE(set.bars.at(0).value, 3.0);

        // -1,000,000 itself is left out when appended but counted by the full rebuild.
        LineDataSet edge = makeSeries({5.0, -1000000.0});
        QCOMPARE(edge.low, 5.0);
        QCOMPARE(edge.bars.at(0).value, 5.0);
        edge.recalcValues();
        QCOMPARE(edge.low, -1000000.0);
        QCOMPARE(edge.bars.at(0).value, 5.0);

        // With nothing but missing values, low and high keep their start markers and the bar
        // average is 0. The last check covers a set without points, where a plain division would
        // be 0 / 0.
        LineDataSet allMissing = makeSeries({-2000000.0, -3000000.0});
        QCOMPARE(allMissing.bars.at(0).value, 0.0);
        QCOMPARE(allMissing.low, LineDataSet::NoLow);
        QCOMPARE(allMissing.high, LineDataSet::NoHigh);
        QCOMPARE(allMissing.getMiddle(), 0.0);
        QCOMPARE(LineDataSet().getMiddle(), 0.0);
    }

    void barsFollowAppends()
    {
        QVector<double> values;
        for (int i = 0; i < 301; ++i)
            values << (i < 300 ? 1.0 + (i % 2) : 10.0);
        LineDataSet set = makeSeries(values);
        QCOMPARE(set.bars.size(), 2);
        QCOMPARE(set.bars.at(0).value, 1.5);
        QCOMPARE(set.bars.at(1).value, 10.0);
        QCOMPARE(set.bars.at(1).firstIndex, 300);
        QCOMPARE(set.bars.at(1).time, 1300);

        // The new points carry on from time 1300 in steps of one. The second bar then holds 10 + 3
        // * 4 = 22 over four points. Without a last point, as in the empty set, times start at 1.
        set.addValues(4.0, 3);
        QCOMPARE(set.points.size(), 304);
        QCOMPARE(set.points.last().time, 1303);
        QCOMPARE(set.bars.at(1).value, 22.0 / 4);
        LineDataSet empty;
        empty.addValues(1.0, 2);
        QCOMPARE(empty.points.at(0).time, 1);
        QCOMPARE(empty.points.at(1).time, 2);
    }

    void labels()
    {
        LineDataSet set = makeSeries(QVector<double>(305, 1.0));
        set.addLabel("x", 301);
        set.addLabel("y", 302);
        set.addLabel("z", 5);
        QCOMPARE(set.bars.at(1).labels, QStringList({"x", "y"}));
        QCOMPARE(set.bars.at(0).labels, QStringList({"z"}));
        QCOMPARE(set.getNumLabels(), 3);
        // The last point labelled twice lists both texts until the bar is rebuilt.
        set.addLabel("last", -1);
        // Index -1 means the last point, here 304. The second text replaces the first on the
        // point, while the bar's list gets it appended.
        set.addLabel("again", -1);
        QCOMPARE(set.bars.at(1).labels, QStringList({"x", "y", "last", "again"}));
        QCOMPARE(set.getLabel(304), QString("again"));
        // The rebuild lists the labels the points hold now, so the replaced text drops out.
        set.recalcValues();
        QCOMPARE(set.bars.at(1).labels, QStringList({"x", "y", "again"}));
        // Out of range: ignored.
        set.addLabel("no", 305);
        set.addLabel("no", -2);
        QCOMPARE(set.getNumLabels(), 4);
        QVERIFY(set.getLabel(305).isNull());
        QVERIFY(set.getLabel(-1).isNull());
        LineDataSet empty;
        empty.addLabel("no", -1);
        QCOMPARE(empty.points.size(), 0);
    }

    void deleteAndUndo()
    {
        LineDataSet set = makeSeries({0, 1, 2, 3, 4, 5, 6, 7});
        set.addLabel("four", 4);
        const LineDataSet original = set;
        // The bounds may come in either order and both ends are removed: 2 to 5 go, leaving 0 + 1
        // + 6 + 7 = 14.
        set.deletePoints(5, 2);
        QCOMPARE(set.getPoints(), QList<double>({0, 1, 6, 7}));
        QCOMPARE(set.sum, 14.0);
        set.undo();
        compareSeries(set, original);
        set.undo(); // one level only
        compareSeries(set, original);

        set.deletePoints(0, 1000);
        QCOMPARE(set.points.size(), 0);
        QCOMPARE(set.bars.size(), 0);
        set.undo();
        compareSeries(set, original);

        // A start beyond the end removes nothing and drops the earlier undo.
        set.deletePoints(1, 1);
        set.deletePoints(20, 30);
        QCOMPARE(set.points.size(), 7);
        set.undo();
        QCOMPARE(set.points.size(), 7);

        // A later single removal below the undo position does not break the undo.
        LineDataSet shrink = makeSeries({0, 1, 2, 3});
        // The value 3 is taken from position 3. Two further removals leave {2}, so that position
        // now lies past the end, and the undo puts the point last: {2, 3}.
        shrink.deletePoints(3, 3);
        shrink.deletePoint(0, true);
        shrink.deletePoint(0, true);
        shrink.undo();
        QCOMPARE(shrink.getPoints(), QList<double>({2, 3}));
    }

    void selectedBlockIsClampedToTheSeries_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<double>>("expected");

        QTest::newRow("inside") << 1 << 2 << QList<double> {1, 2};
        QTest::newRow("reversed") << 2 << 0 << QList<double> {0, 1, 2};
        QTest::newRow("end beyond the series") << 2 << 9 << QList<double> {2, 3};
        QTest::newRow("all beyond") << 6 << 9 << QList<double>();
    }

    void selectedBlockIsClampedToTheSeries()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<double>, expected);
        const LineDataSet set = makeSeries({0, 1, 2, 3});
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Writer and reader need the same stream settings, or the fields would be read
            // differently from how they were written.
            prepareLineDataStream(out);
            set.saveSelectedToStream(out, a, b);
        }
        QDataStream in(bytes);
        prepareLineDataStream(in);
        LineDataSet loaded;
        loaded.loadFromStream(in);
        QCOMPARE(loaded.getPoints(), expected);
        QVERIFY(in.atEnd());
    }

    void damagedTextsGiveAnEmptySeries_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        // 52 bytes: the count and three records of 16. In the rows below, mid(4, 8) is the first
        // value, mid(4, 12) adds its null label and mid(4, 16) is the whole first record.
        const QByteArray good = storedBytes(makeSeries({1, 2, 3}));
        QTest::newRow("truncated") << good.left(good.size() - 3);
        QTest::newRow("count too large") << QByteArray::fromHex("00000005") + good.mid(4);
        // No bytes stand behind this count; a loader that reserved room by it would first ask for
        // over two billion points.
        QTest::newRow("huge count, no records") << QByteArray::fromHex("7fffffff");
        QTest::newRow("huge count, one record")
            << QByteArray::fromHex("ffffffff") + good.mid(4, 16);
        // UTF-16 text takes an even number of bytes, so a length of 3 is wrong although three
        // bytes follow.
        QTest::newRow("odd label length") << QByteArray::fromHex("00000001") + good.mid(4, 8)
                + QByteArray::fromHex("00000003616263") + QByteArray::fromHex("00000001");
        QTest::newRow("label longer than the text")
            << QByteArray::fromHex("00000001") + good.mid(4, 8) + QByteArray::fromHex("7ffffffe");
        QTest::newRow("too short for a count") << QByteArray::fromHex("0000");
        QTest::newRow("negative time")
            << QByteArray::fromHex("00000001") + good.mid(4, 12) + QByteArray::fromHex("80000000");
    }

    void damagedTextsGiveAnEmptySeries()
    {
        QFETCH(QByteArray, bytes);
        // The two points at the start show that a failed load clears the old content.
        LineDataSet set = makeSeries({9, 9});
        set.loadFromString(QString::fromLatin1(bytes.toBase64()));
        QCOMPARE(set.points.size(), 0);
        QCOMPARE(set.bars.size(), 0);
        QCOMPARE(set.low, LineDataSet::NoLow);
        QCOMPARE(set.high, LineDataSet::NoHigh);
    }

    // Appended seconds end at the largest time instead of wrapping round.
    void appendedTimesEndAtTheLimit_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("added");
        const int top = std::numeric_limits<int>::max();
        QTest::newRow("far from the limit") << 100 << 3 << 3;
        // Only top - 1 and top are left, so two of the five points are added.
        QTest::newRow("two below the limit") << top - 2 << 5 << 2;
        QTest::newRow("at the limit") << top << 5 << 0;
        QTest::newRow("none asked") << top - 2 << 0 << 0;
    }

    void appendedTimesEndAtTheLimit()
    {
        QFETCH(int, last);
        QFETCH(int, count);
        QFETCH(int, added);
        LineDataSet set;
        set.addValue(1.0, last);
        set.addValues(2.0, count);
        QCOMPARE(set.points.size(), 1 + added);
        for (int i = 1; i < set.points.size(); ++i)
            QCOMPARE(set.points.at(i).time, last + i);
    }

    void textsOutsideTheAlphabetAndEmptyTexts()
    {
        LineDataSet set = makeSeries({4, 5});
        // An empty text leaves the series alone, whereas a damaged one clears it.
        set.loadFromString(QString());
        QCOMPARE(set.points.size(), 2);

        QString text = makeSeries({1, 2, 3}).toString();
        // These characters are not part of Base64 and must be skipped, not counted, or the
        // four-character groups after them would shift.
        text.insert(4, "\n  *");
        set.loadFromString(text);
        QCOMPARE(set.getPoints(), QList<double>({1, 2, 3}));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestLinePlotDataSet)
#include "tst_lineplotdataset.moc"
