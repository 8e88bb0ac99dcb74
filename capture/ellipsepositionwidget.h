#pragma once

#include "capture/statistics.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include <array>

class EllipsePosSettings;

// Editor of a fixed finger ellipse over a picture: the ellipse, its direction, the erase
// circle and the sector lines drawn at a zoom, with five track points (the ends of both axes
// and the centre) that the mouse drags. Every drag changes the settings' ellipse directly.
class EllipsePositionWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool changed READ changed WRITE setChanged NOTIFY changedChanged)
    Q_PROPERTY(bool showSectors READ showSectors WRITE setShowSectors NOTIFY showSectorsChanged)
    Q_PROPERTY(bool showEraseRadius READ showEraseRadius WRITE setShowEraseRadius NOTIFY
            showEraseRadiusChanged)

public:
    static constexpr int NoTrackPoint = 5;

    EllipsePositionWidget(EllipsePosSettings* settings, QSize size, QWidget* parent = nullptr);

    // Shows a copy of the picture and clears `changed`.
    void setImage(const QImage& image);
    void setZoom(double zoom);
    double getZoom() const { return m_zoom; }
    void setSectors(const TSectorSet& sectors);

    bool changed() const { return m_changed; }
    void setChanged(bool changed);
    bool showSectors() const { return m_showSectors; }
    void setShowSectors(bool show);
    bool showEraseRadius() const { return m_showEraseRadius; }
    void setShowEraseRadius(bool show);

    QSize widgetSize() const;
    QSize sizeHint() const override;

    // The track point under a widget position; NoTrackPoint when none.
    int findTrackPoint(double x, double y) const;
    // Moves the dragged track point to a picture position.
    void moveTrackPoint(const QPointF& point);
    QPointF trackPoint(int index) const { return m_trackPoints[std::size_t(index)]; }
    int dragIndex() const { return m_dragIndex; }

public slots:
    void resetEllipse();
    void ellipseChanged();

signals:
    void changedChanged();
    void showSectorsChanged();
    void showEraseRadiusChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fixEllipseCenter();
    void setTrackPoints();
    void updateCursor(const QPoint& position);

    EllipsePosSettings* m_settings;
    QImage m_image;
    TSectorSet m_sectors;
    std::array<QPointF, 5> m_trackPoints;
    double m_zoom = 1.0;
    int m_margin = 10;
    double m_trackPointRadius = 2.0;
    int m_dragIndex = NoTrackPoint;
    bool m_changed = false;
    bool m_showSectors = false;
    bool m_showEraseRadius = true;
};
