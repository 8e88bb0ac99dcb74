#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

// A round magnifier window that follows a point of another widget (the zoom widget) and shows
// the matching part of a picture prepared enlarged by the zoom factor. Mouse events pass
// through it to the widget underneath.
class LensWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LensWidget(QWidget* parent = nullptr);

    void setZoomFactor(int factor) { m_zoomFactor = factor; }
    void setZoomWidget(QWidget* widget) { m_zoomWidget = widget; }
    void setPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }
    // Moves the lens centre over the point of the zoom widget (kept inside its contents).
    void setZoomPoint(const QPoint& point);
    QPoint zoomedPoint() const { return m_zoomed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_pixmap;
    QPoint m_zoomed;
    QPoint m_lastPoint {-1, -1};
    int m_zoomFactor = 2;
    QWidget* m_zoomWidget = nullptr;
};
