#pragma once

#include "device/devicecontroller.h"

#include "testsupport.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>

// Waits, without turning this thread's event loop, until the device thread has served every
// request made so far and is idle: all it announced for them is then queued here and none of
// it delivered. A direct write is refused at once while a series runs and is served only when
// the worker is idle (the emulator takes any bytes).
inline bool deviceThreadIdle(DeviceController* controller)
{
    const QByteArray byte(1, '\0');
    const QDeadlineTimer deadline(TestSupport::PatienceMs);
    while (!deadline.hasExpired()) {
        if (controller->writeDirect(byte) == byte.size())
            return true;
        QThread::yieldCurrentThread();
    }
    return false;
}
