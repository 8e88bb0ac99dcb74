/*
 * Runs the frame analysis over a fixed list of frames crossed with several option sets and
 * compares short digests of each record and of the resulting pixels with recorded ones. frames()
 * builds the inputs once, optionSets() the settings, RecordText turns fields into text, digests()
 * groups them into one labelled line, and check() passes that line on under the row's tag. A
 * second test sends the same frames through the whole pipeline with default options. Row names,
 * the order of the fields and the order of the emulator frames are all part of what is recorded,
 * so changing them invalidates the recorded file.
 */
#include "capture/framepipeline.h"
#include "device/zelemulator.h"
#include "device/zelhardwareemulator.h"

#include "recordeddigests.h"
#include "syntheticframe.h"
#include "testsupport.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <vector>

// The whole analysis record and the cleaned picture of many frames, compared with digests
// taken from the analysis as it was when they were recorded: a change of any bit of any
// result shows here, whatever the analysis does inside. Synthetic rings of all shapes,
// frames of many small specks and emulator frames, each under several analysis options.
//
// To record the digests anew (only after a change that is meant to change results), run the
// test with GLIMORA_WRITE_ANALYSIS_DIGESTS set to the file to write.
namespace {

struct Frame
{
    QString name;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

// Drops the ring's known area and centroid: this test compares with earlier results, not with the
// truth about the ring.
Frame synthetic(const QString& name, const SyntheticRing& ring)
{
    SyntheticFrame made = makeSyntheticFrame(ring);
    return {name, made.width, made.height, std::move(made.pixels)};
}

// Starts from the default ring and lets the caller change single fields, so a new default in
// SyntheticRing shifts the frames here that do not set that field themselves.
SyntheticRing ring(const std::function<void(SyntheticRing&)>& change)
{
    SyntheticRing r;
    change(r);
    return r;
}

// Built on the first call and kept for the whole run, so both tests and all option sets start from
// the same pixels. Callers that analyse a frame in place must copy it first.
const std::vector<Frame>& frames()
{
    static const std::vector<Frame> all = [] {
        std::vector<Frame> list;
        list.push_back(synthetic(QStringLiteral("ring"), SyntheticRing()));
        for (unsigned seed : {2u, 3u, 4u})
            list.push_back(synthetic(QStringLiteral("ring seed %1").arg(seed),
                ring([seed](SyntheticRing& r) { r.seed = seed; })));
        list.push_back(synthetic(QStringLiteral("ellipse"), ring([](SyntheticRing& r) {
            r.innerA = 70;
            r.innerB = 45;
            r.theta = 0.6;
        })));
        list.push_back(synthetic(QStringLiteral("ellipse off centre"), ring([](SyntheticRing& r) {
            r.cx = 150;
            r.cy = 120;
            r.innerA = 40;
            r.innerB = 58;
            r.theta = 2.2;
            r.thickness = 22;
        })));
        list.push_back(synthetic(QStringLiteral("small ring"), ring([](SyntheticRing& r) {
            r.innerA = r.innerB = 25;
            r.thickness = 12;
        })));
        list.push_back(synthetic(QStringLiteral("near the corner"), ring([](SyntheticRing& r) {
            r.cx = 60;
            r.cy = 60;
        })));
        list.push_back(synthetic(QStringLiteral("cut by the border"), ring([](SyntheticRing& r) {
            r.cx = 20;
            r.cy = 250;
        })));
        list.push_back(synthetic(QStringLiteral("faint"), ring([](SyntheticRing& r) {
            r.innerLevel = 40;
            r.outerLevel = 25;
        })));
        list.push_back(
            synthetic(QStringLiteral("no noise"), ring([](SyntheticRing& r) { r.noise = false; })));
        list.push_back(synthetic(QStringLiteral("640x480"), ring([](SyntheticRing& r) {
            r.width = 640;
            r.height = 480;
            r.cx = 320;
            r.cy = 240;
            r.innerA = 90;
            r.innerB = 80;
            r.thickness = 40;
        })));
        list.push_back(synthetic(QStringLiteral("odd width"), centredRing(101, 80, 12, 6)));
        // The density 0.2 stands twice on purpose: the index goes into both name and seed, giving
        // "specks 0.2 #2" with seed 12 and "specks 0.2 #3" with seed 13.
        const double densities[] = {0.02, 0.1, 0.2, 0.2, 0.35, 0.5};
        for (int i = 0; i < 6; ++i) {
            const double density = densities[i];
            list.push_back(synthetic(QStringLiteral("specks %1 #%2").arg(density).arg(i),
                ring([density, i](SyntheticRing& r) {
                    r.speckDensity = density;
                    r.seed = unsigned(10 + i);
                })));
        }
        list.push_back(synthetic(QStringLiteral("specks without ring"), ring([](SyntheticRing& r) {
            r.innerLevel = 0;
            r.outerLevel = 0;
            r.speckDensity = 0.15;
        })));

        // The emulator draws from rand(): a fixed seed makes its frames the same every run.
        std::srand(20240611);
        ZelEmulator emulator;
        ZelHardwareEmulator transport;
        emulator.open(&transport);
        // Each frame depends on how many numbers were drawn before it, so an extra rand() call or
        // emulator frame ahead of these would change those that follow.
        for (int i = 0; i < 10; ++i) {
            QByteArray bytes;
            bool compressed = false;
            emulator.getImage(bytes, compressed, false);
            // p points into bytes, which lasts only for this pass of the loop; the vector built
            // from the range takes its own copy.
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
            list.push_back({QStringLiteral("emulator %1").arg(i), ZelEmulator::Width,
                ZelEmulator::Height, std::vector<unsigned char>(p, p + bytes.size())});
        }
        return list;
    }();
    return all;
}

// The name is joined to the frame's name to form the row tag, so it must be unique within
// optionSets().
struct Options
{
    const char* name;
    FrameAnalysisOptions analysis;
};

// Each set starts again from the defaults and differs from "auto" only in the fields set here. The
// tests address the sets by index and build the list anew each time, so the order must be the same
// on every call.
std::vector<Options> optionSets()
{
    std::vector<Options> sets;
    sets.push_back({"auto", FrameAnalysisOptions()});
    FrameAnalysisOptions o;
    o.threshold = 20;
    sets.push_back({"level 20", o});
    o = FrameAnalysisOptions();
    o.threshold = 0;
    sets.push_back({"level 0", o});
    o = FrameAnalysisOptions();
    o.clean = false;
    sets.push_back({"no clean", o});
    o = FrameAnalysisOptions();
    o.autoEllipse = false;
    o.fixedEllipse = {170, 150, 62, 50, 4.1};
    sets.push_back({"fixed ellipse", o});
    o = FrameAnalysisOptions();
    o.hasFrameEllipse = true;
    o.frameEllipse = {188.5, 140.25, 55, 48, 1.2};
    sets.push_back({"frame ellipse", o});
    o = FrameAnalysisOptions();
    o.eraseRadius = 80;
    o.minFragmentSize = 5;
    sets.push_back({"erase 80, fragments 5", o});
    return sets;
}

// Every field as text, reals by their bits.
class RecordText
{
public:
    // The bits show a change in the last place that rounded decimals would hide, and they tell 0.0
    // from -0.0. For example 1.0 becomes 3ff0000000000000. memcpy reads them without breaking the
    // aliasing rules.
    void add(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof(bits));
        m_text += QByteArray::number(bits, 16) + ' ';
    }
    void add(qint64 v) { m_text += QByteArray::number(v) + ' '; }
    // Without this overload a call with an int would be ambiguous, as int converts equally well to
    // double and to qint64.
    void add(int v) { add(qint64(v)); }
    // Texts end with a bar instead of a blank, because a caption may itself contain blanks.
    void add(const char* text) { m_text += QByteArray(text) + '|'; }
    template<class Measures>
    void addMeasures(const Measures& m)
    {
        // The generic lambda keeps the type of each value, so overload resolution writes reals by
        // their bits and integers as decimals.
        forEachMeasure(m, [this](FingerMeasure, auto value) { this->add(value); });
    }
    void addSector(const Sector& s)
    {
        addMeasures(s);
        add(s.startAngle);
        add(s.endAngle);
        add(s.name);
        add(s.caption);
        add(s.startContourIndex);
        add(s.endContourIndex);
    }
    // A short digest of the text so far; the text starts anew.
    QByteArray take() { return RecordedDigests::take(m_text); }

private:
    // Grows until take() digests it; text added after the last take() would reach no digest.
    QByteArray m_text;
};

// One digest per group instead of one for the whole record, so a mismatch tells which part moved:
// a change in cx alone alters "ellipse" and leaves the other six as they were. count must be the
// number of bytes at pixels.
QByteArray digests(const CalcParams& r, const unsigned char* pixels, std::size_t count)
{
    RecordText t;
    QByteArray line;
    // The cast limits the template to the measures in the base class; the record's own fields are
    // added one by one below.
    t.addMeasures(static_cast<const FingerMeasures&>(r));
    t.add(r.varS);
    t.add(r.varSCal);
    t.add(r.varI);
    t.add(r.varR);
    t.add(r.noiseLevel);
    t.add(r.finger);
    line += "measures=" + t.take();
    t.add(r.fragmentCount);
    t.add(r.droppedArea);
    t.add(r.sumX);
    t.add(r.sumY);
    // The length goes in ahead of the elements, so that even an empty list leaves a trace, "0 ",
    // in the text.
    t.add(int(r.fragments.size()));
    for (const ImageFragment& f : r.fragments) {
        for (qint64 v : {qint64(f.minX), qint64(f.maxX), qint64(f.minY), qint64(f.maxY), f.sumX,
                 f.sumY, qint64(f.pixelCount), qint64(f.intensity), qint64(f.lastIndex)})
            t.add(v);
    }
    line += " glow=" + t.take();
    t.add(r.cx);
    t.add(r.cy);
    t.add(r.axisA);
    t.add(r.axisB);
    t.add(r.theta);
    line += " ellipse=" + t.take();
    t.add(r.maxOuterRadius);
    t.add(r.contourCount);
    t.add(int(r.contour.size()));
    for (const CountourPoint& p : r.contour) {
        for (int v : {p.innerX, p.innerY, p.outerX, p.outerY, p.iDist, p.oDist})
            t.add(v);
        t.add(p.angle);
    }
    line += " contour=" + t.take();
    for (const TSpectrum* spectrum : {&r.spectrum, &r.spectrumFiltered}) {
        for (int v : *spectrum)
            t.add(v);
    }
    line += " spectra=" + t.take();
    for (const TSectorSet* set : {&r.sectors, &r.statSectors}) {
        t.add(set->count());
        for (const Sector& s : *set)
            t.addSector(s);
    }
    t.addSector(r.upperHalf);
    t.addSector(r.lowerHalf);
    line += " sectors=" + t.take();
    // add(const char*) stops at the first zero byte, so raw pixels would be cut short at the first
    // black one. Base64 holds no zero bytes and keeps the whole picture in the digest.
    t.add(QByteArray(reinterpret_cast<const char*>(pixels), int(count)).toBase64().constData());
    line += " picture=" + t.take();
    return line;
}

} // namespace

