/*
 * Puts numbers onto icons. For a count, the themed icon is rendered to a pixmap and a badge is
 * painted over it; for a download, a pie with the percentage is drawn from scratch and kept in
 * QPixmapCache. Pixmaps are measured in device pixels but painted in logical ones, so both
 * painting functions convert between the two with the device pixel ratio.
 */
#include "widgets/badgeicons.h"

#include "app/colortable.h"
#include "app/themeicon.h"
#include "widgets/fontsandlabels.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>

namespace {
qreal applicationPixelRatio()
{
    // The cast gives null without a GUI application object, and the ratio then falls back to 1.
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->devicePixelRatio() : 1.0;
}
} // namespace

void setOnOffIconCounter(QAction* action, const QString& iconPath, const QSize& size, int count,
    bool whiteText, bool small)
{
    const QIcon icon = themeIcon(iconPath);
    if (count < 1) {
        action->setIcon(icon);
        return;
    }
    action->setIcon(
        QIcon(RenderCounter(icon.pixmap(size, QIcon::Normal), count, whiteText, small)));
}

// The pixmap comes by value and detaches when painted on, so the caller's copy keeps its look. A
// null one goes back as it is, since a painter cannot start on it.
QPixmap RenderCounter(QPixmap pixmap, int count, bool whiteText, bool small)
{
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QColor fill = ProgramColors::PRed;
    fill.setAlpha(200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(small ? 7 : 9);
    painter.setFont(font);

    const QString text = QString::number(count);
    const QRect bounds = painter.fontMetrics().boundingRect(text);
    const qreal ratio = pixmap.devicePixelRatio();
    // width() counts device pixels while the painter works in logical ones: 64 pixels at ratio 2
    // give a right edge of 63 / 2 = 31.5.
    qreal right = pixmap.width() - 1;
    if (ratio >= 1.0)
        right /= ratio;
    const QRectF badge(right - (bounds.width() + 4), 0, bounds.width() + 4, bounds.height() + 1);
    painter.drawRoundedRect(badge, 2, 2);
    painter.setPen(whiteText ? Qt::white : Qt::black);
    painter.drawText(badge.translated(0, -0.5), Qt::AlignCenter, text);
    return pixmap;
}

QPixmap getDownloadIcon(QWidget* widget, int size, int percent, bool dark)
{
    // Limited before the key is built, so that 120 and 100 share one cache entry.
    percent = qBound(0, percent, 100);
    const QString key = QStringLiteral("__dicon_%1_%2_%3").arg(size).arg(dark ? 1 : 0).arg(percent);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const qreal ratio = applicationPixelRatio();
    const int side = static_cast<int>(size * ratio);
    pixmap = QPixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF circle(1, 1, size - 2, size - 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ProgramColors::PLightGreen);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. The pie
        // starts at twelve, and the minus sign makes it grow clockwise: 25 percent gives a sweep
        // of -90 * 16.
        painter.drawPie(circle, 90 * 16, -(percent * 360 / 100) * 16);
        painter.setPen(QPen(dark ? ProgramColors::POffWhite : ProgramColors::PDarkGray, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle);
        painter.setFont(setupFontSize(widget, 7));
        painter.drawText(circle, Qt::AlignCenter, QString::number(percent));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
