/*
 * Builds a synthetic full-scan document as a node tree, saves it to the temporary folder and hands
 * out the path. The tree is filled from the top down by helpers that each add one kind of branch;
 * pictures go in as base64 PNG text and number lists as text joined with '|'. One random generator
 * with a fixed seed is passed through the helpers, so each value depends on all the draws before
 * it, and moving or adding a call changes what follows. Finished paths are kept by sector count,
 * so each count is built once per process.
 */
#include "fullscandocument.h"

#include "document/datafile.h"
#include "document/gmddocument.h"
#include "document/gmdnode.h"

#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cmath>

namespace {

// The PNG is encoded in memory: the buffer writes into bytes, which is then turned into text.
// Base64 is plain ASCII, so the Latin-1 conversion loses nothing.
QString pngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open before the image is saved to it, and it has no file name to tell
    // the format from, so "PNG" is named in the call.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// A glow ring with noise, as a finger or body picture looks.
QImage glowPicture(int width, int height, QImage::Format format, QRandomGenerator& random)
{
    QImage image(width, height, format);
    // Pixels of an indexed picture are positions in its colour table, so the table must be there
    // before the first setPixel. With entry i set to grey i, writing index v gives grey v.
    if (format == QImage::Format_Indexed8) {
        QVector<QRgb> grey(256);
        for (int i = 0; i < 256; ++i)
            grey[i] = qRgb(i, i, i);
        image.setColorTable(grey);
    }
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    // The shorter side sets the radius, so the ring fits either way up: 320 x 240 gives a radius
    // of 72 around (160, 120), 300 x 500 gives 90 around (150, 250).
    const double radius = std::min(width, height) * 0.3;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            // Brightness is 220 on the ring and drops by 6 for each pixel away from it, plus noise
            // of 0 to 15: ten pixels off gives 160 to 175. The noise is drawn for dark pixels too,
            // so the number of draws depends on the picture's size alone.
            int v = int(220 - std::abs(d - radius) * 6) + int(random.bounded(16));
            // Values under 30 are cut to 0, which leaves an even background without noise away
            // from the ring.
            v = v < 30 ? 0 : std::min(v, 255);
            // An indexed picture takes the level itself; the other formats take a colour made from
            // it. Level 0 becomes the dark blue (0, 0, 40), level 220 becomes (220, 160, 150).
            if (format == QImage::Format_Indexed8)
                image.setPixel(x, y, uint(v));
            else
                image.setPixel(x, y, qRgb(v, std::max(0, v - 60), v / 2 + 40));
        }
    }
    return image;
}

// The separator stands only between values, and an empty vector gives an empty string. Doubles are
// written with QString::number's default six significant digits, so an angle of one degree in
// radians becomes 0.0174533.
template<class T>
QString joined(const QVector<T>& values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const T& value : values)
        parts.append(QString::number(value));
    return parts.join(QLatin1Char('|'));
}

// Sectors are not nodes of their own: each adds 22 values to the one node, told apart by the end
// of the key. The prefix keeps two sets in the same node from clashing: StartAngle0 with an empty
// prefix, StartAngleStat0 with "Stat". The values are drawn independently, so an EndAngle can be
// smaller than its StartAngle.
void addSectors(GMDNode* sectors, const QString& prefix, int count, QRandomGenerator& random)
{
    static const char* const names[]
        = {"StartAngle", "EndAngle", "InnerNoiseAreaPercent", "MidIntencity", "NormArea",
            "CoeffEntropy", "OuterFormCoeff", "InnerContourLength", "OuterContourLength",
            "InnerContourRadius", "OuterContourRadius", "Energy", "EnergyI", "EnergyAbs"};
    static const char* const integers[] = {"Area", "InnerArea", "InnerNoiseArea", "Intencity",
        "OuterContourArea", "StartContourIndex", "EndContourIndex"};
    for (int i = 0; i < count; ++i) {
        const QString suffix = prefix + QString::number(i);
        for (const char* name : names)
            sectors->appendValue(QLatin1String(name) + suffix, random.generateDouble() * 100);
        for (const char* name : integers)
            sectors->appendValue(QLatin1String(name) + suffix, int(random.bounded(20000)));
        sectors->appendValue(QStringLiteral("Name") + suffix, QStringLiteral("Sector %1").arg(i));
    }
}

