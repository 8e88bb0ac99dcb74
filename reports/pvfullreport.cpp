#include "reports/pvfullreport.h"

#include "app/changerule.h"
#include "app/utils.h"
#include "document/analysisparams.h"
#include "reports/reportkeys.h"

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
    if (start < 0 || end < start)
        return QString();
    return products.mid(start, end + closing.size() - start);
}

void PvFullReport::setBiorhythms(Report* report, const QDate& birthday)
{
    if (!birthday.isValid()) {
        report->setReportFlag(key(ReportKeys::BiorhythmsExists), false);
        return;
    }
    const QDate today = QDate::currentDate();
    report->setReportText(key(ReportKeys::BrCurDate),
        QStringLiteral("%1 %2").arg(
            getMonthName(today.month() - 1), QString::number(today.year())));
    report->setReportFlag(key(ReportKeys::BiorhythmsExists), true);
}

void PvFullReport::prepareReport()
{
    Report::prepareReport();

    const AnalysisParams* analysis = dataFile()->analysisParams(false);
    setReportValue(key(ReportKeys::AuraDescr),
        analysis && analysis->loaded() ? createEnergyText(analysis->energy(), true, true)
                                       : QString());

    setBiorhythms(this, birthday());

    // A products page without a table (an empty list) makes no products page.
    const QString table = productTable(m_products);
    if (table.isEmpty()) {
        setReportFlag(key(ReportKeys::ProductsExists), false);
        return;
    }
    setReportFlag(key(ReportKeys::ProductsExists), true);
    setReportValue(key(ReportKeys::ProductList), table);
}
