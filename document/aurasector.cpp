/*
 * Reads one numbered sector from the flat values of a node, where the index is part of each
 * value's name. exists() lets a caller probe an index before it makes a sector and calls load().
 */
#include "document/aurasector.h"

#include "document/fingernumber.h"
#include "document/gmdnode.h"

namespace {
const char* const SectorValues[] = {"_angle1", "_angle2", "_finger", "_finger_sec"};
// A finger has at most one sector per degree.
constexpr int FingerSectorLimit = 360;

// Index 3 and "_angle1" give "sec3_angle1".
QString valueName(int index, const char* field)
{
    return QStringLiteral("sec") + QString::number(index) + QLatin1String(field);
}
} // namespace

AuraSector::AuraSector(QObject* parent)
    : QObject(parent)
{
}

bool AuraSector::exists(const GMDNode* node, int index)
{
    for (const char* field : SectorValues) {
        if (node->hasValue(valueName(index, field)))
            return true;
    }
    return false;
}

void AuraSector::load(const GMDNode* node, int index)
{
    m_startAngle = node->doubleValue(valueName(index, "_angle1"), 0);
    m_endAngle = node->doubleValue(valueName(index, "_angle2"), 0);
    const int finger = node->intValue(valueName(index, "_finger"), 0);
    m_finger = FingerNumber::toFinger(finger);
    // A number that is no finger sector leaves the sector unknown.
    const int sector = node->intValue(valueName(index, "_finger_sec"), 0);
    // 0 to 359 are kept and anything else becomes -1, which the name below shows as sector 0,
    // since it counts from 1.
    m_sector = sector >= 0 && sector < FingerSectorLimit ? sector : -1;
    m_name = QStringLiteral("%1 (sector: %2)")
                 .arg(FingerNumber::isFinger(finger) ? FingerType::name(m_finger) : QString())
                 .arg(m_sector + 1);
}
