#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QVector>

#include <array>

class QPainter;

// Counts, palette and painting of ImageHistogramWidget.
class ImageHistogramWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(ImageHistogramWidgetPrivate)

public:
    // Colour i becomes the opaque colour of entry i (its alpha byte ignored); levels beyond
    // the vector keep their colours.
    void loadColors(const QVector<unsigned int>& colors);
    void loadCounts(const std::array<int, 256>& counts) { m_counts = counts; }
    // 0 outside 0..255.
    int spectrumValue(int level) const;
    QColor color(int level) const { return m_colors.at(level); }
    int marker() const { return m_marker; }
    void setMarker(int level) { m_marker = level; }
    // Maps a widget x to a level of the last painted area (-1 outside it) and makes it the
    // marker; true when the marker changed.
    bool setMarkerPos(int x);
    QRect histogramArea() const { return m_area; }
    void setFont(const QFont& font) { m_font = font; }

    // 1 for areas up to 255 pixels wide, else the whole pixels per level.
    static int columnWidth(int areaWidth);

    void paintTo(QPainter& painter, const QRect& rect, bool dark);

private:
    void paintHistogram(QPainter& painter, const QRect& rect, int column, int largest, int fh);

    QRect m_area;
    QFont m_font;
    std::array<int, 256> m_counts {};
    std::array<QColor, 256> m_colors;
    int m_marker = -1;
};
