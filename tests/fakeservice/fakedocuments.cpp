#include "fakedocuments.h"

#include "app/fingertype.h"
#include "capture/framepipeline.h"
#include "document/gmddocument.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

#include <QDataStream>
#include <QDateTime>
#include <QImage>
#include <QTextStream>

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

void putFinger(GMDNode* node, const Finger& finger)
{
    node->appendValue(QLatin1String(GmdNames::Picture), QString::fromLatin1(finger.png));
    childOf(node, QLatin1String(GmdNames::Common))
        ->appendValue(QLatin1String(GmdNames::Finger), finger.finger);
    GMDNode* ellipse = childOf(node, QLatin1String(GmdNames::Ellipse));
    ellipse->appendValue(QStringLiteral("CX"), finger.ellipse.cx);
    ellipse->appendValue(QStringLiteral("CY"), finger.ellipse.cy);
    ellipse->appendValue(QStringLiteral("AxisA"), finger.ellipse.axisA);
    ellipse->appendValue(QStringLiteral("AxisB"), finger.ellipse.axisB);
    ellipse->appendValue(QStringLiteral("Theta"), finger.ellipse.theta);
}

void putFingers(GMDNode* top, int exptype, const QList<Finger>& fingers)
{
    using namespace GmdNames;
    if (exptype == FullScanType) {
        GMDNode* list = childOf(childOf(top, QLatin1String(Energy)), QLatin1String(Fingers));
        for (const Finger& finger : fingers) {
            const QString name = FingerType::shortName(FingerType::Type(finger.finger));
            if (!name.isEmpty())
                putFinger(childOf(list, name), finger);
        }
    } else if (exptype == StressTestType) {
        GMDNode* list = childOf(childOf(top, QLatin1String(Params)), QLatin1String(Fingers));
        for (const Finger& finger : fingers) {
            const bool left = finger.finger == FingerType::FINGER_4L;
            putFinger(
                childOf(list, QLatin1String(left ? StressLeftFinger : StressRightFinger)), finger);
        }
    } else if (exptype == OneFingerType && !fingers.isEmpty()) {
        // The series holds exactly the pictures sent: a new list replaces the fixture's.
        GMDNode* list = childOf(top, QLatin1String(FingerList))
                            ->appendChild(QLatin1String(Fingers), new GMDNode());
        for (int i = 0; i < fingers.size(); ++i)
            putFinger(list->appendChild(QStringLiteral("f%1").arg(i + 1)), fingers.at(i));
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

bool fitEllipse(const QByteArray& png, FrameEllipse* ellipse)
{
    const QImage picture = QImage::fromData(QByteArray::fromBase64(png), "PNG")
                               .convertToFormat(QImage::Format_Grayscale8);
    if (picture.isNull())
        return false;
    QByteArray frame;
    frame.reserve(picture.width() * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        frame.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width());
    const FramePipelineResult result = runFramePipeline(frame, picture.size(), {});
    if (!result.accepted() || result.record.area <= 0)
        return false;
    ellipse->cx = result.record.cx;
    ellipse->cy = result.record.cy;
    ellipse->axisA = result.record.axisA;
    ellipse->axisB = result.record.axisB;
    ellipse->theta = result.record.theta;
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
        if (!fitEllipse(finger.png, &finger.ellipse))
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

} // namespace FakeDocuments
