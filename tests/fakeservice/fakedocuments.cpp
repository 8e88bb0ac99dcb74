#include "fakedocuments.h"

#include "app/fingertype.h"
#include "capture/framepipeline.h"
#include "document/fingermeasuretable.h"
#include "document/gmddocument.h"
#include "document/gmditem.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

#include <QDataStream>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QTextStream>

#include <cmath>

namespace FakeDocuments {

namespace {
// Session types whose documents hold finger pictures or a series.
const int EnvironmentType = 1;
const int FullScanType = 2;
const int StressTestType = 4;
const int OneFingerType = 8;

const char* const RecordSeparator = "!expdatasplitter!";
const char* const FieldSeparator = "!expdatasplitter_int!";

GMDNode* childOf(GMDNode* parent, const QString& name)
{
    GMDNode* node = parent->child(name);
    return node ? node : parent->appendChild(name);
}

// The plain sectors of a fixture's finger: where each lies and what it is called.
struct SectorPlace
{
    double startAngle = 0;
    double endAngle = 0;
    QString name;
    QString nameW;
};

QVector<SectorPlace> sectorLayout(const GMDNode* finger)
{
    QVector<SectorPlace> layout;
    const GMDNode* sectors = finger ? finger->child(QLatin1String(GmdNames::Sectors)) : nullptr;
    for (int i = 0; sectors && sectors->hasValue(QStringLiteral("Area%1").arg(i)); ++i) {
        SectorPlace place;
        place.startAngle = sectors->doubleValue(QStringLiteral("StartAngle%1").arg(i));
        place.endAngle = sectors->doubleValue(QStringLiteral("EndAngle%1").arg(i));
        place.name = sectors->stringValue(QStringLiteral("Name%1").arg(i));
        place.nameW = sectors->stringValue(QStringLiteral("NameW%1").arg(i));
        layout.append(place);
    }
    return layout;
}

QString joined(const QVector<int>& numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char('|'));
}

template<class Measures>
void putMeasures(GMDNode* common, GMDNode* contour, GMDNode* sectors, const QString& suffix,
    const Measures& measures)
{
    forEachMeasure(measures, [&](FingerMeasure measure, const auto& field) {
        const FingerMeasureTable::Row& row = FingerMeasureTable::row(measure);
        if (sectors) {
            sectors->appendValue(QLatin1String(row.sectorKey) + suffix, field);
            return;
        }
        GMDNode* node = row.fingerNode == FingerMeasureTable::FingerNode::Common ? common
            : row.fingerNode == FingerMeasureTable::FingerNode::Contour          ? contour
                                                                                 : nullptr;
        if (node && row.fingerKey)
            node->appendValue(QLatin1String(row.fingerKey), field);
    });
}

void putSector(
    GMDNode* sectors, const QString& suffix, const Sector& sector, const SectorPlace* place)
{
    putMeasures(nullptr, nullptr, sectors, suffix, static_cast<const SectorMeasures&>(sector));
    sectors->appendValue(QStringLiteral("StartAngle") + suffix, sector.startAngle);
    sectors->appendValue(QStringLiteral("EndAngle") + suffix, sector.endAngle);
    sectors->appendValue(QStringLiteral("StartContourIndex") + suffix, sector.startContourIndex);
    sectors->appendValue(QStringLiteral("EndContourIndex") + suffix, sector.endContourIndex);
    sectors->appendValue(QLatin1String(GmdNames::Name) + suffix,
        place ? place->name : QString::fromLatin1(sector.name));
    if (place && !place->nameW.isEmpty())
        sectors->appendValue(QStringLiteral("NameW") + suffix, place->nameW);
}

// The values the service measures of the picture, in place of the fixture's: the whole glow,
// its contour and spectrum, the statistics sectors and the finger sectors of the layout.
void putMeasured(GMDNode* node, const Measured& measured, const QVector<SectorPlace>& layout)
{
    using namespace GmdNames;
    CalcParams record = measured.record;
    record.sectors.clear();
    for (const SectorPlace& place : layout) {
        Sector sector(place.startAngle, place.endAngle);
        sector.setName(place.name.toUtf8().constData());
        record.sectors.append(sector);
    }
    const QSize size = measured.size;
    if (!record.sectors.isEmpty()
        && measured.filtered.size() >= qint64(size.width()) * size.height())
        calcSectorParams(reinterpret_cast<const unsigned char*>(measured.filtered.constData()),
            size.width(), size.height(), record, false);

    GMDNode* common = childOf(node, QLatin1String(Common));
    GMDNode* contour = node->appendChild(QLatin1String(Contour));
    putMeasures(common, contour, nullptr, QString(), static_cast<const FingerMeasures&>(record));
    const int points = qBound(0, record.contourCount, int(record.contour.size()));
    QVector<int> inner;
    QVector<int> outer;
    QVector<int> distances;
    QStringList angles;
    for (int i = 0; i < points; ++i) {
        const CountourPoint& point = record.contour.at(std::size_t(i));
        inner << point.innerX << point.innerY;
        outer << point.outerX << point.outerY;
        distances << point.iDist << point.oDist;
        angles << QString::number(point.angle, 'f', 10);
    }
    contour->appendValue(QStringLiteral("inner"), joined(inner));
    contour->appendValue(QStringLiteral("outer"), joined(outer));
    contour->appendValue(QStringLiteral("dist"), joined(distances));
    contour->appendValue(QStringLiteral("angle"), angles.join(QLatin1Char('|')));

    QVector<int> bins;
    for (int count : record.spectrumFiltered)
        bins << count;
    node->appendChild(QLatin1String(Spectrum))
        ->appendValue(QStringLiteral("filtered"), joined(bins));

    // The analysis leaves the sectors' energies to the service: the energy of their glow as the
    // analysis gives the finger's.
    const TCalibrationData calibration;
    for (TSectorSet* set : {&record.sectors, &record.statSectors}) {
        for (Sector& sector : *set) {
            sector.energy = calibration.calcEnergy(sector.intensity);
            sector.energyI = sector.energy;
            sector.energyAbs = sector.energy;
        }
    }
    GMDNode* sectors = node->appendChild(QLatin1String(Sectors));
    for (int i = 0; i < record.sectors.count(); ++i)
        putSector(sectors, QString::number(i), record.sectors[i], &layout.at(i));
    for (int i = 0; i < record.statSectors.count(); ++i)
        putSector(sectors, QStringLiteral("Stat%1").arg(i), record.statSectors[i], nullptr);

    GMDNode* stat = node->appendChild(QLatin1String(Stat));
    stat->appendValue(QStringLiteral("VarS"), record.varS);
    stat->appendValue(QStringLiteral("VarSCal"), record.varSCal);
    stat->appendValue(QStringLiteral("VarI"), record.varI);
    stat->appendValue(QStringLiteral("VarR"), record.varR);
}

void putFinger(GMDNode* node, const Finger& finger, const QVector<SectorPlace>& layout)
{
    node->appendValue(QLatin1String(GmdNames::Picture), QString::fromLatin1(finger.png));
    if (finger.measured)
        putMeasured(node, *finger.measured, layout);
    childOf(node, QLatin1String(GmdNames::Common))
        ->appendValue(QLatin1String(GmdNames::Finger), finger.finger);
    GMDNode* ellipse = childOf(node, QLatin1String(GmdNames::Ellipse));
    ellipse->appendValue(QStringLiteral("CX"), finger.ellipse.cx);
    ellipse->appendValue(QStringLiteral("CY"), finger.ellipse.cy);
    ellipse->appendValue(QStringLiteral("AxisA"), finger.ellipse.axisA);
    ellipse->appendValue(QStringLiteral("AxisB"), finger.ellipse.axisB);
    ellipse->appendValue(QStringLiteral("Theta"), finger.ellipse.theta);
}

// A deep copy of the node's values and children, in their order.
void copyInto(const GMDNode* from, GMDNode* to)
{
    for (int i = 0; i < from->valueCount(); ++i)
        to->appendValue(from->valueName(i), from->valueAt(i)->copy());
    for (int i = 0; i < from->childCount(); ++i)
        copyInto(from->childAt(i), to->appendChild(from->childName(i)));
}

// The node name of a sent finger in a session of ten or two fingers; empty for a finger the
// session has no place for.
QString fingerNode(int exptype, int finger)
{
    if (exptype == StressTestType) {
        if (finger == FingerType::FINGER_4L)
            return QLatin1String(GmdNames::StressLeftFinger);
        return finger == FingerType::FINGER_4R ? QLatin1String(GmdNames::StressRightFinger)
                                               : QString();
    }
    return FingerType::shortName(FingerType::Type(finger));
}

// What the service draws from the energies of a whole set of fingers: the session's energy is
// the energy of its glow, the sum of its fingers' (the two fingers of a stress test stand for
// the ten), and its stress the spread of the fingers' energies, ten times their coefficient of
// variation, within the scale of 0 to 10.
void putAnalysis(GMDNode* common, const QList<Finger>& fingers, double share)
{
    QVector<double> energies;
    for (const Finger& finger : fingers)
        energies << (finger.measured ? finger.measured->record.energy : 0.0);
    double sum = 0;
    for (double energy : energies)
        sum += energy;
    const double mean = energies.isEmpty() ? 0 : sum / energies.size();
    double squares = 0;
    for (double energy : energies)
        squares += (energy - mean) * (energy - mean);
    const double spread = energies.isEmpty() ? 0 : std::sqrt(squares / energies.size());
    common->appendValue(QStringLiteral("Energy"), sum * share);
    common->appendValue(
        QStringLiteral("Stress"), mean > 0 ? qBound(0.0, 10 * spread / mean, 10.0) : 0.0);
}

// What the service measured of the fingers of a full scan, read back from its finger nodes.
class SentFingers
{
public:
    explicit SentFingers(const GMDNode* fingers)
        : m_fingers(fingers)
    {
    }
    // The value of the finger's "common" node ("Energy", "Intensity", "Area").
    double common(int finger, const char* name) const
    {
        const GMDNode* node = part(finger, GmdNames::Common);
        return node ? node->doubleValue(QLatin1String(name)) : 0.0;
    }
    // The energy of the finger's sector at the index; the finger's own for a sector its layout
    // has not.
    double sectorEnergy(int finger, int sector) const
    {
        const GMDNode* node = part(finger, GmdNames::Sectors);
        const QString name = QStringLiteral("Energy%1").arg(sector);
        return node && node->hasValue(name) ? node->doubleValue(name) : common(finger, "Energy");
    }
    // The same value of each hand's finger of the same kind: (right, left).
    static int left(int kind) { return FingerType::Count / 2 + kind; }

private:
    const GMDNode* part(int finger, const char* name) const
    {
        const GMDNode* node = m_fingers
            ? m_fingers->child(FingerType::shortName(FingerType::Type(finger)))
            : nullptr;
        return node ? node->child(QLatin1String(name)) : nullptr;
    }
    const GMDNode* m_fingers;
};

// A side without a value.
constexpr double MissingValue = -1000000.0;

double alignment(double left, double right)
{
    const double larger = qMax(left, right);
    return larger > 0 ? 100.0 * qMin(left, right) / larger : 0.0;
}

double disbalance(double left, double right)
{
    return 100.0 - alignment(left, right);
}

// The energy field's projections glow with the hand they face: the left projection with the
// left hand's fingers, the right one with the right hand's, the front one with both at half.
void putFieldOfFingers(GMDNode* field, const SentFingers& sent)
{
    using namespace GmdNames;
    const int hand = FingerType::Count / 2;
    const struct
    {
        const char* node;
        int first;
        int count;
        double share;
    } projections[] = {{EFieldLeft, hand, hand, 1.0}, {EFieldFront, 0, FingerType::Count, 0.5},
        {EFieldRight, 0, hand, 1.0}};
    for (const auto& projection : projections) {
        GMDNode* common = field->child(QLatin1String(projection.node));
        common = common ? common->child(QLatin1String(Common)) : nullptr;
        if (!common)
            continue;
        double intensity = 0;
        double area = 0;
        for (int finger = projection.first; finger < projection.first + projection.count;
             ++finger) {
            intensity += sent.common(finger, "Intensity") * projection.share;
            area += sent.common(finger, "Area") * projection.share;
        }
        common->appendValue(QStringLiteral("intencity"), int(std::lround(intensity)));
        common->appendValue(QStringLiteral("area"), int(std::lround(area)));
        common->appendValue(QStringLiteral("midintencity"), area > 0 ? intensity / area : 0.0);
    }
}

// Each of the seven centres is read from one pair of fingers of the same kind, thumbs first and
// again from the thumbs after the little fingers: its energy the pair's mean, its alignment the
// weaker finger's share of the stronger's, its asymmetry right minus left.
void putChakrasOfFingers(GMDNode* common, const SentFingers& sent)
{
    for (int chakra = 0; chakra < 7; ++chakra) {
        const int kind = chakra % (FingerType::Count / 2);
        const double right = sent.common(kind, "Energy");
        const double left = sent.common(SentFingers::left(kind), "Energy");
        common->appendValue(QStringLiteral("Value%1").arg(chakra), (left + right) / 2);
        common->appendValue(QStringLiteral("Align%1").arg(chakra), alignment(left, right));
        common->appendValue(QStringLiteral("Asymmetry%1").arg(chakra), right - left);
    }
}

// The diagram's sectors name the finger sector each is read from: its energy there, and its
// area value that energy weighed by the sector's share of the finger's glow (the whole
// finger's where its layout has no such sector). The energy reserve
// is how far the energies stand above the area values, as a share of the energies.
void putDiagramOfFingers(GMDNode* diagram, const GMDNode* fingers, const SentFingers& sent)
{
    double energies = 0;
    double areas = 0;
    for (const char* side : {GmdNames::Left, GmdNames::Right}) {
        GMDNode* list = diagram->child(QLatin1String(side));
        const int count = list ? list->intValue(QLatin1String(GmdNames::Count)) : 0;
        for (int i = 0; i < count; ++i) {
            const int finger = list->intValue(QStringLiteral("Finger%1").arg(i));
            const int sector = list->intValue(QStringLiteral("Sector%1").arg(i));
            const GMDNode* node = fingers->child(FingerType::shortName(FingerType::Type(finger)));
            const GMDNode* sectors = node ? node->child(QLatin1String(GmdNames::Sectors)) : nullptr;
            const double energy = sent.sectorEnergy(finger, sector);
            const double norm = sectors
                ? sectors->doubleValue(QStringLiteral("NormArea%1").arg(sector), 1.0)
                : 1.0;
            list->appendValue(QStringLiteral("ValueI%1").arg(i), energy);
            list->appendValue(QStringLiteral("Value%1").arg(i), energy * norm);
            energies += energy;
            areas += energy * norm;
        }
    }
    childOf(diagram, QLatin1String(GmdNames::Common))
        ->appendValue(
            QStringLiteral("hs"), energies > 0 ? 100 * (energies - areas) / energies : 0.0);
}

// An organ is read from the finger sectors it names ("finger|sector" pairs, right hand's
// fingers on its right side, left hand's on its left); a system, meridian, vertebra or dosha
// from the organs it names, as their mean on each side.
void putOrgansOfFingers(GMDNode* organs, const SentFingers& sent)
{
    using namespace GmdNames;
    const auto put = [](GMDNode* list, int i, double left, double right) {
        list->appendValue(QStringLiteral("Left_value%1").arg(i), left);
        list->appendValue(QStringLiteral("Right_value%1").arg(i), right);
        if (left > MissingValue && right > MissingValue)
            list->appendValue(QStringLiteral("Disbalance%1").arg(i), disbalance(left, right));
    };
    QVector<double> lefts;
    QVector<double> rights;
    for (const char* name : {"organs", "organsW"}) {
        GMDNode* list = organs->child(QLatin1String(name));
        for (int i = 0; list && list->hasValue(QStringLiteral("Name%1").arg(i)); ++i) {
            const QStringList places = list->stringValue(QStringLiteral("FingersSectors%1").arg(i))
                                           .split(QLatin1Char('|'), Qt::SkipEmptyParts);
            double sums[2] = {0, 0};
            int counts[2] = {0, 0};
            for (int p = 0; p + 1 < places.size(); p += 2) {
                const int finger = places.at(p).toInt();
                const bool leftHand = finger >= FingerType::Count / 2;
                sums[leftHand] += sent.sectorEnergy(finger, places.at(p + 1).toInt());
                ++counts[leftHand];
            }
            const double left = counts[1] ? sums[1] / counts[1] : MissingValue;
            const double right = counts[0] ? sums[0] / counts[0] : MissingValue;
            put(list, i, left, right);
            if (name == QLatin1String("organs")) {
                lefts << left;
                rights << right;
            }
        }
    }
    for (const char* name : {Systems, Meridians, Vertebras, Doshas}) {
        GMDNode* list = organs->child(QLatin1String(name));
        for (int i = 0; list && list->hasValue(QStringLiteral("Name%1").arg(i)); ++i) {
            const QStringList members = list->stringValue(QStringLiteral("Organs%1").arg(i))
                                            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
            double sums[2] = {0, 0};
            int counts[2] = {0, 0};
            for (const QString& member : members) {
                const int organ = member.toInt();
                for (int side = 0; side < 2 && organ >= 0 && organ < lefts.size(); ++side) {
                    const double value = side ? lefts.at(organ) : rights.at(organ);
                    if (value > MissingValue) {
                        sums[side] += value;
                        ++counts[side];
                    }
                }
            }
            put(list, i, counts[1] ? sums[1] / counts[1] : MissingValue,
                counts[0] ? sums[0] / counts[0] : MissingValue);
        }
    }
}

// A full scan's results of the whole set drawn from its fingers, in the fixture's layout.
void putResultsOfFingers(GMDNode* energy)
{
    using namespace GmdNames;
    const GMDNode* fingers = energy->child(QLatin1String(Fingers));
    if (!fingers)
        return;
    const SentFingers sent(fingers);
    if (GMDNode* field = energy->child(QLatin1String(EField)))
        putFieldOfFingers(field, sent);
    if (GMDNode* chakras = energy->child(QLatin1String(Chakras)))
        putChakrasOfFingers(childOf(chakras, QLatin1String(Common)), sent);
    if (GMDNode* diagram = energy->child(QLatin1String(Diagram)))
        putDiagramOfFingers(diagram, fingers, sent);
    if (GMDNode* organs = energy->child(QLatin1String(Organs)))
        putOrgansOfFingers(organs, sent);
}

// The results of a full scan or a stress test as the service draws them from the fingers it
// was sent: their node holds those fingers, each with the sector layout of the fixture's finger
// of its place; the results of the whole set (the analysis, and a full scan's energy field,
// chakras, diagram and organs) only when every finger was sent and shows a glow, with the
// session's energy and stress drawn from them, and the field, centres, diagram and organs from
// the fingers' own values. A session with fingers missing or without glow holds no such result:
// nothing stands in for the fingers that were not measured.
void putFingerSession(GMDNode* top, int exptype, const QList<Finger>& fingers)
{
    using namespace GmdNames;
    const bool full = exptype == FullScanType;
    const QString typeName = QLatin1String(full ? Energy : Params);
    const GMDNode* old = top->child(typeName);
    const GMDNode* oldFingers = old ? old->child(QLatin1String(Fingers)) : nullptr;
    const int expected = full ? FingerType::Count : 2;
    QMap<QString, const Finger*> sent;
    for (const Finger& finger : fingers) {
        const QString name = fingerNode(exptype, finger.finger);
        if (!name.isEmpty())
            sent.insert(name, &finger);
    }
    // A picture without glow gives the set no values: nothing is drawn from a set with one.
    bool complete = sent.size() == expected;
    for (const Finger* finger : qAsConst(sent))
        complete = complete && finger->measured;

    auto* rebuilt = new GMDNode();
    const auto putSent = [&] {
        GMDNode* list = rebuilt->appendChild(QLatin1String(Fingers));
        for (auto it = sent.constBegin(); it != sent.constEnd(); ++it) {
            const GMDNode* place = oldFingers ? oldFingers->child(it.key()) : nullptr;
            putFinger(list->appendChild(it.key()), **it, sectorLayout(place));
        }
    };
    if (!oldFingers)
        putSent();
    for (int i = 0; old && i < old->childCount(); ++i) {
        const QString name = old->childName(i);
        if (name == QLatin1String(Fingers)) {
            putSent();
        } else if (complete || name == QLatin1String(Calibration)) {
            // The camera's calibration is the camera's, not the fingers'.
            copyInto(old->childAt(i), rebuilt->appendChild(name));
        }
    }
    if (complete) {
        QList<Finger> set;
        for (const Finger* finger : sent)
            set << *finger;
        GMDNode* analysis = full ? childOf(rebuilt, QLatin1String(Params)) : rebuilt;
        putAnalysis(
            childOf(analysis, QLatin1String(Common)), set, double(FingerType::Count) / expected);
        if (full)
            putResultsOfFingers(rebuilt);
    }
    top->appendChild(typeName, rebuilt);
}

void putFingers(GMDNode* top, int exptype, const QList<Finger>& fingers)
{
    using namespace GmdNames;
    // Without fingers the fixture's stay: a fixture document given a header of its own.
    if (fingers.isEmpty())
        return;
    if (exptype == FullScanType || exptype == StressTestType) {
        putFingerSession(top, exptype, fingers);
    } else if (exptype == OneFingerType) {
        // The series holds exactly the pictures sent: a new list replaces the fixture's.
        GMDNode* series = childOf(top, QLatin1String(FingerList));
        const GMDNode* old = series->child(QLatin1String(Fingers));
        const QVector<SectorPlace> layout
            = sectorLayout(old && old->childCount() > 0 ? old->childAt(0) : nullptr);
        GMDNode* list = series->appendChild(QLatin1String(Fingers), new GMDNode());
        for (int i = 0; i < fingers.size(); ++i)
            putFinger(list->appendChild(QStringLiteral("f%1").arg(i + 1)), fingers.at(i), layout);
    }
}
// The area and intensity series of an environment data text as documents store them: Base64
// of a big-endian stream of the point count, then value, label and time of every point. A label
// belongs to the row before it.
void putSeries(GMDNode* top, const QString& text)
{
    QVector<double> areas;
    QVector<double> intensities;
    QVector<int> times;
    QStringList labels;
    const QStringList rows = text.split(QLatin1String(RecordSeparator), Qt::SkipEmptyParts);
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char(';'));
        if (fields.value(0) == QLatin1String("lbl")) {
            if (!labels.isEmpty())
                labels.last() = fields.mid(2).join(QLatin1Char(';'));
        } else if (fields.size() >= 3) {
            times.append(fields.at(0).toInt());
            areas.append(fields.at(1).toDouble());
            intensities.append(fields.at(2).toDouble());
            labels.append(QString());
        }
    }
    if (times.isEmpty())
        return;
    const auto encode = [&](const QVector<double>& values) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_5_15);
        stream << qint32(values.size());
        for (int i = 0; i < values.size(); ++i)
            stream << values.at(i) << labels.at(i) << qint32(times.at(i));
        return QString::fromLatin1(bytes.toBase64());
    };
    GMDNode* plots = childOf(top, QLatin1String(GmdNames::PlotData));
    plots->appendValue(QStringLiteral("plots"), encode(areas));
    plots->appendValue(QStringLiteral("plote"), encode(intensities));
}
} // namespace

