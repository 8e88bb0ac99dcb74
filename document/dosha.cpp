/*
 * Adds two numbered values to the base entry and shifts the stored value to a signed one: 6.5
 * becomes 1.5 and 4 becomes -1.
 */
#include "document/dosha.h"

#include "document/gmdnode.h"

namespace {
// The stored dosha value is centred on 5.
constexpr double Centre = 5.0;
} // namespace

Dosha::Dosha(QObject* parent)
    : System(parent)
{
}

bool Dosha::load(const GMDNode* node, int index)
{
    // Must run first, since the value shifted below is read back from the base class.
    if (!System::load(node, index))
        return false;
    setValue(value() - Centre);
    m_dev = node->doubleValue(QStringLiteral("dev") + QString::number(index), 0);
    m_perc = node->doubleValue(QStringLiteral("perc") + QString::number(index), 0);
    return true;
}
