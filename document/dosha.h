#pragma once

#include "document/system.h"

// One dosha of a session: value holds the energy deviation (the stored value minus 5).
class Dosha : public System
{
    Q_OBJECT
    Q_PROPERTY(double dev READ dev CONSTANT)

public:
    explicit Dosha(QObject* parent = nullptr);

    double dev() const { return m_dev; }

    bool load(const GMDNode* node, int index) override;

private:
    double m_dev = 0;
};
