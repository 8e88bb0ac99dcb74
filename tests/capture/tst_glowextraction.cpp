/*
 * Checks the level histogram, the noise threshold, the grouping of lit pixels into fragments and
 * the clearing of pixels outside a circle, on small hand-made frames and on random ones.
 * Table-driven slots take their rows from the function of the same name ending in _data. Expected
 * values are worked out by hand, except in the random comparisons: there a slow model in this file
 * filters a copy of the same pixels, or the defining formula is evaluated for each pixel. The
 * filter clears pixels in place, so a frame needed twice is copied before the first call.
 */
#include "capture/statistics.h"

#include "syntheticframe.h"
#include "testsupport.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

// The glow extraction as written down step by step: fragments relabelled cell by cell on
// every merge and deleted one by one from a list (quadratic on noisy frames). The core must
// give exactly its results.
struct LiteralResult
{
    // The fragments left after the sweep, in list order: by first pixel scanned, with merged-away
    // and dropped ones taken out.
    std::vector<ImageFragment> fragments;
    // This and the three sums below cover only fragments the sweep kept; pixels of dropped
    // fragments are counted in droppedArea instead.
    int area = 0;
    int droppedArea = 0;
    int intensity = 0;
    qint64 sumX = 0;
    qint64 sumY = 0;
};

