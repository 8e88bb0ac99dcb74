/*
 * Drives checkFingers with rows of finger sizes and angles and compares its verdict, the list of
 * fingers it blames and the exact message. Each row starts from ten equal, upright fingers, or two
 * for a stress scan, and changes only what should trip or narrowly satisfy a rule. In a full scan
 * 0 and 5 are the thumbs, 0 to 4 the right hand, and a finger's partner on the other hand is five
 * further on. Since the first broken rule decides the message, a row aimed at a later rule also
 * needs sizes that satisfy the earlier ones.
 */
#include "app/fingertype.h"
#include "capture/fingercheck.h"

#include "testsupport.h"

#include <QVector>

namespace {
// Radians: 3π/2, or 270 degrees.
constexpr double Upright = 4.71238898038469;

using Sizes = QVector<double>;
using Angles = QVector<double>;

// Records of a full scan (ten) or a stress scan (two): the given sizes and angles, upright
// where no angle is given.
QVector<FingerCheckData> records(const Sizes& sizes, const Angles& angles = {})
{
    QVector<FingerCheckData> result(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        // The count alone selects the kind of scan: two records become the left and right
        // FINGER_4, any other count numbers the fingers by position.
        result[i].finger
            = sizes.size() == 2 ? (i == 0 ? FingerType::FINGER_4L : FingerType::FINGER_4R) : i;
        result[i].innerContourLength = sizes.at(i);
        result[i].theta = i < angles.size() ? angles.at(i) : Upright;
    }
    return result;
}

Sizes tenOf(double value)
{
    return Sizes(10, value);
}

// Works on its own copy, so the base sizes stay as they were. The pairs are finger index and new
// absolute size, and each index must lie within the list.
Sizes with(Sizes sizes, const QVector<QPair<int, double>>& changes)
{
    for (const auto& change : changes)
        sizes[change.first] = change.second;
    return sizes;
}

QString name(int finger)
{
    return FingerType::name(FingerType::Type(finger));
}
} // namespace

// QVariant needs this to carry the records from addColumn to QFETCH. It must stand outside any
// namespace and before its first use.
Q_DECLARE_METATYPE(QVector<FingerCheckData>)

