#pragma once

#include "document/gmditem.h"

// A text value; arrays are texts whose items are joined by "|".
class GMDStringItem : public GMDItem
{
public:
    explicit GMDStringItem(const QString& value);

    GMDItem* copy() const override;

    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;

    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString& value) override;

private:
    QString m_value;
};
