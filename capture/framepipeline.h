#pragma once

#include "capture/statistics.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class Ellipse;

// The analysis of one camera frame as the capture settings ask for it: the raw bytes become
// the grey picture, a working copy is filtered and analysed into the analysis record, and the
// cleaned copy becomes the filtered picture. Keeps no state and reads no settings: the caller
// hands them in. Safe on any thread.

// The capture settings a frame is analysed with.
struct FramePipelineOptions
{
    // Use noiseLevel, taken as an 8-bit level, instead of the automatic threshold.
    bool fixedNoiseLevel = false;
    int noiseLevel = 0;
    // Either one erases the glow outside the outer contour.
    bool autoClean = true;
    bool manualClean = false;
    // The ellipse is fitted to the glow; else fixedEllipse is used.
    bool autoEllipse = true;
    FrameEllipse fixedEllipse;
    unsigned int eraseRadius = 120;
    // An ellipse that came with the frame; it wins over the settings.
    std::optional<FrameEllipse> customEllipse;
    // The interval of the series the frame belongs to, in ms; none for a single capture.
    std::optional<int> seriesInterval;
};

struct FramePipelineResult
{
    // Empty when the frame was analysed, else why it was not.
    QString refusal;
    // The frame as it came and its cleaned working copy: 8-bit pictures with a grey palette.
    QImage image;
    QImage imageFiltered;
    CalcParams record;
    // Whether the two pictures are worth the debug log's disk writes: not in fast series.
    bool writeDebugPictures = false;

    bool accepted() const { return refusal.isEmpty(); }
};

// Series at least this slow still write debug pictures.
constexpr int DebugPictureMinInterval = 1000;

// Reads width × height bytes of the frame, rows top to bottom; a shorter frame or an empty
// size is refused without analysis.
FramePipelineResult runFramePipeline(
    const QByteArray& frame, QSize size, const FramePipelineOptions& options);

FrameEllipse toFrameEllipse(const Ellipse& ellipse);
