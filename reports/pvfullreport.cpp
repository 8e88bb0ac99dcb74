/*
 * Prepares the values of the full energy report for one session, and offers static helpers that
 * other reports use for zone ranges, biorhythms and the product table. prepareReport() runs after
 * the caller has made its choices: it fills in only the flags and texts that are still unset, then
 * works out the energy text, the biorhythms and the products page itself. Sections are switched by
 * flags, which Report::content() evaluates when it fills the template.
 */
#include "reports/pvfullreport.h"

#include "app/changerule.h"
#include "app/colortable.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "document/analysiszones.h"
#include "document/analysiszoneslist.h"
#include "reports/reportkeys.h"

#include <iterator>

using ReportKeys::key;

PvFullReport::PvFullReport(QObject* parent)
    : Report(parent)
{
    setSettingsName(key(ReportKeys::PvEnergyFullReport));
    setTemplateName(ReportKeys::PvFullTemplate);
}

void PvFullReport::setProducts(const QString& products)
{
    ChangeRule::set(this, m_products, products, &PvFullReport::productsChanged);
}

QString PvFullReport::productTable(const QString& products)
{
    const int start = products.indexOf(QLatin1String("<table"));
    const QString closing = QStringLiteral("</table>");
    const int end = products.lastIndexOf(closing);
    // Covers a missing opening tag, a missing closing tag (end is -1) and a closing tag that
    // stands before the first opening one.
    if (start < 0 || end < start)
        return QString();
    // The length includes the closing tag. For "ab<table>x</table>c", start is 2 and end is 10, so
    // 10 + 8 - 2 = 16 characters are taken. Searching for the last closing tag keeps nested tables
    // whole.
    return products.mid(start, end + closing.size() - start);
}

void PvFullReport::setBiorhythms(Report* report, const QDate& birthday)
{
    // An invalid date is also how callers switch the biorhythms off. The flag is written in both
    // cases, so a rebuild for another person does not keep the old state.
    if (!birthday.isValid()) {
        report->setReportFlag(key(ReportKeys::BiorhythmsExists), false);
        return;
    }
    const QDate today = QDate::currentDate();
    // getMonthName() is given the month counted from 0, while QDate counts from 1: May is passed
    // as 4.
    report->setReportText(key(ReportKeys::BrCurDate),
        QStringLiteral("%1 %2").arg(
            getMonthName(today.month() - 1), QString::number(today.year())));
    report->setReportFlag(key(ReportKeys::BiorhythmsExists), true);
}

void PvFullReport::setZoneRanges(Report* report)
{
    const auto number = [](double value) { return shownNumber(value, 'g', 6); };
    const AnalysisZonesList* catalogue = AnalysisZonesList::instance();
    const QPair<const char*, const AnalysisZones*> scales[] = {
        {ReportKeys::StressZones, catalogue->stress()},
        {ReportKeys::EnergyZones, catalogue->energy()},
        {ReportKeys::BalanceZones, catalogue->organsBalance()},
    };
    for (const auto& scale : scales) {
        const QVector<AnalysisZone*>& zones = scale.second->zoneList();
        for (int i = 0; i < zones.size(); ++i) {
            // Keys count from 1: the first zone's name is stored under the scale's key, the name
            // part and "1".
            const QString zone = QString::number(i + 1);
            report->setReportText(
                key(scale.first) + QLatin1String(ReportKeys::ZoneName) + zone, zones.at(i)->name());
            // A bound separates a zone from the next, so the last zone gets a name but no bound:
            // three zones give three names and two bounds.
            if (i + 1 < zones.size())
                report->setReportValue(
                    key(scale.first) + QLatin1String(ReportKeys::ZoneBound) + zone,
                    number(zones.at(i)->max()));
        }
    }
    for (int i = 0; i < int(std::size(EnergyZoneBounds)); ++i)
        report->setReportValue(
            key(ReportKeys::DiagramBound) + QString::number(i + 1), number(EnergyZoneBounds[i]));
    // The even balance is stated as its distance from 100; a value of 95 would give 5.
    report->setReportValue(key(ReportKeys::EvenDifference), number(100.0 - EvenBalance));
}

void PvFullReport::prepareReport()
{
    Report::prepareReport();
    setZoneRanges(this);

    // Sections the caller did not choose are shown, the chakra descriptions as chakras.
    for (const char* section :
        {ReportKeys::AboutExists, ReportKeys::EnergyFieldExists, ReportKeys::DiagramExists,
            ReportKeys::DiagramRExists, ReportKeys::AnalysisExists, ReportKeys::BalanceExists,
            ReportKeys::ChakrasExists, ReportKeys::ChakraDescriptionsExists,
            ReportKeys::ChakrasNormal, ReportKeys::DoshasExists, ReportKeys::YinYangExists,
            ReportKeys::ConclusionsExists, ReportKeys::OrgansExists}) {
        // isValid() asks whether the flag was ever set, not whether it is on. A caller's false is
        // stored as an empty string, which is still valid, so the section stays hidden; testing
        // reportFlag() here would show it again.
        if (!reportValue(key(section)).isValid())
            setReportFlag(key(section), true);
    }
    if (!reportValue(key(ReportKeys::ChakrasCenters)).isValid())
        setReportFlag(key(ReportKeys::ChakrasCenters), false);
    // Fallbacks for values the caller left out. An empty string counts as a value too, so its
    // marker prints nothing and is not logged as unfilled.
    const QPair<const char*, QString> values[] = {
        {ReportKeys::AnalysisHeader, tr("Energy distribution")},
        {ReportKeys::ChakrasHeader, tr("Energy centres")},
        {ReportKeys::DoshasHeight, QStringLiteral("360")},
        {ReportKeys::BalanceLegend, QString()},
        {ReportKeys::MeridianList, QString()},
        {ReportKeys::OrgansList, QString()},
        {ReportKeys::Conclusions, QString()},
    };
    for (const auto& value : values) {
        if (!reportValue(key(value.first)).isValid())
            setReportValue(key(value.first), value.second);
    }

    // The session exists here, because content() runs this step only when a data file is set. Its
    // analysis may still be absent or not loaded, and then the description is empty.
    const AnalysisParams* analysis = dataFile()->analysisParams(false);
    setReportValue(key(ReportKeys::AuraDescr),
        analysis && analysis->loaded() ? createEnergyText(analysis->energy(), true, true)
                                       : QString());

    setBiorhythms(this, m_biorhythmsWanted ? birthday() : QDate());

    // A products page without a table (an empty list) makes no products page.
    const QString table = productTable(m_products);
    // The early return leaves the product list as it was; the cleared flag is what hides the page.
    if (table.isEmpty()) {
        setReportFlag(key(ReportKeys::ProductsExists), false);
        return;
    }
    setReportFlag(key(ReportKeys::ProductsExists), true);
    setReportValue(key(ReportKeys::ProductList), table);
}
