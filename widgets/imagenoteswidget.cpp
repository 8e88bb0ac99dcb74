/*
 * Draws a picture scaled to the widget's content with a column of equally wide labels beside it,
 * and links each label to a point on the picture. Painting drives the work: paintTo() lays out the
 * labels when the content rectangle differs from m_labelArea, then gives the picture the width
 * they leave. The label rectangles kept in the notes also serve mousePressEvent(). Resetting
 * m_labelArea or m_picture therefore makes the next paint compute them anew.
 */
#include "widgets/imagenoteswidget.h"

#include "app/changerule.h"
#include "widgets/fontsandlabels.h"
#include "widgets/svgcache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace {
constexpr qreal labelRadius = 5;
}

ImageNotesWidget::ImageNotesWidget(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    setMouseTracking(true);
    reloadColors();
}

void ImageNotesWidget::setMargin(int margin)
{
    if (!ChangeRule::assign(m_margin, margin))
        return;
    emit marginChanged();
    update();
}

void ImageNotesWidget::setVectorImage(const QString& path)
{
    m_path = path;
    // A null pixmap makes the next paintTo() render the new path; otherwise the old picture would
    // stay as long as its height fits.
    m_picture = QPixmap();
}

void ImageNotesWidget::addValue(const QString& text, const QColor& color, const QPointF& position)
{
    ImageNoteValue note;
    note.text = text;
    note.color = color;
    note.position = position;
    m_notes.append(note);
}

void ImageNotesWidget::select(int index)
{
    for (int i = 0; i < m_notes.size(); ++i)
        m_notes[i].selected = i == index;
    update();
}

void ImageNotesWidget::clear()
{
    m_notes.clear();
    m_labelArea = QRect();
    update();
}

void ImageNotesWidget::reloadColors()
{
    m_background = palette().color(QPalette::Window);
    m_highlight = palette().color(QPalette::Highlight);
    m_highlightedText = palette().color(QPalette::HighlightedText);
}

// Needs at least one note, as the height is divided by their number. With 200 pixels for 4 notes a
// slot is 50; a font height of 16 gives labels 20 high, the first 15 pixels below the top. The cap
// at the slot height keeps neighbours from overlapping.
void ImageNotesWidget::layoutLabels(const QRect& content, const QFontMetrics& metrics)
{
    const double slot = double(content.height()) / m_notes.size();
    int textWidth = 0;
    for (const ImageNoteValue& note : qAsConst(m_notes))
        textWidth = qMax(textWidth, metrics.horizontalAdvance(note.text));
    const int height = qMin(metrics.height() + 4, int(slot));
    for (int j = 0; j < m_notes.size(); ++j) {
        const int top = int(content.top() + j * slot + (slot - height) / 2);
        m_notes[j].labelRect = QRect(QPoint(content.right() - (textWidth + 9), top),
            QPoint(content.right(), top + height - 1));
    }
}

void ImageNotesWidget::paintTo(QPainter& painter, const QRect& rect)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The font must be set before layoutLabels(), which measures with the painter's metrics.
    painter.setFont(setupFontSize(this, font().pointSize()));
    painter.fillRect(rect, m_background);
    const QRect content = rect.adjusted(m_margin, m_margin, -m_margin, -m_margin);

    if (!m_notes.isEmpty() && content != m_labelArea) {
        m_labelArea = content;
        layoutLabels(content, painter.fontMetrics());
    }

    // The labels all have the width of the widest text, so the first one's left edge bounds the
    // picture for the whole column.
    const int areaRight
        = m_notes.isEmpty() ? content.right() : m_notes.first().labelRect.left() - m_margin;
    const int areaWidth = areaRight - content.left() + 1;
    QRect picture(content.topLeft(), QSize());
    // Without a picture set there is nothing to render (and nothing to log about it).
    if (areaWidth >= 1 && content.height() >= 1 && !m_path.isEmpty()) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // The picture is requested in device pixels but compared in logical ones: at ratio 2 a
        // content height of 200 asks for 400, and 400 / 2 matches at the next paint.
        if (m_picture.isNull() || int(m_picture.height() / ratio) != content.height()) {
            m_picture = SVGCache::toPixmap(m_path,
                QSize(int(areaWidth * ratio), int(content.height() * ratio)), Qt::KeepAspectRatio);
            m_picture.setDevicePixelRatio(ratio);
        }
        painter.drawPixmap(content.topLeft(), m_picture);
        picture.setSize(m_picture.size() / m_picture.devicePixelRatioF());
    }

    for (const ImageNoteValue& note : qAsConst(m_notes)) {
        const QPoint dot(picture.left() + int(picture.width() * note.position.x()),
            picture.top() + int(picture.height() * note.position.y()));
        const QRect& label = note.labelRect;
        painter.setPen(note.color);
        painter.setBrush(note.color);
        painter.drawLine(dot, QPoint(label.left(), (label.top() + label.bottom()) / 2));
        painter.drawEllipse(QRect(dot.x() - 2, dot.y() - 2, 4, 4));
        painter.setBrush(note.selected ? QBrush(m_highlight) : QBrush(Qt::NoBrush));
        painter.drawRoundedRect(label, labelRadius, labelRadius);
        painter.setPen(note.selected ? m_highlightedText : note.color);
        painter.drawText(label, Qt::AlignCenter, note.text);
    }
}

bool ImageNotesWidget::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        reloadColors();
        update();
        return true;
    }
    return QWidget::event(event);
}

void ImageNotesWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    for (int i = 0; i < m_notes.size(); ++i) {
        // Tests the rectangles of the last layout. Returning right after the signal lets a slot
        // clear the notes without this loop running on over them.
        if (m_notes.at(i).labelRect.contains(event->pos())) {
            emit clickedOnNote(i);
            return;
        }
    }
}

void ImageNotesWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass that paints itself has to draw this primitive for style sheet backgrounds
    // and borders to appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    paintTo(painter, contentsRect());
}
