#pragma once

#include "document/fingerproperty.h"

// A finger property coloured on the energy scale.
class FingerPropertyEnergy : public FingerProperty
{
    Q_OBJECT

public:
    explicit FingerPropertyEnergy(QObject* parent = nullptr);

    QColor color(double value) const override;
};
