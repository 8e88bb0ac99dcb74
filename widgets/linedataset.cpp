/*
 * Keeps a series of points together with values derived from them: low, high and sum, and for each
 * run of BlockSize points a bar with its mean and labels. Appending refreshes only the bar
 * concerned, while range deletion, undo and loading shift indexes and therefore rebuild everything
 * through recalcValues(). Saving writes a count followed by the point records, and loading reads
 * the same layout back, both on a stream set up by prepareLineDataStream(). The point list is
 * public, so code that changes it directly must call recalcValues() afterwards.
 */
#include "widgets/linedataset.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>

#include <algorithm>
#include <limits>

namespace {
// The smallest stored point record: value, label length of a null label, time.
constexpr qint64 MinRecordSize = 8 + 4 + 4;

// A point enters the running statistics and the bar means when it is above the missing
// limit; the full rebuild counts the limit itself too.
bool countsWhenAppended(double value)
{
    return value > LinePlotValue::MissingLimit;
}
} // namespace

// The field order and the 32-bit time are part of the stored form, so operator>> has to change
// together with this one.
QDataStream& operator<<(QDataStream& stream, const LinePlotValue& point)
{
    stream << point.value << point.label << qint32(point.time);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, LinePlotValue& point)
{
    qint32 time = 0;
    stream >> point.value >> point.label >> time;
    point.time = time;
    return stream;
}

