/*
 * Stores a caption and a path, each setter handing its field, the new value and the change signal
 * to ChangeRule.
 */
#include "compare/experimentproperty.h"

#include "app/changerule.h"

ExperimentProperty::ExperimentProperty(QObject* parent)
    : QObject(parent)
{
}

void ExperimentProperty::setTitle(const QString& title)
{
    ChangeRule::set(this, m_title, title, &ExperimentProperty::titleChanged);
}

void ExperimentProperty::setPath(const QString& path)
{
    ChangeRule::set(this, m_path, path, &ExperimentProperty::pathChanged);
}
