#pragma once

#include <QObject>
#include <QString>

// The finger. The order (right thumb to right little finger, then the left hand) is the
// order of the ten fingers everywhere: capture, result arrays, grids.
class FingerType
{
    Q_GADGET

public:
    enum Type {
        FINGER_1R = 0,
        FINGER_2R = 1,
        FINGER_3R = 2,
        FINGER_4R = 3,
        FINGER_5R = 4,
        FINGER_1L = 5,
        FINGER_2L = 6,
        FINGER_3L = 7,
        FINGER_4L = 8,
        FINGER_5L = 9
    };
    Q_ENUM(Type)

    static constexpr int Count = 10;

    // "Right thumb" .. "Left little", translated (context "FingerType"); empty outside 0..9.
    static QString name(Type finger);
    // The name with " finger" appended, translated; empty outside 0..9.
    static QString longName(Type finger);
    // The document node name "R1".."R5", "L1".."L5" (not translated); empty outside 0..9.
    static QString shortName(Type finger);
};
