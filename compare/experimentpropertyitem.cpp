#include "compare/experimentpropertyitem.h"

ExperimentPropertyItem::ExperimentPropertyItem(QObject* parent)
    : ExpItem(parent)
{
}

void ExperimentPropertyItem::setExpValues(const QVariantMap& values)
{
    if (values == m_expValues)
        return;
    m_expValues = values;
    emit expValuesChanged();
}

QDateTime ExperimentPropertyItem::created() const
{
    return QDateTime::fromSecsSinceEpoch(dt(), Qt::LocalTime);
}
