#pragma once

#include "app/imagepaletteoptions.h"
#include "capture/framereadout.h"

#include <QObject>

class FingerPanel;
class ImageHistogramWidget;
class QWidget;

// The frame readout as the capture settings dialog and the device service form show it: the
// camera's identity, the frame's values, the histogram drawn with its levels and the level
// under the mouse, and the palette, contour, copy and save buttons over the finger panel. It
// works on the form's children by the object names the two forms share (a label a form does
// not have is left out); the form owns it and its finger panel and histogram.
class FrameReadoutView : public QObject
{
    Q_OBJECT

public:
    // Groups the palette actions (each the default action of its button) and connects them,
    // the buttons and the histogram's hover.
    FrameReadoutView(QWidget* form, FingerPanel* panel, ImageHistogramWidget* histogram);

    // The connected camera's chip id and serial number, or that none is connected.
    void showDevice();
    // The values column widens to hold them.
    void showValues(const FrameReadout& values);
    // The histogram in the panel's palette, its levels and no level chosen.
    void showHistogram(const TSpectrum& spectrum);
    // The level under the mouse and its pixel count, "No" in both outside 0..255; the column
    // widens to hold them.
    void showHistogramPosition(int index);
    void showPalette(ImagePaletteOptions palette);
    // The histogram's colours follow the panel's palette.
    void reloadHistogramColors();

private:
    void setText(const char* name, const QString& text) const;
    void copyToClipboard();
    void saveAsPicture();

    QWidget* m_form;
    FingerPanel* m_panel;
    ImageHistogramWidget* m_histogram;
};
