#pragma once

#include <QLatin1String>

// Settings keys of the analysis views, written inside the group their owner chooses.
namespace ViewKeys {

// Chakra view.
constexpr QLatin1String SimpleView("simpleview");
constexpr QLatin1String OnlyCenters("onlyCenters");

} // namespace ViewKeys
