/*
 * Holds a value as text and converts it on each numeric read, so a number that was set is kept
 * only as its digits.
 */
#include "document/gmdstringitem.h"

GMDStringItem::GMDStringItem(const QString& value)
    : m_value(value)
{
}

GMDItem* GMDStringItem::copy() const
{
    return new GMDStringItem(m_value);
}

int GMDStringItem::toInt() const
{
    return textToInt(m_value);
}

double GMDStringItem::toDouble() const
{
    return textToDouble(m_value);
}

QString GMDStringItem::toString() const
{
    return m_value;
}

QVariant GMDStringItem::toVariant() const
{
    return QVariant(m_value);
}

void GMDStringItem::setValue(int value)
{
    m_value = QString::number(value);
}

void GMDStringItem::setValue(double value)
{
    // Fixed notation with 15 decimals and no exponent: 0.5 is stored as "0.500000000000000".
    m_value = QString::number(value, 'f', 15);
}

void GMDStringItem::setValue(const QString& value)
{
    m_value = value;
}
