/*
 * Draws a picture with an ellipse over it and turns mouse drags into changes of that ellipse. The
 * ellipse lives in the shared settings object: a drag calls its setters, their signals lead to
 * ellipseChanged, and that clamps the values, recomputes the track points and repaints. Ellipse,
 * margins and track points are in picture pixels; mouse positions are divided by the zoom on the
 * way in, and drawing is multiplied by it on the way out. The picture must be set before the
 * ellipse is clamped, since its size gives the limits.
 */
#include "capture/ellipsepositionwidget.h"

#include "app/changerule.h"
#include "app/colortable.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "capture/ellipsepossettings.h"
#include "capture/mathhelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {
// Brings an angle into the range from 0 to a full turn, both ends included: -π/2 becomes 3π/2,
// 7π/2 becomes 3π/2, and exactly 2π stays.
double intoFullTurn(double angle)
{
    while (angle < 0)
        angle += 2 * M_PI;
    while (angle > 2 * M_PI)
        angle -= 2 * M_PI;
    return angle;
}
} // namespace

EllipsePositionWidget::EllipsePositionWidget(
    EllipsePosSettings* settings, QSize size, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
{
    // Without tracking, Qt sends move events only while a button is held, and the cursor could not
    // change over a track point.
    setMouseTracking(true);
    // A new erase radius only repaints; it moves no track point and does not set `changed`.
    connect(m_settings, &EllipsePosSettings::eraseRadiusChanged, this,
        QOverload<>::of(&QWidget::update));
    const Ellipse* ellipse = m_settings->ellipse();
    for (auto signal : {&Ellipse::cxChanged, &Ellipse::cyChanged, &Ellipse::axisAChanged,
             &Ellipse::axisBChanged, &Ellipse::thetaChanged})
        connect(ellipse, signal, this, &EllipsePositionWidget::ellipseChanged);

    // Noise until the owner shows a camera picture.
    QImage noise(size, QImage::Format_Indexed8);
    createGrayscalePalette(noise);
    fillImageWithNoise(noise);
    setImage(noise);
    // setImage computes the track points only if clamping changed the ellipse, so they are
    // computed here in any case. This sets `changed`, which the next line clears again.
    ellipseChanged();
    setChanged(false);
}

// Clamping against the new size may change the ellipse and so set `changed` through
// ellipseChanged; that is why the flag is cleared last.
void EllipsePositionWidget::setImage(const QImage& image)
{
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    setFixedSize(widgetSize());
    fixEllipseCenter();
    update();
    setChanged(false);
}

// Goes through setImage so that the fixed size follows the zoom, which also clears `changed`. The
// zoom must be above 0, since mouse positions are divided by it.
void EllipsePositionWidget::setZoom(double zoom)
{
    m_zoom = zoom;
    setImage(m_image);
}

void EllipsePositionWidget::setSectors(const TSectorSet& sectors)
{
    m_sectors = sectors;
    update();
}

void EllipsePositionWidget::setChanged(bool changed)
{
    ChangeRule::set(this, m_changed, changed, &EllipsePositionWidget::changedChanged);
}

void EllipsePositionWidget::setShowSectors(bool show)
{
    if (!ChangeRule::assign(m_showSectors, show))
        return;
    update();
    emit showSectorsChanged();
}

void EllipsePositionWidget::setShowEraseRadius(bool show)
{
    if (!ChangeRule::assign(m_showEraseRadius, show))
        return;
    update();
    emit showEraseRadiusChanged();
}

QSize EllipsePositionWidget::widgetSize() const
{
    return QSize(qRound(m_image.width() * m_zoom), qRound(m_image.height() * m_zoom));
}

QSize EllipsePositionWidget::sizeHint() const
{
    return widgetSize();
}

// Centres a circle whose radius is a fifth of the picture's shorter side: a picture of 320 by 240
// gives centre (160, 120) and both axes 48. Each value that changes signals, so `changed` becomes
// true.
void EllipsePositionWidget::resetEllipse()
{
    m_settings->setEraseRadius(EllipsePosSettings::DefaultEraseRadius);
    Ellipse* ellipse = m_settings->ellipse();
    const double axis = std::min(m_image.width(), m_image.height()) / 5.0;
    ellipse->setCx(m_image.width() * 0.5);
    ellipse->setCy(m_image.height() * 0.5);
    ellipse->setAxisA(axis);
    ellipse->setAxisB(axis);
    ellipse->setTheta(DefaultTheta);
}

// The order matters: the track points must be computed from the clamped ellipse, not from the
// values that came in.
void EllipsePositionWidget::ellipseChanged()
{
    fixEllipseCenter();
    setTrackPoints();
    update();
    setChanged(true);
}

// Keeps the centre at least m_margin inside the picture, and the axes between m_margin and the
// width (A) or height (B) less m_margin. With 320 by 240 and a margin of 10, cx stays in 10 to 310
// and cy in 10 to 230. The lower limits come last, so they win when a picture is too small for
// both.
void EllipsePositionWidget::fixEllipseCenter()
{
    // Each correction signals and comes back here; the values checked later are already right.
    Ellipse* e = m_settings->ellipse();
    const int w = m_image.width();
    const int h = m_image.height();
    if (e->cx() > w - m_margin)
        e->setCx(w - m_margin);
    if (e->cy() > h - m_margin)
        e->setCy(h - m_margin);
    if (e->cx() < m_margin)
        e->setCx(m_margin);
    if (e->cy() < m_margin)
        e->setCy(m_margin);
    if (e->axisA() > w - m_margin)
        e->setAxisA(w - m_margin);
    if (e->axisB() > h - m_margin)
        e->setAxisB(h - m_margin);
    if (e->axisA() < m_margin)
        e->setAxisA(m_margin);
    if (e->axisB() < m_margin)
        e->setAxisB(m_margin);
}

// Points 0 and 1 are the ends of axis A, 2 and 3 those of axis B, and 4 is the centre;
// moveTrackPoint relies on this numbering. With centre (100, 80), axes 60 and 40 and theta 0 they
// are (160, 80), (40, 80), (100, 120), (100, 40) and (100, 80), y growing downwards.
void EllipsePositionWidget::setTrackPoints()
{
    const Ellipse* e = m_settings->ellipse();
    const QPointF centre(e->cx(), e->cy());
    const auto along = [&](double axis, double angle) {
        return centre + QPointF(axis * std::cos(angle), axis * std::sin(angle));
    };
    m_trackPoints[0] = along(e->axisA(), e->theta());
    m_trackPoints[1] = along(e->axisA(), e->theta() + M_PI);
    m_trackPoints[2] = along(e->axisB(), e->theta() + M_PI / 2);
    m_trackPoints[3] = along(e->axisB(), e->theta() + 3 * M_PI / 2);
    m_trackPoints[4] = centre;
}

int EllipsePositionWidget::findTrackPoint(double x, double y) const
{
    // The hit area is a square reaching 4 picture pixels to each side, which is 8 widget pixels at
    // zoom 2. Where two squares overlap the lower index wins, so an axis end is taken before the
    // centre.
    const double reach = 2 * m_trackPointRadius;
    for (int i = 0; i < 5; ++i) {
        const QPointF& p = m_trackPoints[std::size_t(i)];
        if (std::fabs(x / m_zoom - p.x()) <= reach && std::fabs(y / m_zoom - p.y()) <= reach)
            return i;
    }
    return NoTrackPoint;
}

void EllipsePositionWidget::moveTrackPoint(const QPointF& point)
{
    const int w = m_image.width();
    const int h = m_image.height();
    // The pointer is held inside the same margins as the centre, so a drag beyond the picture's
    // edge stops at the margin.
    double x = std::min<double>(point.x(), w - m_margin);
    double y = std::min<double>(point.y(), h - m_margin);
    x = std::max<double>(x, m_margin);
    y = std::max<double>(y, m_margin);

    Ellipse* e = m_settings->ellipse();
    const double dx = x - e->cx();
    const double dy = y - e->cy();
    const double d = std::sqrt(dx * dx + dy * dy);
    switch (m_dragIndex) {
    case 0:
    case 1:
        // The distance to the centre becomes the axis, and the pointer's direction becomes theta.
        // Point 1 lies opposite to theta, so it needs half a turn more: dragged to 50 left of the
        // centre, it has the angle π and gives 2π, the same direction as 0.
        e->setAxisA(std::max(d, m_margin / 2.0));
        e->setTheta(intoFullTurn(std::atan2(dy, dx) + (m_dragIndex == 1 ? M_PI : 0)));
        break;
    case 2:
    case 3:
        // Point 2 lies a quarter turn ahead of theta, and adding 3π/2 equals taking π/2 off.
        // Dragged to straight below the centre, it has the angle π/2 and gives 2π, so axis A still
        // points right. Point 3 is half a turn further on.
        e->setAxisB(std::max(d, m_margin / 2.0));
        e->setTheta(
            intoFullTurn(std::atan2(dy, dx) + 3 * M_PI / 2 + (m_dragIndex == 3 ? M_PI : 0)));
        break;
    case 4:
        e->setCx(x);
        e->setCy(y);
        break;
    default:
        break;
    }
    setTrackPoints();
}

void EllipsePositionWidget::updateCursor(const QPoint& position)
{
    if (findTrackPoint(position.x(), position.y()) != NoTrackPoint)
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void EllipsePositionWidget::mousePressEvent(QMouseEvent* event)
{
    // A second press during a drag must not replace the point being dragged.
    if (event->button() != Qt::LeftButton || m_dragIndex != NoTrackPoint)
        return;
    m_dragIndex = findTrackPoint(event->pos().x(), event->pos().y());
    if (m_dragIndex != NoTrackPoint)
        setCursor(Qt::SizeAllCursor);
}

void EllipsePositionWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragIndex != NoTrackPoint) {
        moveTrackPoint(QPointF(event->pos()) / m_zoom);
        update();
    } else {
        updateCursor(event->pos());
    }
}

