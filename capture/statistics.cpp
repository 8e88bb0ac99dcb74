#include "capture/statistics.h"

#include "app/debuglogger.h"
#include "capture/findellipse.h"
#include "capture/statistics_p.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

using namespace AnalysisPrivate;

namespace {
constexpr double DegreesToRadians = 0.017453292519943295;

void copyText(char* target, const char* text)
{
    std::strncpy(target, text ? text : "", Sector::NameSize - 1);
    target[Sector::NameSize - 1] = '\0';
}

// Union of fragments during the labelling: a run keeps the fragment it was first given, and
// merged fragments point to their survivor. Only the pixel counts, which decide merges, are
// kept as the labelling goes; the other totals are summed over the runs at the end. Made ready
// for each frame, it keeps its memory.
class FragmentLabels
{
public:
    // Room for the given number of fragments, none made yet.
    void prepare(std::size_t most)
    {
        if (m_nodes.size() < most)
            m_nodes.resize(most);
        m_count = 0;
    }

    // A new fragment of the given pixels.
    int create(int pixels)
    {
        m_nodes[std::size_t(m_count)] = {m_count, pixels};
        return m_count++;
    }

    int find(int label)
    {
        int root = label;
        while (parent(root) != root)
            root = parent(root);
        while (parent(label) != root) {
            const int next = parent(label);
            m_nodes[std::size_t(label)].parent = root;
            label = next;
        }
        return root;
    }

    void add(int root, int pixels) { m_nodes[std::size_t(root)].count += pixels; }

    // The fragment with more pixels survives, the upper one on a tie.
    int merge(int left, int up)
    {
        const int survivor = pixelCount(left) > pixelCount(up) ? left : up;
        const int other = survivor == left ? up : left;
        m_nodes[std::size_t(survivor)].count += m_nodes[std::size_t(other)].count;
        m_nodes[std::size_t(other)].parent = survivor;
        return survivor;
    }

    int pixelCount(int root) const { return m_nodes[std::size_t(root)].count; }
    int createdCount() const { return m_count; }
    bool isRoot(int label) const { return parent(label) == label; }

private:
    struct Node
    {
        int parent;
        int count;
    };

    int parent(int label) const { return m_nodes[std::size_t(label)].parent; }

    std::vector<Node> m_nodes;
    int m_count = 0;
};

// The pixels first .. end - 1 of row y, all glow, added to the fragment.
void addStretch(ImageFragment& f, const unsigned char* row, int first, int end, int y, int width)
{
    if (end <= first)
        return;
    int intensity = 0;
    for (int x = first; x < end; ++x)
        intensity += row[x];
    const qint64 count = end - first;
    f.pixelCount += int(count);
    f.intensity += intensity;
    f.minX = std::min(f.minX, first);
    f.maxX = std::max(f.maxX, end - 1);
    f.minY = std::min(f.minY, y);
    f.maxY = std::max(f.maxY, y);
    f.sumX += (qint64(first) + end - 1) * count / 2;
    f.sumY += qint64(y) * count;
    f.lastIndex = std::max(f.lastIndex, y * width + end - 1);
}

// A run of glow pixels: first .. end - 1 of row y, joined to the fragment of the label.
struct GlowRun
{
    int y;
    int first;
    int end;
    int label;
};

struct FilterScratch
{
    std::vector<GlowRun> runs;
    // Per row: the index of its first run, and whether it held glow.
    std::vector<int> rowRuns;
    std::vector<char> rowLit;
    // Per row: how many runs of glow it holds before the labelling.
    std::vector<int> runsInRow;
    FragmentLabels fragments;
    // The glow of every row, an empty row above the first and two below the last.
    std::vector<quint64> litRows;
    std::vector<quint64> band;
    std::vector<quint64> keep;
    std::vector<quint64> single;
    // The single pixels of the row before each word.
    std::vector<int> singlesBefore;
    std::vector<quint64> runLit;
    std::vector<quint64> starts;
    std::vector<quint64> startsAbove;
    // Per column: the index of the run starting there, in this row and the row above.
    std::vector<int> runStarting;
    std::vector<int> runStartingAbove;
    std::vector<int> survivor;