class TestAnalysisDigests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_digests.verifyReady(); }

    void analysis_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("options");
        const std::vector<Options> sets = optionSets();
        // Rows carry indices instead of the structs, which spares registering Frame and Options as
        // metatypes. The tag joins both names, as in "ring, auto".
        for (int f = 0; f < int(frames().size()); ++f) {
            for (int o = 0; o < int(sets.size()); ++o) {
                const QString name = frames()[std::size_t(f)].name + QLatin1String(", ")
                    + QLatin1String(sets[std::size_t(o)].name);
                QTest::newRow(qPrintable(name)) << f << o;
            }
        }
    }
    void analysis()
    {
        QFETCH(int, frame);
        QFETCH(int, options);
        const Frame& f = frames()[std::size_t(frame)];
        // A copy of its own for each row: the analysis works in the buffer it gets, and the shared
        // frame has to stay as built for the next option set.
        std::vector<unsigned char> pixels = f.pixels;
        CalcParams record;
        analyzeFrame(
            pixels.data(), f.width, f.height, optionSets()[std::size_t(options)].analysis, record);
        check(digests(record, pixels.data(), pixels.size()));
    }

    // The stage as the device runs it: pictures and record.
    void pipeline_data()
    {
        QTest::addColumn<int>("frame");
        // The prefix keeps these tags apart from those of analysis(), since both tests share
        // m_digests and check() identifies a line by its tag alone.
        for (int f = 0; f < int(frames().size()); ++f)
            QTest::newRow(qPrintable(QStringLiteral("pipeline ") + frames()[std::size_t(f)].name))
                << f;
    }
    void pipeline()
    {
        QFETCH(int, frame);
        const Frame& f = frames()[std::size_t(frame)];
        const QByteArray bytes(
            reinterpret_cast<const char*>(f.pixels.data()), int(f.pixels.size()));
        const FramePipelineResult result
            = runFramePipeline(bytes, QSize(f.width, f.height), FramePipelineOptions());
        QVERIFY(result.accepted());
        QByteArray pictures;
        for (const QImage* picture : {&result.image, &result.imageFiltered}) {
            // One byte per pixel is what allows the loop below to append width() bytes for each
            // line.
            QCOMPARE(picture->format(), QImage::Format_Indexed8);
            // Goes line by line because QImage aligns its scan lines to four bytes: a line of 101
            // pixels normally takes 104, and the spare bytes are no part of the picture.
            for (int y = 0; y < picture->height(); ++y)
                pictures.append(
                    reinterpret_cast<const char*>(picture->constScanLine(y)), picture->width());
        }
        check(digests(result.record, reinterpret_cast<const unsigned char*>(pictures.constData()),
            std::size_t(pictures.size())));
    }

    // Qt Test calls this after the last row, when each check() of the run has been made.
    void cleanupTestCase() { m_digests.writeRecorded(); }

private:
    // Needs a running data row: in a test without a data table currentDataTag() gives no name to
    // file the line under.
    void check(const QByteArray& digests)
    {
        m_digests.check(QString::fromUtf8(QTest::currentDataTag()), digests);
    }

    RecordedDigests m_digests {
        QStringLiteral("capture/analysis_digests.txt"), "GLIMORA_WRITE_ANALYSIS_DIGESTS"};
};

GLIMORA_TEST_GUILESS_MAIN(TestAnalysisDigests)
#include "tst_analysisdigests.moc"
