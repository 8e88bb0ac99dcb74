#pragma once

#include "testsupport.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs the action once on the next modal widget of the type that becomes active, so that a
// test can work a dialog that a call under test runs with exec(). The watch ends after the
// action or after the time-out.
template<typename T>
void whenModal(std::function<void(T*)> action, int timeoutMs = TestSupport::PatienceMs)
{
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, waited, timeoutMs] {
        *waited += timer->interval();
        if (T* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(widget);
        } else if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}