    // The glow marks of row y, from the empty row above the first (-1) on.
    quint64* litRow(int y, int words)
    {
        return litRows.data() + std::size_t(y + 1) * std::size_t(words);
    }
};

// Clears the pixels at or below the threshold in a row and marks the others, the glow, in lit:
// bit x % 64 of word x / 64.
void clearBackground(unsigned char* row, int width, unsigned char threshold, quint64* lit)
{
    std::fill(lit, lit + (width + 63) / 64, 0);
    int x = 0;
#ifdef __SSE2__
    // Sixteen pixels at a time, four to a word of marks; the threshold is below 255 here (255
    // asks for the automatic one), so threshold + 1 is a byte. A pixel kept is not 0.
    const __m128i least = _mm_set1_epi8(char(threshold + 1));
    const auto clearSixteen = [&](int at) {
        auto* p = reinterpret_cast<__m128i*>(row + at);
        const __m128i v = _mm_loadu_si128(p);
        const __m128i keep = _mm_cmpeq_epi8(_mm_max_epu8(v, least), v);
        _mm_storeu_si128(p, _mm_and_si128(v, keep));
        return quint64(unsigned(_mm_movemask_epi8(keep)));
    };
    for (; x + 64 <= width; x += 64) {
        lit[x / 64] = clearSixteen(x) | clearSixteen(x + 16) << 16 | clearSixteen(x + 32) << 32
            | clearSixteen(x + 48) << 48;
    }
    for (; x + 16 <= width; x += 16)
        lit[x / 64] |= clearSixteen(x) << (x % 64);
#endif
    for (; x < width; ++x) {
        row[x] = row[x] > threshold ? row[x] : 0;
        if (row[x] != 0)
            lit[x / 64] |= quint64(1) << (x % 64);
    }
}

// The first marked (nextLit) or unmarked (nextCleared) position from x on; 64 × words when
// there is none. Words past the row's end are unmarked.
int nextLit(const quint64* lit, int words, int x)
{
    int w = x / 64;
    if (w >= words)
        return words * 64;
    quint64 bits = lit[w] & (~quint64(0) << (x % 64));
    while (bits == 0) {
        if (++w == words)
            return words * 64;
        bits = lit[w];
    }
    return w * 64 + __builtin_ctzll(bits);
}

// Whether any of the positions first .. end - 1 (first < end) is marked.
bool anyLit(const quint64* lit, int first, int end)
{
    int w = first / 64;
    const int last = (end - 1) / 64;
    const quint64 head = ~quint64(0) << (first % 64);
    const quint64 tail = ~quint64(0) >> (63 - (end - 1) % 64);
    if (w == last)
        return (lit[w] & head & tail) != 0;
    if ((lit[w] & head) != 0)
        return true;
    while (++w < last) {
        if (lit[w] != 0)
            return true;
    }
    return (lit[last] & tail) != 0;
}

int bitCount(quint64 bits)
{
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((bits * 0x0101010101010101ull) >> 56);
}

// Marks in single the glow pixels of the row with no glow left, right, above or below, and in
// runLit the rest of the row's glow; words past the row's end are unmarked.
void findSinglePixels(const quint64* lit, const quint64* above, const quint64* below, int words,
    quint64* single, quint64* runLit)
{
    for (int w = 0; w < words; ++w) {
        const quint64 bits = lit[w];
        const quint64 left = (bits << 1) | (w > 0 ? lit[w - 1] >> 63 : 0);
        const quint64 right = (bits >> 1) | (w + 1 < words ? lit[w + 1] << 63 : 0);
        single[w] = bits & ~(left | right | above[w] | below[w]);
        runLit[w] = bits & ~single[w];
    }
}

// The last marked position at or before x; there must be one.
int previousLit(const quint64* lit, int x)
{
    int w = x / 64;
    quint64 bits = lit[w] & (~quint64(0) >> (63 - x % 64));
    while (bits == 0)
        bits = lit[--w];
    return w * 64 + 63 - __builtin_clzll(bits);
}

// Marks in starts the first position of every run of marked positions.
void findRunStarts(const quint64* lit, int words, quint64* starts)
{
    for (int w = 0; w < words; ++w)
        starts[w] = lit[w] & ~((lit[w] << 1) | (w > 0 ? lit[w - 1] >> 63 : 0));
}

// The number of runs of marked positions.
int countRuns(const quint64* lit, int words)
{
    int count = 0;
    for (int w = 0; w < words; ++w) {
        const quint64 starts = lit[w] & ~((lit[w] << 1) | (w > 0 ? lit[w - 1] >> 63 : 0));
        if (starts != 0)
            count += bitCount(starts);
    }
    return count;
}

// The marks spread from the marked positions towards lower ones over the positions of through,
// reach positions far at least.
quint64 fillDown(quint64 marks, quint64 through, int reach)
{
    for (int s = 1; s <= reach; s *= 2) {
        marks |= through & (marks >> s);
        through &= through >> s;
    }
    return marks;
}

// Clears from the rows of a band the glow of the fragments that lie within the band alone and
// are too small to stay. rows holds the marks of the row above the band, the band's Count rows
// and the row below it, words apart. Columns with glow in some row of the band make stretches;
// a fragment's columns lie in one stretch, and a fragment that reaches outside the band does
// so from a pixel with glow above the top row or below the bottom row in its stretch. So a
// stretch of at most most columns without such a pixel holds only fragments of at most
// Count × most pixels that no other glow ever meets: they go whole, as the labelling would
// drop them, and the labelling of the rest is the same without them. 0 < most < 64; band and
// keep have room for the words.
template<int Count>
void dropConfinedGlow(quint64* rows, int words, int most, quint64* band, quint64* keep)
{
    const auto row = [rows, words](int r, int w) -> quint64& {
        return rows[std::size_t(r) * std::size_t(words) + std::size_t(w)];
    };
    for (int w = 0; w < words; ++w) {
        quint64 columns = 0;
        for (int r = 1; r <= Count; ++r)
            columns |= row(r, w);
        band[w] = columns;
    }
    // A stretch longer than most holds most + 1 columns in a row from its first column on:
    // such columns are found in steps that double, each shifting a word and the next. The
    // stretches holding such a column or glow leaving the band stay whole: the sum of the
    // stretches and those marks clears each marked stretch from its first mark up to its end,
    // the carry running across words, and a fill towards lower positions reaches its first
    // column from its first mark, less than most columns away (a longer stretch is marked
    // from its first column), word by word.
    const int length = most + 1;
    quint64 carry = 0;
    for (int w = 0; w < words; ++w) {
        const quint64 columns = band[w];
        quint64 low = columns;
        quint64 high = w + 1 < words ? band[w + 1] : 0;
        int done = 1;
        for (; 2 * done <= length; done *= 2) {
            low &= (low >> done) | (high << (64 - done));
            high &= high >> done;
        }
        if (done < length) {
            const int s = length - done;
            low &= (low >> s) | (high << (64 - s));
        }
        const quint64 marks = low | (row(1, w) & row(0, w)) | (row(Count, w) & row(Count + 1, w));
        const quint64 partial = columns + marks;
        const quint64 sum = partial + carry;
        carry = quint64(partial < columns) | quint64(sum < partial);
        keep[w] = fillDown(((sum ^ columns) & columns) | marks, columns, most - 1);
    }
    // Once more from the last column of a word where the stretch comes from the word above;
    // then the stretches not kept go.
    for (int w = words - 1; w >= 0; --w) {
        if (w + 1 < words && (keep[w + 1] & 1) != 0 && (band[w] >> 63) != 0 && (keep[w] >> 63) == 0)
            keep[w] = fillDown(keep[w] | (quint64(1) << 63), band[w], most - 1);
        const quint64 drop = band[w] & ~keep[w];
        if (drop != 0) {
            for (int r = 1; r <= Count; ++r)
                row(r, w) &= ~drop;
        }
    }
}

int nextCleared(const quint64* lit, int words, int x)
{
    int w = x / 64;
    if (w >= words)
        return words * 64;
    quint64 bits = ~lit[w] & (~quint64(0) << (x % 64));
    while (bits == 0) {
        if (++w == words)
            return words * 64;
        bits = ~lit[w];
    }
    return w * 64 + __builtin_ctzll(bits);
}

void setGlowCentre(CalcParams& record, int width, int height)
{
    if (record.area > 0) {
        record.midIntensity = double(record.intensity) / record.area;
        record.cx = double(record.sumX) / record.area;
        record.cy = double(record.sumY) / record.area;
    } else {
        record.midIntensity = 0;
        record.cx = std::max(width, 0) * 0.5;
        record.cy = std::max(height, 0) * 0.5;
    }
}
} // namespace