// Scans row by row and joins each lit pixel to the fragment on its left or above, then sweeps the
// list for fragments below minSize. The pixels are changed in place: background and dropped
// fragments become 0, kept pixels retain their level.
LiteralResult literalFilter(
    std::vector<unsigned char>& pixels, int width, int height, int minSize, int threshold)
{
    const int size = width * height;
    // Limit on the sweep index below. The index moves only when a fragment is kept, so dropped
    // ones don't use it up: a frame of 100 pixels lets at most 25 kept fragments into the totals.
    const int capacity = size / 4;
    // Owns every fragment made, merged ones too, until the function returns. The list and the
    // labels hold plain pointers, which stay valid while this vector grows because each fragment
    // has its own allocation.
    std::vector<std::unique_ptr<ImageFragment>> owned;
    std::vector<ImageFragment*> list;
    // The fragment each cell belongs to; null means background or not scanned yet.
    std::vector<ImageFragment*> labels(std::size_t(size), nullptr);
    const auto add = [](ImageFragment* f, int x, int y, int i, int v) {
        ++f->pixelCount;
        f->intensity += v;
        f->minX = std::min(f->minX, x);
        f->maxX = std::max(f->maxX, x);
        f->minY = std::min(f->minY, y);
        f->maxY = std::max(f->maxY, y);
        f->sumX += x;
        f->sumY += y;
        // The highest cell index of the fragment, from which forCells starts. Were it too low,
        // cells behind it would be missed.
        f->lastIndex = std::max(f->lastIndex, i);
    };
    // Walks back from the fragment's last cell until all its cells were seen.
    const auto forCells = [&](ImageFragment* f, const std::function<void(int)>& visit) {
        int found = 0;
        // Stopping at pixelCount spares the walk to the frame's start, so pixelCount must equal
        // the number of cells labelled with f. The visitor may relabel the cell it is given, as
        // that cell has been passed already.
        for (int k = f->lastIndex; k >= 0 && found < f->pixelCount; --k) {
            if (labels[std::size_t(k)] == f) {
                visit(k);
                ++found;
            }
        }
    };
    const auto removeFromList = [&](ImageFragment* f) {
        // Erasing keeps the order of the rest, which the comparison with the core depends on. A
        // fragment is in the list once, so the first match is enough.
        for (int j = int(list.size()) - 1; j >= 0; --j) {
            if (list[std::size_t(j)] == f) {
                list.erase(list.begin() + j);
                return;
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            const int v = pixels[std::size_t(i)];
            // A level equal to the threshold is background. Its label stays null, so its right and
            // lower neighbours find nothing to join here.
            if (v <= threshold) {
                pixels[std::size_t(i)] = 0;
                continue;
            }
            // Only the left and upper neighbours are looked at; the right and lower ones come
            // later in the scan and look back themselves. Diagonal contact doesn't join.
            ImageFragment* left = x > 0 ? labels[std::size_t(i - 1)] : nullptr;
            ImageFragment* up = y > 0 ? labels[std::size_t(i - width)] : nullptr;
            ImageFragment* f;
            // When both neighbours are already one fragment there is nothing to merge. Merging it
            // with itself would double its counts, as at the last pixel of a filled 2 by 2 block.
            if (left && (!up || up == left)) {
                f = left;
            } else if (up && !left) {
                f = up;
            } else if (left && up) {
                // The larger fragment survives, measured before the current pixel is added; equal
                // sizes go to the upper one. The choice decides which place in the list is kept,
                // and so the order of the results.
                ImageFragment* survivor = left->pixelCount > up->pixelCount ? left : up;
                ImageFragment* other = survivor == left ? up : left;
                survivor->pixelCount += other->pixelCount;
                survivor->intensity += other->intensity;
                survivor->sumX += other->sumX;
                survivor->sumY += other->sumY;
                survivor->minX = std::min(survivor->minX, other->minX);
                survivor->maxX = std::max(survivor->maxX, other->maxX);
                survivor->minY = std::min(survivor->minY, other->minY);
                survivor->maxY = std::max(survivor->maxY, other->maxY);
                survivor->lastIndex = std::max(survivor->lastIndex, other->lastIndex);
                // Runs while other still has its own pixelCount and lastIndex, which bound the
                // walk. Without the relabelling, pixels of the next row would join a fragment that
                // is no longer in the list.
                forCells(other, [&](int k) { labels[std::size_t(k)] = survivor; });
                removeFromList(other);
                f = survivor;
            } else {
                owned.push_back(std::make_unique<ImageFragment>());
                f = owned.back().get();
                list.push_back(f);
            }
            add(f, x, y, i, v);
            labels[std::size_t(i)] = f;
        }
    }
    LiteralResult result;
    if (!list.empty() && size > 3) {
        // The limit is worked out anew at each step because the list shrinks. Frames of fewer than
        // four pixels skip the sweep, and their totals stay 0.
        for (int j = 0; j < std::min(int(list.size()), capacity);) {
            ImageFragment* f = list[std::size_t(j)];
            if (f->pixelCount < minSize) {
                result.droppedArea += f->pixelCount;
                forCells(f, [&](int k) { pixels[std::size_t(k)] = 0; });
                // The next fragment moves into position j, so j stays as it is; advancing it would
                // skip that fragment.
                list.erase(list.begin() + j);
            } else {
                result.area += f->pixelCount;
                result.intensity += f->intensity;
                result.sumX += f->sumX;
                result.sumY += f->sumY;
                ++j;
            }
        }
    }
    // Copied by value, since the fragments themselves are freed when owned goes out of scope.
    for (ImageFragment* f : list)
        result.fragments.push_back(*f);
    return result;
}

// Compares the bounds, sums and last index as well as the size, so two fragments with equal pixel
// counts in different places don't pass for each other.
bool sameFragment(const ImageFragment& a, const ImageFragment& b)
{
    return a.minX == b.minX && a.maxX == b.maxX && a.minY == b.minY && a.maxY == b.maxY
        && a.sumX == b.sumX && a.sumY == b.sumY && a.pixelCount == b.pixelCount
        && a.intensity == b.intensity && a.lastIndex == b.lastIndex;
}

// A picture from text rows: '.' is 0, '#' is 200, a digit d is d × 10.
std::vector<unsigned char> picture(const QStringList& rows)
{
    // Rows are joined without padding, so they must all have the same length: the callers take the
    // width from the first row or give it as a number.
    std::vector<unsigned char> pixels;
    for (const QString& row : rows) {
        for (const QChar c : row)
            pixels.push_back(c == QLatin1Char('.') ? 0
                    : c == QLatin1Char('#')        ? 200
                                                   : c.digitValue() * 10);
    }
    return pixels;
}

// Levels not listed stay 0. A level listed twice takes the last count, not the sum.
TSpectrum histogramOf(std::initializer_list<std::pair<int, int>> counts)
{
    TSpectrum h {};
    for (const auto& c : counts)
        h[std::size_t(c.first)] = c.second;
    return h;
}

} // namespace

// Lets QVariant carry a histogram, which a test table column needs. The macro has to stand outside
// any namespace and before the type's first use as a column.
Q_DECLARE_METATYPE(TSpectrum)

