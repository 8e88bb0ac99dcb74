/*
 * Turns the points of a time series into tick marks and the marks into placed texts. pointsPerTick
 * yields a step that pointMarks can use to pick points, and those marks, put in an Axis, are what
 * ticks lays out. The text format is settled once for the whole axis before any text is placed.
 * Nothing is kept between calls.
 */
#include "widgets/lineplottimeaxis.h"

#include "app/utils.h"

#include <QDateTime>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace LinePlotTimeAxis {

namespace {

// Room kept between the texts of neighbouring ticks.
constexpr int Gap = 4;

QString clockText(int time, bool seconds)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(
        seconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

QString elapsedText(const Axis& axis, int time, bool seconds)
{
    // A mark before firstTime counts as zero; a negative difference would become a huge unsigned
    // number in the cast.
    return secondsToTimeString(static_cast<quint32>(std::max(0, time - axis.firstTime)), seconds);
}

} // namespace

bool withSeconds(const Axis& axis)
{
    if (axis.showSeconds)
        return true;
    for (int i = 1; i < axis.marks.size(); ++i) {
        const int before = axis.marks.at(i - 1).time;
        const int now = axis.marks.at(i).time;
        // The two texts change minute at different moments, so both are compared: from a start at
        // 10:00:30, marks at 10:00:50 and 10:01:10 differ by the clock, yet 20 and 40 seconds
        // elapsed share a minute.
        if (elapsedText(axis, before, false) == elapsedText(axis, now, false)
            || clockText(before, false) == clockText(now, false))
            return true;
    }
    return false;
}

QVector<Tick> ticks(const Axis& axis, const QFontMetrics& metrics)
{
    const bool seconds = withSeconds(axis);
    QVector<Tick> result;
    result.reserve(axis.marks.size());
    // The right end of the last texts drawn.
    int taken = axis.left - Gap;
    for (const Mark& mark : axis.marks) {
        Tick tick;
        tick.x = mark.x;
        const QString elapsed = elapsedText(axis, mark.time, seconds);
        const QString clock = clockText(mark.time, seconds);
        const int width
            = std::max(metrics.horizontalAdvance(elapsed), metrics.horizontalAdvance(clock));
        int start = axis.centred ? mark.x - width / 2 : mark.x;
        // The right column is inclusive, hence the + 1: with columns 0 to 99 and a width of 30, a
        // text at 90 moves to 70. The left side is applied last, so a text wider than the axis
        // fails the room test below.
        start = std::min(start, axis.right + 1 - width);
        start = std::max(start, axis.left);
        const bool room = start >= taken + Gap && start + width <= axis.right + 1;
        // A mark outside the columns has had its text pulled to the edge too, so its own x must be
        // tested.
        if (room && mark.x >= axis.left && mark.x <= axis.right) {
            tick.textX = start;
            tick.elapsed = elapsed;
            tick.clock = clock;
            taken = start + width;
        }
        // A tick without texts is still added, which keeps the result parallel to the marks.
        result.append(tick);
    }
    return result;
}

int pointsPerTick(const QVector<LinePlotValue>& points, int least, bool showSeconds)
{
    if (showSeconds || points.size() < 2)
        return least;
    const int span = points.constLast().time - points.constFirst().time;
    if (span <= 0)
        return least;
    const double interval = double(span) / (points.size() - 1);
    // Eleven points over 200 seconds lie 20 seconds apart on average, giving 3 points per minute.
    // Below, that counts only if the series can hold a second tick that far on.
    const int minute = int(std::ceil(60.0 / interval));
    return minute > least && minute <= points.size() - 1 ? minute : least;
}

QVector<Mark> pointMarks(const QVector<LinePlotValue>& points, int first, int last, int step,
    int left, int viewX, int pointStep)
{
    QVector<Mark> marks;
    if (step <= 0)
        return marks;
    const int end = std::min(last, points.size() - 1);
    // Rounds first up to a multiple of step (7 with step 5 gives 10), so scrolling keeps ticks on
    // the same points.
    for (int i = (std::max(first, 0) + step - 1) / step * step; i <= end; i += step)
        marks.append({left - viewX + i * pointStep, points.at(i).time});
    return marks;
}

} // namespace LinePlotTimeAxis
