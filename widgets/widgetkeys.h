#pragma once

// The settings keys of the widget kit, spelled as "config.ini" keeps them.
namespace WidgetKeys {

// The folder the file dialogs and the folder dialog opened last.
inline constexpr char FileDialogPath[] = "fnamedialog/currentpath";
inline constexpr char SelectDirDialogPath[] = "selectdirdialog/currentpath";

// The line plot's display options, inside the group its window names.
inline constexpr char PlotLabelColor[] = "LabelColor";
inline constexpr char PlotBlockColor[] = "BlockColor";
inline constexpr char PlotAddNumbersColor[] = "AddNumbersColor";
inline constexpr char PlotGraduation[] = "Graduation";
inline constexpr char PlotPrecission[] = "Precission";
inline constexpr char PlotFontSize[] = "FontSize";
inline constexpr char PlotTitleFontSize[] = "TitleFontSize";
inline constexpr char PlotShowSeconds[] = "ShowSeconds";
inline constexpr char PlotShowPoints[] = "ShowPoints";
inline constexpr char PlotShowHighlightTime[] = "ShowHighlightTime";

} // namespace WidgetKeys
