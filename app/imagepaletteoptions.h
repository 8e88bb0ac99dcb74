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

// A palette number read from the settings, or fallback when it names none of the options.
inline ImagePaletteOptions fromNumber(int number, ImagePaletteOptions fallback)
{
    return number >= IMAGE_ORIGINAL && number <= IMAGE_NEW_PALETTE ? ImagePaletteOptions(number)
                                                                   : fallback;
}

} // namespace ImagePalette

using ImagePaletteOptions = ImagePalette::ImagePaletteOptions;
