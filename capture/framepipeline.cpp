/*
 * Turns the raw bytes of one camera frame into an analysis record and two grey pictures. The
 * frame's size is checked first, then the capture settings are translated into the analyser's
 * options, and a copy of the bytes is analysed in place. The first picture therefore shows the
 * input and the second what the analysis left in the copy.
 */
#include "capture/framepipeline.h"

#include "app/ellipse.h"
#include "app/utilsgui.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int MinFragmentSize = 30;

QImage pictureOf(const uchar* pixels, int width, int height)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    createGrayscalePalette(picture);
    // The lines through one pointer: scanLine() checks for a shared copy at every line.
    uchar* line = picture.bits();
    // QImage pads its rows to a multiple of four bytes while the source rows are packed: a 370
    // pixel row takes 372 bytes here, so the two sides advance by different steps.
    const int stride = picture.bytesPerLine();
    for (int y = 0; y < height; ++y, line += stride)
        std::copy(pixels + y * width, pixels + (y + 1) * width, line);
    return picture;
}

FrameAnalysisOptions analysisOptions(const FramePipelineOptions& options)
{
    FrameAnalysisOptions analysis;
    // 255 asks the filter for its automatic threshold.
    analysis.threshold = options.fixedNoiseLevel ? uchar(options.noiseLevel) : 255;
    analysis.minFragmentSize = MinFragmentSize;
    analysis.autoEllipse = options.autoEllipse;
    analysis.fixedEllipse = options.fixedEllipse;
    analysis.eraseRadius = int(options.eraseRadius);
    analysis.clean = options.autoClean || options.manualClean;
    if (options.customEllipse) {
        analysis.hasFrameEllipse = true;
        analysis.frameEllipse = *options.customEllipse;
    }
    return analysis;
}
} // namespace

FramePipelineResult runFramePipeline(
    const QByteArray& frame, QSize size, const FramePipelineOptions& options)
{
    FramePipelineResult result;
    const int w = size.width();
    const int h = size.height();
    // The product is taken in 64 bits so that a huge size can't wrap around and pass. 370x285
    // needs 105450 bytes; a longer frame is accepted and its tail ignored.
    if (w <= 0 || h <= 0 || frame.size() < qint64(w) * h) {
        result.refusal = QStringLiteral("Frame refused: %1 bytes for %2x%3 pixels")
                             .arg(frame.size())
                             .arg(w)
                             .arg(h);
        return result;
    }

    const auto* raw = reinterpret_cast<const uchar*>(frame.constData());
    result.image = pictureOf(raw, w, h);
    // The analysis works in place; the frame stays as it came.
    std::vector<uchar> pixels(raw, raw + w * h);
    analyzeFrame(pixels.data(), w, h, analysisOptions(options), result.record);
    result.imageFiltered = pictureOf(pixels.data(), w, h);
    // A single capture has no interval and sets the flag; a series sets it at 1000 ms but not at
    // 999.
    result.writeDebugPictures
        = !options.seriesInterval || *options.seriesInterval >= DebugPictureMinInterval;
    return result;
}

FrameEllipse toFrameEllipse(const Ellipse& ellipse)
{
    return {ellipse.cx(), ellipse.cy(), ellipse.axisA(), ellipse.axisB(), ellipse.theta()};
}
