/*
 * Records what text widgets and paint functions draw, where it lands and how much of it shows, so
 * that tests can check the layout without comparing pixels. Painting goes to a device whose engine
 * keeps the text runs and drops every other drawing. Texts come from a paint function, from a
 * widget rendered here, or from a widget's own repaint sent to the device through a redirection
 * pointer. The recorded runs can then be joined into readable pieces or searched for overlaps and
 * for separators shown in the wrong order; another check looks for numbers with the wrong decimal
 * mark.
 */
#include "paintedtexts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace PaintedTexts {

namespace {

// Keeps the text runs and draws nothing else.
class RecordingEngine : public QPaintEngine
{
public:
    // With all features claimed, QPainter doesn't emulate transformations itself, so text arrives
    // in logical coordinates and drawTextItem has to map it.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override
    {
        // Counts the starts of painting, not the texts: recordPaint waits on it and so also ends
        // for a widget that paints no text.
        ++paints;
        return true;
    }
    bool end() override { return true; }
    // Nothing is tracked here because drawTextItem asks the painter for its transform and clip
    // when a run arrives.
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
    }
    void drawRects(const QRect*, int) override { }
    void drawRects(const QRectF*, int) override { }
    void drawLines(const QLine*, int) override { }
    void drawLines(const QLineF*, int) override { }
    void drawEllipse(const QRectF&) override { }
    void drawEllipse(const QRect&) override { }
    void drawPath(const QPainterPath&) override { }
    void drawPoints(const QPointF*, int) override { }
    void drawPoints(const QPoint*, int) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        QPainter* p = painter();
        const QTransform toDevice = p->deviceTransform();
        // The point given is on the baseline, so the top of the run lies one ascent above it.
        const QRectF run(
            at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        Text found;
        found.text = text;
        found.box = toDevice.mapRect(run).toAlignedRect();
        found.shown = found.box;
        if (p->hasClipping()) {
            // The clip region is in logical coordinates and needs the same mapping as the run.
            // Only its bounding rectangle counts, so text hidden by a gap inside an irregular clip
            // still counts as shown.
            found.shown &= toDevice.map(p->clipRegion()).boundingRect();
        }
        // Moved only after the clip is applied, since the clip is in device coordinates while
        // bounds already includes the origin.
        found.box.translate(origin.toPoint());
        found.shown.translate(origin.toPoint());
        if (!bounds.isNull())
            found.shown &= bounds;
        found.rightToLeft = item.renderFlags() & QTextItem::RightToLeft;
        found.widget = widget;
        texts.append(found);
    }

    QVector<Text> texts;
    int paints = 0;
    // Where the painting lies in the coordinates asked about, and the widget painting.
    QPointF origin;
    // In the same coordinates as the moved boxes; a null rectangle means no limit.
    QRect bounds;
    const QWidget* widget = nullptr;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(const QSize& size)
        : m_size(size)
    {
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }
    RecordingEngine& engine() const { return m_engine; }

protected:
    // The figures must agree with each other: at 96 dots per inch 960 pixels are 254 mm, hence the
    // 254 / 960 above the resolution of 96.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this as a fixed-point number, so the ratio of 1 has to be given times the
            // scale.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    // Mutable because paintEngine() is const but must hand out an engine that can be changed.
    mutable RecordingEngine m_engine;
};

} // namespace

// Origin, bounds and widget keep their defaults, so boxes are in the device's coordinates and only
// the painter's own clip limits what is shown.
QVector<Text> record(const QSize& size, const std::function<void(QPainter&)>& paint)
{
    RecordingDevice device(size);
    QPainter painter(&device);
    paint(painter);
    painter.end();
    return device.engine().texts;
}

// Returns the texts of this widget without its children, in the coordinates of its window. A
// widget that is hidden or fully covered gives an empty list.
QVector<Text> ownTexts(QWidget* widget)
{
    if (!widget->isVisible())
        return {};
    const QWidget* window = widget->window();
    const QRegion visible = widget->visibleRegion();
    if (visible.isEmpty())
        return {};
    RecordingDevice device(widget->size());
    device.engine().widget = widget;
    device.engine().origin = widget->mapTo(window, QPoint(0, 0));
    device.engine().bounds = QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())
        & visible.boundingRect().translated(widget->mapTo(window, QPoint(0, 0)));
    {
        QPainter painter(&device);
        // A painter opened on a widget takes the widget's direction; this one is handed in.
        painter.setLayoutDirection(widget->layoutDirection());
        // The empty flags leave out DrawChildren; otherwise ofWindow, which visits each child
        // itself, would record the children's texts again.
        widget->render(&painter, QPoint(), visible, QWidget::RenderFlags());
    }
    return device.engine().texts;
}