// The placement rules of full and stress scans, with the order in which they are tried.
class TestFingerCheck : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QVector<FingerCheckData>>("data");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QVector<int>>("list");
        QTest::addColumn<QString>("text");

        const QString vertical = QStringLiteral(
            "Please check the vertical position of the blue line of %1 finger(s).");
        const QString thumb = QStringLiteral(
            "Please check the pressure and correct positioning of the %1 fingers on the "
            "electrode. Inscribed ellipse size of the thumb should not be smaller than of the "
            "other fingers.");
        const QString middle = QStringLiteral(
            "Please check the pressure and correct positioning of the %1 fore, middle and ring "
            "fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.");
        const QString little = QStringLiteral(
            "Please check the pressure and correct positioning of the %1 fingers on the "
            "electrode. Inscribed ellipse size of the little finger should not be bigger than of "
            "the other fingers.");
        const QString pair
            = QStringLiteral("Please verify that %1 and %2 fingers are pressed with equal force "
                             "and in correct position - sizes of the images are too different.");
        const QString two = QStringLiteral("Please verify that both fingers are positioned "
                                           "correctly - sizes of the images are too different.");

        QTest::newRow("all upright and equal")
            << records(tenOf(100)) << true << QVector<int>() << QString();
        // 3.49 is about 200 degrees, 70 away from upright; the next row shows that a second such
        // finger fails the scan.
        QTest::newRow("one finger tilted is tolerated")
            << records(tenOf(100), {Upright, 3.49}) << true << QVector<int>() << QString();
        QTest::newRow("both thumbs tilted")
            << records(tenOf(100), {3.49, Upright, Upright, Upright, Upright, 3.49}) << false
            << QVector<int>({0, 5}) << vertical.arg(name(0) + QStringLiteral(", ") + name(5));
        // The limits themselves, 30 degrees to either side of upright. Two fingers are used
        // because one tilted finger would pass anyway.
        QTest::newRow("240 and 300 degrees are upright")
            << records(tenOf(100), {4.1887902047863905, 5.235987755982989}) << true
            << QVector<int>() << QString();
        // The difference of 15 is exactly 15 % of the mean, 100. The two-finger rule already fails
        // at this limit, while the pair rule of a full scan still passes it.
        QTest::newRow("stress scan sizes 15 % apart")
            << records({92.5, 107.5}) << false << QVector<int>({0, 1}) << two;
        QTest::newRow("stress scan sizes close")
            << records({100, 110}) << true << QVector<int>() << QString();
        // Thumbs of 110 stay above the left index finger's 107.5, and the right little finger's 90
        // stays below the index finger's 92.5, so neither the thumb rule nor the little finger
        // rule steps in.
        QTest::newRow("full scan pair 15 % apart passes the pair rule")
            << records(with(tenOf(100), {{1, 92.5}, {6, 107.5}, {0, 110}, {5, 110}, {4, 90}}))
            << true << QVector<int>() << QString();
        // 20 apart with a mean of 90 is about 22 %.
        QTest::newRow("pair more than 15 % apart")
            << records(with(tenOf(100), {{2, 80}, {7, 100}})) << false << QVector<int>({2, 7})
            << pair.arg(name(2), name(7));
        QTest::newRow("right index finger bigger than the thumb")
            << records(with(tenOf(100), {{1, 103}})) << false << QVector<int>({1, 0})
            << thumb.arg(QStringLiteral("right"));
        // Thumbs of 120 keep the thumb rule satisfied, so the little finger's 110 against 100 is
        // what fails. The thumb is not in the list.
        QTest::newRow("right little finger bigger than the rest")
            << records(with(tenOf(100), {{0, 120}, {5, 120}, {4, 110}})) << false
            << QVector<int>({1, 2, 3, 4}) << little.arg(QStringLiteral("right"));
        QTest::newRow("little finger beyond the thumb fails the thumb rule first")
            << records(with(tenOf(100), {{4, 110}})) << false << QVector<int>({4, 0})
            << thumb.arg(QStringLiteral("right"));
        // Both hands have the same sizes, so no pair differs, and the little fingers are the
        // smallest. Only 60 against 100 within each hand is left to fail, and the list names just
        // the odd finger of each.
        QTest::newRow("middle fingers of both hands unequal")
            << records(with(tenOf(100), {{0, 200}, {5, 200}, {1, 60}, {6, 60}, {4, 50}, {9, 50}}))
            << false << QVector<int>({1, 6}) << middle.arg(QStringLiteral("left and right"));
        // Equal sizes are no excuse here: without a contour there is nothing to compare, and the
        // scan must not pass.
        QTest::newRow("sizes of 0 fail the two-finger rule")
            << records({0, 0}) << false << QVector<int>({0, 1}) << two;
    }

    void rules()
    {
        QFETCH(QVector<FingerCheckData>, data);
        QFETCH(bool, passed);
        QFETCH(QVector<int>, list);
        QFETCH(QString, text);
        QVector<int> found;
        QString message;
        // This call fills found and message, so it has to come before the two comparisons below.
        // Both start empty, and a passing row expects them to stay so.
        QCOMPARE(checkFingers(data.constData(), data.size(), found, message), passed);
        QCOMPARE(found, list);
        QCOMPARE(message, text);
    }

    void sideTexts()
    {
        QCOMPARE(getLRText(true, true), QStringLiteral("left and right"));
        QCOMPARE(getLRText(true, false), QStringLiteral("left"));
        QCOMPARE(getLRText(false, true), QStringLiteral("right"));
        QCOMPARE(getLRText(false, false), QString());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestFingerCheck)
#include "tst_fingercheck.moc"
