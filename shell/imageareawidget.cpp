/*
 * Lets the user paint on a picture with the mouse. Events arrive in widget pixels and are divided
 * by the zoom, so strokes land in the picture at its own resolution. A press stores the picture
 * for undo, moves add segments and the release adds the last one. Undo and redo exchange whole
 * pictures through setImage.
 */
#include "shell/imageareawidget.h"

#include "app/utilsgui.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QUndoStack>

namespace {
QPoint roundedPosition(const QMouseEvent* event)
{
    return QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
}
} // namespace

// Both ends are rounded to picture pixels first. At zoom 4 the points (8, 8) and (9, 9) both
// become (2, 2), so a dot is drawn.
void ImageAreaWidgetPrivate::paintSegment(const QPoint& from, const QPoint& to)
{
    const QPoint a = toPicture(from);
    const QPoint b = toPicture(to);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The brush size counts picture pixels: a brush of 5 covers about 10 screen pixels at zoom 2.
    painter.setPen(
        QPen(QBrush(paintColor), qreal(brushSize), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (a == b)
        painter.drawPoint(a);
    else
        painter.drawLine(a, b);
    // Stays set from the first segment on; undoing the stroke does not clear it.
    changed = true;
}

// The zoom is a divisor here and must be above zero.
QPoint ImageAreaWidgetPrivate::toPicture(const QPoint& point) const
{
    return QPoint(qRound(point.x() / zoom), qRound(point.y() / zoom));
}

QSize ImageAreaWidgetPrivate::displaySize() const
{
    return QSize(qRound(image.width() * zoom), qRound(image.height() * zoom));
}

QRect ImageAreaWidgetPrivate::outlineRect() const
{
    // The radius is cut to whole pixels: brush 5 at zoom 1.5 gives 3.75, so 3 and a rectangle of 6
    // by 6.
    const int r = int(brushSize * zoom * 0.5);
    return QRect(cursorPos.x() - r, cursorPos.y() - r, 2 * r, 2 * r);
}

ImageAreaWidget::ImageAreaWidget(QWidget* parent)
    : QWidget(parent)
    , m_undoStack(new QUndoStack(this))
    , d(new ImageAreaWidgetPrivate)
{
    // QUndoStack accepts a limit only while it is empty, so this comes before any stroke.
    m_undoStack->setUndoLimit(UndoLimit);
    // Promises Qt that paintEvent covers the whole area, which its white fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down and the brush outline, which
    // replaces the hidden cursor, would not follow the mouse.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
}

ImageAreaWidget::~ImageAreaWidget()
{
    // The commands refer to this widget: clear them while it is whole.
    m_undoStack->clear();
    delete d;
}

void ImageAreaWidget::setImage(const QImage& image)
{
    // The 32-bit format is also what getIndexedImage relies on when it reads the lines as QRgb.
    d->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    setFixedSize(sizeHint());
    update();
}

QImage ImageAreaWidget::getImage() const
{
    return d->image;
}

QImage ImageAreaWidget::getIndexedImage() const
{
    if (d->image.isNull())
        return QImage();
    QImage result(d->image.size(), QImage::Format_Indexed8);
    createGrayscalePalette(result);
    for (int y = 0; y < d->image.height(); ++y) {
        // The lowest byte of a QRgb is blue: 0xff204060 gives index 0x60, which is 96.
        const auto* source = reinterpret_cast<const QRgb*>(d->image.constScanLine(y));
        uchar* target = result.scanLine(y);
        for (int x = 0; x < d->image.width(); ++x)
            target[x] = uchar(source[x] & 0xff);
    }
    return result;
}

double ImageAreaWidget::getZoom() const
{
    return d->zoom;
}

void ImageAreaWidget::setZoom(double zoom)
{
    d->zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

int ImageAreaWidget::getBrushSize() const
{
    return d->brushSize;
}

void ImageAreaWidget::setBrushSize(int size)
{
    d->brushSize = size;
}

QColor ImageAreaWidget::getPaintColor() const
{
    return d->paintColor;
}

void ImageAreaWidget::setPaintColor(const QColor& color)
{
    d->paintColor = color;
}

bool ImageAreaWidget::getChanged() const
{
    return d->changed;
}

QPoint ImageAreaWidget::cursorPosition() const
{
    return d->cursorPos;
}

QSize ImageAreaWidget::sizeHint() const
{
    return d->displaySize();
}

void ImageAreaWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    d->painting = true;
    d->lastPoint = roundedPosition(event);
    d->currentPoint = d->lastPoint;
    // Taken before the first segment is painted, so it holds the picture without the stroke.
    // Pushing calls redo at once, which puts the same picture back. Nothing is painted yet: a
    // click without movement becomes a dot on release.
    m_undoStack->push(new ImageUndoCommand(d->image, *this));
}

void ImageAreaWidget::mouseMoveEvent(QMouseEvent* event)
{
    d->cursorPos = roundedPosition(event);
    if (d->painting) {
        // Each segment starts where the last one ended, so a fast stroke has no gaps.
        d->currentPoint = d->cursorPos;
        d->paintSegment(d->lastPoint, d->currentPoint);
        d->lastPoint = d->currentPoint;
        emit changed();
    }
    update();
}

void ImageAreaWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Ignores releases that do not end a stroke begun in this widget.
    if (!d->painting)
        return;
    d->currentPoint = roundedPosition(event);
    d->paintSegment(d->lastPoint, d->currentPoint);
    d->painting = false;
    update();
    emit changed();
}

void ImageAreaWidget::leaveEvent(QEvent* event)
{
    // Puts the outline outside the widget, since no move event comes while the mouse is elsewhere.
    Q_UNUSED(event)
    d->cursorPos = QPoint(-100, -100);
    update();
}

void ImageAreaWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    // White shows wherever the picture is transparent.
    painter.fillRect(area, Qt::white);
    painter.drawImage(QRect(area.topLeft(),
                          QSize(int(d->image.width() * d->zoom), int(d->image.height() * d->zoom))),
        d->image);
    // Inverts the pixels beneath, so the outline can be seen on both black and white. It has to be
    // drawn after the picture it inverts.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(QPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(d->outlineRect());
}

// Both pictures start as the one before the stroke, which makes the redo run by the push harmless.
ImageUndoCommand::ImageUndoCommand(const QImage& before, ImageAreaWidget& area)
    : m_before(before)
    , m_after(before)
    , m_area(area)
{
}

ImageUndoCommand::~ImageUndoCommand() = default;

void ImageUndoCommand::undo()
{
    // The finished stroke is first stored here, and it must be read before setImage replaces it;
    // redo then has it to return to.
    m_after = m_area.getImage();
    m_area.setImage(m_before);
}

void ImageUndoCommand::redo()
{
    m_area.setImage(m_after);
}
