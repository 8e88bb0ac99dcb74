#pragma once

#include "document/gmditem.h"

// A value of one fixed type: GMDIntItem a signed 32-bit integer, GMDDoubleItem a real
// (written in fixed notation with 10 decimals), GMDStringItem a text (arrays are texts whose
// items are joined by "|"). Each type's conversions are in gmdvalueitem.cpp.
template<class T>
class GMDValueItem : public GMDItem
{
public:
    explicit GMDValueItem(const T& value)
        : m_value(value)
    {
    }

    GMDItem* copy() const override { return new GMDValueItem(m_value); }

    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override { return QVariant(m_value); }

    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString& value) override;

private:
    T m_value;
};

using GMDIntItem = GMDValueItem<int>;
using GMDDoubleItem = GMDValueItem<double>;
using GMDStringItem = GMDValueItem<QString>;

extern template class GMDValueItem<int>;
extern template class GMDValueItem<double>;
extern template class GMDValueItem<QString>;
