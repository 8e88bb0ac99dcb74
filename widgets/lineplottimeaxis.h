#pragma once

#include "widgets/lineplotvalue.h"

#include <QString>
#include <QVector>

class QFontMetrics;

// The time texts under a time-series plot: at each tick the time passed since the series' first
// point and the clock time. Both read "hh:mm", or "hh:mm:ss" when the user shows seconds or when
// ticks of the axis would otherwise read alike (a series of a few minutes); a text that would
// run past the plot's side moves inside it, and one that would then cover its neighbour's is
// left out. Pure: the line plot paints what it computes, and the tests call it directly.
namespace LinePlotTimeAxis {

// One tick: where its line stands, its time (seconds since the epoch).
struct Mark
{
    int x = 0;
    int time = 0;
};

struct Tick
{
    int x = 0;
    // Where both texts start; empty texts where there is no room for them.
    int textX = 0;
    QString elapsed;
    QString clock;
};

struct Axis
{
    QVector<Mark> marks;
    // The time of the series' first point: the elapsed time counts from there.
    int firstTime = 0;
    bool showSeconds = false;
    // Texts centred on their line (the bars' ends) instead of starting at it.
    bool centred = false;
    // The columns the texts are seen in.
    int left = 0;
    int right = 0;
};

// Whether the ticks read with seconds: the user asks for them, or two neighbouring ticks
// would read alike without.
bool withSeconds(const Axis& axis);

QVector<Tick> ticks(const Axis& axis, const QFontMetrics& metrics);

// The points between two ticks of a line plot: at least `least` (the room the texts need);
// without seconds, when the series is long enough for two ticks a minute apart, at least a
// minute's worth of points, so that the "hh:mm" texts differ.
int pointsPerTick(const QVector<LinePlotValue>& points, int least, bool showSeconds);

// The marks of a line plot's ticks: every point of the visible range [first, last] whose index
// is a multiple of `step`, at x = left - viewX + index x pointStep.
QVector<Mark> pointMarks(const QVector<LinePlotValue>& points, int first, int last, int step,
    int left, int viewX, int pointStep);

} // namespace LinePlotTimeAxis
