#pragma once

#include <QImage>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QPaintDevice;
class QPainter;
class QWidget;

// The texts a piece of painting code draws, as a reader sees them: each text run with the box
// it covers and the part of it that the painter's clip lets through. Texts drawn into widgets,
// charts and report pages are checked with it for what a picture shows: decimal marks of the
// wrong language, texts drawn over each other and texts cut at an edge.
namespace PaintedTexts {

struct Text
{
    QString text;
    // Where the run is drawn (its advance and its font's ascent and descent) and the part of
    // it inside the clip, in the coordinates of the painting asked about.
    QRect box;
    QRect shown;
    // Whether the run is laid out right to left (a part of a right-to-left paragraph).
    bool rightToLeft = false;
    // The widget that painted it; null for painting code called directly.
    const QWidget* widget = nullptr;
};

// What the painting code draws on a canvas of that size (96 dpi).
QVector<Text> record(const QSize& size, const std::function<void(QPainter&)>& paint);

// What the widget paints itself (not its children), in the coordinates of its window; nothing
// for a hidden widget.
QVector<Text> ownTexts(QWidget* widget);

// What every shown widget of the window paints, the window's own painting included.
QVector<Text> ofWindow(QWidget* window);

// What the shown widget draws in its next own paint event, in its own coordinates: the
// widget is asked to update and its painter, begun on the widget as on the screen (with the
// widget's font and the application's layout direction, as a painter on a widget always
// has), draws into a recorder that redirection points at meanwhile. Empty when no paint
// event came.
QVector<Text> recordPaint(QWidget* widget, QPaintDevice*& redirection);

// What the shown widget paints in its next own paint event, the same way, as a picture of its
// size (white where it paints nothing); begun counts the painters begun on the widget. Null
// when no paint event came.
QImage recordPicture(QWidget* widget, QPaintDevice*& redirection, const int& begun);

// A widget of the class W whose own paint events can be recorded (recordPaint, recordPicture)
// while it is shown.
template<typename W>
class Recorded : public W
{
public:
    using W::W;

    QVector<Text> paintedTexts() { return recordPaint(this, m_redirection); }
    QImage paintedPicture()
    {
        m_begun = 0;
        return recordPicture(this, m_redirection, m_begun);
    }

protected:
    QPaintDevice* redirected(QPoint* offset) const override
    {
        if (!m_redirection)
            return W::redirected(offset);
        ++m_begun;
        if (offset)
            *offset = QPoint();
        return m_redirection;
    }

private:
    QPaintDevice* m_redirection = nullptr;
    mutable int m_begun = 0;
};

// One text as a reader finds it: the runs drawn next to each other on one line (a text of
// both directions is drawn as several runs) joined in the order a reader of that direction
// meets them (from the right for right to left), without the invisible direction marks.
struct Piece
{
    QString text;
    QRect box;
};
QVector<Piece> pieces(QVector<Text> runs, Qt::LayoutDirection reading = Qt::LeftToRight);

// The numbers in the text written with a decimal mark other than the locale's: "3.25" under a
// locale that writes "3,25". Runs of digits with more than one mark (dates, versions,
// addresses) and a mark before exactly three digits (grouping) are no decimal numbers.
QStringList foreignDecimalNumbers(const QString& text, const QLocale& locale = QLocale());

// The pairs of runs that cover each other by more than a pixel or two, as "\"a\" over \"b\"";
// runs of one widget only (widgets over each other are a layout's fault).
QStringList overlaps(const QVector<Text>& texts);

// Separators ("_", ":", "/", "×", "ˉ", ...) that a right-to-left paragraph laid out right to
// left between two left-to-right runs: "13_07" shown as "07_13", a path whose "/" moves, "10"
// and "ˉ²" of "(×10ˉ²)" swapped. The text of the runs, as "\"07\" \"_\" \"13\"".
// A separator after a right-to-left mark is meant so (dates of right-to-left languages).
QStringList reorderedSeparators(const QVector<Text>& texts);

// Test rows "left to right" and "right to left" (columns "text", a QString, and "direction", a
// Qt::LayoutDirection): a heading with a time in brackets and a test's name, in English and
// in Arabic, where a right-to-left run has blanks and brackets at its ends.
void addBracketedTimeRows();

} // namespace PaintedTexts
