#pragma once

#include "views/energybalanceplot.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class FingerParams;
class AnalysisParams;
class OrgansParams;
struct DiagramSector;
struct DiagramValue;

// The rules of the full-scan window that need no widget: texts, colours and highlights built
// from the session's values. Texts are translated in their own context, "EnergyWindowLogic".
namespace EnergyWindowLogic {

// Rounded to the nearest integer, halves upwards (-0.5 gives 0, 0.5 gives 1).
int roundHalfUp(double value);

// The highlighted sectors of one side of the energy diagram: for each sector the difference
// between the energy value and the scaled area value, compared with the mean difference; a
// sector well above the mean is yellow, well below red, else light green. None when the mean
// is 0 or there is no sector.
QList<DiagramSector> energyHighlights(
    const QList<DiagramValue>& energy, const QList<DiagramValue>& scaledArea);

// "name (value/balance%)" of a tree or list item; without a balance "name (value)".
QString itemText(const QString& name, double value, bool hasBalance, double balance);
// Two 16-pixel squares 4 pixels apart: the energy zone colour of the value and the balance
// zone colour of the balance (transparent without one).
QPixmap itemSquares(double value, bool hasBalance, double balance);

// A meridian description as HTML: two parts separated by "<!-- sep -->" become a two-column
// table; anything else is used unchanged.
QString meridianDescription(const QString& description);

// The left/right energy of every listed organ for the vertebra at the index: the vertebra's
// own organs in full colour and numbered in the legend, all others pale.
struct VertebraBalance
{
    QStringList legend;
    QStringList plotLabels;
    QVector<EnergyBalanceValue> values;
};
VertebraBalance vertebraBalance(const OrgansParams* organs, int vertebra);

// The conclusions of the full report: the organs with the lowest energy and those with the
// largest difference between the sides, as HTML lists (at most three each). With the analysis
// the number of organs in disbalance is the one the analysis page shows (left and right); none
// in disbalance lists no imbalance. Without it, the pairs whose sides differ by more than 20%.
QString conclusions(const OrgansParams* organs, const AnalysisParams* analysis);

// Whether the finger result has a record for every finger, as the full-scan finger grid needs
// to show it.
bool allFingers(const FingerParams* fingers);

// The text after the Chakras page title: mean alignment and mean energy.
QString chakrasHeaderSuffix(double midAlign, double midValue);

// The text with the query of every web address cut off (the download addresses carry the
// login and the password hash there).
QString withoutAddressQueries(const QString& text);

// The template flags of the full report in the order they are set, from the section boxes
// (checked by object name) and the chakra view's mode.
QVector<QPair<QString, bool>> fullReportFlags(
    const std::function<bool(const QString&)>& checked, bool onlyCenters);

} // namespace EnergyWindowLogic
