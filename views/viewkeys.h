#pragma once

// Names of the analysis views kept in one place: settings keys (under groups chosen by the
// windows that own the views) and the resource pictures the views draw.
namespace ViewKeys {

// Finger panel options.
inline constexpr char ShowSectors[] = "showSectors";
inline constexpr char ShowContours[] = "showContours";
inline constexpr char ShowEllipse[] = "showEllipse";
inline constexpr char ShowImagePalette[] = "showImagePalette";

// Finger panel pictures. The placeholder of a finger is FingerPlaceholder with the finger's
// node name ("R1" .. "L5") for %1.
inline constexpr char FingerPlaceholder[] = ":/images/%1.svg";
inline constexpr char EditIcon[] = ":/images/icons/square-edit-outline.svg";
inline constexpr char RemoveIcon[] = ":/images/icons/delete.svg";
inline constexpr char UploadIcon[] = ":/images/icons/cloud-upload.svg";
inline constexpr char DownloadIcon[] = ":/images/icons/cloud-download.svg";
inline constexpr char WarningIcon[] = ":/images/icons/alert-circle-outline_red.svg";
inline constexpr char OkIcon[] = ":/images/icons/check-circle-outline_green.svg";

// Chakra view options.
inline constexpr char SimpleView[] = "simpleview";
inline constexpr char OnlyCenters[] = "onlyCenters";

// Energy-field silhouettes: SilhouettePattern with the base name for %1 and the projection
// ("left", "front", "right") for %2.
inline constexpr char SilhouettePattern[] = ":/images/%1-%2.svg";

// Spine picture of the vertebra notes.
inline constexpr char VertebrasPicture[] = ":/images/vertebras.svg";

// Chakra view pictures: the colour view's background; the seated body with "man" or "woman"
// for %1 and "" or "-black" for %2; the spine over the front silhouette of the nervous
// centres; the white symbol and the information icon of chakra %1 (1 .. 7).
inline constexpr char ChakraBackground[] = ":/images/chakrasbg.jpg";
inline constexpr char ChakraBodyPattern[] = ":/images/%1-chakra%2.svg";
inline constexpr char SpineFront[] = ":/images/vertebras-front.svg";
inline constexpr char ChakraSymbolPattern[] = ":/images/chakra_%1_white.svg";
inline constexpr char ChakraIconPattern[] = ":/images/chakra_%1.png";

// Dosha icons, %1 = 1 .. 3.
inline constexpr char DoshaIconPattern[] = ":/images/dosha%1.svg";

} // namespace ViewKeys
