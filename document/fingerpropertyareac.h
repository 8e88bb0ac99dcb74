#pragma once

#include "document/fingerproperty.h"

// A finger property coloured on the area-coefficient scale.
class FingerPropertyAreaC : public FingerProperty
{
    Q_OBJECT

public:
    explicit FingerPropertyAreaC(QObject* parent = nullptr);

    QColor color(double value) const override;
};
