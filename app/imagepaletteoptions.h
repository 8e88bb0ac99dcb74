#pragma once

#include <QMetaType>
#include <QObject>

// How a finger or energy-field picture is coloured.
namespace ImagePalette {
Q_NAMESPACE

enum ImagePaletteOptions {
    IMAGE_ORIGINAL = 0, // the 8-bit grey picture, drawn on black
    IMAGE_OLD_PALETTE = 1, // "Energy palette", drawn on white
    IMAGE_NEW_PALETTE = 2 // "Contrast palette", drawn on white
};
Q_ENUM_NS(ImagePaletteOptions)

inline const int OptionsMetaTypeId
    = qRegisterMetaType<ImagePaletteOptions>("ImagePalette::ImagePaletteOptions");

} // namespace ImagePalette

using ImagePaletteOptions = ImagePalette::ImagePaletteOptions;
