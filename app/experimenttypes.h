#pragma once

#include <QMetaType>
#include <QObject>

// The session type. Its values are written into documents and sent to the service as
// "exptype"; there is no type 7.
namespace ExperimentTypes {
Q_NAMESPACE

enum Type {
    UNKNOWN_SCAN = -1,
    VANTIC_SCAN = 0,
    ENVIRONMENT_SCAN = 1,
    FULL_SCAN = 2,
    CALIBRATION_SCAN = 3,
    STRESSTEST_SCAN = 4,
    BA_SCAN = 5,
    MEDITATION_SCAN = 6,
    ONEFINGER_SCAN = 8
};
Q_ENUM_NS(Type)

// Registered by name before main, so that variants, queued signals and scripts know it.
inline const int TypeMetaTypeId = qRegisterMetaType<Type>("ExperimentTypes::Type");

} // namespace ExperimentTypes
