#include "compare/experimentproperty.h"

#include "app/changerule.h"

ExperimentProperty::ExperimentProperty(QObject* parent)
    : QObject(parent)
{
}

void ExperimentProperty::setTitle(const QString& title)
{
    if (ChangeRule::assign(m_title, title))
        emit titleChanged();
}

void ExperimentProperty::setPath(const QString& path)
{
    if (ChangeRule::assign(m_path, path))
        emit pathChanged();
}