class TestGlowExtraction : public QObject
{
    Q_OBJECT

private slots:
    void spectrumLevels_data()
    {
        QTest::addColumn<TSpectrum>("h");
        QTest::addColumn<QList<int>>(
            "levels"); // max, max count, min, min with 0, mid, peak, peak with 0
        QTest::newRow("empty") << TSpectrum {} << QList<int> {0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("only black") << histogramOf({{0, 50}}) << QList<int> {0, 0, 0, 0, 0, 0, 0};
        // Black is left out of the mean and of the highest count: (10·3 + 200·1) / 4 = 57.5,
        // truncated to 57, and 3 rather than 500. The last value includes black, so the peak there
        // is level 0.
        QTest::newRow("two levels")
            << histogramOf({{0, 500}, {10, 3}, {200, 1}}) << QList<int> {200, 3, 10, 0, 57, 10, 0};
        // (10·3 + 11·3) / 6 = 10.5 truncated; equal highest counts give the lower level.
        QTest::newRow("tie") << histogramOf({{10, 3}, {11, 3}, {255, 1}})
                             << QList<int> {255, 3, 10, 10, 45, 10, 10};
        QTest::newRow("truncated mean")
            << histogramOf({{10, 3}, {11, 3}}) << QList<int> {11, 3, 10, 10, 10, 10, 10};
    }
    void spectrumLevels()
    {
        QFETCH(TSpectrum, h);
        QFETCH(QList<int>, levels);
        const QList<int> got {calcSpectrumMaxIntencity(h), calcSpectrumMax(h),
            calcSpectrumMinIntencity(h, false), calcSpectrumMinIntencity(h, true),
            calcSpectrumMidIntencity(h), calcSpectrumPeakIntencity(h, false),
            calcSpectrumPeakIntencity(h, true)};
        QCOMPARE(got, levels);
    }

    // The expected threshold is one above the highest level, up to 157, that holds at least one
    // percent of all pixels. For the noise row that is 9.37 of 937 pixels: level 120 with 2 and
    // level 21 with 5 fall short, level 20 with 30 gives 21.
    void threshold_data()
    {
        QTest::addColumn<TSpectrum>("h");
        QTest::addColumn<int>("threshold");
        QTest::newRow("no pixels") << TSpectrum {} << 0;
        QTest::newRow("black frame: the rise at 0") << histogramOf({{0, 100}}) << 1;
        QTest::newRow("noise below glow")
            << histogramOf({{0, 900}, {20, 30}, {21, 5}, {120, 2}}) << 21;
        // Level 255 is never looked at, and nothing above 157 counts.
        QTest::newRow("white frame") << histogramOf({{255, 1000}}) << 0;
        QTest::newRow("bright levels skipped")
            << histogramOf({{200, 500}, {160, 400}, {5, 450}}) << 6;
        QTest::newRow("first rise at most 157") << histogramOf({{157, 100}, {0, 900}}) << 158;
        // 99 of 10099 pixels is just under one percent (100.99), so level 100 is passed over and
        // level 0 gives 1.
        QTest::newRow("below one percent") << histogramOf({{0, 10000}, {100, 99}}) << 1;
        // Level 50 is met first coming down from the bright end and wins, although level 30 holds
        // more pixels.
        QTest::newRow("falling, then rising")
            << histogramOf({{0, 1000}, {50, 40}, {40, 20}, {30, 60}}) << 51;
    }
    void threshold()
    {
        QFETCH(TSpectrum, h);
        QFETCH(int, threshold);
        QCOMPARE(calcSpectrumThreshold(h), threshold);
    }

    void spectrumOfPicture()
    {
        std::vector<unsigned char> p {0, 0, 7, 255, 7, 7};
        TSpectrum h;
        // Filled with rubbish first, to show that the old counts are cleared and not added to.
        h.fill(99);
        calcImageSpectrum(p.data(), 3, 2, h);
        QCOMPARE(h[0], 2);
        QCOMPARE(h[7], 3);
        QCOMPARE(h[255], 1);
        QCOMPARE(std::accumulate(h.begin(), h.end(), 0), 6);
        // A null picture leaves an empty histogram, not the counts of the call before.
        calcImageSpectrum(nullptr, 3, 2, h);
        QCOMPARE(std::accumulate(h.begin(), h.end(), 0), 0);

        // Lines four bytes apart, as in a picture: the padding is not counted.
        const std::vector<unsigned char> padded {0, 0, 7, 200, 255, 7, 7, 200};
        calcImageSpectrum(padded.data(), 3, 2, 4, h);
        QCOMPARE(h[7], 3);
        QCOMPARE(h[200], 0);
        QCOMPARE(std::accumulate(h.begin(), h.end(), 0), 6);
        // A line step of 2 is shorter than the width of 3, so the picture is refused and the
        // histogram comes back empty.
        calcImageSpectrum(padded.data(), 3, 2, 2, h);
        QCOMPARE(std::accumulate(h.begin(), h.end(), 0), 0);
    }

    void blackFrame()
    {
        std::vector<unsigned char> p(370 * 285, 0);
        CalcParams r;
        // 255 asks for a computed threshold: the noise level comes back as 1, what
        // calcSpectrumThreshold gives for a black histogram. Taken literally, 255 would leave no
        // glow in any frame, as no byte exceeds it.
        filterImageAndCalcParams(p.data(), 370, 285, 30, r, 255);
        QCOMPARE(int(r.noiseLevel), 1);
        QCOMPARE(r.fragmentCount, 0);
        QCOMPARE(r.area, 0);
        // With no glow there is no area to divide by: the mean is 0 and the centre falls back to
        // the middle of the frame, 370 / 2 and 285 / 2.
        QCOMPARE(r.midIntensity, 0.0);
        QCOMPARE(r.cx, 185.0);
        QCOMPARE(r.cy, 142.5);
        QCOMPARE(r.spectrum[0], 370 * 285);
    }

    void fragments_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("minSize");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QList<int>>("counts"); // pixel counts of the fragments in list order
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("threshold pixel is background") << QStringList {"5#",
            "#5"} << 1 << 50 << QList<int> {1, 1} << 0 << QStringList {".#", "#."};
        // Equal fragments meeting at a pixel: the upper one survives in its place, the left
        // one leaves the list.
        QTest::newRow("tie goes up") << QStringList {".#...#", "##...."} << 1 << 0
                                     << QList<int> {3, 1} << 0 << QStringList {".#...#", "##...."};
        // At the third pixel of the lower row the left fragment has 2 pixels and the upper one 1,
        // so the left survives with 4. The upper one, first in the list, leaves it, and the single
        // pixel at the right moves to the front.
        QTest::newRow("larger left survives")
            << QStringList {"..#..#", "###..."} << 1 << 0 << QList<int> {1, 4} << 0
            << QStringList {"..#..#", "###..."};
        // The arms are separate fragments until the last pixel, where 5 on the left meet 2 above:
        // 5 + 2 + 1 = 8.
        QTest::newRow("U joined at the bottom")
            << QStringList {"#..#", "#..#", "####"} << 1 << 0 << QList<int> {8} << 0
            << QStringList {"#..#", "#..#", "####"};
        QTest::newRow("diagonal pixels stay apart")
            << QStringList {"#.", ".#"} << 1 << 0 << QList<int> {1, 1} << 0
            << QStringList {"#.", ".#"};
        // With a minimum of 3 the run of three stays, and the run of two is dropped and cleared
        // from the picture.
        QTest::newRow("minimum size stays, smaller goes") << QStringList {"###.##",
            "......"} << 3 << 0 << QList<int> {3} << 2 << QStringList {"###...", "......"};
    }
    void fragments()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, minSize);
        QFETCH(int, threshold);
        QFETCH(QList<int>, counts);
        QFETCH(int, dropped);
        QFETCH(QStringList, after);
        std::vector<unsigned char> p = picture(rows);
        const int width = rows.first().size();
        CalcParams r;
        filterImageAndCalcParams(
            p.data(), width, rows.size(), minSize, r, static_cast<unsigned char>(threshold));
        QList<int> got;
        for (const ImageFragment& f : r.fragments)
            got << f.pixelCount;
        QCOMPARE(got, counts);
        QCOMPARE(r.fragmentCount, counts.size());
        QCOMPARE(r.droppedArea, dropped);
        QCOMPARE(r.area, std::accumulate(counts.begin(), counts.end(), 0));
        std::vector<unsigned char> expected = picture(after);
        // '#' marks a kept pixel of any level.
        for (std::size_t i = 0; i < p.size(); ++i)
            QCOMPARE(p[i] != 0, expected[i] != 0);
    }

    void glowTotalsAndCentre()
    {
        std::vector<unsigned char> p = picture({"......", ".##...", ".##..9", "......"});
        CalcParams r;
        filterImageAndCalcParams(p.data(), 6, 4, 1, r, 0);
        QCOMPARE(r.area, 5);
        QCOMPARE(r.intensity, 4 * 200 + 90);
        QCOMPARE(r.midIntensity, 890 / 5.0);
        // The centre is the plain mean of the pixel positions, 11 / 5 = 2.2. Weighted by
        // brightness it would be about 1.85, because the pixel at column 5 is darker.
        QCOMPARE(r.cx, (1 + 2 + 1 + 2 + 5) / 5.0);
        QCOMPARE(r.cy, (1 + 1 + 2 + 2 + 2) / 5.0);
        // The block comes first because its first pixel is scanned before the single one. Its last
        // index is that of row 2, column 2: 14.
        const ImageFragment& f = r.fragments[0];
        QCOMPARE(f.minX, 1);
        QCOMPARE(f.maxX, 2);
        QCOMPARE(f.minY, 1);
        QCOMPARE(f.maxY, 2);
        QCOMPARE(f.lastIndex, 2 * 6 + 2);
    }

    // More isolated glow pixels than a quarter of the frame: the list grows and every
    // fragment is swept.
    void checkerboard()
    {
        std::vector<unsigned char> p(10 * 10);
        for (int i = 0; i < 100; ++i)
            p[std::size_t(i)] = (i / 10 + i % 10) % 2 ? 100 : 0;
        // The first call clears the dropped pixels in p, so the second run needs the untouched
        // frame.
        std::vector<unsigned char> copy = p;
        CalcParams r;
        // Each of the 50 lit pixels touches others only at its corners, so each is a fragment of
        // its own, far below the minimum of 30.
        filterImageAndCalcParams(p.data(), 10, 10, 30, r, 0);
        QCOMPARE(r.fragmentCount, 0);
        QCOMPARE(r.droppedArea, 50);
        QVERIFY(std::all_of(p.begin(), p.end(), [](unsigned char v) { return v == 0; }));
        CalcParams kept;
        filterImageAndCalcParams(copy.data(), 10, 10, 1, kept, 0);
        QCOMPARE(kept.fragmentCount, 50);
        QCOMPARE(kept.area, 50);
    }

    void degenerateFrames_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("negative") << -5 << 10;
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("three pixels") << 3 << 1;
        QTest::newRow("four pixels") << 2 << 2;
        QTest::newRow("one row") << 1000 << 1;
        QTest::newRow("one column") << 1 << 1000;
    }
    void degenerateFrames()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The sides are checked before the conversion: a negative width turned into an unsigned
        // size would ask for an enormous frame.
        const std::size_t size
            = width > 0 && height > 0 ? std::size_t(width) * std::size_t(height) : 0;
        std::vector<unsigned char> p(size, 200);
        CalcParams r;
        filterImageAndCalcParams(size ? p.data() : nullptr, width, height, 1, r, 100);
        // Four pixels is the smallest frame that gives glow. Below that even lit pixels come back
        // as 0, although 200 is above the threshold of 100.
        if (size >= 4) {
            QCOMPARE(r.area, int(size));
        } else {
            QCOMPARE(r.area, 0);
            QCOMPARE(r.fragmentCount, 0);
            QVERIFY(std::all_of(p.begin(), p.end(), [](unsigned char v) { return v == 0; }));
        }
        // The centre must be a real number even where the area is 0 and a mean would divide by
        // zero.
        QVERIFY(std::isfinite(r.cx) && std::isfinite(r.cy));
    }

    void sameAsLiteral_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("density");
        QTest::addColumn<int>("minSize");
        QTest::addColumn<bool>("bars");
        for (const double density : {0.05, 0.3, 0.5, 0.6, 0.8}) {
            for (const int minSize : {1, 5, 30}) {
                QTest::addRow("37x28 lit %.2f min %d", density, minSize)
                    << 37 << 28 << density << minSize << false;
                QTest::addRow("160x120 lit %.2f min %d", density, minSize)
                    << 160 << 120 << density << minSize << false;
            }
        }
        QTest::newRow("370x285 specks") << 370 << 285 << 0.25 << 30 << false;
        // Near this density lit cells joined by their sides begin to form clusters that span the
        // frame (about 0.593 on a large grid), which gives long, winding fragments and many
        // merges.
        QTest::newRow("370x285 near percolation") << 370 << 285 << 0.58 << 30 << false;
        // Speckled rows lose the small fragments of two rows in bulk: rows of whole words,
        // fragments across words and at the frame's edges, and bars of two rows just below and
        // at the minimum size.
        for (const int minSize : {3, 4, 29, 30, 31, 200}) {
            QTest::addRow("128x40 specks min %d", minSize) << 128 << 40 << 0.2 << minSize << false;
            QTest::addRow("128x40 specks and bars min %d", minSize)
                << 128 << 40 << 0.2 << minSize << true;
            // 191 = 2 · 64 + 63, so the last word of each row is one pixel short of full.
            QTest::addRow("191x33 specks and bars min %d", minSize)
                << 191 << 33 << 0.3 << minSize << true;
        }
    }
    void sameAsLiteral()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, density);
        QFETCH(int, minSize);
        QFETCH(bool, bars);
        // Seeded from the row's own values, so a failure can be repeated. The bars flag is not
        // part of the seed: a 128x40 row with bars starts from the same specks as the one without.
        std::mt19937 random(unsigned(width * 1000 + int(density * 100) + minSize));
        std::uniform_real_distribution<double> uniform(0, 1);
        std::vector<unsigned char> p(std::size_t(width) * std::size_t(height));
        // Lit pixels get 30 to 229 and the others 0 to 19, so the threshold of 20 used below
        // separates them exactly.
        for (unsigned char& v : p)
            v = uniform(random) < density ? static_cast<unsigned char>(30 + uniform(random) * 200)
                                          : static_cast<unsigned char>(uniform(random) * 20);
        if (bars) {
            // Bars of two or three rows, with or without an empty border, lengths around half
            // the minimum size, some across the word boundary at 64, some at the right edge.
            std::uniform_int_distribution<int> column(-8, width - 1);
            for (int k = 0; k < 40; ++k) {
                const int rows = 2 + k % 2;
                // For a minimum of 30 the lengths are 13 to 17, so bars of two rows have 26 to 34
                // pixels, on both sides of the limit. For a minimum of 3 the sum can reach -1,
                // hence the lower bound of 1.
                const int length = std::max(1, minSize / 2 + k % 5 - 2);
                // At most height - 5, so that a bar of three rows and the border below it still
                // fit in the frame.
                const int top = 1 + (k * 7) % std::max(1, height - 5);
                // A quarter of the bars lie around column 64, where a row's second word begins,
                // and a quarter end at the last column. The rest start at random from -8 on, so
                // some are cut off by an edge.
                const int left = k % 4 == 0 ? 64 - length / 2
                    : k % 4 == 1            ? width - length
                                            : column(random);
                // The cleared border parts a bar from the specks around it, so that its size is
                // the bar's own. Without it specks may join on and lift it over the minimum.
                const bool border = k % 3 != 0;
                for (int y = top - 1; y <= top + rows; ++y) {
                    for (int x = left - 1; x <= left + length; ++x) {
                        if (y < 0 || y >= height || x < 0 || x >= width)
                            continue;
                        const bool inside
                            = y >= top && y < top + rows && x >= left && x < left + length;
                        if (inside)
                            p[std::size_t(y * width + x)] = 150;
                        else if (border)
                            p[std::size_t(y * width + x)] = 0;
                    }
                }
            }
        }
        std::vector<unsigned char> literalPixels = p;
        const LiteralResult expected = literalFilter(literalPixels, width, height, minSize, 20);
        CalcParams r;
        filterImageAndCalcParams(p.data(), width, height, minSize, r, 20);
        QVERIFY(p == literalPixels);
        QCOMPARE(r.area, expected.area);
        QCOMPARE(r.droppedArea, expected.droppedArea);
        QCOMPARE(r.intensity, expected.intensity);
        QCOMPARE(r.sumX, expected.sumX);
        QCOMPARE(r.sumY, expected.sumY);
        // Compared before the loop: QCOMPARE leaves the test on a mismatch, so the loop doesn't
        // index the core's fragments by a count the core didn't report.
        QCOMPARE(r.fragmentCount, int(expected.fragments.size()));
        for (std::size_t i = 0; i < expected.fragments.size(); ++i)
            QVERIFY2(sameFragment(r.fragments[i], expected.fragments[i]),
                qPrintable(QString::number(i)));
    }

    void eraseCircle()
    {
        std::vector<unsigned char> p(11 * 11, 9);
        removePixelsOutsideCircle(p.data(), 11, 11, 5, 5, 3);
        // At the radius cleared, strictly inside kept.
        QCOMPARE(int(p[5 * 11 + 8]), 0);
        QCOMPARE(int(p[5 * 11 + 7]), 9);
        QCOMPARE(int(p[7 * 11 + 7]), 9); // 2² + 2² < 9
        QCOMPARE(int(p[8 * 11 + 7]), 0); // 2² + 3² > 9
        // Strictly inside radius 3 lie the offsets from -2 to 2 both ways, as 2² + 2² = 8 < 9
        // while 3² is not below 9: 5 · 5 = 25 pixels.
        QCOMPARE(int(std::count(p.begin(), p.end(), 9)), 25);

        std::vector<unsigned char> all(20, 9);
        // With radius 0 not even the centre is strictly inside, so the whole frame is cleared.
        removePixelsOutsideCircle(all.data(), 5, 4, 2, 2, 0);
        QVERIFY(std::all_of(all.begin(), all.end(), [](unsigned char v) { return v == 0; }));
        std::vector<unsigned char> none(20, 9);
        // A frame without rows is left alone, although the buffer behind the pointer holds pixels.
        removePixelsOutsideCircle(none.data(), 5, 0, 2, 2, 0);
        QVERIFY(std::all_of(none.begin(), none.end(), [](unsigned char v) { return v == 9; }));
        // Extreme centres and radii stay within the arithmetic.
        removePixelsOutsideCircle(none.data(), 5, 4, 2, 2, INT_MAX);
        QVERIFY(std::all_of(none.begin(), none.end(), [](unsigned char v) { return v == 9; }));
        // The horizontal distance alone is at least 2³¹, one more than the radius, so everything
        // is cleared. The pixels are still 9 from the calls before, so the clearing shows.
        removePixelsOutsideCircle(none.data(), 5, 4, INT_MIN, INT_MAX, INT_MAX);
        QVERIFY(std::all_of(none.begin(), none.end(), [](unsigned char v) { return v == 0; }));
    }

    void eraseCircleAsDefined()
    {
        std::mt19937 random(3);
        // Centres reach well outside the 64 by 48 frame, so circles cover it whole, in part or not
        // at all.
        std::uniform_int_distribution<int> centre(-60, 120);
        // The radius counts through its square, so -5 has to keep the same pixels as 5.
        std::uniform_int_distribution<int> radius(-5, 90);
        for (int trial = 0; trial < 300; ++trial) {
            const int cx = centre(random);
            const int cy = centre(random);
            const int r = radius(random);
            std::vector<unsigned char> p(64 * 48, 9);
            removePixelsOutsideCircle(p.data(), 64, 48, cx, cy, r);
            for (int y = 0; y < 48; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // The definition itself, worked out for each pixel; in these ranges the
                    // squares fit easily in an int.
                    const bool kept = (cx - x) * (cx - x) + (cy - y) * (cy - y) < r * r;
                    QCOMPARE(p[std::size_t(y * 64 + x)] != 0, kept);
                }
            }
        }
    }

    void ringWithSpecks()
    {
        SyntheticRing ring;
        ring.speckDensity = 0.02;
        SyntheticFrame frame = makeSyntheticFrame(ring);
        CalcParams r;
        filterImageAndCalcParams(frame.data(), frame.width, frame.height, 30, r, 255);
        // The ring is one fragment; stray specks touching it join it, the others are dropped.
        QVERIFY(r.area >= frame.ringArea);
        QVERIFY(r.area < frame.ringArea * 1.05);
        // Shows that the frame did have loose specks to drop; without any the limits above would
        // prove little.
        QVERIFY(r.droppedArea > 0);
        QVERIFY(std::fabs(r.cx - ring.cx) < 1);
        QVERIFY(std::fabs(r.cy - ring.cy) < 1);
    }
};

// The test class has Q_OBJECT in a .cpp file, so the moc output is included after it; without it
// the class's meta-object would be missing when linking.
GLIMORA_TEST_GUILESS_MAIN(TestGlowExtraction)
#include "tst_glowextraction.moc"
