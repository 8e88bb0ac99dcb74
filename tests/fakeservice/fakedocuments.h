#pragma once

#include "capture/statistics.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

// How the fake service turns what a session was sent into the document it serves: the finger
// pictures go in as they came, with the ellipse the service fits to each and the values it
// measures of each, into the computed document of the session's type. The results of a whole
// set of fingers are there only when the set was sent whole and every finger glows, drawn from
// the fingers' values; the fixture gives the layout of the results.
namespace FakeDocuments {

// What the service measures of a finger picture, with the program's own analysis: the record
// of its glow and the cleaned picture whose sectors are measured.
struct Measured
{
    CalcParams record;
    // The cleaned picture's lines, one byte a pixel, without padding.
    QByteArray filtered;
    QSize size;
};

// One finger picture the service was sent.
struct Finger
{
    // FingerType number.
    int finger = 0;
    // The picture as it travels: Base64 of its PNG bytes.
    QByteArray png;
    // The ellipse "exp_postNewFinger" answers.
    FrameEllipse ellipse;
    // Null for a picture without glow: its node holds the picture, its finger and ellipse only.
    std::shared_ptr<const Measured> measured;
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

// Measures a Base64 PNG finger picture; null when it can't be read or shows no glow.
std::shared_ptr<const Measured> measure(const QByteArray& png);
// The finger with the picture measured and the ellipse fitted to its glow; false (and the
// finger unchanged) when the picture can't be read or shows no glow.
bool measureFinger(Finger* finger);
// What stands for the ellipse of a picture without glow: its centre, no axes, upright.
FrameEllipse centreOnly(double cx, double cy);

// The finger records of an offline data string ("exp_uploadExperiment"'s "expdata"), each
// with its fitted ellipse (the centre of the record when the picture shows no glow); records
// that can't be read are skipped.
QList<Finger> offlineFingers(const QString& text);
// The offline data string with each finger record's picture (Base64 PNG) replaced by the one
// given for its finger; a finger without one keeps its own.
QString withPictures(const QString& text, const QHash<int, QByteArray>& pictures);

// The fixture with the header and what was measured put in: a full scan's fingers by their
// finger ("R1" .. "L5"), a stress test's left and right ring finger, a one-finger series'
// pictures in the order given, an environment series' area and intensity from its data text
// ("time;area;intensity" rows and "lbl;rows;text" labels, as "exp_uploadExperiment" sends
// it). A full scan or stress test holds the fingers sent and no others; its analysis (energy:
// the sum of the fingers' energies, the two of a stress test standing for ten; stress: the
// spread of those energies) and a full scan's energy field, chakras, diagram and organs (each
// drawn from the fingers' own values) only when every finger was sent and shows a glow. A measured
// finger gets the values of its picture; its sectors are laid out as those of the fixture's finger
// of its place (a one-finger series': the fixture's first picture), as the service's sector table
// of the finger would. Without fingers the fixture's fingers and results stay. The fixture
// unchanged when it can't be read.
QByteArray compose(const QByteArray& fixture, int exptype, const Header& header,
    const QList<Finger>& fingers, const QString& series = QString());

// The values the service resolves for result paths of the form "//*/<node>/.../<value>" (the
// tracker's "//*/params/common/Energy"): the number at the first node of the document, in
// document order, that holds those children and that value. Paths found nowhere are left out.
QJsonObject resultValues(const QByteArray& document, const QStringList& paths);

} // namespace FakeDocuments
