#include "document/organ.h"

#include "document/system.h"

Organ::Organ(QObject* parent)
    : QObject(parent)
{
}

bool Organ::load(const GMDNode* node, int index)
{
    System::Sides sides;
    if (!System::readSides(node, index, sides))
        return false;
    m_name = sides.name;
    m_value = sides.value;
    m_balance = sides.balance;
    return true;
}
