#include "results/energywindowlogic.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/mathhelpers.h"
#include "document/fingerparams.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "document/system.h"
#include "reports/reportkeys.h"
#include "views/diagramwidget_p.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>

namespace {

QString sideText(const QString& side, double value)
{
    return QStringLiteral("%1 %2 %3").arg(side, shownNumber(value), createEnergySuffix(true));
}

// How far from the mean difference a sector must lie to stand out, as a share of the mean.
constexpr double HighlightShare = 0.9;
constexpr int HighlightAlpha = 64;

QList<DiagramSector> highlightSide(const QVector<double>& differences)
{
    QList<DiagramSector> sectors;
    const int count = differences.size();
    const double mean = calcMidD(differences.constData(), count);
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

int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

QList<DiagramSector> energyHighlights(
    const QList<DiagramValue>& energy, const QList<DiagramValue>& scaledArea)
{
    const int count = qMin(energy.size(), scaledArea.size());
    QVector<double> differences(count);
    for (int j = 0; j < count; ++j)
        differences[j] = energy.at(j).value - scaledArea.at(j).value;
    return highlightSide(differences);
}

QString itemText(const QString& name, double value, bool hasBalance, double balance)
{
    QString text = name + QStringLiteral(" (") + shownNumber(value);
    if (hasBalance)
        text += QLatin1Char('/') + QString::number(roundHalfUp(balance)) + QLatin1Char('%');
    return text + QLatin1Char(')');
}

QPixmap itemSquares(double value, bool hasBalance, double balance)
{
    const QColor first = getEnergyColor(value);
    const QColor second = hasBalance ? getBalanceColor(balance) : QColor(Qt::transparent);
    // The organ lists draw a few colour pairs over and over.
    const QString key
        = QStringLiteral("glimora-item-squares-%1-%2").arg(first.rgba()).arg(second.rgba());
    QPixmap squares;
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
    int number = 1;
    for (const Organ* organ : all) {
        const bool own = mine.contains(organ);
        // Entries of 80 or more are drawn pale.
        balance.values.append({organ->leftValue(), organ->rightValue(), own ? 50.0 : 100.0});
        QString label
            = QStringLiteral("<b>%1. %2</b>").arg(number).arg(organ->name().toHtmlEscaped());
        QString detail;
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
        balance.plotLabels.append(label);
    }
    return balance;
}

QString conclusions(const OrgansParams* organs)
{
    // Below the optimal zone of energy, and sides that are not even.
    constexpr double LowEnergy = EnergyZoneBounds[1];
    constexpr double ImbalancedBelow = EvenBalance;
    constexpr int Listed = 3;
    QVector<const Organ*> low;
    QVector<const Organ*> imbalanced;
    if (organs) {
        for (const Organ* organ : organs->organsForSystem(-1)) {
            if (organ->value() < LowEnergy)
                low.append(organ);
            if (organ->isPair() && organ->balance() < ImbalancedBelow)
                imbalanced.append(organ);
        }
    }
    std::stable_sort(low.begin(), low.end(),
        [](const Organ* a, const Organ* b) { return a->value() < b->value(); });
    std::stable_sort(imbalanced.begin(), imbalanced.end(),
        [](const Organ* a, const Organ* b) { return a->balance() < b->balance(); });
    const auto list = [](const QVector<const Organ*>& entries, bool balance) {
        QString items;
        for (int i = 0; i < entries.size() && i < Listed; ++i) {
            const Organ* organ = entries.at(i);
            items += QStringLiteral("<li>%1 (%2)</li>")
                         .arg(organ->name().toHtmlEscaped(),
                             itemText(QString(), organ->value(), balance, organ->balance())
                                 .mid(2)
                                 .chopped(1));
        }
        return QStringLiteral("<ul>") + items + QStringLiteral("</ul>");
    };
    QString html;
    html += QStringLiteral("<p class=\"small\">%1</p>")
                .arg(QCoreApplication::translate("EnergyWindowLogic", "Lowest energy"));
    html += low.isEmpty() ? QStringLiteral("<p>%1</p>")
                                .arg(QCoreApplication::translate("EnergyWindowLogic",
                                    "No organ or system has an energy "
                                    "below the optimal zone."))
                          : list(low, false);
    html += QStringLiteral("<p class=\"small\">%1</p>")
                .arg(QCoreApplication::translate("EnergyWindowLogic", "Largest imbalance"));
    html += imbalanced.isEmpty()
        ? QStringLiteral("<p>%1</p>")
              .arg(QCoreApplication::translate("EnergyWindowLogic",
                  "No paired organ differs by more than %1% between the left and the right side.")
                       .arg(shownNumber(100.0 - EvenBalance, 'g', 6)))
        : list(imbalanced, true);
    return html;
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

QString chakrasHeaderSuffix(double midAlign, double midValue)
{
    return QStringLiteral("%1 %2% %3 %4%5")
        .arg(QCoreApplication::translate("ChakraParams", "Alignment"))
        .arg(int(midAlign))
        .arg(QCoreApplication::translate("ChakraParams", "Average energy"))
        .arg(shownNumber(midValue, 'f', 1))
        .arg(createEnergySuffix(true));
}

QString withoutAddressQueries(const QString& text)
{
    static const QRegularExpression address(
        QStringLiteral("([a-zA-Z][a-zA-Z0-9+.-]*://[^\\s?#]*)[?#]\\S*"));
    QString cleaned = text;
    cleaned.replace(address, QStringLiteral("\\1"));
    return cleaned;
}

QVector<QPair<QString, bool>> fullReportFlags(
    const std::function<bool(const QString&)>& checked, bool onlyCenters)
{
    using ReportKeys::key;
    const auto box = [&checked](const char* name) { return checked(QLatin1String(name)); };
    const bool descriptions = box("ChakraCheck") && box("ChakraDescrCheck");
    return {
        {key(ReportKeys::AboutExists), box("AboutCheck")},
        {key(ReportKeys::EnergyFieldExists), box("EnergyCheck")},
        {key(ReportKeys::DiagramExists), box("DiagramCheck")},
        {key(ReportKeys::DiagramRExists), box("DiagramRCheck")},
        {key(ReportKeys::AnalysisExists), box("AnalysisCheck")},
        {key(ReportKeys::BalanceExists), box("BalanceCheck")},
        {key(ReportKeys::ChakrasExists), box("ChakraCheck")},
        {key(ReportKeys::ChakraDescriptionsExists), descriptions},
        {key(ReportKeys::ChakrasCenters), onlyCenters && descriptions},
        {key(ReportKeys::ChakrasNormal), !onlyCenters && descriptions},
        {key(ReportKeys::DoshasExists), box("DoshasCheck")},
        {key(ReportKeys::YinYangExists), box("YinYangCheck")},
        {key(ReportKeys::BiorhythmsExists), box("BiorhytmsCheck")},
        {key(ReportKeys::ConclusionsExists), box("ConclusionsCheck")},
        {key(ReportKeys::OrgansExists), box("OrgansCheck")},
    };
}

} // namespace EnergyWindowLogic