ContourCalcParameters ContourCalcParameters::firstPass()
{
    return ContourCalcParameters();
}

ContourCalcParameters ContourCalcParameters::secondPass()
{
    ContourCalcParameters options;
    options.limitByEllipse = true;
    return options;
}

void Sector::setName(const char* text)
{
    copyText(name, text);
}

void Sector::setCaption(const char* text)
{
    copyText(caption, text);
}

void TSectorSet::initSector(
    double startDegrees, double endDegrees, const char* name, const char* caption)
{
    Sector sector(startDegrees * DegreesToRadians, endDegrees * DegreesToRadians);
    sector.setName(name);
    sector.setCaption(caption ? caption : name);
    m_sectors.push_back(sector);
}

void TSectorSet::divideEqual(int n)
{
    if (n <= 0)
        return;
    m_sectors.clear();
    m_sectors.reserve(std::size_t(n));
    char name[16];
    for (int j = 0; j < n; ++j) {
        std::snprintf(name, sizeof(name), "%d", j + 1);
        initSector(j * 360.0 / n, (j + 1) * 360.0 / n, name);
    }
}

double TCalibrationData::calcEnergy(double intensity) const
{
    const double e = intensity * 4 / 1000000;
    if (coefficient > 0)
        return e * coefficient;
    if (reference > 0)
        return e * 130 / reference;
    return e;
}

void TCalibrationData::computeEnergyOnFinger(CalcParams& record) const
{
    record.energy = calcEnergy(record.intensity);
}

