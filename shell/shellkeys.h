#pragma once

#include "server/accountkeys.h"
#include "server/userdata.h"

// The settings keys of the shell's lists, dialogs and editors, spelled as "config.ini" keeps
// them, and the account switches they read.
namespace ShellKeys {

// The logins sessions were sent to: one key per login, value 1.
inline constexpr char SendLogins[] = "sendlogins";
// The brush diameter of the finger image editor.
inline constexpr char EditImageBrushSize[] = "editimage/brushsize";
inline constexpr int DefaultBrushSize = 24;
// The local folder of recorded series videos.
inline constexpr char VideoFolder[] = "video";

// The main window's geometry and its splitters; each session page keeps its own splitter.
inline constexpr char MainGeometry[] = "main/geometry";
inline constexpr char MainCardsSplitter[] = "main/cardsSplitter";
inline constexpr char MainTrackerSplitter[] = "main/trackerSplitter";
inline constexpr char MainExpListSplitter[] = "main/expListSplitter";
inline constexpr char MainLastScansSplitter[] = "main/lastScansSplitter";
inline constexpr char MainReceivedScansSplitter[] = "main/receivedScansSplitter";

// Cards, labels and sessions may be edited.
inline bool canEditDatabase()
{
    return UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionDatabase),
        AccountKeys::key(AccountKeys::OptionCanEdit));
}

// Records are objects, not persons: no sex or birthday, "image" captions.
inline bool recordsAreObjects()
{
    return UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionScan),
        AccountKeys::key(AccountKeys::OptionOneFingerNotFinger));
}

} // namespace ShellKeys
