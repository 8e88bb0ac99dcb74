#pragma once

#include <QString>

// The account switches and captions the comparison reads.
namespace ComparePermissions {

// The switch ("view", option).
bool view(const char* option);
// ("scan", "one_finger_not_finger"): one-finger series are pictures of objects, divided into
// their statistical sectors.
bool imagesNotFingers();
// The account's caption of a session type ("scan", option).
QString scanCaption(const char* option);

} // namespace ComparePermissions
