#pragma once

#include <QLatin1String>
#include <QString>

// The functions and options of the account's configuration table that the program reads, in
// one place: switches (UserData::checkPermission), captions (UserData::getTranslated) and
// addresses (UserData::getFunctionOptionString).
namespace AccountKeys {

// Functions.
inline constexpr char FunctionView[] = "view";
inline constexpr char FunctionScan[] = "scan";
inline constexpr char FunctionUrls[] = "urls";
inline constexpr char FunctionDatabase[] = "database";
inline constexpr char FunctionAddons[] = "addons";

// "view": which results may be seen and what may be done with them.
inline constexpr char OptionFingers[] = "fingers";
inline constexpr char OptionEfield[] = "efield";
inline constexpr char OptionEfieldSectors[] = "efield_sectors";
inline constexpr char OptionChakras[] = "chakras";
inline constexpr char OptionChakrasDescription[] = "chakras_description";
inline constexpr char OptionYinYang[] = "yin_yang";
inline constexpr char OptionVertebras[] = "vertebras";
inline constexpr char OptionDoshas[] = "doshas";
inline constexpr char OptionDiagram[] = "diagram";
inline constexpr char OptionOrgansBalance[] = "organs_balance";
inline constexpr char OptionOrgansEnergy[] = "organs_energy";
inline constexpr char OptionAnalysis[] = "analysis";
inline constexpr char OptionAnalysisBalance[] = "analysis_balance";
// Spelled so in the account tables.
inline constexpr char OptionBiorhythms[] = "biorthytms";
inline constexpr char OptionProducts[] = "products";
inline constexpr char OptionReport[] = "report";
inline constexpr char OptionExportToCsv[] = "export_to_csv";
inline constexpr char OptionNeurodynamic[] = "neurodynamic";
inline constexpr char OptionShowFingerDeviceInfo[] = "show_finger_device_info";
// "view" captions.
inline constexpr char OptionAnalysisName[] = "analysis_name";
inline constexpr char OptionAnalysisHeader[] = "analysis_header";
inline constexpr char OptionVertebrasName[] = "vertebras_name";

// "scan": one-finger series are pictures of objects.
inline constexpr char OptionOneFingerNotFinger[] = "one_finger_not_finger";
// "scan": the session types offered, and their captions.
inline constexpr char OptionFullScan[] = "full_scan";
inline constexpr char OptionFullScanName[] = "full_scan_name";
inline constexpr char OptionStressTest[] = "stress_test";
inline constexpr char OptionStressTestName[] = "stress_test_name";
inline constexpr char OptionOneFinger[] = "one_finger";
inline constexpr char OptionOneFingerName[] = "one_finger_name";
inline constexpr char OptionEnvironment[] = "environment";
inline constexpr char OptionEnvironmentName[] = "environment_name";
inline constexpr char OptionCalibration[] = "calibration";
// "scan": the skip time at the start of an environment series (ms) and the pictures a
// one-finger session needs.
inline constexpr char OptionEnvironmentSkipTime[] = "environment_skip_time";
inline constexpr char OptionOneFingerMinImages[] = "one_finger_min_images";

// "database": cards, labels and sessions may be edited; environment and meditation series may
// be edited.
inline constexpr char OptionCanEdit[] = "can_edit";
inline constexpr char OptionCanEditEnvironment[] = "can_edit_environment";

// "addons": the session video and the tracker of a person's values over time.
inline constexpr char OptionRecordVideo[] = "record_video";
inline constexpr char OptionTracker[] = "tracker";

// "urls".
inline constexpr char OptionSite[] = "site";
inline constexpr char OptionSiteName[] = "site_name";
inline constexpr char OptionHelp[] = "help";
inline constexpr char OptionAccount[] = "account";
// The update channel's address.
inline constexpr char OptionUpdate[] = "update";

// A name above as a text.
inline QString key(const char* name)
{
    return QLatin1String(name);
}

} // namespace AccountKeys
