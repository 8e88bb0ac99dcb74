#pragma once

#include <QGuiApplication>

// The application attributes of the program, set before the application object exists. The
// start benchmark's hello-world window sets the same ones, so that both start alike.
inline void setApplicationAttributes()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Every window paints with the raster engine; nothing draws with OpenGL. Without this the
    // first window loads the platform's OpenGL stack (with its shader compiler) only to choose
    // a surface for OpenGL children that never come.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}
