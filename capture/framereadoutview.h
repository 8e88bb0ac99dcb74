#pragma once

#include "capture/framereadout.h"

#include <QString>

class ImageHistogramWidget;
class QAction;
class QToolButton;
class QWidget;

// The frame readout as the capture settings dialog and the device service form show it, by
// the object names their forms share; a label a form does not have is left out.
namespace FrameReadoutView {

void showValues(const QWidget* form, const FrameReadout& values);
void showLevels(const QWidget* form, const SpectrumLevels& levels);
// The level under the mouse and its pixel count, or `none` in both outside 0..255.
void showHistogramPosition(
    const QWidget* form, const ImageHistogramWidget* histogram, int index, const QString& none);
// The three palette actions as one exclusive group, each the default action of its button.
void groupPalettes(QObject* owner, QAction* original, QAction* energy, QAction* contrast,
    QToolButton* originalButton, QToolButton* energyButton, QToolButton* contrastButton);

} // namespace FrameReadoutView
