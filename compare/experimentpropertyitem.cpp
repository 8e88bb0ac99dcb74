/*
 * Holds the parameter values of one session and turns its time in seconds since the epoch into a
 * local date.
 */
#include "compare/experimentpropertyitem.h"

#include "app/changerule.h"

ExperimentPropertyItem::ExperimentPropertyItem(QObject* parent)
    : ExpItem(parent)
{
}

void ExperimentPropertyItem::setExpValues(const QVariantMap& values)
{
    ChangeRule::set(this, m_expValues, values, &ExperimentPropertyItem::expValuesChanged);
}

QDateTime ExperimentPropertyItem::created() const
{
    return QDateTime::fromSecsSinceEpoch(dt(), Qt::LocalTime);
}
