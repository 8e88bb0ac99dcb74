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

double sizeOf(const FingerCheckData* records, int i)
{
    return records[i].innerContourLength;
}

QString fingerName(const FingerCheckData* records, int i)
{
    return FingerType::name(FingerType::Type(records[i].finger));
}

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

bool checkThumbs(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    bool left = false;
    bool right = false;
    for (int i = 1; i < 5; ++i) {
        if (sizeOf(records, i) > SizeMargin * sizeOf(records, 0)) {
            list << i;
            right = true;
        }
        if (sizeOf(records, i + 5) > SizeMargin * sizeOf(records, 5)) {
            list << i + 5;
            left = true;
        }
    }
    if (list.isEmpty())
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please check the pressure and correct positioning of the %1 fingers on the "
        "electrode. Inscribed ellipse size of the thumb should not be smaller than of the "
        "other fingers.")
               .arg(getLRText(left, right));
    if (left)
        list << 5;
    if (right)
        list << 0;
    return false;
}

bool checkMiddleFingers(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    double right[3];
    double left[3];
    for (int i = 0; i < 3; ++i) {
        right[i] = sizeOf(records, i + 1);
        left[i] = sizeOf(records, i + 6);
    }
    const double meanRight = calcMidD(right, 3);
    const double meanLeft = calcMidD(left, 3);
    bool leftMarked = false;
    bool rightMarked = false;
    for (int i = 1; i < 4; ++i) {
        if (getPercentDiff(sizeOf(records, i), meanRight, true) > SizeTolerance) {
            list << i;
            rightMarked = true;
        }
        if (getPercentDiff(sizeOf(records, i + 5), meanLeft, true) > SizeTolerance) {
            list << i + 5;
            leftMarked = true;
        }
    }
    if (list.isEmpty())
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please check the pressure and correct positioning of the %1 fore, middle and ring "
        "fingers on the electrode. Sizes of the inscribed ellipse should be almost equal.")
               .arg(getLRText(leftMarked, rightMarked));
    return false;
}

bool checkLittleFingers(const FingerCheckData* records, QVector<int>& list, QString& text)
{
    bool left = false;
    bool right = false;
    for (int i = 0; i < 4; ++i) {
        if (sizeOf(records, 4) > SizeMargin * sizeOf(records, i)) {
            list << i;
            right = true;
        }
        if (sizeOf(records, 9) > SizeMargin * sizeOf(records, i + 5)) {
            list << i + 5;
            left = true;
        }
    }
    if (list.isEmpty())
        return true;
    text = QCoreApplication::translate("fingercheck",
        "Please check the pressure and correct positioning of the %1 fingers on the "
        "electrode. Inscribed ellipse size of the little finger should not be bigger than "
        "of the other fingers.")
               .arg(getLRText(left, right));
    if (left)
        list << 9;
    if (right)
        list << 4;
    return false;
}
} // namespace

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
    return checkPairs(records, list, text) && checkThumbs(records, list, text)
        && checkMiddleFingers(records, list, text) && checkLittleFingers(records, list, text);
}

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