// Records a real repaint, for a widget whose painting follows the redirection pointer. Boxes are
// in the widget's own coordinates. The result is empty both when no painting began in time and
// when no text was drawn.
QVector<Text> recordPaint(QWidget* widget, QPaintDevice*& redirection)
{
    if (!widget->isVisible())
        return {};
    RecordingDevice device(widget->size());
    device.engine().widget = widget;
    redirection = &device;
    widget->update();
    const bool painted = QTest::qWaitFor([&device] { return device.engine().paints > 0; });
    // The device is a local object, so the pointer must be cleared before returning, or a later
    // repaint would draw on a destroyed device.
    redirection = nullptr;
    return painted ? device.engine().texts : QVector<Text>();
}

// Like recordPaint, but keeps the pixels. An image doesn't count its paints, so the caller
// supplies the counter; it must be 0 on entry, or the wait ends before the repaint. A null image
// means the widget was hidden or didn't paint.
QImage recordPicture(QWidget* widget, QPaintDevice*& redirection, const int& begun)
{
    if (!widget->isVisible())
        return QImage();
    QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    redirection = &picture;
    widget->update();
    const bool painted = QTest::qWaitFor([&begun] { return begun > 0; });
    redirection = nullptr;
    return painted ? picture : QImage();
}

QVector<Text> ofWindow(QWidget* window)
{
    QVector<Text> texts = ownTexts(window);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        // Children that are windows themselves, such as dialogs, are left out because their
        // positions relate to another window.
        if (child->window() == window)
            texts += ownTexts(child);
    }
    return texts;
}

// Joins neighbouring runs into pieces in reading order. The runs are taken by value to be sorted,
// and the lines hold pointers into that copy, so it must not change after the sort.
QVector<Piece> pieces(QVector<Text> runs, Qt::LayoutDirection reading)
{
    std::sort(runs.begin(), runs.end(), [](const Text& a, const Text& b) {
        return std::make_pair(a.box.top(), a.box.left())
            < std::make_pair(b.box.top(), b.box.left());
    });
    // The runs of one text lie a blank apart at most (a run of blanks alone is not recorded).
    constexpr int Blank = 6;
    QVector<QVector<const Text*>> lines;
    QRect line;
    for (const Text& run : qAsConst(runs)) {
        // Top and height must both match, so a change of font height starts a new piece.
        // QRect::right() is the last pixel inside: after a run ending at 29, one starting at 35
        // still joins (35 - 29 = 6) and one at 36 doesn't.
        if (!lines.isEmpty() && line.top() == run.box.top() && line.height() == run.box.height()
            && run.box.left() - line.right() <= Blank) {
            lines.last().append(&run);
            line |= run.box;
            continue;
        }
        lines.append({&run});
        line = run.box;
    }
    QVector<Piece> found;
    for (QVector<const Text*>& line : lines) {
        // Only the order of the runs is turned round; the characters within each run stay as
        // recorded.
        if (reading == Qt::RightToLeft)
            std::reverse(line.begin(), line.end());
        Piece piece;
        for (const Text* run : qAsConst(line)) {
            for (const QChar c : run->text) {
                if (c.category() != QChar::Other_Format)
                    piece.text += c;
            }
            piece.box |= run->box;
        }
        found.append(piece);
    }
    return found;
}

// Finds numbers written with the other decimal mark. Where the locale uses a comma, "12.25" is
// reported; "17.05.2024" and "1.234,5" hold two marks and are passed over as dates or grouped
// numbers.
QStringList foreignDecimalNumbers(const QString& text, const QLocale& locale)
{
    const QChar own = locale.decimalPoint();
    const QChar other = own == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    static const QRegularExpression numbers(QStringLiteral("\\d+(?:[.,]\\d+)*"));
    QStringList found;
    auto it = numbers.globalMatch(text);
    while (it.hasNext()) {
        const QString number = it.next().captured();
        const int mark = number.indexOf(other);
        if (mark < 0 || number.count(other) + number.count(own) != 1)
            continue;
        // Three digits after the mark may be a thousands group, so "12.250" (6 - 2 - 1 = 3) is not
        // reported.
        if (number.size() - mark - 1 == 3)
            continue;
        found << number;
    }
    return found;
}

