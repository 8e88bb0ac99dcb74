/*
 * Turns a session's organ data, the user's choices and ready-drawn pictures into the values a
 * report template needs. fill is the entry point: it hands the report its flags, texts and
 * pictures, and the fragments it gets from organsTable, meridianList, balanceLegend and
 * conclusions. The tables and the conclusions write their numbers through valuesText, so they read
 * alike in each place. With a null session or unloaded organ data the fragments are still well
 * formed, only without entries.
 */
#include "reports/fullreportmodel.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/datafile.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "document/system.h"
#include "reports/pvfullreport.h"
#include "reports/reportkeys.h"

#include <QCoreApplication>
#include <QSet>
#include <QtMath>

#include <algorithm>

namespace {

// The template's image size decides the printed size, not the scale the view drew at.
QPixmap forReport(QPixmap picture)
{
    // picture is a copy, so the caller's pixmap keeps its own ratio.
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace

namespace FullReportModel {

void fill(PvFullReport& report, DataFile* session, const Choices& choices, const Pictures& pictures)
{
    using ReportKeys::key;
    // An empty list is not passed on, so it doesn't replace the report's products.
    if (!choices.products.isEmpty())
        report.setProducts(choices.products);
    report.setDataFile(session);
    // Without a lookup function every box counts as unchecked. flags calls what it is given
    // without a test, and an empty std::function would throw, so it gets this wrapper.
    const auto checked
        = [&choices](const QString& box) { return choices.checked && choices.checked(box); };
    for (const auto& flag : flags(checked, choices.onlyCenters))
        report.setReportFlag(flag.first, flag.second);
    report.setBiorhythmsWanted(checked(QStringLiteral("BiorhytmsCheck")));

    report.setReportText(key(ReportKeys::ChakrasHeader), choices.chakrasCaption);
    // A blank caption isn't passed, so it can't overwrite what the report holds under that key.
    if (!choices.analysisCaption.trimmed().isEmpty())
        report.setReportText(key(ReportKeys::AnalysisHeader), choices.analysisCaption);
    report.addPixmap(QStringLiteral("logo.png"), pictures.logo);
    report.addPixmap(QStringLiteral("aura.png"), forReport(pictures.aura));
    report.addPixmap(QStringLiteral("chakras.png"), forReport(pictures.chakras));
    report.addPixmap(QStringLiteral("params.png"), forReport(pictures.params));
    report.setReportValue(key(ReportKeys::ParamsHeight), pictures.params.height() / 3);
    report.addPixmap(QStringLiteral("doshas.png"), forReport(pictures.doshas));
    report.setReportValue(key(ReportKeys::DoshasHeight), pictures.doshas.height() / 3);
    report.addPixmap(QStringLiteral("orgbalance.png"), forReport(pictures.balance));
    report.addPixmap(QStringLiteral("diagram.png"), forReport(pictures.areaDiagram));
    report.addPixmap(QStringLiteral("diagramr.png"), forReport(pictures.energyDiagram));
    if (session && session->birthdayValid())
        report.addPixmap(QStringLiteral("biorhythms.png"), forReport(pictures.biorhythms));

    const OrgansParams* organs = session ? session->organsParams() : nullptr;
    // The legend line is plain text.
    report.setReportText(key(ReportKeys::BalanceLegend), balanceLegend(organs));
    // The smaller count wins, and meridianList gets the same one, so each image tag it writes has
    // its picture: 12 meridians with 10 pictures give meridian0.png to meridian9.png in both.
    const int meridians = qMin(
        organs && organs->loaded() ? organs->meridianList().size() : 0, pictures.meridians.size());
    for (int i = 0; i < meridians; ++i)
        report.addPixmap(QStringLiteral("meridian%1.png").arg(i), pictures.meridians.at(i));
    report.setReportValue(key(ReportKeys::MeridianList), meridianList(organs, meridians));
    report.setReportValue(key(ReportKeys::OrgansList), organsTable(organs));
    report.setReportValue(key(ReportKeys::Conclusions),
        conclusions(organs, session ? session->analysisParams() : nullptr));
    report.addImageResources(choices.productPictures);
}

QVector<QPair<QString, bool>> flags(
    const std::function<bool(const QString&)>& checked, bool onlyCenters)
{
    using ReportKeys::key;
    const auto box = [&checked](const char* name) { return checked(QLatin1String(name)); };
    // Descriptions need the chakra section itself, so an unchecked ChakraCheck overrides the
    // description box. ChakrasCenters and ChakrasNormal split this value by onlyCenters: at most
    // one of them is true, and neither is without descriptions.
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

// Halves go up, also below zero: 95.5 gives 96 and -2.5 gives -2.
int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

// The energy, and the balance where there is one: "5,75/96%".
QString valuesText(double value, bool hasBalance, double balance)
{
    QString values = shownNumber(value);
    if (hasBalance)
        values += QLatin1Char('/') + QString::number(roundHalfUp(balance)) + QLatin1Char('%');
    // Right to left the percent sign would leave its number for the front of the pair.
    return leftToRightIsolate(values);
}

// Gives plain text such as "Name (5,75/96%)"; organsTable and meridianList escape it for HTML.
QString itemText(const QString& name, double value, bool hasBalance, double balance)
{
    return name + QStringLiteral(" (") + valuesText(value, hasBalance, balance) + QLatin1Char(')');
}

// Writes a heading row for each system, then its organs indented below. The loop index is also the
// system's number for organsForSystem, so the list must not be sorted or filtered first. Without
// loaded organs the table has no rows.
QString organsTable(const OrgansParams* organs)
{
    QString rows;
    const QVector<System*> systems
        = organs && organs->loaded() ? organs->systemList() : QVector<System*>();
    for (int i = 0; i < systems.size(); ++i) {
        const System* system = systems.at(i);
        rows += QStringLiteral("<tr><td colspan=\"2\"><b>%1</b></td></tr>")
                    .arg(itemText(
                        system->name(), system->value(), system->isPair(), system->balance())
                             .toHtmlEscaped());
        // A system may name an organ more than once; the report lists it once.
        QSet<QString> listed;
        for (const Organ* member : organs->organsForSystem(i)) {
            const QString organ
                = itemText(member->name(), member->value(), member->isPair(), member->balance());
            // Compared by the whole text with its numbers, so two organs of one name but different
            // shown values both stay. The set is new for each system, so an organ may appear again
            // under another one.
            if (listed.contains(organ))
                continue;
            listed.insert(organ);
            rows += QStringLiteral("<tr><td width=\"20\"></td><td>%1</td></tr>")
                        .arg(organ.toHtmlEscaped());
        }
    }
    return QStringLiteral("<table width=\"540\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")
        + rows + QStringLiteral("</table>");
}

QString meridianList(const OrgansParams* organs, int pictures)
{
    QString meridians;
    const QVector<System*> list
        = organs && organs->loaded() ? organs->meridianList() : QVector<System*>();
    for (int i = 0; i < list.size() && i < pictures; ++i) {
        const System* meridian = list.at(i);
        // The number goes in first and the name last, so a "%2" inside a name isn't replaced.
        meridians += QStringLiteral("<td align=\"center\" valign=\"top\" width=\"25%\"><img "
                                    "src=\"meridian%1.png\" width=\"120\" height=\"216\" /><br />%2"
                                    "</td>")
                         .arg(i)
                         .arg(itemText(meridian->name(), meridian->value(), meridian->isPair(),
                             meridian->balance())
                                  .toHtmlEscaped());
        // Four cells of 25% fill a row, so a new one opens after i = 3, 7 and so on.
        if (i % 4 == 3)
            meridians += QStringLiteral("</tr><tr>");
    }
    return QStringLiteral("<table width=\"540\" border=\"0\" cellspacing=\"4\"><tr>") + meridians
        + QStringLiteral("</tr></table>");
}

// The numbers run over the paired organs only: a paired, an unpaired and a paired organ give 1 and
// 2, without a hole.
QString balanceLegend(const OrgansParams* organs)
{
    QStringList parts;
    if (organs && organs->loaded()) {
        for (const Organ* organ : organs->organsForSystem(-1)) {
            if (organ && organ->isPair())
                parts.append(QStringLiteral("%1. %2").arg(parts.size() + 1).arg(organ->name()));
        }
    }
    return parts.join(QStringLiteral("  "));
}

// Builds two sections, the lowest energies and the largest imbalances, each listing at most three
// entries. With a loaded analysis its organ counts govern the second section; without one the
// EvenBalance threshold decides alone.
QString conclusions(const OrgansParams* organs, const AnalysisParams* analysis)
{
    // Below the optimal zone of energy, and sides that are not even.
    constexpr double LowEnergy = EnergyZoneBounds[1];
    constexpr double ImbalancedBelow = EvenBalance;
    constexpr double EvenSides = 100.0;
    constexpr int Listed = 3;
    // The analysis counts the organs in disbalance, and its page shows the count: the
    // conclusions say the same and name the paired organs and systems whose sides differ
    // most.
    const bool counted = analysis && analysis->loaded();
    const int left = counted ? analysis->leftDisbalanceOrgansCount() : 0;
    const int right = counted ? analysis->rightDisbalanceOrgansCount() : 0;
    // With counts, every paired entry below 100 qualifies and the sort brings the worst to the
    // front; without them only those below EvenBalance do.
    const double imbalancedBelow = counted ? EvenSides : ImbalancedBelow;
    // The organs of the organ list, then the systems the report's organ table shows beside
    // them: the rules weigh both alike.
    struct Entry
    {
        QString name;
        double value;
        bool isPair;
        double balance;
    };
    // One shape for both lets organs and systems be filtered and ranked together.
    QVector<Entry> entries;
    if (organs && organs->loaded()) {
        for (const Organ* organ : organs->organsForSystem(-1))
            entries.append({organ->name(), organ->value(), organ->isPair(), organ->balance()});
        for (const System* system : organs->systemList())
            entries.append({system->name(), system->value(), system->isPair(), system->balance()});
    }
    QVector<Entry> low;
    QVector<Entry> imbalanced;
    for (const Entry& entry : qAsConst(entries)) {
        if (entry.value < LowEnergy)
            low.append(entry);
        if (entry.isPair && entry.balance < imbalancedBelow)
            imbalanced.append(entry);
    }
    // Stable sorts keep equal entries in the order they were collected, organs before systems, so
    // ties don't change places between runs.
    std::stable_sort(
        low.begin(), low.end(), [](const Entry& a, const Entry& b) { return a.value < b.value; });
    std::stable_sort(imbalanced.begin(), imbalanced.end(),
        [](const Entry& a, const Entry& b) { return a.balance < b.balance; });
    const auto list = [](const QVector<Entry>& listed, bool balance) {
        QString items;
        for (int i = 0; i < listed.size() && i < Listed; ++i) {
            const Entry& entry = listed.at(i);
            // One arg call with both strings replaces them together, so a "%2" inside a name stays
            // as it is.
            items += QStringLiteral("<li>%1 (%2)</li>")
                         .arg(entry.name.toHtmlEscaped(),
                             valuesText(entry.value, balance, entry.balance));
        }
        return QStringLiteral("<ul>") + items + QStringLiteral("</ul>");
    };
    const auto paragraph
        = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()); };
    QString html;
    html += QStringLiteral("<p class=\"small\">%1</p>")
                .arg(QCoreApplication::translate("EnergyWindowLogic", "Lowest energy"));
    // The balance is left out here because unpaired entries may be among the lowest.
    html += low.isEmpty() ? paragraph(QCoreApplication::translate(
                "EnergyWindowLogic", "No organ or system has an energy below the optimal zone."))
                          : list(low, false);
    html += QStringLiteral("<p class=\"small\">%1</p>")
                .arg(QCoreApplication::translate("EnergyWindowLogic", "Largest imbalance"));
    // Zero counts end the section here even if imbalanced has entries, so the list can't
    // contradict the analysis.
    if (counted && left + right <= 0)
        return html
            + paragraph(
                QCoreApplication::translate("EnergyWindowLogic", "No organ is in disbalance."));
    if (counted)
        html += paragraph(QCoreApplication::translate("EnergyWindowLogic",
            "Number of organs in disbalance: %1 on the left side, %2 on the right side.")
                              .arg(left)
                              .arg(right));
    if (!imbalanced.isEmpty())
        return html + list(imbalanced, true);
    // With counts but no entry below 100 the section ends after the count; the sentence below
    // belongs only to the case without an analysis.
    if (counted)
        return html;
    // The figure comes from EvenBalance, so the text follows the filter: a bound of 95 would give
    // 5.
    return html
        + paragraph(QCoreApplication::translate("EnergyWindowLogic",
            "No paired organ or system differs by more than %1% between the left and the right "
            "side.")
                        .arg(shownNumber(100.0 - EvenBalance, 'g', 6)));
}

} // namespace FullReportModel
