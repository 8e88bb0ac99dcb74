#include "lists/expitemtype.h"

ExpItemType::ExpItemType(
    ExperimentTypes::Type type, const QString& name, bool visible, QObject* parent)
    : BaseItem(parent)
    , m_type(type)
    , m_name(name)
    , m_visible(visible)
{
}

void ExpItemType::setType(ExperimentTypes::Type type)
{
    if (ChangeRule::assign(m_type, type))
        emit typeChanged();
}

void ExpItemType::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

void ExpItemType::setVisible(bool visible)
{
    if (ChangeRule::assign(m_visible, visible))
        emit visibleChanged();
}
