#pragma once

#include "app/appconfig.h"
#include "capture/scanner.h"
#include "device/devicecontroller.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "servertestsupport.h"
#include "syntheticframe.h"
#include "testsupport.h"

#include <QImage>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

// What the session tests share: the fake service logged in, the emulated camera behind the
// device controller, and captures that wait for their frame to be handled.
namespace ScannerTestSupport {

// The test's settings and log, and the fake service answering the session's calls for "bob".
inline bool startSessionService(FakeService& service)
{
    ServerTestSupport::prepare();
    if (!ServerTestSupport::startService(service))
        return false;
    ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
    RemoteContentSource::setBlockingTimeout(-1);
    return true;
}

// Stops the camera thread and drops the connections.
inline void stopSessionServices()
{
    DeviceController::free();
    ContentSourceManager::free();
    NetworkManager::free();
}

// Chooses the emulator and waits until it is connected.
inline DeviceController* connectEmulator()
{
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    DeviceController* controller = DeviceController::instance();
    if (!QTest::qWaitFor([controller] { return controller->connected(); }, TestSupport::PatienceMs))
        return nullptr;
    return controller;
}

// One capture through the camera; true once its finger was handled (sent, refused or stored).
inline bool capture(Scanner& scanner)
{
    QSignalSpy handled(&scanner, &Scanner::endUploadFinger);
    if (!scanner.canScan())
        return false;
    scanner.scan();
    return handled.wait(TestSupport::PatienceMs) || handled.count() > 0;
}

// A frame of a glow ring of the given inner radius, as the camera would send it; an elongation
// stretches it along theta.
inline QImage glowPicture(int radius, double elongation = 1, double theta = 0)
{
    SyntheticRing ring = centredRing(370, 285, radius, 30);
    ring.innerA = radius * elongation;
    ring.theta = theta;
    SyntheticFrame frame = makeSyntheticFrame(ring);
    QImage picture(frame.width, frame.height, QImage::Format_Grayscale8);
    for (int y = 0; y < frame.height; ++y)
        std::copy(frame.data() + y * frame.width, frame.data() + (y + 1) * frame.width,
            picture.scanLine(y));
    return picture;
}

} // namespace ScannerTestSupport