void calcImageSpectrum(const unsigned char* pixels, int width, int height, TSpectrum& histogram)
{
    histogram.fill(0);
    if (!isValidFrame(pixels, width, height))
        return;
    PartialSpectra partial {};
    countPixels(pixels, std::size_t(width) * std::size_t(height), partial);
    joinSpectra(partial, histogram);
}

void calcImageSpectrum(
    const unsigned char* pixels, int width, int height, int bytesPerLine, TSpectrum& histogram)
{
    histogram.fill(0);
    if (!pixels || width <= 0 || height <= 0 || bytesPerLine < width)
        return;
    PartialSpectra partial {};
    for (int y = 0; y < height; ++y)
        countPixels(
            pixels + std::size_t(y) * std::size_t(bytesPerLine), std::size_t(width), partial);
    joinSpectra(partial, histogram);
}

void AnalysisPrivate::calcClearedSpectrum(
    const unsigned char* pixels, int width, int height, TSpectrum& histogram)
{
    histogram.fill(0);
    if (!isValidFrame(pixels, width, height))
        return;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    PartialSpectra partial {};
    countGlowPixels(pixels, count, partial);
    joinGlowSpectra(partial, count, histogram);
}

int AnalysisPrivate::calcMidGlowLevel(const unsigned char* pixels, int width, int height)
{
    if (!isValidFrame(pixels, width, height))
        return 0;
    // The sums of calcSpectrumMidIntencity, taken from the pixels themselves.
    qint64 weighted = 0;
    qint64 count = 0;
    forEachLitPixel(pixels, std::size_t(width) * std::size_t(height), [&](unsigned char v) {
        weighted += v;
        ++count;
    });
    if (count == 0)
        return 0;
    return int(double(weighted) / double(count));
}

int calcSpectrumThreshold(const TSpectrum& histogram)
{
    long long total = 0;
    for (int count : histogram)
        total += count;
    const long long onePercent = total / 100;
    int prev = 0;
    int cur = 0;
    for (int k = 254; k >= 0; --k) {
        if (histogram[std::size_t(k)] > 0) {
            prev = cur;
            cur = histogram[std::size_t(k)];
        }
        if (prev < cur && cur >= onePercent && k <= 157)
            return k + 1;
    }
    return 0;
}

int calcSpectrumMaxIntencity(const TSpectrum& histogram)
{
    for (int k = 255; k >= 1; --k) {
        if (histogram[std::size_t(k)] > 0)
            return k;
    }
    return 0;
}

int calcSpectrumMax(const TSpectrum& histogram)
{
    int best = 0;
    for (int k = 1; k < 256; ++k)
        best = std::max(best, histogram[std::size_t(k)]);
    return best;
}

int calcSpectrumMinIntencity(const TSpectrum& histogram, bool withZero)
{
    for (int k = withZero ? 0 : 1; k < 256; ++k) {
        if (histogram[std::size_t(k)] > 0)
            return k;
    }
    return 0;
}

int calcSpectrumMidIntencity(const TSpectrum& histogram)
{
    // 32-bit sums as the camera software always had; a frame within the size limit keeps
    // them in range.
    qint64 weighted = 0;
    qint64 count = 0;
    for (int k = 1; k < 256; ++k) {
        if (histogram[std::size_t(k)] > 0) {
            weighted += qint64(k) * histogram[std::size_t(k)];
            count += histogram[std::size_t(k)];
        }
    }
    if (count == 0)
        return 0;
    return int(double(weighted) / double(count));
}

int calcSpectrumPeakIntencity(const TSpectrum& histogram, bool withZero)
{
    int best = 0;
    int level = 0;
    for (int k = withZero ? 0 : 1; k < 256; ++k) {
        if (histogram[std::size_t(k)] > best) {
            best = histogram[std::size_t(k)];
            level = k;
        }
    }
    return level;
}

