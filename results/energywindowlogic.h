#pragma once

#include "views/energybalanceplot.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

class FingerParams;
class OrgansParams;
struct DiagramSector;
struct DiagramValue;

// The rules of the full-scan window that need no widget: texts, colours and highlights built
// from the session's values. Texts are translated in their own context, "EnergyWindowLogic".
// What the full report prints, and the item texts the pages share with it, are in
// FullReportModel (reports/fullreportmodel.h).
namespace EnergyWindowLogic {

// The highlighted sectors of one side of the energy diagram: for each sector the difference
// between the energy value and the scaled area value, compared with the mean difference; a
// sector well above the mean is yellow, well below red, else light green. None when the mean
// is 0 or there is no sector.
QList<DiagramSector> energyHighlights(
    const QList<DiagramValue>& energy, const QList<DiagramValue>& scaledArea);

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

// Whether the finger result has a record for every finger, as the table of every finger's
// values needs.
bool allFingers(const FingerParams* fingers);
// Whether it has a record of some finger: a session measured with fingers missing shows the
// fingers it has.
bool anyFinger(const FingerParams* fingers);

// Why a full scan shows none of the results of an analysis, in plain words; empty for a
// session analysed. An offline session has not been analysed; an online one without any result
// was measured with fingers missing (fingers: how many it holds), or nothing was drawn from
// its fingers.
QString analysisNote(bool offline, bool anyResult, int fingers);

// The text after the Chakras page title: mean alignment and mean energy.
QString chakrasHeaderSuffix(double midAlign, double midValue);

// The energy reserve under the energy diagram, "Energy reserve* 13%"; right to left the
// percent sign stays behind its number.
QString energyReserveText(int reserve);

// The text with the query of every web address cut off (the download addresses carry the
// login and the password hash there).
QString withoutAddressQueries(const QString& text);

} // namespace EnergyWindowLogic
