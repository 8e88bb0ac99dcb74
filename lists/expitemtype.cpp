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
    if (changeValue(m_type, type))
        emit typeChanged();
}

void ExpItemType::setName(const QString& name)
{
    if (changeValue(m_name, name))
        emit nameChanged();
}

void ExpItemType::setVisible(bool visible)
{
    if (changeValue(m_visible, visible))
        emit visibleChanged();
}