// Adds one finger's branch. The sector count changes how many numbers are drawn here, so with
// another count the fingers after the first get different pictures and values, not just longer
// tables.
void addFinger(
    GMDNode* fingers, const QString& name, int type, int sectorCount, QRandomGenerator& random)
{
    GMDNode* finger = fingers->appendChild(name);
    finger->appendValue(QStringLiteral("picture"),
        pngBase64(glowPicture(320, 240, QImage::Format_Indexed8, random)));
    GMDNode* common = finger->appendChild(QStringLiteral("common"));
    common->appendValue(QStringLiteral("Finger"), type);
    for (const char* value : {"Intensity", "Area", "InnerNoiseArea"})
        common->appendValue(QLatin1String(value), int(random.bounded(2000000)));
    for (const char* value : {"Energy", "MidIntensity", "CoeffEntropy", "InnerArea", "NormArea",
             "InnerNoiseAreaPercent"})
        common->appendValue(QLatin1String(value), random.generateDouble() * 100);
    GMDNode* ellipse = finger->appendChild(QStringLiteral("ellipse"));
    for (const char* value : {"CX", "CY", "AxisA", "AxisB", "Theta"})
        ellipse->appendValue(QLatin1String(value), random.generateDouble() * 100);

    // The 256 bins are drawn at random, not counted from the picture above, so the two do not
    // agree.
    QVector<int> spectrum(256);
    for (int& bin : spectrum)
        bin = int(random.bounded(3000));
    finger->appendChild(QStringLiteral("spectrum"))
        ->appendValue(QStringLiteral("filtered"), joined(spectrum));

    GMDNode* contour = finger->appendChild(QStringLiteral("contour"));
    for (const char* value : {"OuterFormCoeff", "InnerContourLength", "OuterContourLength",
             "InnerContourRadius", "OuterContourRadius"})
        contour->appendValue(QLatin1String(value), random.generateDouble() * 100);
    contour->appendValue(QStringLiteral("OuterContourArea"), int(random.bounded(40000)));
    QVector<int> inner, outer, dist;
    QVector<double> angle;
    // Both contours are circles around (160, 120), the middle of the 320 x 240 picture, with radii
    // 40 and 90 on either side of the glow ring at 72. x and y alternate in one list, so 360 beams
    // make 720 numbers: beam 0 adds 200, 120 to the inner list and 250, 120 to the outer.
    for (int beam = 0; beam < 360; ++beam) {
        const double a = beam * 2 * M_PI / 360;
        inner << int(160 + 40 * std::cos(a)) << int(120 + 40 * std::sin(a));
        outer << int(160 + 90 * std::cos(a)) << int(120 + 90 * std::sin(a));
        // Two distances per beam, inner then outer; they must match the radii used in the two
        // lines above.
        dist << 40 << 90;
        angle << a;
    }
    contour->appendValue(QStringLiteral("inner"), joined(inner));
    contour->appendValue(QStringLiteral("outer"), joined(outer));
    contour->appendValue(QStringLiteral("dist"), joined(dist));
    contour->appendValue(QStringLiteral("angle"), joined(angle));

    GMDNode* sectors = finger->appendChild(QStringLiteral("sectors"));
    addSectors(sectors, QString(), sectorCount, random);
    // The second set has 20 sectors whatever the sector count asked for.
    addSectors(sectors, QStringLiteral("Stat"), 20, random);
    GMDNode* stat = finger->appendChild(QStringLiteral("stat"));
    for (const char* value : {"VarS", "VarSCal", "VarI", "VarR", "Stress"})
        stat->appendValue(QLatin1String(value), random.generateDouble());
    GMDNode* device = finger->appendChild(QStringLiteral("device"));
    device->appendValue(QStringLiteral("type"), QStringLiteral("GLIMORA3"));
    device->appendValue(QStringLiteral("chipid"), QStringLiteral("%cid%0A1B2C3D4E5F"));
    for (const char* value : {"blacklevel", "gain", "energy", "frequency", "pulsewidth"})
        device->appendValue(QLatin1String(value), int(random.bounded(255)));
}

