#pragma once

#include "app/devicetype.h"
#include "capture/fingermeasures.h"

#include <QtGlobal>

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

// The image-analysis core: one 8-bit grey frame becomes the numbers of one finger picture.
// Pictures are width × height bytes, row-major, pixel (x, y) at y × width + x, y downwards.
// Angles are radians with y downwards (growing angles turn clockwise on the screen). The
// functions keep no state, report no errors and never read outside the frame: degenerate
// input gives neutral values (no glow, no contour, no ellipse).

// A 256-bin brightness histogram.
using TSpectrum = std::array<int, 256>;

constexpr int ContourPointCount = 360;
// 3π/2: straight up, the default finger direction.
constexpr double DefaultTheta = 4.71238898038469;

// One 4-connected glow fragment.
struct ImageFragment
{
    int minX = INT_MAX;
    int maxX = 0;
    int minY = INT_MAX;
    int maxY = 0;
    // Wider than the rest: sums of coordinates of a large frame pass 32 bits.
    qint64 sumX = 0;
    qint64 sumY = 0;
    int pixelCount = 0;
    int intensity = 0;
    int lastIndex = 0;
};

// One contour beam; beam i lies at i degrees from the centre.
struct CountourPoint
{
    int innerX = 0;
    int innerY = 0;
    int outerX = 0;
    int outerY = 0;
    int iDist = -1;
    int oDist = -1;
    double angle = 0;
};

// Options of calcContour.
struct ContourCalcParameters
{
    int glowLevel = 30;
    int maxGap = 3;
    int maxZeroRun = 3;
    int nearRadius = 25;
    bool smooth = true;
    int smoothPasses = 2;
    int smoothHalfWindow = 15;
    int smoothDeviation = 1; // percent
    bool smoothOnlyAboveMean = true;
    bool limitByEllipse = false;
    int ellipseMargin = 4;

    // The frame analysis traces the contour twice: once for the ellipse fit, then with the
    // inner search held outside the fitted ellipse.
    static ContourCalcParameters firstPass();
    static ContourCalcParameters secondPass();
};

// One analysis sector with its measures; angles are measured from the ellipse direction.
struct Sector : SectorMeasures
{
    static constexpr int NameSize = 100;

    double startAngle = 0;
    double endAngle = 0;
    char name[NameSize] = {};
    char caption[NameSize] = {};
    int startContourIndex = -1;
    int endContourIndex = -1;

    Sector() = default;
    Sector(double start, double end)
        : startAngle(start)
        , endAngle(end)
    {
    }

    // Texts longer than 99 bytes are cut.
    void setName(const char* text);
    void setCaption(const char* text);
};

// An ordered set of sectors.
class TSectorSet
{
public:
    // Appends a sector from start to end degrees; the caption is the name when null.
    void initSector(
        double startDegrees, double endDegrees, const char* name, const char* caption = nullptr);
    // n equal sectors named "1" .. "n"; nothing changes for n <= 0.
    void divideEqual(int n);

    int count() const { return int(m_sectors.size()); }
    bool isEmpty() const { return m_sectors.empty(); }
    void clear() { m_sectors.clear(); }
    void append(const Sector& sector) { m_sectors.push_back(sector); }
    Sector& operator[](int i) { return m_sectors[std::size_t(i)]; }
    const Sector& operator[](int i) const { return m_sectors[std::size_t(i)]; }
    const Sector& at(int i) const { return m_sectors.at(std::size_t(i)); }
    std::vector<Sector>::iterator begin() { return m_sectors.begin(); }
    std::vector<Sector>::iterator end() { return m_sectors.end(); }
    std::vector<Sector>::const_iterator begin() const { return m_sectors.begin(); }
    std::vector<Sector>::const_iterator end() const { return m_sectors.end(); }

private:
    std::vector<Sector> m_sectors;
};

// The analysis record of one frame: the finger's measures and what the steps leave for the
// next. The operations add to its totals, so a record serves one frame only.
struct CalcParams : FingerMeasures
{
    // Surviving glow fragments in the order of their creation.
    std::vector<ImageFragment> fragments;
    int fragmentCount = 0;
    int droppedArea = 0;
    qint64 sumX = 0;
    qint64 sumY = 0;
    int maxOuterRadius = 0;
    int contourCount = 0;
    std::vector<CountourPoint> contour = std::vector<CountourPoint>(ContourPointCount);
    double cx = 0;
    double cy = 0;
    double axisA = 0;
    double axisB = 0;
    double theta = 0;
    TSpectrum spectrum = {};
    TSpectrum spectrumFiltered = {};
    unsigned char noiseLevel = 255;
    int finger = 0;
    TSectorSet sectors;
    TSectorSet statSectors;
    Sector upperHalf = Sector(M_PI, 2 * M_PI);
    Sector lowerHalf = Sector(0, M_PI);
    double varS = 0;
    double varSCal = 0;
    double varI = 0;
    double varR = 0;
};

// The energy calibration.
struct TCalibrationData
{
    double reference = 0;
    double coefficient = -1.0;
    DeviceType deviceType;
    double calibrationConstant = 11070.0;

    double calcEnergy(double intensity) const;
    void computeEnergyOnFinger(CalcParams& record) const;
};

// --- Glow extraction and spectrum

