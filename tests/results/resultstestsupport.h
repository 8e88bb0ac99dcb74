#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// Helpers of the result-window tests.
namespace ResultsTest {

// Tolerates the offscreen platform's noise about dialogs and full-screen windows.
void tolerateWindowNoise();

// Opens the test's settings file and gives UserData the account of the fake service's fixture
// (tests/data/server/service/account.json): every view switch on.
void useFullAccount();
// The fixture account's configuration table ("functions").
QJsonObject fullFunctions();
// Gives UserData the table.
void useFunctions(const QJsonObject& functions);
// The fixture table with the "view" options of the list switched off (an empty name removes
// the whole "view" function).
QJsonObject functionsWithout(const QStringList& viewOptions);

// A copy of a fixture document of tests/data/document in the test's home (windows may save it).
QString sessionCopy(const QString& fixtureName);

// A copy of a fixture document with each text of the map replaced by its value.
QString sessionVariant(const QString& fixtureName, const QMap<QString, QString>& replacements);
// A copy of a fixture document marked as measured offline, with the raw finger data of
// offline_fullscan.gmd (ten pictures, records 0 to 9).
QString offlineVariant(const QString& fixtureName);

// The fixture table with objects mode ("scan", "one_finger_not_finger") on or off.
QJsonObject functionsWithObjectsMode(bool on);

// Answers the next file dialog with the path, or cancels it for an empty path.
void answerFileDialog(const QString& path);

} // namespace ResultsTest
