/*
 * Keeps one catalogue entry. The constructor writes the members directly, so building an entry
 * emits none of its change signals; later changes pass through ChangeRule with the signal of the
 * property.
 */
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
    ChangeRule::set(this, m_type, type, &ExpItemType::typeChanged);
}

void ExpItemType::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &ExpItemType::nameChanged);
}

void ExpItemType::setVisible(bool visible)
{
    ChangeRule::set(this, m_visible, visible, &ExpItemType::visibleChanged);
}