// The histogram of a frame; all zero without pixels or beyond the analysis's frame limits.
void calcImageSpectrum(const unsigned char* pixels, int width, int height, TSpectrum& histogram);
// The histogram of any 8-bit picture whose lines start bytesPerLine bytes apart; all zero when
// a line would overlap the next.
void calcImageSpectrum(
    const unsigned char* pixels, int width, int height, int bytesPerLine, TSpectrum& histogram);
// The automatic noise threshold, at most 158.
int calcSpectrumThreshold(const TSpectrum& histogram);
int calcSpectrumMaxIntencity(const TSpectrum& histogram);
int calcSpectrumMax(const TSpectrum& histogram);
int calcSpectrumMinIntencity(const TSpectrum& histogram, bool withZero);
int calcSpectrumMidIntencity(const TSpectrum& histogram);
int calcSpectrumPeakIntencity(const TSpectrum& histogram, bool withZero);

// Clears the background (threshold 255 = automatic), joins the glow into 4-connected fragments,
// removes fragments below the minimum size and records the glow totals and centre.
void filterImageAndCalcParams(unsigned char* pixels, int width, int height, int minFragmentSize,
    CalcParams& record, unsigned char threshold);
// Clears every pixel at or beyond the radius from the centre.
void removePixelsOutsideCircle(
    unsigned char* pixels, int width, int height, int cx, int cy, int radius);

// --- Contour beams

int computeOutCode(int x, int y, int xmax, int ymax);
// Moves (x1, y1) onto the rectangle 0..xmax × 0..ymax along the segment from (x0, y0).
void clipBeamByRect(int x0, int y0, int& x1, int& y1, int xmax, int ymax);
// The inner and outer contour on 360 beams from the record's centre.
void calcContour(const unsigned char* pixels, int width, int height, CalcParams& record,
    const ContourCalcParameters& options);

// --- Contour measures and point tests
// A range first < last holds the points first .. last; first >= last runs through the end of
// the contour (first .. last + n, modulo n; first = last is the whole closed contour).

void contourSectorIndexes(
    const CountourPoint* contour, int n, double startAngle, double endAngle, int& first, int& last);
int prepareContourPoints(
    int* xs, int* ys, const CountourPoint* contour, int n, int first, int last, bool inner);
int prepareContourDist(
    int* distances, const CountourPoint* contour, int n, int first, int last, bool inner);
int calcContourArea(const CountourPoint* contour, int n, int first, int last, int cx, int cy,
    bool inner, bool closeAtCentre);
double calcContourLength(const CountourPoint* contour, int n, int first, int last, bool inner);
double calcContourRadius(const CountourPoint* contour, int n, int first, int last, bool inner);
int polygonArea(const int* xs, const int* ys, int count);
double polygonLength(const int* xs, const int* ys, int count);
int countourAngleSearch(const CountourPoint* contour, int n, double angle);
bool pointInContour(const CountourPoint* contour, int n, int cx, int cy, int x, int y, bool inner);
bool pointInContourFast(const CountourPoint* contour, int n, int dx, int dy);
// The clean step: clears every pixel outside the record's outer contour.
void removeOuterContourPixels(
    unsigned char* pixels, int width, int height, const CalcParams& record);

// --- Sector statistics

void calcStatistics(const unsigned char* pixels, int width, int height, CalcParams& record);
void calcSectorParams(
    const unsigned char* pixels, int width, int height, CalcParams& record, bool statistics);
void calcOneSector(Sector& sector, const CalcParams& record, const unsigned char* pixels,
    unsigned char* mask, int width, int height, int cx, int cy, double radius, bool half, int side);

// Called for every row span of a triangle: pixel and mask at the span's first pixel (x, y).
using TriangleSpanCallback = void (*)(const unsigned char* pixels, unsigned char* mask,
    void* context, const void* readContext, int x, int y, int length);
// The span callback of the sectors: context is the Sector, readContext the CalcParams.
void processSectorPixels(const unsigned char* pixels, unsigned char* mask, void* sector,
    const void* record, int x0, int y, int length);
void drawTriangleFP2D(int x1, int y1, int x2, int y2, int x3, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback);
void drawTopTriangleFP(int x1, int y1, int x2, int y2, int x3, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback);
void drawBottomTriangleFP(int x1, int y1, int x2, int y2, int x3, int y3, void* context,
    const void* readContext, const unsigned char* pixels, unsigned char* mask, int width,
    int height, TriangleSpanCallback callback);

// --- The whole analysis of one frame

struct FrameEllipse
{
    double cx = 185;
    double cy = 142.5;
    double axisA = 60;
    double axisB = 60;
    double theta = DefaultTheta;
};

struct FrameAnalysisOptions
{
    // Pixels at or below are background; 255 = automatic.
    unsigned char threshold = 255;
    int minFragmentSize = 30;
    // The ellipse is fitted to the glow; else the fixed ellipse is used.
    bool autoEllipse = true;
    FrameEllipse fixedEllipse;
    // The frame came with an ellipse of its own; it wins over both.
    bool hasFrameEllipse = false;
    FrameEllipse frameEllipse;
    int eraseRadius = 120;
    // Erase the glow outside the outer contour.
    bool clean = true;
};

// Runs the analysis steps on the picture (changed in place) into a fresh record: glow, erase
// circle, contour, ellipse, second contour, clean step, filtered spectrum, sectors, energy.
void analyzeFrame(unsigned char* pixels, int width, int height, const FrameAnalysisOptions& options,
    CalcParams& record);
