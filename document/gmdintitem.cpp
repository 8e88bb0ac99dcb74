/*
 * Stores one int and converts on each read or write; a real loses its fraction, and a text that is
 * no integer becomes 0.
 */
#include "document/gmdintitem.h"

GMDIntItem::GMDIntItem(int value)
    : m_value(value)
{
}

GMDItem* GMDIntItem::copy() const
{
    return new GMDIntItem(m_value);
}

int GMDIntItem::toInt() const
{
    return m_value;
}

double GMDIntItem::toDouble() const
{
    return m_value;
}

QString GMDIntItem::toString() const
{
    return QString::number(m_value);
}

QVariant GMDIntItem::toVariant() const
{
    return QVariant(m_value);
}

void GMDIntItem::setValue(int value)
{
    m_value = value;
}

void GMDIntItem::setValue(double value)
{
    // 2.9 is stored as 2 and -2.9 as -2.
    m_value = truncateToInt(value);
}

void GMDIntItem::setValue(const QString& value)
{
    m_value = textToInt(value);
}
