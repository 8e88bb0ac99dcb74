#pragma once

#include <QLatin1String>
#include <QString>

// Names of the result windows kept in one place: the settings keys they write and the resource
// pictures they show. The account switches they read are in server/accountkeys.h.
namespace ResultKeys {

// Settings of the full-scan window.
inline constexpr char FullScanPalette[] = "viewFullScan/palette";
inline constexpr char FullScanPaletteAura[] = "viewFullScan/paletteAura";
inline constexpr char ChakraWidgetGroup[] = "chakrawidget";

// The finger palette of the stress-test window.
inline constexpr char StressTestPalette[] = "viewParams/palette";
// The finger display options of the one-finger window (a group of the finger panel's keys).
inline constexpr char OneFingerGroup[] = "ofwindowfinger";
// The geometry of the stand-alone session window.
inline constexpr char StandaloneGeometry[] = "sewin/geometry_se";

// The session document's extension.
inline constexpr char DocumentExtension[] = "gmd";

// Pictures of the viewer and the windows.
inline constexpr char FullScreenIcon[] = ":/images/icons/fullscreen.svg";
inline constexpr char FullScreenExitIcon[] = ":/images/icons/fullscreen-exit.svg";
inline constexpr char SmallLogo[] = ":/images/logo_small.png";
inline constexpr char ReportLogo[] = ":/images/logo@2x.png";
inline constexpr char LoaderAnimation[] = ":/images/loader@2x.gif";
// The name the products page's loader picture goes by in the page's HTML.
inline constexpr char LoaderName[] = "gm-wait-loader.gif";
// The tool-bar and page icons of the full-scan window.
inline constexpr char IconFolder[] = ":/images/icons/";
// Meridian pictures in the order of the session's meridian list.
inline constexpr char MeridianFolder[] = ":/images/meridians/";

// A name above as a text.
inline QString key(const char* name)
{
    return QLatin1String(name);
}

} // namespace ResultKeys
