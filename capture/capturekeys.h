#pragma once

// The settings keys, data folders and file names of the capture subsystem, spelled as
// "config.ini" and the data folder keep them.
namespace CaptureKeys {

// The group of the finger ellipse's settings, and its keys: fitted or fixed, the fixed
// ellipse, and the radius outside which glow is erased.
inline constexpr char EllipseSettings[] = "ellipsesettings";
inline constexpr char EllipseIsAuto[] = "isauto";
inline constexpr char EllipseCx[] = "cx";
inline constexpr char EllipseCy[] = "cy";
inline constexpr char EllipseAxisA[] = "axisa";
inline constexpr char EllipseAxisB[] = "axisb";
inline constexpr char EllipseTheta[] = "theta";
inline constexpr char EllipseEraseRadius[] = "eraseradius";

// Whether environment series are recorded as videos.
inline constexpr char RecordVideo[] = "video/record";
// The capture screen's live plots.
inline constexpr char EnvironmentPlotsGroup[] = "envplotsget";

// The group of the capture timing, and its keys.
inline constexpr char CaptureTimesGroup[] = "captimes";
inline constexpr char NumSkipTime[] = "numSkipTime";
inline constexpr char CaptureDelayTimeGM1[] = "captureDelayTimeGM1";
inline constexpr char EnergyWaitTimeGM1[] = "energyWaitTimeGM1";
inline constexpr char EnergyWaitTimeGM2[] = "energyWaitTimeGM2";
inline constexpr char CaptureDelayTimeGM2[] = "captureDelayTimeGM2";
inline constexpr char NumSkipPreviewPointsEnvironment[] = "numSkipPreviewPointsEnvironment";
inline constexpr char OneFingerMinImages[] = "oneFingerMinImages";

// Data folders.
inline constexpr char CacheFolder[] = "cache";
inline constexpr char VideoFolder[] = "video";
// Offline session documents: "off_" number ".gmd".
inline constexpr char OfflineDocumentPrefix[] = "off_";
inline constexpr char OfflineDocumentExtension[] = "gmd";
// The journal of a running environment series, and those kept for a later upload
// ("tmpdata_" number ".tmp").
inline constexpr char JournalFileName[] = "tmpdata.tmp";
inline constexpr char KeptJournalPrefix[] = "tmpdata_";
inline constexpr char KeptJournalExtension[] = "tmp";

// Rows of the environment data: a data row "time;area;intensity", a label row "lbl;rows;text".
inline constexpr char LabelRowPrefix[] = "lbl;";
// A series journal's note of the document its series is stored as ("stored;off_3.gmd"; nothing
// after the ";" takes it back): no row of the data.
inline constexpr char StoredRowPrefix[] = "stored;";

} // namespace CaptureKeys
