#pragma once

#include "document/system.h"

// One dosha of a session: value holds the energy deviation (the stored value minus 5), dev
// the deviation and perc the share.
class Dosha : public System
{
    Q_OBJECT
    Q_PROPERTY(double dev READ dev CONSTANT)
    Q_PROPERTY(double perc READ perc CONSTANT)

public:
    explicit Dosha(QObject* parent = nullptr);

    double dev() const { return m_dev; }
    double perc() const { return m_perc; }

    bool load(const GMDNode* node, int index) override;

private:
    double m_dev = 0;
    double m_perc = 0;
};
