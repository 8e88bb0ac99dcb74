#pragma once

#include <QJsonObject>
#include <QString>

class FakeService;

// The fake service as the demo runs it (glimora-fakeservice, scripts/demo.sh): the account of
// the demo and a second one to send sessions to, the documents and the product list the
// service computes, the calibration values of the camera emulator, and the lists: those of
// its state file when there is one, else cards and sessions made from the fixture documents
// and one session received from the second account.
namespace FakeDemo {

inline constexpr char ColleagueLogin[] = "colleague";
inline constexpr char ColleaguePassword[] = "colleague";

struct Options
{
    QString login = QStringLiteral("demo");
    QString password = QStringLiteral("demo");
    // account.json (the accounts' configuration), products.json, <id>.gmd and <id>.json.
    QString dataFolder;
    // The fixture documents the first lists are made from.
    QString documentFolder;
    // Where the lists and sessions are kept between runs; empty keeps nothing.
    QString stateFile;
};

// False, with the cause, when the state file exists but can't be read: the service is then
// left without lists, and the file as it was.
bool setUp(FakeService& service, const Options& options, QString* error = nullptr);

// What the service gives the emulator to calibrate by: its ring glows over some 9,500 to
// 10,700 pixels whatever the power, its darkest level and the width of its spectrum are fixed,
// and it has no power to set, so the bands are those of its glow and no power step is taken.
QJsonObject emulatorCalibration();

} // namespace FakeDemo
