#pragma once

#include <QMetaType>
#include <QObject>

// The placement state of one captured finger: the session controller decides it, the finger
// panels show it. It travels in queued signals, so it is registered by name; the session
// controller names it as its own FingerCheckState.
namespace FingerCheck {
Q_NAMESPACE

enum State {
    NO_STATE = 0, // no result for the finger
    IMG_WARNING = 1, // captured, but the service or the placement check flagged it
    IMG_OK = 2 // captured and accepted
};
Q_ENUM_NS(State)

inline const int StateMetaTypeId = qRegisterMetaType<State>("FingerCheck::State");

} // namespace FingerCheck
