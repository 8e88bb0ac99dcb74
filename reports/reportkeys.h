#pragma once

#include "server/accountkeys.h"

#include <QString>

// The names of the report subsystem in one place: the settings names under which each kind of
// printed document keeps its page setup, the settings keys of that setup, the template files
// and the values and flags the templates are filled with.
namespace ReportKeys {

// Settings names: one page setup per kind of report.
inline constexpr char ParamsReport[] = "paramsreport";
inline constexpr char NeuroReport[] = "neuroreport";
inline constexpr char PvParamsReport[] = "pvparamsreport";
inline constexpr char PvEnergyFullReport[] = "pvenergyfullreport";
inline constexpr char PvEnergyCompareReport[] = "pvenergycomparereport";
inline constexpr char EnergyFullReport[] = "energyfullreport";
inline constexpr char EnergyCompareReport[] = "energycomparereport";

// Keys of a page setup, inside the group of its settings name.
inline constexpr char PageMarginLeft[] = "pagemargin_left";
inline constexpr char PageMarginTop[] = "pagemargin_top";
inline constexpr char PageMarginRight[] = "pagemargin_right";
inline constexpr char PageMarginBottom[] = "pagemargin_bottom";
inline constexpr char ShowPageNumbers[] = "showpagenumbers";
inline constexpr char PageNumbersAlignment[] = "pagenumbersalignment";
inline constexpr char PageNumbersFontSize[] = "pagenumbersfontsize";

// Page elements: their names and their keys, inside the group "<settings name>_<element>".
inline constexpr char ElementLogo[] = "Logo";
inline constexpr char ElementHeader[] = "Header";
inline constexpr char ElementFooter[] = "Footer";
inline constexpr char ElementSize[] = "size";
inline constexpr char ElementAlignment[] = "alignment";
inline constexpr char ElementPagePos[] = "pagepos";
inline constexpr char ElementPicture[] = "picture";

// Built-in pictures of the page decorations.
inline constexpr char HeaderPicture[] = ":/reports/header.png";
inline constexpr char LogoPicture[] = ":/reports/logo.png";

// Templates: the folder in the resources and the file names the reports load. Names pass
// through the translation context "Report names", so a language may bring its own file.
inline constexpr char TemplateFolder[] = ":/reports/reports/";
inline constexpr char TemplateNamesContext[] = "Report names";
inline constexpr char ParamsTemplate[] = "params.html";
inline constexpr char PvTemplate[] = "pv_report.html";
inline constexpr char PvFullTemplate[] = "pv_energy_full.html";
inline constexpr char PvCompareTemplate[] = "pv_compare.html";

// Report values and flags (placeholders "[%KEY%]", sections "<!--ifdef[%FLAG%]-->").
inline constexpr char Created[] = "CREATED";
inline constexpr char CreatedDate[] = "CREATEDDATE";
inline constexpr char Name[] = "NAME";
inline constexpr char Birthday[] = "BIRTHDAY";
inline constexpr char SiteUrl[] = "SITEURL";
inline constexpr char SiteUrlName[] = "SITEURLNAME";
inline constexpr char FullTitle[] = "FULLTITLE";
inline constexpr char ParamsList[] = "PARAMSLIST";
inline constexpr char ChakrasHeader[] = "CHAKRASHEADER";
inline constexpr char ProductList[] = "PRODUCTLIST";
inline constexpr char AuraDescr[] = "AURADESCR";
inline constexpr char ParamsHeight[] = "PARAMSHEIGHT";
inline constexpr char BrCurDate[] = "BRCURDATE";
inline constexpr char BiorhythmsExists[] = "BIORHYTMSEXISTS";
inline constexpr char ProductsExists[] = "PRODUCTSEXISTS";
inline constexpr char Names[] = "NAMES";
inline constexpr char AuraList[] = "AURALIST";
inline constexpr char ChakraList[] = "CHAKRALIST";
// The full report's sections (flags) and the values the full-scan window gives it.
inline constexpr char AboutExists[] = "ABOUTGLIMORAEXISTS";
inline constexpr char EnergyFieldExists[] = "ENERGYFIELDEXISTS";
inline constexpr char DiagramExists[] = "DIAGRAMEXISTS";
inline constexpr char DiagramRExists[] = "DIAGRAMREXISTS";
inline constexpr char AnalysisExists[] = "ANALYSISEXISTS";
inline constexpr char BalanceExists[] = "BALANCEEXISTS";
inline constexpr char ChakrasExists[] = "CHAKRASEXISTS";
inline constexpr char ChakraDescriptionsExists[] = "CHAKRADESCRIPTIONSEXISTS";
inline constexpr char ChakrasCenters[] = "CHAKRASCENTERS";
inline constexpr char ChakrasNormal[] = "CHAKRASNORMAL";
inline constexpr char DoshasExists[] = "DOSHASEXISTS";
inline constexpr char YinYangExists[] = "YINYANGEXISTS";
inline constexpr char ConclusionsExists[] = "PARAMSCONCLUSIONSEXISTS";
inline constexpr char OrgansExists[] = "PARAMSORGANSEXISTS";
inline constexpr char AnalysisHeader[] = "ANALYSISHEADER";
inline constexpr char DoshasHeight[] = "DOSHASHEIGHT";
inline constexpr char BalanceLegend[] = "BALANCELEGEND";
inline constexpr char MeridianList[] = "MERIDIANLIST";
inline constexpr char OrgansList[] = "ORGANSLIST";
inline constexpr char Conclusions[] = "CONCLUSIONS";
// The value zones the explanations of the full and the comparison report name: a scale's
// prefix followed by "ZONE" and the zone's number from 1 (its caption) or by "BOUND" and the
// number (the upper bound of that zone, which belongs to it).
inline constexpr char StressZones[] = "STRESS";
inline constexpr char EnergyZones[] = "ENERGY";
inline constexpr char BalanceZones[] = "BALANCE";
inline constexpr char ZoneName[] = "ZONE";
inline constexpr char ZoneBound[] = "BOUND";
// The bounds of the energy colour rule, from 1, and the largest difference of even sides.
inline constexpr char DiagramBound[] = "DIAGRAMBOUND";
inline constexpr char EvenDifference[] = "EVENDIFFERENCE";

// Account options the reports read.
inline constexpr const char* FunctionUrls = AccountKeys::FunctionUrls;
inline constexpr const char* OptionSite = AccountKeys::OptionSite;
inline constexpr const char* OptionSiteName = AccountKeys::OptionSiteName;
inline constexpr const char* FunctionView = AccountKeys::FunctionView;
inline constexpr const char* FunctionScan = AccountKeys::FunctionScan;
inline constexpr const char* OptionOneFingerNotFinger = AccountKeys::OptionOneFingerNotFinger;

// The report editor's window geometry, after the settings name.
inline constexpr char GeometryEdit[] = "/geometry_edit";

// Section choices of the full and the comparison report (settings prefixes).
inline constexpr char FullReportSections[] = "fullreport/";
inline constexpr char CompareReportSections[] = "comparefullreport/";

// A name above as a text.
inline QString key(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace ReportKeys
