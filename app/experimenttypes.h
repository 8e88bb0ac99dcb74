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

// A value that names one of the session types above (the unknown type is none).
inline bool isSessionType(qint64 value)
{
    switch (value) {
    case VANTIC_SCAN:
    case ENVIRONMENT_SCAN:
    case FULL_SCAN:
    case CALIBRATION_SCAN:
    case STRESSTEST_SCAN:
    case BA_SCAN:
    case MEDITATION_SCAN:
    case ONEFINGER_SCAN:
        return true;
    default:
        return false;
    }
}

// Registered by name before main, so that variants, queued signals and scripts know it.
inline const int TypeMetaTypeId = qRegisterMetaType<Type>("ExperimentTypes::Type");

} // namespace ExperimentTypes
