#pragma once

#include <vector>

// Synthetic camera frames for the analysis tests and benchmarks: an elliptic glow ring, bright
// at its inner edge and fading outwards, on camera-like background noise (levels 0 .. 20).
// Everything about the ring is known by construction.
struct SyntheticRing
{
    int width = 370;
    int height = 285;
    double cx = 185;
    double cy = 142;
    // Half axes of the inner edge; innerA lies along theta (radians, y downwards).
    double innerA = 50;
    double innerB = 50;
    double theta = 0;
    // Width of the glow band along the axes.
    double thickness = 30;
    int innerLevel = 230;
    int outerLevel = 60;
    // Background noise: 10 + 5 × a normal deviate, within 0 .. 20; off for a black background.
    bool noise = true;
    // Share of background pixels lit at random (levels 21 .. 90): a frame of many small
    // fragments.
    double speckDensity = 0;
    unsigned seed = 1;
};

struct SyntheticFrame
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Pixels of the ring, their brightness sum and centroid.
    int ringArea = 0;
    long long ringIntensity = 0;
    double ringCx = 0;
    double ringCy = 0;

    unsigned char* data() { return pixels.data(); }
};

// A round ring in the middle of a frame of the given size.
SyntheticRing centredRing(int width, int height, double radius, double thickness);
SyntheticFrame makeSyntheticFrame(const SyntheticRing& ring);
// Points on the ellipse with the given centre, half axes and direction, optionally moved by a
// normal deviate of the given size.
void sampleEllipse(double cx, double cy, double a, double b, double theta, int count, double noise,
    unsigned seed, std::vector<int>& xs, std::vector<int>& ys);
