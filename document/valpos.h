#pragma once

#include <QString>

// A scale mark of a value zone: its text, value and relative position 0..1 on the scale.
struct ValPos
{
    QString text;
    double value = 0;
    double pos = 0;
};
