/*
 * Turns a session's values into what the full-scan window shows: sector highlights, colour
 * squares, organ labels, notes and headings. The functions need no order of calls; between calls
 * they keep just the application's pixmap cache and one compiled pattern. Session objects are read
 * through pointers that stay the caller's, and a null pointer gives an empty or false answer.
 */
#include "results/energywindowlogic.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/mathhelpers.h"
#include "document/fingerparams.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "views/diagramwidget_p.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QRegularExpression>

namespace {

QString sideText(const QString& side, double value)
{
    return QStringLiteral("%1 %2 %3").arg(side, shownNumber(value), createEnergySuffix(true));
}

// How far from the mean difference a sector must lie to stand out, as a share of the mean.
constexpr double HighlightShare = 0.9;
constexpr int HighlightAlpha = 64;

// The share is measured against the signed mean, so a sector at the mean has 0 and one at twice
// the mean has 1. With a mean of 10, a difference of 19 or more is yellow, 1 or less is red, and
// the rest are light green. With a mean of -10, a difference of -20 also has the share 1 and is
// yellow.
QList<DiagramSector> highlightSide(const QVector<double>& differences)
{
    QList<DiagramSector> sectors;
    const int count = differences.size();
    const double mean = calcMidD(differences.constData(), count);
    // The mean is the divisor below, so one that is practically 0 gives no highlights.
    if (count < 1 || qAbs(mean) <= 1e-12)
        return sectors;
    for (int j = 0; j < count; ++j) {
        const double share = (differences.at(j) - mean) / mean;
        QColor color = share >= HighlightShare ? ProgramColors::PYellow
            : share <= -HighlightShare         ? ProgramColors::PRed
                                               : ProgramColors::PLightGreen;
        color.setAlpha(HighlightAlpha);
        sectors.append({color, j});
    }
    return sectors;
}

} // namespace

namespace EnergyWindowLogic {

QList<DiagramSector> energyHighlights(
    const QList<DiagramValue>& energy, const QList<DiagramValue>& scaledArea)
{
    // Values are paired by index and the shorter list sets the count: 8 and 6 values give 6
    // sectors.
    const int count = qMin(energy.size(), scaledArea.size());
    QVector<double> differences(count);
    for (int j = 0; j < count; ++j)
        differences[j] = energy.at(j).value - scaledArea.at(j).value;
    return highlightSide(differences);
}

QPixmap itemSquares(double value, bool hasBalance, double balance)
{
    const QColor first = getEnergyColor(value);
    const QColor second = hasBalance ? getBalanceColor(balance) : QColor(Qt::transparent);
    // The organ lists draw a few colour pairs over and over.
    const QString key
        = QStringLiteral("glimora-item-squares-%1-%2").arg(first.rgba()).arg(second.rgba());
    QPixmap squares;
    // The key holds just the two colours because the size and the gap are fixed; if either came to
    // vary, it would have to join the key. The cache may drop an entry at any time, and a miss
    // builds the squares again.
    if (!QPixmapCache::find(key, &squares)) {
        squares
            = joinPixmaps({pixmapFromColor(first, 16, false), pixmapFromColor(second, 16, false)},
                false, 4, Qt::transparent, Qt::AlignLeft | Qt::AlignTop);
        QPixmapCache::insert(key, squares);
    }
    return squares;
}

QString meridianDescription(const QString& description)
{
    const QStringList parts
        = description.split(QStringLiteral("<!-- sep -->"), Qt::SkipEmptyParts, Qt::CaseSensitive);
    // Empty parts are not counted, so a text with nothing before or after its separator is
    // returned whole. The separator is an HTML comment and does not show there.
    if (parts.size() < 2)
        return description;
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"5\" border=\"0\"><tr>"
                          "<td width=\"30%\">%1</td><td width=\"70%\">%2</td></tr></table>")
        .arg(parts.at(0), parts.at(1));
}