namespace {
// The steps of filterImageAndCalcParams, in their order.

// The spectrum, the threshold (255 asks for the automatic one) and a record without glow yet;
// false for a frame that cannot hold glow, whose record is then complete.
bool startGlowRecord(
    unsigned char* pixels, int width, int height, CalcParams& record, unsigned char& threshold)
{
    calcImageSpectrum(pixels, width, height, record.spectrum);
    if (threshold == 255)
        threshold = static_cast<unsigned char>(calcSpectrumThreshold(record.spectrum));
    record.noiseLevel = threshold;
    record.fragments.clear();
    record.fragmentCount = 0;

    if (!isValidFrame(pixels, width, height)) {
        if (pixels || width != 0 || height != 0)
            LOG << "Analysis: frame of" << width << "x" << height << "not analysed";
        setGlowCentre(record, width, height);
        return false;
    }
    const int size = width * height;
    if (size <= 3) {
        // Too small to hold a fragment list; such a frame holds no glow.
        LOG << "Analysis: frame of" << width << "x" << height << "has no room for glow";
        std::fill(pixels, pixels + size, 0);
        setGlowCentre(record, width, height);
        return false;
    }
    return true;
}

// Room in the working memory for every run of the frame and the marks of its rows.
void prepareScratch(FilterScratch& work, int width, int height)
{
    // A run and the gap after it take two pixels at least: room for every run of the frame.
    const std::size_t mostRuns = std::size_t(height) * std::size_t(width / 2 + 1);
    if (work.runs.size() < mostRuns)
        work.runs.resize(mostRuns);
    work.fragments.prepare(mostRuns);
    work.rowRuns.resize(std::size_t(height) + 1);
    work.rowLit.resize(std::size_t(height));
    const int words = (width + 63) / 64;
    work.litRows.assign(std::size_t(height + 3) * std::size_t(words), 0);
    work.single.resize(std::size_t(words));
    work.runLit.resize(std::size_t(words));
    work.singlesBefore.assign(std::size_t(words) + 1, 0);
    work.starts.resize(std::size_t(words));
    work.startsAbove.resize(std::size_t(words));
    work.runStarting.resize(std::size_t(width));
    work.runStartingAbove.resize(std::size_t(width));
    work.runsInRow.assign(std::size_t(height) + 1, 0);
}

// Clears the background of every row before the labelling, so that a run knows the glow
// below it, and marks the glow of each row and its runs; the number of runs.
int clearBackgroundRows(
    FilterScratch& work, unsigned char* pixels, int width, int height, unsigned char threshold)
{
    const int words = (width + 63) / 64;
    char* const rowLit = work.rowLit.data();
    int* const runsInRow = work.runsInRow.data();
    int glowRuns = 0;
    for (int y = 0; y < height; ++y) {
        quint64* marks = work.litRow(y, words);
        clearBackground(pixels + std::size_t(y) * std::size_t(width), width, threshold, marks);
        quint64 anyGlow = 0;
        for (int w = 0; w < words; ++w)
            anyGlow |= marks[w];
        rowLit[y] = anyGlow != 0;
        runsInRow[y] = anyGlow != 0 ? countRuns(marks, words) : 0;
        glowRuns += runsInRow[y];
    }
    return glowRuns;
}

// Marks the single pixels of a row, and the rest of its glow in runLit, and counts the single
// pixels before each word; their number.
int markSinglePixels(FilterScratch& work, const quint64* lit, const quint64* litAbove,
    const quint64* litBelow, int words)
{
    std::vector<quint64>& single = work.single;
    std::vector<int>& singlesBefore = work.singlesBefore;
    findSinglePixels(lit, litAbove, litBelow, words, single.data(), work.runLit.data());
    for (int w = 0; w < words; ++w) {
        const quint64 bits = single[std::size_t(w)];
        singlesBefore[std::size_t(w) + 1]
            = singlesBefore[std::size_t(w)] + (bits != 0 ? bitCount(bits) : 0);
    }
    return singlesBefore[std::size_t(words)];
}

// The fragments alive during the labelling: how many now, and the most at any time.
struct LiveFragments
{
    int now = 0;
    int most = 0;

    void add(int count)
    {
        now += count;
        most = std::max(most, now);
    }
};

// The single pixels of a row go at once. They count as fragments made where they stand:
// those before a merge are added before it, which keeps the most fragments alive at any time
// as pixel by pixel.
class RowSingles
{
public:
    // count: the single pixels that markSinglePixels marked in the row.
    RowSingles(const FilterScratch& work, int words, int count)
        : m_single(work.single)
        , m_before(work.singlesBefore)
        , m_words(words)
        , m_left(count)
    {
    }

    // Adds the single pixels before position x that are not added yet.
    void addBefore(int x, LiveFragments& live)
    {
        if (m_left == 0 || x <= m_from)
            return;
        const int count = upTo(x) - upTo(m_from);
        m_from = x;
        if (count == 0)
            return;
        m_left -= count;
        live.add(count);
    }

private:
    // The single pixels before position x (at most the row's width).
    int upTo(int x) const
    {
        const int w = x / 64;
        if (w >= m_words)
            return m_before[std::size_t(m_words)];
        return m_before[std::size_t(w)]
            + bitCount(m_single[std::size_t(w)] & ((quint64(1) << (x % 64)) - 1));
    }