std::shared_ptr<const Measured> measure(const QByteArray& png)
{
    const QImage picture = QImage::fromData(QByteArray::fromBase64(png), "PNG")
                               .convertToFormat(QImage::Format_Grayscale8);
    if (picture.isNull())
        return nullptr;
    QByteArray frame;
    frame.reserve(picture.width() * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        frame.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width());
    const FramePipelineResult result = runFramePipeline(frame, picture.size(), {});
    if (!result.accepted() || result.record.area <= 0)
        return nullptr;
    auto measured = std::make_shared<Measured>();
    measured->record = result.record;
    const QImage& filtered = result.imageFiltered;
    measured->size = filtered.size();
    for (int y = 0; y < filtered.height(); ++y)
        measured->filtered.append(
            reinterpret_cast<const char*>(filtered.constScanLine(y)), filtered.width());
    return measured;
}

bool measureFinger(Finger* finger)
{
    std::shared_ptr<const Measured> measured = measure(finger->png);
    if (!measured)
        return false;
    const CalcParams& record = measured->record;
    finger->ellipse.cx = record.cx;
    finger->ellipse.cy = record.cy;
    finger->ellipse.axisA = record.axisA;
    finger->ellipse.axisB = record.axisB;
    finger->ellipse.theta = record.theta;
    finger->measured = std::move(measured);
    return true;
}