// Adds one projection's branch. The colour and the indexed picture are drawn separately: they
// share the ring's shape but not its noise, so one is not a grey copy of the other.
void addProjection(GMDNode* field, const QString& name, QRandomGenerator& random)
{
    GMDNode* projection = field->appendChild(name);
    projection->appendValue(
        QStringLiteral("picture"), pngBase64(glowPicture(300, 500, QImage::Format_RGB32, random)));
    projection->appendValue(QStringLiteral("picturebw"),
        pngBase64(glowPicture(300, 500, QImage::Format_Indexed8, random)));
    GMDNode* common = projection->appendChild(QStringLiteral("common"));
    common->appendValue(QStringLiteral("area"), int(random.bounded(100000)));
    common->appendValue(QStringLiteral("intencity"), int(random.bounded(10000000)));
    common->appendValue(QStringLiteral("midintencity"), random.generateDouble() * 200);
    common->appendValue(QStringLiteral("symm"), random.generateDouble());
    // Leaves a margin of 10 pixels on each side of the 300 x 500 picture; a change of the
    // picture's size has to be carried over here and to the outline below.
    GMDNode* crop = projection->appendChild(QStringLiteral("croprect"));
    crop->appendValue(QStringLiteral("left"), 10);
    crop->appendValue(QStringLiteral("top"), 10);
    crop->appendValue(QStringLiteral("right"), 290);
    crop->appendValue(QStringLiteral("bottom"), 490);
    QVector<int> outline;
    // An ellipse around the picture's middle, (150, 250), reaching from 30 to 270 across and 30 to
    // 470 down, so it stays inside the crop rectangle. The 1500 points make 3000 numbers, x before
    // y.
    for (int k = 0; k < 1500; ++k) {
        const double a = k * 2 * M_PI / 1500;
        outline << int(150 + 120 * std::cos(a)) << int(250 + 220 * std::sin(a));
    }
    GMDNode* contour = projection->appendChild(QStringLiteral("contour"));
    contour->appendValue(QStringLiteral("contour"), joined(outline));
    for (const char* value : {"acenterx", "acentery", "axisa", "axisb", "awidth"})
        contour->appendValue(QLatin1String(value), int(random.bounded(300)));
    GMDNode* sectors = projection->appendChild(QStringLiteral("sectors"));
    // The stored count has to equal the number of "sec<i>_" sets the loop writes.
    sectors->appendValue(QStringLiteral("count"), 80);
    for (int i = 0; i < 80; ++i) {
        const QString prefix = QStringLiteral("sec%1_").arg(i);
        sectors->appendValue(prefix + QStringLiteral("angle1"), random.generateDouble() * 6);
        sectors->appendValue(prefix + QStringLiteral("angle2"), random.generateDouble() * 6);
        // Finger numbers run from 0 to 9, as the types given to the ten fingers do; sector numbers
        // run from 0 to 15 whatever the sector count.
        sectors->appendValue(prefix + QStringLiteral("finger"), int(random.bounded(10)));
        sectors->appendValue(prefix + QStringLiteral("finger_sec"), int(random.bounded(16)));
    }
}

// Entries are numbered by the end of their keys, from 0 to count - 1, and no count is stored with
// them. Disbalance is drawn on its own and is not the difference of the left and right values.
void addGroup(GMDNode* organs, const QString& name, int count, QRandomGenerator& random)
{
    GMDNode* group = organs->appendChild(name);
    group->appendValue(QStringLiteral("middisbalance"), random.generateDouble() * 20);
    for (int j = 0; j < count; ++j) {
        const QString index = QString::number(j);
        group->appendValue(QStringLiteral("Name") + index, QStringLiteral("Entry %1").arg(j));
        group->appendValue(QStringLiteral("Left_value") + index, random.generateDouble() * 10);
        group->appendValue(QStringLiteral("Right_value") + index, random.generateDouble() * 10);
        group->appendValue(QStringLiteral("Disbalance") + index, random.generateDouble() * 30);
        group->appendValue(QStringLiteral("Organs") + index, QStringLiteral("1|4|7|9"));
        group->appendValue(QStringLiteral("ShowInOrgans") + index, 1);
        group->appendValue(QStringLiteral("FingersSectors") + index, QStringLiteral("0|3|5|7"));
        group->appendValue(QStringLiteral("dev") + index, random.generateDouble());
        group->appendValue(QStringLiteral("perc") + index, random.generateDouble());
    }
}