    const std::vector<quint64>& m_single;
    const std::vector<int>& m_before;
    int m_words;
    // The single pixels from m_from on are not added yet; m_left of them.
    int m_from = 0;
    int m_left;
};

// The runs of glow pixels of row y, the rows above labelled: a run takes the fragment of the
// glow above its first pixel or starts a new one, and joins every other fragment above it
// where that fragment's run begins. runCount and aboveEnd (the end of the runs of the row
// above) go on to the next row. Always in line, as labelGlowRuns.
[[gnu::always_inline]] inline void labelRow(FilterScratch& work, int y, int width,
    int minFragmentSize, std::size_t& runCount, std::size_t& aboveEnd, LiveFragments& live)
{
    GlowRun* const runs = work.runs.data();
    FragmentLabels& fragments = work.fragments;
    const int words = (width + 63) / 64;
    std::vector<quint64>& starts = work.starts;
    std::vector<quint64>& startsAbove = work.startsAbove;
    std::vector<int>& runStarting = work.runStarting;
    std::vector<int>& runStartingAbove = work.runStartingAbove;
    // Single pixels with no glow around them are fragments of one pixel each, too small to keep
    // unless fragments of one pixel stay.
    const bool dropSingles = minFragmentSize > 1;
    const quint64* lit = work.litRow(y, words);
    const quint64* litAbove = work.litRow(y - 1, words);
    const quint64* litBelow = work.litRow(y + 1, words);
    quint64 anyGlow = 0;
    for (int w = 0; w < words; ++w)
        anyGlow |= lit[w];
    const std::size_t rowBegin = runCount;
    work.rowRuns[std::size_t(y)] = int(rowBegin);
    // The runs above are found through their first pixels: the first glow above a run starts
    // a run above, or lies in the run above that starts at the last start before it.
    starts.swap(startsAbove);
    runStarting.swap(runStartingAbove);
    if (anyGlow == 0) {
        std::fill(starts.begin(), starts.end(), 0);
        aboveEnd = rowBegin;
        return;
    }
    findRunStarts(lit, words, starts.data());
    const quint64* rowRunBits = lit;
    int singleCount = 0;
    if (dropSingles) {
        singleCount = markSinglePixels(work, lit, litAbove, litBelow, words);
        rowRunBits = work.runLit.data();
    }
    RowSingles singles(work, words, singleCount);
    for (int x = nextLit(rowRunBits, words, 0); x < width; x = nextLit(rowRunBits, words, x)) {
        const int first = x;
        x = std::min(width, nextCleared(rowRunBits, words, x));
        const int end = x;
        const int firstAbove = nextLit(litAbove, words, first);
        // Most runs of a speckled frame touch no glow above: they start a fragment at once.
        if (firstAbove >= end) {
            live.add(1);
            if (end - first < minFragmentSize && !anyLit(litBelow, first, end)) {
                // Nothing above or below: the run is a whole fragment, too small to keep. No
                // other fragment ever meets it, so it goes at once.
                continue;
            }
            runStarting[std::size_t(first)] = int(runCount);
            runs[runCount++] = {y, first, end, fragments.create(end - first)};
            continue;
        }
        int label;
        std::size_t next;
        if (firstAbove == first) {
            // A run above holds the first pixel.
            next = std::size_t(
                runStartingAbove[std::size_t(previousLit(startsAbove.data(), first))]);
            label = fragments.find(runs[next].label);
            ++next;
        } else {
            next = std::size_t(runStartingAbove[std::size_t(firstAbove)]);
            label = fragments.create(0);
            live.add(1);
        }
        int from = first;
        for (; next < aboveEnd && runs[next].first < end; ++next) {
            const int join = runs[next].first;
            fragments.add(label, join - from);
            from = join;
            const int up = fragments.find(runs[next].label);
            if (up != label) {
                if (dropSingles)
                    singles.addBefore(first, live);
                label = fragments.merge(label, up);
                --live.now;
            }
        }
        fragments.add(label, end - from);
        runStarting[std::size_t(first)] = int(runCount);
        runs[runCount++] = {y, first, end, label};
    }
    if (dropSingles)
        singles.addBefore(width, live);
    aboveEnd = runCount;
}

// One pass over runs of glow pixels row by row. Pixels are counted in stretches between the
// points where runs join, so every merge sees the pixel counts it would see pixel by pixel:
// the survivors, their order and their totals are those of labelling pixel by pixel and of
// deleting the small fragments one by one. fewRuns: the frame holds no more runs than a
// quarter of its pixels. The most fragments alive at any time. Always in line: the compiler
// makes more instructions of this loop where it does not see it with its caller.
[[gnu::always_inline]] inline int labelGlowRuns(
    FilterScratch& work, int width, int height, int minFragmentSize, bool fewRuns)
{
    std::size_t runCount = 0;
    std::size_t aboveEnd = 0;
    LiveFragments live;
    const int words = (width + 63) / 64;
    const int* const runsInRow = work.runsInRow.data();
    // Rows of many runs first lose the small fragments that lie within two rows alone, in
    // bulk: on a speckled frame they are most of the runs. Every fragment is made of runs, so
    // with no more runs than the capacity no more fragments are alive at any time either, and
    // the count of them, wrong without the dropped ones, is not needed.
    constexpr int BusyRows = 16; // runs in two rows that make the bulk step worth its cost
    const int confinedMost = std::min(63, (minFragmentSize - 1) / 2);
    const bool dropConfined = confinedMost >= 1 && fewRuns;
    if (dropConfined) {
        work.band.resize(std::size_t(words));
        work.keep.resize(std::size_t(words));
    }
    for (int y = 0; y < height; ++y) {
        if (dropConfined && runsInRow[y] + runsInRow[y + 1] >= BusyRows)
            dropConfinedGlow<2>(
                work.litRow(y - 1, words), words, confinedMost, work.band.data(), work.keep.data());
        labelRow(work, y, width, minFragmentSize, runCount, aboveEnd, live);
    }
    work.rowRuns[std::size_t(height)] = int(runCount);
    return live.most;
}

// Numbers the fragments that stay in the order of their labels; their number.
int numberSurvivors(FilterScratch& work, int minFragmentSize)
{
    const FragmentLabels& fragments = work.fragments;
    std::vector<int>& survivor = work.survivor;
    survivor.assign(std::size_t(fragments.createdCount()), -1);
    int survivors = 0;
    for (int label = 0; label < fragments.createdCount(); ++label) {
        if (fragments.isRoot(label) && fragments.pixelCount(label) >= minFragmentSize)
            survivor[std::size_t(label)] = survivors++;
    }
    return survivors;
}

// The pixels of fragments that go were not cleared as they went: every row with glow keeps the
// runs of the survivors only, which make the record's fragments.
void keepSurvivorRuns(FilterScratch& work, unsigned char* pixels, int width, int height,
    int survivors, CalcParams& record)
{
    const GlowRun* const runs = work.runs.data();
    const int* const rowRuns = work.rowRuns.data();
    const char* const rowLit = work.rowLit.data();
    FragmentLabels& fragments = work.fragments;
    const std::vector<int>& survivor = work.survivor;
    record.fragments.resize(std::size_t(survivors));
    for (int y = 0; y < height; ++y) {
        if (!rowLit[y])
            continue;
        unsigned char* row = pixels + std::size_t(y) * std::size_t(width);
        int clearFrom = 0;
        for (int r = rowRuns[y]; r < rowRuns[y + 1]; ++r) {
            const GlowRun& run = runs[r];
            const int index = survivors > 0 ? survivor[std::size_t(fragments.find(run.label))] : -1;
            if (index < 0)
                continue;
            std::fill(row + clearFrom, row + run.first, 0);
            clearFrom = run.end;
            addStretch(record.fragments[std::size_t(index)], row, run.first, run.end, y, width);
        }
        std::fill(row + clearFrom, row + width, 0);
    }
}

// The glow totals of the fragments, and the area of the glow that went.
void addGlowTotals(CalcParams& record, unsigned char threshold)
{
    int kept = 0;
    for (const ImageFragment& f : record.fragments) {
        kept += f.pixelCount;
        record.area += f.pixelCount;
        record.intensity += f.intensity;
        record.sumX += f.sumX;
        record.sumY += f.sumY;
    }
    // Every glow pixel stays in a survivor or goes.
    int glow = 0;
    for (int v = threshold + 1; v < 256; ++v)
        glow += record.spectrum[std::size_t(v)];
    record.droppedArea += glow - kept;
}
} // namespace