VertebraBalance vertebraBalance(const OrgansParams* organs, int vertebra)
{
    VertebraBalance balance;
    if (!organs)
        return balance;
    const QVector<const Organ*> mine = organs->organsForVertebras(vertebra);
    const QVector<const Organ*> all = organs->organsForSystem(-1);
    // Moves on after an own organ and not after the others, so the legend runs 1, 2, 3 without
    // gaps.
    int number = 1;
    for (const Organ* organ : all) {
        // Organs are matched by pointer, so both lists must come from the same OrgansParams.
        const bool own = mine.contains(organ);
        // Entries of 80 or more are drawn pale.
        balance.values.append({organ->leftValue(), organ->rightValue(), own ? 50.0 : 100.0});
        QString label
            = QStringLiteral("<b>%1. %2</b>").arg(number).arg(organ->name().toHtmlEscaped());
        QString detail;
        // An organ with one side at 0 shows the other side alone. With both at 0 this first branch
        // wins and the text names the right side.
        if (qAbs(organ->leftValue()) <= 1e-12)
            detail = sideText(QCoreApplication::translate("EnergyWindowLogic", "Right side"),
                organ->rightValue());
        else if (qAbs(organ->rightValue()) <= 1e-12)
            detail = sideText(
                QCoreApplication::translate("EnergyWindowLogic", "Left side"), organ->leftValue());
        else
            detail = QStringLiteral("%1 %2/%3 %4")
                         .arg(QCoreApplication::translate("EnergyWindowLogic", "L/R"),
                             shownNumber(organ->leftValue()), shownNumber(organ->rightValue()),
                             createEnergySuffix(true));
        if (!detail.isEmpty())
            label += QStringLiteral(" (") + detail + QLatin1Char(')');
        if (own) {
            balance.legend.append(label);
            ++number;
        }
        // Values and plot labels each gain one entry per organ, so the same index means the same
        // organ in both.
        balance.plotLabels.append(label);
    }
    return balance;
}

bool allFingers(const FingerParams* fingers)
{
    if (!fingers || !fingers->loaded() || fingers->fingerList().isEmpty())
        return false;
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        if (!fingers->get(FingerType::Type(finger)))
            return false;
    }
    return true;
}

bool anyFinger(const FingerParams* fingers)
{
    // The null test sits in the loop condition: without a result the loop does not start and the
    // answer is false.
    for (int finger = 0; fingers && finger < FingerType::Count; ++finger) {
        if (fingers->get(FingerType::Type(finger)))
            return true;
    }
    return false;
}

QString analysisNote(bool offline, bool anyResult, int fingers)
{
    // The order of the tests decides the text: offline comes before everything else, then any
    // result silences the note. An online session without results and with 7 fingers gets the text
    // that counts them; with the full number it gets the last one.
    if (offline)
        return QCoreApplication::translate("EnergyWindowLogic",
            "This session was measured offline and has not been analysed: the service computes "
            "its results when the session is uploaded. Until then only its finger pictures are "
            "shown.");
    if (anyResult)
        return QString();
    if (fingers < FingerType::Count)
        return QCoreApplication::translate("EnergyWindowLogic",
            "This session has no results of an analysis: they are drawn from all ten fingers, "
            "and %1 of them were measured.")
            .arg(fingers);
    return QCoreApplication::translate("EnergyWindowLogic",
        "This session has no results of an analysis: the service has drawn none from its finger "
        "pictures.");
}

QString chakrasHeaderSuffix(double midAlign, double midValue)
{
    // The alignment loses its fraction, so 87.9 shows as 87, while the energy keeps one decimal.
    // The words are looked up in the ChakraParams context, and their translations depend on that
    // name.
    return QStringLiteral("%1 %2% %3 %4%5")
        .arg(QCoreApplication::translate("ChakraParams", "Alignment"))
        .arg(int(midAlign))
        .arg(QCoreApplication::translate("ChakraParams", "Average energy"))
        .arg(shownNumber(midValue, 'f', 1))
        .arg(createEnergySuffix(true));
}

QString energyReserveText(int reserve)
{
    return QCoreApplication::translate("EnergyWindow", "Energy reserve") + QStringLiteral("* ")
        + leftToRightIsolate(QStringLiteral("%1%").arg(reserve));
}

QString withoutAddressQueries(const QString& text)
{
    // The group keeps the scheme, host and path up to the first "?" or "#"; the rest, up to the
    // next white space, is dropped. A fragment therefore goes as well as a query. The pattern is
    // compiled once, on the first call.
    static const QRegularExpression address(
        QStringLiteral("([a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)[?#]\\S*"));
    QString cleaned = text;
    cleaned.replace(address, QStringLiteral("\\1"));
    return cleaned;
}

} // namespace EnergyWindowLogic