// Releasing a button, whichever it is, ends the drag; the cursor is then chosen by what lies under
// the pointer.
void EllipsePositionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragIndex = NoTrackPoint;
    updateCursor(event->pos());
}

// Also drops a drag, so that a pointer coming back later does not go on moving the point.
void EllipsePositionWidget::leaveEvent(QEvent* event)
{
    m_dragIndex = NoTrackPoint;
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void EllipsePositionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass that paints itself must draw this primitive, or a style sheet's
    // background and border do not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.fillRect(contentsRect(), Qt::black);

    const int shownWidth = int(m_image.width() * m_zoom);
    const int shownHeight = int(m_image.height() * m_zoom);
    painter.drawImage(QRect(0, 0, shownWidth, shownHeight), m_image);
    if (painter.device()->devicePixelRatioF() > 1)
        painter.setRenderHint(QPainter::Antialiasing);

    const Ellipse* e = m_settings->ellipse();
    // Drawn before the painter is scaled, so centre and radius are multiplied by the zoom here and
    // the pen stays one pixel wide.
    if (m_showEraseRadius) {
        const double r = m_settings->eraseRadius() * m_zoom;
        painter.setPen(QPen(QColor(0, 0, 255, 128), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(e->cx() * m_zoom, e->cy() * m_zoom), r, r);
    }

    painter.save();
    // From here on the origin is the ellipse's centre, the x axis is its direction and one unit is
    // a picture pixel. Sector angles therefore count from theta.
    painter.scale(m_zoom, m_zoom);
    painter.translate(e->cx(), e->cy());
    painter.rotate(e->theta() * 180 / M_PI);
    // No point of the picture is farther from the centre than its diagonal, so lines of this
    // length reach the edge in each direction: 320 by 240 gives 400.
    const double diag = std::sqrt(
        double(m_image.width()) * m_image.width() + double(m_image.height()) * m_image.height());
    const QTransform toScreen = painter.transform();
    // The painter multiplies the pen width by the zoom, so this comes out as one pixel.
    QPen pen(ProgramColors::PRed, 1 / m_zoom);
    painter.setBrush(Qt::NoBrush);

    if (m_showSectors) {
        painter.setPen(pen);
        const QFontMetrics metrics = painter.fontMetrics();
        const int tw = metrics.horizontalAdvance(QLatin1Char('0'));
        const int fh = metrics.height();
        // Drawn in by the size of a digit, so that a number placed on its border is not cut off by
        // the widget's edge.
        const QRect labelArea(
            QPoint(tw, 2 * fh), QPoint(shownWidth - 1 - 2 * tw, shownHeight - 1 - fh));
        const QPoint centre = toScreen.map(QPointF(0, 0)).toPoint();
        for (int k = 0; k < m_sectors.count(); ++k) {
            const Sector& s = m_sectors[k];
            // The label of the previous sector was drawn without a transform, so the rotated one
            // must be set again for each line.
            painter.setTransform(toScreen);
            painter.drawLine(QPointF(0, 0),
                QPointF(diag * std::cos(s.startAngle), diag * std::sin(s.startAngle)));
            const double middle = s.startAngle + getAngularSize(s.startAngle, s.endAngle) / 2;
            const QPoint far
                = toScreen.map(QPointF(diag * std::cos(middle), diag * std::sin(middle))).toPoint();
            // The number goes where the ray through the sector's middle meets the label area. It
            // is worked out in widget pixels and drawn untransformed, so that digits stay upright
            // and keep their size at each zoom.
            const QPoint at = intersectLineAndRect(centre, far, labelArea);
            painter.resetTransform();
            painter.drawText(at + QPoint(-tw / 2, fh / 2), QString::number(k + 1));
        }
        // The last label left the painter untransformed, but the ellipse and its direction line
        // below need the rotated system.
        painter.setTransform(toScreen);
    }

    pen.setColor(ProgramColors::PDarkGreen);
    painter.setPen(pen);
    painter.drawEllipse(QPointF(0, 0), e->axisA(), e->axisB());
    pen.setColor(ProgramColors::PDarkBlue);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 0), QPointF(diag, 0));
    painter.restore();

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    // After restore() the painter works in widget pixels again, hence the zoom factors. Drawn
    // last, the points stay visible above the lines.
    for (const QPointF& p : m_trackPoints)
        painter.drawEllipse(p * m_zoom, m_trackPointRadius * m_zoom, m_trackPointRadius * m_zoom);
}
