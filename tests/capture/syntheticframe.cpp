/*
 * Builds test input with known answers: grey frames showing a bright elliptical ring on a dark
 * background, and integer points along an ellipse. While drawing a frame it also adds up the area,
 * intensity and centroid of the ring pixels, so a detector's result can be compared with exact
 * figures. Random parts come from a seeded generator, so equal arguments repeat the same output.
 */
#include "syntheticframe.h"

#include <algorithm>
#include <cmath>
#include <random>

// The halves are integer divisions, so a height of 285 puts the centre at row 142.
SyntheticRing centredRing(int width, int height, double radius, double thickness)
{
    SyntheticRing ring;
    ring.width = width;
    ring.height = height;
    ring.cx = width / 2;
    ring.cy = height / 2;
    ring.innerA = ring.innerB = radius;
    ring.thickness = thickness;
    return ring;
}

SyntheticFrame makeSyntheticFrame(const SyntheticRing& ring)
{
    SyntheticFrame frame;
    frame.width = ring.width;
    frame.height = ring.height;
    frame.pixels.assign(std::size_t(ring.width) * std::size_t(ring.height), 0);
    std::mt19937 random(ring.seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const double c = std::cos(ring.theta);
    const double s = std::sin(ring.theta);
    const double outerA = ring.innerA + ring.thickness;
    const double outerB = ring.innerB + ring.thickness;
    double sumX = 0;
    double sumY = 0;
    for (int y = 0; y < ring.height; ++y) {
        for (int x = 0; x < ring.width; ++x) {
            const double dx = x - ring.cx;
            const double dy = y - ring.cy;
            const double u = dx * c + dy * s;
            const double v = -dx * s + dy * c;
            const double rhoIn = std::sqrt(
                u * u / (ring.innerA * ring.innerA) + v * v / (ring.innerB * ring.innerB));
            const double rhoOut = std::sqrt(u * u / (outerA * outerA) + v * v / (outerB * outerB));
            unsigned char& pixel
                = frame.pixels[std::size_t(y) * std::size_t(ring.width) + std::size_t(x)];
            if (rhoIn >= 1 && rhoOut < 1) {
                // Position across the band: 0 at the inner edge, 1 at the outer edge.
                const double r = std::sqrt(dx * dx + dy * dy);
                // Dividing by rho gives the distance to each edge along this pixel's ray. For a
                // circle of radius 100 and thickness 30, r = 115 gives rIn = 100, rOut = 130 and t
                // = 0.5, halfway between the two levels.
                const double rIn = r / rhoIn;
                const double rOut = r / rhoOut;
                const double t = rOut > rIn ? (r - rIn) / (rOut - rIn) : 0;
                const int level = int(ring.innerLevel + (ring.outerLevel - ring.innerLevel) * t);
                // The lower bound of 1 keeps ring pixels distinct from an empty background of 0.
                pixel = static_cast<unsigned char>(std::clamp(level, 1, 255));
                ++frame.ringArea;
                frame.ringIntensity += pixel;
                sumX += x;
                sumY += y;
                continue;
            }
            int level = 0;
            if (ring.noise)
                level = std::clamp(int(10 + 5 * normal(random)), 0, 20);
            // Specks replace the noise with 21 to 90, just above its ceiling of 20.
            if (ring.speckDensity > 0 && uniform(random) < ring.speckDensity)
                level = 21 + int(uniform(random) * 70);
            pixel = static_cast<unsigned char>(level);
        }
    }
    if (frame.ringArea > 0) {
        frame.ringCx = sumX / frame.ringArea;
        frame.ringCy = sumY / frame.ringArea;
    }
    return frame;
}

void sampleEllipse(double cx, double cy, double a, double b, double theta, int count, double noise,
    unsigned seed, std::vector<int>& xs, std::vector<int>& ys)
{
    std::mt19937 random(seed);
    // The distribution needs a positive deviation, so 1.0 fills in when there is no noise; nothing
    // is drawn from it then.
    std::normal_distribution<double> normal(0.0, noise > 0 ? noise : 1.0);
    xs.clear();
    ys.clear();
    for (int i = 0; i < count; ++i) {
        // Steps are even in the parameter, not in arc length, so points crowd near the ends of the
        // longer axis.
        const double t = 2 * M_PI * i / count;
        const double u = a * std::cos(t);
        const double v = b * std::sin(t);
        double x = cx + u * std::cos(theta) - v * std::sin(theta);
        double y = cy + u * std::sin(theta) + v * std::cos(theta);
        if (noise > 0) {
            x += normal(random);
            y += normal(random);
        }
        xs.push_back(int(std::lround(x)));
        ys.push_back(int(std::lround(y)));
    }
}
