#pragma once

#include "app/fingertype.h"

// Finger numbers read from documents and analysis records: a number that names no finger
// must not become an invalid enum value.
namespace FingerNumber {

inline bool isFinger(int value)
{
    return value >= 0 && value < FingerType::Count;
}

// The finger of that number; the right thumb (0) for a number that names none.
inline FingerType::Type toFinger(int value)
{
    return isFinger(value) ? FingerType::Type(value) : FingerType::FINGER_1R;
}

} // namespace FingerNumber
