#include "document/system.h"

#include "app/changerule.h"
#include "capture/mathhelpers.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

#include <QCoreApplication>

#include <limits>

namespace {
// Values at or below this stand for a side that was not measured.
constexpr double MissingSide = -90000.0;
// Both sides above this make a pair.
constexpr double PairLimit = -900000.0;
} // namespace

System::System(QObject* parent)
    : QObject(parent)
{
}

void System::setDescription(const QString& description)
{
    ChangeRule::set(this, m_description, description, &System::descriptionChanged);
}

void System::setValue(double value)
{
    ChangeRule::set(this, m_value, value, &System::valueChanged);
}

bool System::readSides(const GMDNode* node, int index, Sides& sides)
{
    const QString suffix = QString::number(index);
    const QString raw = node->stringValue(QLatin1String(GmdNames::Name) + suffix);
    if (raw.isEmpty())
        return false;
    sides.name
        = QCoreApplication::translate("Organs and systems names", raw.toLocal8Bit().constData());
    double left = node->doubleValue(QStringLiteral("Left_value") + suffix, 0);
    double right = node->doubleValue(QStringLiteral("Right_value") + suffix, 0);
    sides.isPair = left > PairLimit && right > PairLimit;
    const bool hasLeft = left > MissingSide;
    const bool hasRight = right > MissingSide;
    if (!hasLeft)
        left = 0;
    if (!hasRight)
        right = 0;
    if (hasLeft && hasRight)
        sides.value = (left + right) / 2;
    else
        sides.value = hasLeft ? left : right;
    sides.leftValue = left;
    sides.rightValue = right;
    const double defaultDisbalance = sides.isPair ? getPercentDiff(left, right, true) : 0;
    sides.balance
        = 100 - node->doubleValue(QStringLiteral("Disbalance") + suffix, defaultDisbalance);
    return true;
}

bool System::load(const GMDNode* node, int index)
{
    Sides sides;
    if (!readSides(node, index, sides))
        return false;
    m_name = sides.name;
    m_sides = sides;
    setValue(sides.value);
    m_organs = node->intArray(
        QStringLiteral("Organs") + QString::number(index), std::numeric_limits<int>::max());
    return true;
}
