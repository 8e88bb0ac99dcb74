#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QUndoCommand>
#include <QWidget>

class QUndoStack;

// The state and the stroke maths of the paint area, apart from the widget.
class ImageAreaWidgetPrivate
{
public:
    // One brush segment between two widget points (a dot when they meet in picture pixels).
    void paintSegment(const QPoint& from, const QPoint& to);
    // A widget point in picture pixels at the zoom.
    QPoint toPicture(const QPoint& point) const;
    QSize displaySize() const;
    // The brush outline's rectangle around the cursor.
    QRect outlineRect() const;

    QImage image;
    double zoom = 1.0;
    QColor paintColor = Qt::black;
    int brushSize = 1;
    bool painting = false;
    bool changed = false;
    QPoint lastPoint;
    QPoint currentPoint;
    QPoint cursorPos = QPoint(-100, -100);
};

// Shows a finger picture at a zoom and paints on it with a round brush; each stroke, from
// press to release, is one step of the undo stack (at most 50 kept).
class ImageAreaWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int UndoLimit = 50;

    explicit ImageAreaWidget(QWidget* parent = nullptr);
    ~ImageAreaWidget() override;

    // Keeps the picture (as premultiplied ARGB), fits the widget to it and repaints; the
    // undo stack stays.
    void setImage(const QImage& image);
    QImage getImage() const;
    // 8-bit grey picture; each pixel's index is the blue byte of the painted pixel.
    QImage getIndexedImage() const;
    double getZoom() const;
    void setZoom(double zoom);
    int getBrushSize() const;
    QColor getPaintColor() const;
    bool getChanged() const;
    QPoint cursorPosition() const;
    QUndoStack* undoStack() const { return m_undoStack; }

    QSize sizeHint() const override;

signals:
    void changed();

public slots:
    void setBrushSize(int size);
    void setPaintColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUndoStack* m_undoStack;
    ImageAreaWidgetPrivate* d;
};

// One brush stroke: the picture before it, and after it once undone.
class ImageUndoCommand : public QUndoCommand
{
public:
    ImageUndoCommand(const QImage& before, ImageAreaWidget& area);
    ~ImageUndoCommand() override;

    void undo() override;
    void redo() override;

private:
    QImage m_before;
    QImage m_after;
    ImageAreaWidget& m_area;
};