FrameEllipse centreOnly(double cx, double cy)
{
    FrameEllipse ellipse;
    ellipse.cx = cx;
    ellipse.cy = cy;
    ellipse.axisA = 0;
    ellipse.axisB = 0;
    return ellipse;
}

QList<Finger> offlineFingers(const QString& text)
{
    QList<Finger> fingers;
    const QStringList records = text.split(QLatin1String(RecordSeparator), Qt::SkipEmptyParts);
    for (const QString& record : records) {
        const QStringList fields = record.split(QLatin1String(FieldSeparator), Qt::SkipEmptyParts);
        bool isNumber = false;
        Finger finger;
        finger.finger = fields.value(0).toInt(&isNumber);
        if (fields.size() < 4 || !isNumber || finger.finger < 0
            || finger.finger >= FingerType::Count)
            continue;
        finger.png = fields.at(3).toLatin1();
        // A picture without a glow keeps the centre it came with.
        if (!measureFinger(&finger))
            finger.ellipse = centreOnly(fields.at(1).toDouble(), fields.at(2).toDouble());
        fingers.append(finger);
    }
    return fingers;
}

QString withPictures(const QString& text, const QHash<int, QByteArray>& pictures)
{
    QStringList records = text.split(QLatin1String(RecordSeparator));
    for (QString& record : records) {
        QStringList fields = record.split(QLatin1String(FieldSeparator));
        bool isNumber = false;
        const int finger = fields.value(0).toInt(&isNumber);
        if (fields.size() < 4 || !isNumber || !pictures.contains(finger))
            continue;
        fields[3] = QString::fromLatin1(pictures.value(finger));
        record = fields.join(QLatin1String(FieldSeparator));
    }
    return records.join(QLatin1String(RecordSeparator));
}

