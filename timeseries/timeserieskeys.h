#pragma once

#include <QString>

// Names the time-series windows share with session documents, settings and the service.
namespace TimeSeriesKeys {

// Document paths of the series below the document's root node.
inline const QString EnvironmentPath = QStringLiteral("plotdata");
inline const QString MeditationPath = QStringLiteral("meddata");

// Save names of the plots: the series' value names in the document and the prefixes of their
// visibility settings.
inline const QString Area = QStringLiteral("plots");
inline const QString Intensity = QStringLiteral("plote");
inline const QString Energy = QStringLiteral("ploten");
inline const QString AreaDeviation = QStringLiteral("plotdev");
inline const QString Entropy = QStringLiteral("plotm");
inline const QString MidArea = QStringLiteral("plotmids");

// Settings groups of the plot options: result windows and settings dialog, live capture.
inline const QString ResultGroup = QStringLiteral("plots");
inline const QString LiveGroup = QStringLiteral("envplotsget");
// Appended to a save name: the plot's visibility key.
inline const QString VisibleSuffix = QStringLiteral("_visible");

// The calculation state's key: the index from which the entropy counts.
inline const QString StartIndex = QStringLiteral("startindex");

// The upload text of an edited series: records separated by the splitter, label records
// starting with the label tag.
inline const QString ExpDataSplitter = QStringLiteral("!expdatasplitter!");
inline const QString LabelRecord = QStringLiteral("lbl");

// Session videos: the data subfolder and the recorder's file extension.
inline const QString VideoFolder = QStringLiteral("video");
inline const QString VideoExtension = QStringLiteral("mpg");
// The play button's property holding the video's path.
inline const char* const VideoFileProperty = "videofile";

} // namespace TimeSeriesKeys