// Compares each pair of runs of the same widget by their shown parts, so text that is clipped away
// can't collide.
QStringList overlaps(const QVector<Text>& texts)
{
    QStringList found;
    for (int i = 0; i < texts.size(); ++i) {
        const Text& a = texts.at(i);
        if (a.shown.isEmpty())
            continue;
        for (int j = i + 1; j < texts.size(); ++j) {
            const Text& b = texts.at(j);
            if (b.widget != a.widget || b.shown.isEmpty())
                continue;
            // A text drawn twice in one place (a shadow, a repaint) is one text.
            if (a.text == b.text && (a.box.topLeft() - b.box.topLeft()).manhattanLength() <= 2)
                continue;
            // Lines of a paragraph may share a pixel or two of their font's height.
            const QRect common = a.shown & b.shown;
            const int least = qMin(a.shown.height(), b.shown.height());
            // More than a third of the lower run's height must be shared: with 15 pixels, 5 in
            // common pass (15 > 15 is false) and 6 are reported.
            if (common.width() > 2 && 3 * common.height() > least) {
                found << QStringLiteral("\"%1\" over \"%2\" by %3x%4")
                             .arg(a.text.simplified(), b.text.simplified())
                             .arg(common.width())
                             .arg(common.height());
            }
        }
    }
    return found;
}

// Reports a separator laid out right to left that touches a left-to-right run on both sides, as
// when the parts of a time or a path change places around it.
QStringList reorderedSeparators(const QVector<Text>& texts)
{
    // A hyphen between numbers after Arabic words joins Arabic numbers: the range reads right
    // to left there ("5-3" for 3 to 5), as it is meant to.
    static const QString separators = QStringLiteral("_:/\\\u00d7\u02c9\u207b.,");
    auto isSeparator = [](const QString& text) {
        // The isolates' and embeddings' marks draw nothing: a run of a mark and a colon is a
        // colon.
        QString trimmed;
        for (const QChar c : text) {
            if (c.category() != QChar::Other_Format)
                trimmed += c;
        }
        trimmed = trimmed.trimmed();
        // A run with the right-to-left mark (U+200F) got its direction on purpose. The untrimmed
        // text is searched because the loop above has dropped the mark from the other.
        if (trimmed.isEmpty() || text.contains(QChar(0x200F)))
            return false;
        for (const QChar c : trimmed) {
            if (!separators.contains(c))
                return false;
        }
        return true;
    };
    auto onOneLine = [](const Text& a, const Text& b) {
        return a.widget == b.widget && a.box.top() == b.box.top()
            && a.box.height() == b.box.height();
    };
    QStringList found;
    for (const Text& separator : texts) {
        if (!separator.rightToLeft || !isSeparator(separator.text))
            continue;
        const Text* left = nullptr;
        const Text* right = nullptr;
        for (const Text& other : texts) {
            if (other.rightToLeft || !onOneLine(other, separator))
                continue;
            // right() + 1 is the first pixel past a run, so touching runs differ by 0; one pixel
            // more is allowed because boxes are rounded outwards to whole pixels.
            if (qAbs(other.box.right() + 1 - separator.box.left()) <= 1)
                left = &other;
            else if (qAbs(separator.box.right() + 1 - other.box.left()) <= 1)
                right = &other;
        }
        if (left && right) {
            found << QStringLiteral("\"%1\" \"%2\" \"%3\"")
                         .arg(left->text, separator.text, right->text);
        }
    }
    return found;
}

// Rows for a test's data function: a bracketed time between words of either direction, with the
// layout direction to use.
void addBracketedTimeRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << "Begin (05:59) t-test" << Qt::LeftToRight;
    QTest::newRow("right to left") << QStringLiteral(
        "\u0627\u0644\u0628\u062F\u0627\u064A\u0629 (05:59) \u0627\u062E\u062A"
        "\u0628\u0627\u0631 t") << Qt::RightToLeft;
}

} // namespace PaintedTexts