QByteArray compose(const QByteArray& fixture, int exptype, const Header& header,
    const QList<Finger>& fingers, const QString& series)
{
    GMDDocument document;
    GMDNode* top = document.parse(fixture) ? document.path(QLatin1String(GmdNames::Top)) : nullptr;
    if (!top)
        return fixture;
    GMDNode* person = childOf(top, QLatin1String(GmdNames::UserInfo));
    person->appendValue(QStringLiteral("name"), header.name);
    person->appendValue(QStringLiteral("sex"), header.sex);
    person->appendValue(QStringLiteral("birthday"),
        header.birthday.isValid() ? header.birthday.toString(Qt::ISODate) : QString());
    GMDNode* session = childOf(top, QLatin1String(GmdNames::ExpInfo));
    const QString time = QDateTime::fromSecsSinceEpoch(header.created, Qt::UTC)
                             .toString(QStringLiteral("yyyy-MM-ddThh:mm:ssZ"));
    session->appendValue(QLatin1String(GmdNames::Created), time);
    session->appendValue(QStringLiteral("modified"), time);
    session->appendValue(QStringLiteral("comments"), header.comments);
    putFingers(top, exptype, fingers);
    if (exptype == EnvironmentType)
        putSeries(top, series);

    QByteArray bytes;
    QTextStream stream(&bytes);
    stream.setCodec("UTF-8");
    document.saveObject(stream, document.root(), 0);
    stream.flush();
    return bytes;
}

namespace {
const GMDNode* findBelow(const GMDNode* node, const QStringList& children, const QString& value)
{
    const GMDNode* holder = node;
    for (const QString& name : children)
        holder = holder ? holder->child(name) : nullptr;
    if (holder && holder->hasValue(value))
        return holder;
    for (int i = 0; i < node->childCount(); ++i) {
        if (const GMDNode* found = findBelow(node->childAt(i), children, value))
            return found;
    }
    return nullptr;
}
} // namespace

QJsonObject resultValues(const QByteArray& document, const QStringList& paths)
{
    QJsonObject values;
    GMDDocument parsed;
    const GMDNode* top
        = parsed.parse(document) ? parsed.path(QLatin1String(GmdNames::Top)) : nullptr;
    if (!top)
        return values;
    const QString anyNode = QStringLiteral("//*/");
    for (const QString& path : paths) {
        if (!path.startsWith(anyNode))
            continue;
        QStringList children = path.mid(anyNode.size()).split(QLatin1Char('/'));
        const QString value = children.takeLast();
        if (const GMDNode* holder = findBelow(top, children, value))
            values.insert(path, holder->doubleValue(value));
    }
    return values;
}

} // namespace FakeDocuments
