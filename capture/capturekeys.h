#pragma once

// The settings keys of the capture subsystem, spelled as "config.ini" keeps them.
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

} // namespace CaptureKeys
