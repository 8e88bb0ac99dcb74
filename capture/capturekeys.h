#pragma once

// The names the measurement session shares with the settings store, the account table and the
// data folder, spelled once.
namespace CaptureKeys {

// Settings.
constexpr char RecordVideo[] = "video/record";
constexpr char CaptureTimesGroup[] = "captimes";
constexpr char EnvironmentPlotsGroup[] = "envplotsget";
constexpr char NumSkipTime[] = "numSkipTime";
constexpr char CaptureDelayTimeGM1[] = "captureDelayTimeGM1";
constexpr char EnergyWaitTimeGM1[] = "energyWaitTimeGM1";
constexpr char EnergyWaitTimeGM2[] = "energyWaitTimeGM2";
constexpr char CaptureDelayTimeGM2[] = "captureDelayTimeGM2";
constexpr char NumSkipPreviewPointsEnvironment[] = "numSkipPreviewPointsEnvironment";
constexpr char OneFingerMinImages[] = "oneFingerMinImages";

// Account table: function "scan" and its options.
constexpr char ScanFunction[] = "scan";
constexpr char EnvironmentSkipTimeOption[] = "environment_skip_time";
constexpr char OneFingerMinImagesOption[] = "one_finger_min_images";
constexpr char OneFingerNotFingerOption[] = "one_finger_not_finger";
constexpr char FullScanOption[] = "full_scan";
constexpr char FullScanNameOption[] = "full_scan_name";
constexpr char StressTestOption[] = "stress_test";
constexpr char StressTestNameOption[] = "stress_test_name";
constexpr char OneFingerOption[] = "one_finger";
constexpr char OneFingerNameOption[] = "one_finger_name";
constexpr char EnvironmentOption[] = "environment";
constexpr char EnvironmentNameOption[] = "environment_name";
constexpr char CalibrationOption[] = "calibration";
// Function "addons".
constexpr char AddonsFunction[] = "addons";
constexpr char RecordVideoOption[] = "record_video";

// Data folder.
constexpr char CacheFolder[] = "cache";
constexpr char VideoFolder[] = "video";
constexpr char OfflineDocumentPrefix[] = "off_";
constexpr char OfflineDocumentExtension[] = "gmd";
constexpr char JournalFileName[] = "tmpdata.tmp";
// Journals kept for a later upload: "tmpdata_" number ".tmp".
constexpr char KeptJournalPrefix[] = "tmpdata_";
constexpr char KeptJournalExtension[] = "tmp";

// Rows of the environment data: a data row "time;area;intensity", a label row "lbl;rows;text".
constexpr char LabelRowPrefix[] = "lbl;";

} // namespace CaptureKeys
