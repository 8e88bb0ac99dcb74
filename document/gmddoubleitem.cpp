/*
 * Stores one double and converts it on each read or write, leaving range and text failures to the
 * shared conversions of GMDItem.
 */
#include "document/gmddoubleitem.h"

GMDDoubleItem::GMDDoubleItem(double value)
    : m_value(value)
{
}

GMDItem* GMDDoubleItem::copy() const
{
    return new GMDDoubleItem(m_value);
}

int GMDDoubleItem::toInt() const
{
    return truncateToInt(m_value);
}

double GMDDoubleItem::toDouble() const
{
    return m_value;
}

QString GMDDoubleItem::toString() const
{
    // 1.5 becomes "1.5000000000"; digits past the tenth decimal are lost in the text.
    return QString::number(m_value, 'f', 10);
}

QVariant GMDDoubleItem::toVariant() const
{
    return QVariant(m_value);
}

void GMDDoubleItem::setValue(int value)
{
    m_value = value;
}

void GMDDoubleItem::setValue(double value)
{
    m_value = value;
}

void GMDDoubleItem::setValue(const QString& value)
{
    m_value = textToDouble(value);
}
