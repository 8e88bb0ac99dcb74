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

// The results of a full scan or a stress test as the service draws them from the fingers it
// was sent: their node holds those fingers, each with the sector layout of the fixture's finger
// of its place; the results of the whole set (the analysis, and a full scan's energy field,
// chakras, diagram and organs) only when every finger was sent, with the session's energy and
// stress drawn from them. A session with fingers missing holds no such result: nothing stands
// in for the fingers that were not measured.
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
    const bool complete = sent.size() == expected;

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
