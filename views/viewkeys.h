#pragma once

// Names of the analysis views kept in one place: settings keys (under groups chosen by the
// windows that own the views) and the resource pictures the views draw.
namespace ViewKeys {

// Chakra view options.
inline constexpr char SimpleView[] = "simpleview";
inline constexpr char OnlyCenters[] = "onlyCenters";

// Energy-field silhouettes: SilhouettePattern with the base name for %1 and the projection
// ("left", "front", "right") for %2.
inline constexpr char SilhouettePattern[] = ":/images/%1-%2.svg";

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