void filterImageAndCalcParams(unsigned char* pixels, int width, int height, int minFragmentSize,
    CalcParams& record, unsigned char threshold)
{
    if (!startGlowRecord(pixels, width, height, record, threshold))
        return;
    const int capacity = width * height / 4;
    // The working memory of the last frame of this thread serves again: frames come one after
    // the other, and fresh memory costs more than the pass.
    thread_local FilterScratch scratch;
    FilterScratch work;
    std::swap(work, scratch);
    prepareScratch(work, width, height);
    const int glowRuns = clearBackgroundRows(work, pixels, width, height, threshold);
    const int mostLive = labelGlowRuns(work, width, height, minFragmentSize, glowRuns <= capacity);
    if (mostLive > capacity)
        LOG << "Analysis:" << mostLive << "glow fragments, more than a quarter of the pixels";
    const int survivors = numberSurvivors(work, minFragmentSize);
    keepSurvivorRuns(work, pixels, width, height, survivors, record);
    addGlowTotals(record, threshold);
    record.fragmentCount = survivors;
    std::swap(work, scratch);
    setGlowCentre(record, width, height);
}

namespace {
// removePixelsOutsideCircle; kept(row, first, last) gets the pixels first .. last of every row
// that keeps some.
template<typename Kept>
void eraseOutsideCircle(
    unsigned char* pixels, int width, int height, int cx, int cy, int radius, Kept kept)
{
    if (height < 1 || !isValidFrame(pixels, width, height))
        return;
    // Row by row, the kept pixels are those with |x - cx| <= k, k the largest whole number with
    // k² < radius² - dy². Any int centre and radius stay within 64 bits.
    const qint64 r2 = qint64(radius) * qint64(radius);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = pixels + std::size_t(y) * std::size_t(width);
        const qint64 dy = qint64(cy) - y;
        const qint64 dy2 = dy * dy;
        if (dy2 >= r2) {
            std::fill(row, row + width, 0);
            continue;
        }
        const qint64 limit = r2 - dy2 - 1;
        qint64 k = qint64(std::sqrt(double(limit)));
        while (k * k > limit)
            --k;
        while ((k + 1) * (k + 1) <= limit)
            ++k;
        const qint64 first = std::max<qint64>(0, std::min<qint64>(width, qint64(cx) - k));
        const qint64 last = std::max<qint64>(-1, std::min<qint64>(width - 1, qint64(cx) + k));
        std::fill(row, row + first, 0);
        if (last + 1 > first) {
            std::fill(row + last + 1, row + width, 0);
            kept(row, int(first), int(last));
        } else {
            std::fill(row + first, row + width, 0);
        }
    }
}
} // namespace

