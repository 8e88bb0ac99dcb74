/*
 * Judges from the direction and size of the captured images whether the fingers were placed and
 * pressed well. checkFingers tests the tilt first, then compares sizes: one comparison for two
 * records, otherwise four checks over records 0 to 9, the right hand from thumb to little finger
 * and then the left. The first check that fails ends the run, leaving its message in text and the
 * records concerned in list. The list must be empty at the start, because several checks take an
 * entry in it as their own failure.
 */
#include "capture/fingercheck.h"

#include "app/fingertype.h"
#include "capture/mathhelpers.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Upright is 3π/2; a finger may lean up to 30 degrees either way.
constexpr double MinUpright = 4.1887902047863905; // 4π/3
constexpr double MaxUpright = 5.235987755982989; // 5π/3
// Sizes that differ by more than this (percent of their mean) do not agree.
constexpr double SizeTolerance = 15;
// A thumb may be up to 2 % smaller than another finger, a little finger 2 % bigger.
constexpr double SizeMargin = 1.02;

// Size in these checks means the length of the inner contour.
double sizeOf(const FingerCheckData* records, int i)
{
    return records[i].innerContourLength;
}

// The name follows the finger stored in the record, not the record's index.
QString fingerName(const FingerCheckData* records, int i)
{
    return FingerType::name(FingerType::Type(records[i].finger));
}

// A difference of exactly the tolerance already fails here.
bool checkTwoFingers(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    if (getPercentDiff(sizeOf(records, 0), sizeOf(records, 1), true) < SizeTolerance)
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please verify that both fingers are positioned correctly - sizes of the images "
        "are too different.");
    list << 0 << 1;
    return false;
}

// Compares each finger with the same one of the other hand, five indices on. The list receives
// both records of every pair that disagrees, while the message names only the first pair.
bool checkPairs(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    for (int i = 0; i < 5; ++i) {
        if (getPercentDiff(sizeOf(records, i), sizeOf(records, i + 5), true) > SizeTolerance)
            list << i << i + 5;
    }
    if (list.isEmpty())
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please verify that %1 and %2 fingers are pressed with equal force and in correct "
        "position - sizes of the images are too different.")
               .arg(fingerName(records, list.at(0)), fingerName(records, list.at(1)));
    return false;
}

// Flags the fingers from .. to of the right hand, each followed by the same finger of the left
// hand, for which flagged(index) holds, and marks the sides; true when none was flagged.
template<typename Flag>
bool passesOnBothHands(int from, int to, Flag flagged, QVector<int>& list, bool& left, bool& right)
{
    for (int i = from; i <= to; ++i) {
        if (flagged(i)) {
            list << i;
            right = true;
        }
        if (flagged(i + 5)) {
            list << i + 5;
            left = true;
        }
    }
    return list.isEmpty();
}

// The first finger of the index's hand: 0 for the right hand, 5 for the left.
int handOf(int index)
{
    return index < 5 ? 0 : 5;
}

// Measures each finger against the thumb of its own hand: with a thumb of 100, a finger of 101
// passes and one of 103 is flagged. A thumb joins the list only if a finger of its hand was
// flagged.
bool checkThumbs(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    bool left = false;
    bool right = false;
    const auto biggerThanThumb
        = [records](int i) { return sizeOf(records, i) > SizeMargin * sizeOf(records, handOf(i)); };
    if (passesOnBothHands(1, 4, biggerThanThumb, list, left, right))
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please check the pressure and correct positioning of the %1 fingers on the "
        "electrode. Inscribed ellipse size of the thumb should not be smaller than of the "
        "other fingers.")
               .arg(getLRText(left, right));
    // The thumbs last.
    if (left)
        list << 5;
    if (right)
        list << 0;
    return false;
}

// Compares fore, middle and ring finger with a value calcMidD forms from the three sizes of their
// hand, their own included.
bool checkMiddleFingers(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    double means[2];
    for (int hand : {0, 1}) {
        double sizes[3];
        // Skips the thumb: hand 0 reads records 1 to 3, hand 1 records 6 to 8.
        for (int i = 0; i < 3; ++i)
            sizes[i] = sizeOf(records, hand * 5 + i + 1);
        means[hand] = calcMidD(sizes, 3);
    }
    bool left = false;
    bool right = false;
    const auto offTheMean = [records, &means](int i) {
        // handOf gives 0 or 5, so dividing by 5 yields the hand's place in means: record 7 uses
        // means[1].
        return getPercentDiff(sizeOf(records, i), means[handOf(i) / 5], true) > SizeTolerance;
    };
    if (passesOnBothHands(1, 3, offTheMean, list, left, right))
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please check the pressure and correct positioning of the %1 fore, middle and ring "
        "fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.")
               .arg(getLRText(left, right));
    return false;
}

// The reverse of checkThumbs: it flags the fingers, thumb included, that the little finger of
// their hand exceeds. Against a finger of 100, a little finger of 103 fails and one of 101 passes.
bool checkLittleFingers(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    bool left = false;
    bool right = false;
    const auto smallerThanLittle = [records](int i) {
        return sizeOf(records, handOf(i) + 4) > SizeMargin * sizeOf(records, i);
    };
    if (passesOnBothHands(0, 3, smallerThanLittle, list, left, right))
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please check the pressure and correct positioning of the %1 fingers on the "
        "electrode. Inscribed ellipse size of the little finger should not be bigger than "
        "of the other fingers.")
               .arg(getLRText(left, right));
    // The little fingers last.
    if (left)
        list << 9;
    if (right)
        list << 4;
    return false;
}
} // namespace

// Collects the records whose direction lies outside the upright range. They are reported only when
// there are at least two.
bool checkVertical(
    const FingerCheckData* records, bool twoFingers, QVector<int>& list, QString& text)
{
    const int count = twoFingers ? 2 : FingerType::Count;
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const double theta = records[i].theta;
        if (theta < MinUpright || theta > MaxUpright) {
            list << i;
            names << fingerName(records, i);
        }
    }
    // One tilted finger alone is tolerated.
    if (names.size() < 2) {
        // The tolerated finger must leave the list: checkPairs and the checks after it would take
        // the entry for a failure of their own.
        list.clear();
        return true;
    }
    text = QCoreApplication::translate(
        "fingercheck", "Please check the vertical position of the blue line of %1 finger(s).")
               .arg(names.join(QStringLiteral(", ")));
    return false;
}

bool checkFingers(const FingerCheckData* records, int count, QVector<int>& list, QString& text)
{
    const bool twoFingers = count == 2;
    if (!checkVertical(records, twoFingers, list, text))
        return false;
    if (twoFingers)
        return checkTwoFingers(records, list, text);
    // The && stops at the first failure, so each check starts with an empty list and no message is
    // overwritten by a later one.
    return checkPairs(records, list, text) && checkThumbs(records, list, text)
        && checkMiddleFingers(records, list, text) && checkLittleFingers(records, list, text);
}

// Fills the %1 of the messages on whole hands; with neither side set the text is empty.
QString getLRText(bool left, bool right)
{
    if (left && right)
        return QCoreApplication::translate("fingercheck", "left and right");
    if (left)
        return QCoreApplication::translate("fingercheck", "left");
    if (right)
        return QCoreApplication::translate("fingercheck", "right");
    return QString();
}
