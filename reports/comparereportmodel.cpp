/*
 * Turns the compared sessions, the drawn pictures and the ticked sections into the content of one
 * comparison report. Pictures go in under fixed names, those of the compared sets numbered from 0,
 * and the section flags follow. The birthday of the last session decides whether the biorhythm
 * picture goes in at all.
 */
#include "reports/comparereportmodel.h"

#include "reports/pvcomparereport.h"
#include "reports/reportkeys.h"

namespace {

// The template's image size decides the printed size, not the scale the view drew at.
QPixmap forReport(QPixmap picture)
{
    // The pixmap came by value, so the caller's own keeps its ratio. A 180 x 360 picture drawn at
    // scale 3 has 540 x 1,080 pixels and counts as that size from here on.
    picture.setDevicePixelRatio(1.0);
    return picture;
}

} // namespace

namespace CompareReportModel {

QDate biorhythmsBirthday(const DataFileList& sessions)
{
    // A null last entry gives the same invalid date as an empty list.
    return sessions.isEmpty() || !sessions.last() ? QDate() : sessions.last()->userBirthday();
}

QVector<QPair<QString, bool>> flags(const std::function<bool(const QString&)>& checked)
{
    using ReportKeys::key;
    // Without a function to ask, a section counts as not ticked; calling an empty std::function
    // would throw.
    const auto box
        = [&checked](const char* name) { return checked && checked(QLatin1String(name)); };
    return {
        {key(ReportKeys::AboutExists), box("AboutCheck")},
        {key(ReportKeys::AnalysisExists), box("AnalysisCheck")},
        {key(ReportKeys::EnergyFieldExists), box("EnergyCheck")},
        {key(ReportKeys::DiagramExists), box("DiagramCheck")},
        {key(ReportKeys::DiagramRExists), box("DiagramRCheck")},
        {key(ReportKeys::BalanceExists), box("BalanceCheck")},
        {key(ReportKeys::ChakrasExists), box("ChakraCheck")},
        {key(ReportKeys::DoshasExists), box("DoshasCheck")},
    };
}

void fill(PvCompareReport& report, const DataFileList& sessions,
    const std::function<bool(const QString&)>& checked, const Pictures& pictures)
{
    report.setDataFileList(sessions);
    for (int i = 0; i < pictures.auras.size(); ++i)
        report.addPixmap(QStringLiteral("aura%1.png").arg(i), forReport(pictures.auras.at(i)));
    for (int i = 0; i < pictures.chakras.size(); ++i)
        report.addPixmap(QStringLiteral("chakras%1.png").arg(i), forReport(pictures.chakras.at(i)));
    report.addPixmap(QStringLiteral("params.png"), forReport(pictures.params));
    report.setReportValue(ReportKeys::key(ReportKeys::ParamsHeight), pictures.paramsHeight);
    if (biorhythmsBirthday(sessions).isValid())
        report.addPixmap(QStringLiteral("biorhythms.png"), forReport(pictures.biorhythms));
    for (const auto& flag : flags(checked))
        report.setReportFlag(flag.first, flag.second);
}

} // namespace CompareReportModel
