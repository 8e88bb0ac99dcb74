#pragma once

// The settings keys of the program's ground layer and its engine, spelled as "config.ini" keeps
// them. The deployment values keep their keys beside their defaults in app/deployment.h.
namespace SettingsKeys {

// The language the user chose (its locale name).
inline constexpr char SelectedLanguage[] = "lang/sellang";

// Theme: follow the desktop's theme, the dark theme, large toolbar icons.
inline constexpr char ThemeAuto[] = "theme/auto";
inline constexpr char ThemeDark[] = "theme/dark";
inline constexpr char LargeIcons[] = "theme/largeicons";

} // namespace SettingsKeys
