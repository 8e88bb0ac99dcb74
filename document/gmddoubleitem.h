/*
 * Holds a double for life: whichever setter is used, the value is converted to a real first, so
 * integers and texts never change the item's class.
 */
#pragma once

#include "document/gmditem.h"

// A real value, written in fixed notation with 10 decimals.
class GMDDoubleItem : public GMDItem
{
public:
    explicit GMDDoubleItem(double value);

    GMDItem* copy() const override;

    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;

    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString& value) override;

private:
    double m_value;
};
