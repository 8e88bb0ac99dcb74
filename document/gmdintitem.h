/*
 * Holds an int whichever setter is used, so a real or a text given to it is reduced to an integer
 * when set.
 */
#pragma once

#include "document/gmditem.h"

// A signed 32-bit integer value.
class GMDIntItem : public GMDItem
{
public:
    explicit GMDIntItem(int value);

    GMDItem* copy() const override;

    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override;

    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString& value) override;

private:
    int m_value;
};
