#pragma once

#include "capture/statistics.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// How the fake service turns what a session was sent into the document it serves: the finger
// pictures go in as they came, with the ellipse the service fits to each, into the computed
// document of the session's type, whose results stay those of the fixture.
namespace FakeDocuments {

// One finger picture the service was sent.
struct Finger
{
    // FingerType number.
    int finger = 0;
    // The picture as it travels: Base64 of its PNG bytes.
    QByteArray png;
    // The ellipse "exp_postNewFinger" answers.
    FrameEllipse ellipse;
};

// The person and the session written into a document's header.
struct Header
{
    QString name;
    int sex = 0;
    QDate birthday;
    qint64 created = 0;
    QString comments;
};

// Fits the ellipse to a Base64 PNG finger picture with the program's own analysis; false when
// the picture can't be read or shows no glow.
bool fitEllipse(const QByteArray& png, FrameEllipse* ellipse);
// What stands for the ellipse of a picture without glow: its centre, no axes, upright.
FrameEllipse centreOnly(double cx, double cy);

// The finger records of an offline data string ("exp_uploadExperiment"'s "expdata"), each
// with its fitted ellipse (the centre of the record when the picture shows no glow); records
// that can't be read are skipped.
QList<Finger> offlineFingers(const QString& text);

// The fixture with the header and what was measured put in: a full scan's fingers by their
// finger ("R1" .. "L5"), a stress test's left and right ring finger, a one-finger series'
// pictures in the order given, an environment series' area and intensity from its data text
// ("time;area;intensity" rows and "lbl;rows;text" labels, as "exp_uploadExperiment" sends
// it). The fixture unchanged when it can't be read.
QByteArray compose(const QByteArray& fixture, int exptype, const Header& header,
    const QList<Finger>& fingers, const QString& series = QString());

} // namespace FakeDocuments