void prepareLineDataStream(QDataStream& stream)
{
    // Writer and reader agree on the bytes only with the same settings; double precision also
    // gives a value the 8 bytes that MinRecordSize counts.
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

LineDataSet::LineDataSet(const QString& name, const QColor& color, const QString& comment)
    : name(name)
    , color(color)
    , comment(comment)
{
}

QList<double> LineDataSet::getPoints() const
{
    QList<double> values;
    values.reserve(points.size());
    for (const LinePlotValue& point : points)
        values.append(point.value);
    return values;
}

QString LineDataSet::getLabel(int index) const
{
    if (index < 0 || index >= points.size())
        return QString();
    return points.at(index).label;
}

int LineDataSet::getNumLabels() const
{
    return static_cast<int>(std::count_if(points.cbegin(), points.cend(),
        [](const LinePlotValue& point) { return !point.label.isEmpty(); }));
}

double LineDataSet::getMiddle() const
{
    if (points.isEmpty())
        return 0.0;
    // Values 10 and 20 with one missing point give 30 / 3 = 10, not 15.
    return sum / points.size();
}

// The pointer leads into the point list and holds only until that list changes; it is null for an
// empty series.
const LinePlotValue* LineDataSet::getLastValue() const
{
    return points.isEmpty() ? nullptr : &points.constLast();
}

void LineDataSet::appendBar(int firstIndex)
{
    LinePlotBarValue bar;
    bar.firstIndex = firstIndex;
    bar.time = points.at(firstIndex).time;
    bars.append(bar);
}

void LineDataSet::addPoint(const LinePlotValue& point)
{
    if (countsWhenAppended(point.value)) {
        high = std::max(high, point.value);
        low = std::min(low, point.value);
        sum += point.value;
    }
    points.append(point);
    const int index = points.size() - 1;
    // Index 299 still falls into bar 0, while index 300 gives 300 / 300 = 1 and starts a second
    // bar. This relies on the bars matching the points before the call.
    if (index / BlockSize >= bars.size())
        appendBar(index);
    recalcBarValue(index / BlockSize);
}

void LineDataSet::addValue(double value, int time)
{
    addPoint(LinePlotValue(value, time));
}

void LineDataSet::addValues(double value, int count)
{
    // Times are seconds of the clock in 32 bits: the series ends at the last one.
    const qint64 start = points.isEmpty() ? 0 : points.constLast().time;
    const qint64 end = std::min<qint64>(start + count, std::numeric_limits<int>::max());
    // The 64-bit counter can step past the largest int and end the loop. After a last time of 100,
    // a count of 3 gives 101, 102 and 103; a count of zero or less adds nothing.
    for (qint64 time = start + 1; time <= end; ++time)
        addValue(value, int(time));
}

void LineDataSet::addLabel(const QString& text, int index)
{
    if (points.isEmpty() || bars.isEmpty())
        return;
    if (index == -1) {
        points.last().label = text;
        bars.last().labels.append(text);
        return;
    }
    if (index < 0 || index >= points.size())
        return;
    points[index].label = text;
    // Rebuilding the bar also drops the replaced label from its list.
    recalcBarValue(index / BlockSize);
}

void LineDataSet::reset()
{
    points.clear();
    bars.clear();
    low = NoLow;
    high = NoHigh;
    sum = 0.0;
    clearUndo();
}

void LineDataSet::clearUndo()
{
    m_undoPoints.clear();
    m_undoPosition = -1;
}

// Without rebuild the statistics and bars keep their old state, so a caller removing several
// points can pass false and must call recalcValues() at the end.
void LineDataSet::deletePoint(int index, bool rebuild)
{
    if (index < 0 || index >= points.size())
        return;
    points.remove(index);
    if (rebuild)
        recalcValues();
}

void LineDataSet::deletePoints(int from, int to)
{
    // The earlier undo is gone even when the checks below end the call without deleting.
    clearUndo();
    if (from < 0 || to < 0)
        return;
    if (from > to)
        std::swap(from, to);
    if (from >= points.size())
        return;
    // With 10 points, the range 8 to 20 becomes 8 to 9, and two points are kept for undo.
    to = std::min(to, points.size() - 1);
    m_undoPosition = from;
    m_undoPoints = points.mid(from, to - from + 1);
    points.remove(from, to - from + 1);
    recalcValues();
}

void LineDataSet::undo()
{
    if (!canUndo())
        return;
    // A single point removed since may have shortened the list below the undo position.
    const int position = std::min(m_undoPosition, points.size());
    points.insert(position, m_undoPoints.size(), LinePlotValue());
    std::copy(m_undoPoints.cbegin(), m_undoPoints.cend(), points.begin() + position);
    clearUndo();
    recalcValues();
}

void LineDataSet::recalcValues()
{
    // The first counted value between these two extremes replaces both; if no value counts, they
    // stay as the mark of an empty range.
    low = NoLow;
    high = NoHigh;
    sum = 0.0;
    for (const LinePlotValue& point : qAsConst(points)) {
        if (point.value >= LinePlotValue::MissingLimit) {
            high = std::max(high, point.value);
            low = std::min(low, point.value);
            sum += point.value;
        }
    }
    bars.clear();
    // Rounds up: 301 points need (301 + 299) / 300 = 2 bars.
    bars.reserve((points.size() + BlockSize - 1) / BlockSize);
    for (int first = 0; first < points.size(); first += BlockSize) {
        appendBar(first);
        recalcBarValue(bars.size() - 1);
    }
}

void LineDataSet::recalcBarValue(int bar)
{
    if (bar < 0 || bar >= bars.size())
        return;
    LinePlotBarValue& target = bars[bar];
    const int first = target.firstIndex;
    const int end = std::min(first + BlockSize, points.size());
    double total = 0.0;
    int count = 0;
    target.labels.clear();
    for (int i = first; i < end; ++i) {
        const LinePlotValue& point = points.at(i);
        if (countsWhenAppended(point.value)) {
            total += point.value;
            ++count;
        }
        if (!point.label.isEmpty())
            target.labels.append(point.label);
    }
    // Unlike in getMiddle(), missing points are left out of the divisor as well.
    target.value = count > 0 ? total / count : 0.0;
}

void LineDataSet::saveToStream(QDataStream& stream) const
{
    stream << qint32(points.size());
    for (const LinePlotValue& point : points)
        stream << point;
}

void LineDataSet::saveToString(QString& text) const
{
    text = toString();
}

QString LineDataSet::toString() const
{
    QByteArray bytes;
    {
        // The inner scope ends the stream before its bytes are encoded. An empty series still
        // yields the four bytes of its count.
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        prepareLineDataStream(stream);
        saveToStream(stream);
    }
    return QString::fromLatin1(bytes.toBase64());
}

void LineDataSet::saveSelectedToStream(QDataStream& stream, int a, int b) const
{
    if (a > b)
        std::swap(a, b);
    a = std::max(a, 0);
    b = std::min(b, points.size() - 1);
    // With 5 points and the range 7 to 9, b becomes 4 and the count max(0, -2) = 0, so a reader
    // still finds a count for this series.
    const int count = std::max(0, b - a + 1);
    stream << qint32(count);
    for (int i = a; i < a + count; ++i)
        stream << points.at(i);
}

void LineDataSet::loadFromStream(QDataStream& stream)
{
    reset();
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok) {
        recalcValues();
        return;
    }
    // The count comes from outside: reserve no more than the remaining bytes can hold.
    if (QIODevice* device = stream.device()) {
        const qint64 fit = device->bytesAvailable() / MinRecordSize;
        points.reserve(static_cast<int>(std::min<qint64>(count, fit)));
    }
    for (quint32 i = 0; i < count; ++i) {
        LinePlotValue point;
        stream >> point;
        // A time before the clock's start is no time the program stores.
        if (stream.status() != QDataStream::Ok || point.time < 0) {
            // One bad record discards the good ones before it; recalcValues() below then finds no
            // points and leaves no bars.
            points.clear();
            points.squeeze();
            break;
        }
        points.append(point);
    }
    recalcValues();
}

void LineDataSet::loadFromString(const QString& text)
{
    if (text.isEmpty())
        return;
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QDataStream stream(bytes);
    prepareLineDataStream(stream);
    loadFromStream(stream);
}
