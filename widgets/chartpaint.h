#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFontMetrics;
class QPainter;

// The painting helpers the charts draw with, in one place.
namespace ChartPaint {

// A copy of the painter's font preferring antialiasing, sized for the painter's device.
QFont setupFont(QPainter& painter, int size);
// Width and height of a one-line text.
QSize textSize(const QFontMetrics& metrics, const QString& text);
// The text centred in a one-line band of that width whose top-left corner is (x, y); with
// vertical the band is turned by -90 degrees about (x, y) and reads upwards.
void drawCenteredText(
    QPainter& painter, int x, int y, int width, const QString& text, bool vertical = false);
// A circle filled from the top colour to the bottom colour, without outline.
void drawGradientCircle(
    QPainter& painter, QPoint centre, int radius, const QColor& top, const QColor& bottom);
// A rectangle filled from the top colour to the bottom colour, outlined unless the outline
// colour is fully transparent.
void drawGradientRect(QPainter& painter, const QRect& rect, const QColor& top,
    const QColor& bottom, const QColor& outline);

} // namespace ChartPaint
