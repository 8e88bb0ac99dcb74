#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>

class DataFile;
class QPainter;

// The chakra result of one loaded session; index k of the arrays is chakra k + 1.
struct ChakraDataSet
{
    std::array<double, 7> value {};
    std::array<double, 7> asymmetry {};
    std::array<double, 7> align {};
    double midValue = 0;
    double midAlign = 0;
    QString name;
    QColor color;
    int sex = 0;
    QString comment;
};

// Where the chakra rows, discs and zones go in one painted rectangle. Integer arithmetic
// throughout, so the screen, the pictures and the hit test agree to the pixel.
struct ChakraGeometry
{
    QRect chartRect;
    int rowStep = 0;
    int minRadius = 0;
    int maxRadius = 0;
    int axisLeft = 0;
    int axisRight = 0;
    int axisCentre = 0;
    int axisWidth = 0;
    int digitWidth = 0;
    int ascent = 0;

    // digitWidth is the inked width of "0" in the number font plus 5.
    static ChakraGeometry compute(const QRect& rect, int digitWidth, int ascent, qreal wordSpacing);

    int zoneStep() const { return axisWidth / 6; }
    // The centre line of chakra k (0 .. 6), counted upwards from the bottom.
    int rowY(int k) const;
    // The disc radius of a value; values outside 0 .. 8 take the nearest end.
    int radiusOf(double value) const;
    // The disc centre of an asymmetry; +3 and beyond on the left axis, -3 and beyond on the
    // right one.
    int positionOf(double asymmetry) const;
};

// One coloured band behind the chakra rows.
struct ChakraZoneBand
{
    QRect rect;
    QColor color;
};

// State, geometry and painting of the chakra view; the widget, its pictures and the reports
// all paint through paintTo.
class ChakraWidgetPrivate
{
public:
    ChakraWidgetPrivate();

    bool load(const DataFile* file, const QString& title, bool after);
    void reset();
    bool hasCurrent() const;
    const ChakraDataSet* current() const;

    void paintTo(QPainter& painter, const QRect& rect, bool dark);
    QPixmap getAsPicture(QSize size, double scale);

    // The chakra of the current data set whose disc holds the point; -1 when none. Uses the
    // geometry of the last paint.
    int findChakraByXY(int x, int y) const;

    // The six zone bands (green, dark yellow, red; left then right of each pair).
    static QVector<ChakraZoneBand> zoneBands(
        const ChakraGeometry& geometry, bool simpleView, bool dark);

    // The alignment caption: the word, a blank, the whole part of the mean and "%".
    static QString alignmentText(double midAlign);

    void dropBodyPixmap() { bodyPixmap = QPixmap(); }
    // Drops the body, background and glow pictures (the next paint rebuilds them).
    void dropCaches();

    QPixmap bodyPixmap;
    QSize bodyKey; // device size and mode the body picture was made for
    QSize panelBgSize = QSize(-1, -1);
    QPixmap panelBgPixmap;
    QRect chartRect;
    QString titleText;
    bool showTitle = false;
    bool showBalance = false;
    bool showInfo = false;
    // The setting defaults to true (loadFromConfig); a bare view starts without the mode.
    bool onlyCenters = false;
    bool simpleView = true;
    QFont numberFont;
    QFont captionFont;
    ChakraGeometry geometry;
    int selectedChakra = -1;
    int selectedChakraData = -1;
    QVector<ChakraDataSet> chakraData;
    std::array<QBrush, 7> chakraBrushes;
    std::array<QImage, 7> chakraImages;
    int glowWidth = 20;

private:
    void paintBackground(QPainter& painter, const QRect& rect, qreal dpr);
    void paintBody(QPainter& painter, const QRect& rect, qreal dpr);
    void paintGuides(QPainter& painter, const QRect& rect, bool dark);
    void paintRows(QPainter& painter, const QRect& rect, bool dark);
    void drawChakras(QPainter& painter, qreal dpr, bool current);
    QImage getChakraImage(int radius, int glow, int k, qreal dpr);
    QPixmap getBgImage(const QSize& size, int sex) const;
};