void removePixelsOutsideCircle(
    unsigned char* pixels, int width, int height, int cx, int cy, int radius)
{
    eraseOutsideCircle(pixels, width, height, cx, cy, radius, [](unsigned char*, int, int) {});
}

int AnalysisPrivate::removePixelsOutsideCircleAndMidLevel(
    unsigned char* pixels, int width, int height, int cx, int cy, int radius)
{
    if (!isValidFrame(pixels, width, height))
        return 0;
    // The sums of calcMidGlowLevel, taken from the pixels that stay.
    qint64 weighted = 0;
    qint64 count = 0;
    eraseOutsideCircle(
        pixels, width, height, cx, cy, radius, [&](unsigned char* row, int first, int last) {
            int x = first;
#ifdef __SSE2__
            // The sum of sixteen pixels at a time, and how many of them are not 0, in two
            // 64-bit halves each.
            const __m128i zero = _mm_setzero_si128();
            const __m128i one = _mm_set1_epi8(1);
            __m128i sums = zero;
            __m128i lit = zero;
            for (; x + 16 <= last + 1; x += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                sums = _mm_add_epi64(sums, _mm_sad_epu8(v, zero));
                lit = _mm_add_epi64(
                    lit, _mm_sad_epu8(_mm_andnot_si128(_mm_cmpeq_epi8(v, zero), one), zero));
            }
            weighted += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
            count += _mm_cvtsi128_si32(lit) + _mm_cvtsi128_si32(_mm_srli_si128(lit, 8));
#endif
            for (; x <= last; ++x) {
                weighted += row[x];
                count += row[x] != 0;
            }
        });
    if (count == 0)
        return 0;
    return int(double(weighted) / double(count));
}

void analyzeFrame(unsigned char* pixels, int width, int height, const FrameAnalysisOptions& options,
    CalcParams& record)
{
    filterImageAndCalcParams(
        pixels, width, height, options.minFragmentSize, record, options.threshold);

    const FrameEllipse* given = options.hasFrameEllipse ? &options.frameEllipse
        : options.autoEllipse                           ? nullptr
                                                        : &options.fixedEllipse;
    const double eraseX = given ? given->cx : record.cx;
    const double eraseY = given ? given->cy : record.cy;
    // The contour passes do not change the picture: its mid level serves both. The first pass
    // gives the ellipse its inner points only; the second makes every outer point anew.
    const int midLevel = removePixelsOutsideCircleAndMidLevel(
        pixels, width, height, truncToInt(eraseX), truncToInt(eraseY), options.eraseRadius);
    calcContourAtLevel(
        pixels, width, height, record, ContourCalcParameters::firstPass(), midLevel, false);

    if (given) {
        record.cx = given->cx;
        record.cy = given->cy;
        record.axisA = given->axisA;
        record.axisB = given->axisB;
        record.theta = given->theta;
    } else {
        calcEllipse(record);
    }
    // An ellipse without axes or with its centre on the border falls back to the frame centre.
    // Written so that NaN values fall back as well.
    if (!(record.axisA >= 0) || !(record.axisB >= 0) || !(record.cx >= 1) || !(record.cy >= 1)
        || !(record.cx < width - 1) || !(record.cy < height - 1)) {
        record.axisA = 0;
        record.axisB = 0;
        record.cx = width / 2;
        record.cy = height / 2;
        record.theta = DefaultTheta;
    }

    calcContourAtLevel(
        pixels, width, height, record, ContourCalcParameters::secondPass(), midLevel);
    if (!options.clean
        || !removeOuterContourPixelsAndSpectrum(
            pixels, width, height, record, record.spectrumFiltered))
        calcClearedSpectrum(pixels, width, height, record.spectrumFiltered);
    calcStatistics(pixels, width, height, record);
    TCalibrationData().computeEnergyOnFinger(record);
}