QString createFullScan(int sectors)
{
    // The fixed seed gives the same sequence in each run, so timings of different runs are taken
    // on the same content.
    QRandomGenerator random(42);
    GMDDocument document;
    GMDNode* top = document.createNodePath(DataFile::RootKey);
    top->appendValue(QStringLiteral("version"), 1);
    GMDNode* user = top->appendChild(QStringLiteral("userinfo"));
    user->appendValue(QStringLiteral("name"), QStringLiteral("Anna Berg"));
    user->appendValue(QStringLiteral("sex"), 1);
    user->appendValue(QStringLiteral("birthday"), QStringLiteral("1990-05-17"));
    GMDNode* info = top->appendChild(QStringLiteral("expinfo"));
    info->appendValue(QStringLiteral("comments"), QStringLiteral("Morning measurement"));
    info->appendValue(QStringLiteral("created"), QStringLiteral("2024-03-05T13:07:00Z"));
    info->appendValue(QStringLiteral("modified"), QStringLiteral("2024-03-05T13:07:00Z"));
    info->appendValue(QStringLiteral("offline"), 0);

    GMDNode* energy = top->appendChild(QStringLiteral("energy"));
    GMDNode* field = energy->appendChild(QStringLiteral("efield"));
    // The projections come before the fingers, so their pictures are the same for each sector
    // count.
    for (const char* name : {"efieldl", "efieldf", "efieldr"})
        addProjection(field, QLatin1String(name), random);
    GMDNode* params
        = energy->appendChild(QStringLiteral("params"))->appendChild(QStringLiteral("common"));
    for (const char* value : {"Stress", "Energy", "OrgansDisbalanse", "LeftBalance", "RightBalance",
             "LeftBalanceEnergyDomination", "RightBalanceEnergyDomination"})
        params->appendValue(QLatin1String(value), random.generateDouble() * 100);
    GMDNode* calibration
        = energy->appendChild(QStringLiteral("calibration"))->appendChild(QStringLiteral("common"));
    calibration->appendValue(QStringLiteral("DeviceType"), QStringLiteral("GLIMORA3"));
    calibration->appendValue(QStringLiteral("EnergyMultiplier"), 0.98);
    calibration->appendValue(QStringLiteral("MidIntensity"), 131.5);
    GMDNode* chakras
        = energy->appendChild(QStringLiteral("chakras"))->appendChild(QStringLiteral("common"));
    for (int i = 0; i < 7; ++i) {
        for (const char* value : {"Value", "Align", "Asymmetry"})
            chakras->appendValue(
                QLatin1String(value) + QString::number(i), random.generateDouble());
    }
    GMDNode* diagram = energy->appendChild(QStringLiteral("diagram"));
    diagram->appendChild(QStringLiteral("common"))->appendValue(QStringLiteral("hs"), 12.5);
    for (const char* side : {"left", "right"}) {
        GMDNode* entries = diagram->appendChild(QLatin1String(side));
        entries->appendValue(QStringLiteral("count"), 80);
        for (int i = 0; i < 80; ++i) {
            const QString index = QString::number(i);
            entries->appendValue(QStringLiteral("Name") + index, QStringLiteral("Zone %1").arg(i));
            entries->appendValue(QStringLiteral("Value") + index, random.generateDouble());
            entries->appendValue(QStringLiteral("ValueI") + index, random.generateDouble());
            entries->appendValue(QStringLiteral("Finger") + index, int(random.bounded(10)));
            entries->appendValue(QStringLiteral("Sector") + index, int(random.bounded(16)));
        }
    }
    GMDNode* fingers = energy->appendChild(QStringLiteral("fingers"));
    static const char* const fingerNodes[]
        = {"R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5"};
    // The position in the list is also the finger's type: R1 to R5 are 0 to 4, L1 to L5 are 5 to
    // 9. Reordering the names would change the types.
    for (int type = 0; type < 10; ++type)
        addFinger(fingers, QLatin1String(fingerNodes[type]), type, sectors, random);
    GMDNode* organs = energy->appendChild(QStringLiteral("organs"));
    // The groups hang under the outer "organs" node, one of them with the same name. Together with
    // those below they hold 213 entries: twice 60, three times 30, and 3.
    for (const char* group : {"organs", "organsW"})
        addGroup(organs, QLatin1String(group), 60, random);
    for (const char* group : {"systems", "meridians", "vertebras"})
        addGroup(organs, QLatin1String(group), 30, random);
    addGroup(organs, QStringLiteral("doshas"), 3, random);

    // The sector count is part of the name, as in bm_fullscan_16.gmd, so documents of different
    // counts exist side by side.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation)
        + QStringLiteral("/bm_fullscan_%1.gmd").arg(sectors);
    document.save(path);
    return path;
}

} // namespace

namespace BenchSupport {

// Shares the map entry of an explicit request for 16 sectors, so the two never build the document
// twice.
const QString& fullScanPath()
{
    return fullScanPath(16);
}

// The first call for a count builds and saves the whole document, so it belongs before a timed
// loop; later calls are a map lookup.
const QString& fullScanPath(int sectors)
{
    // The map lives until the program ends, and inserting into a QMap does not move its other
    // entries, so a reference returned earlier stays valid when another count is added.
    static QMap<int, QString> paths;
    auto it = paths.find(sectors);
    if (it == paths.end())
        it = paths.insert(sectors, createFullScan(sectors));
    return it.value();
}

} // namespace BenchSupport
