/*
 * Holds the level colours, the pixel counts and the marker, and draws them. paintTo measures the
 * scale text to place m_area, has paintHistogram draw bars and bands into an off-screen picture
 * with columns of equal whole width, stretches that to the area and adds frame and labels.
 * setMarkerPos maps the mouse through the m_area of the last paint, so it finds no level until a
 * paint has given the area a width.
 */
#include "widgets/imagehistogramwidget_p.h"

#include "app/colortable.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

void ImageHistogramWidgetPrivate::loadColors(const QVector<unsigned int>& colors)
{
    const int n = qMin(256, colors.size());
    for (int i = 0; i < n; ++i)
        m_colors[i] = QColor(qRed(colors.at(i)), qGreen(colors.at(i)), qBlue(colors.at(i)));
}

int ImageHistogramWidgetPrivate::spectrumValue(int level) const
{
    if (level < 0 || level > 255)
        return 0;
    return m_counts[level];
}

bool ImageHistogramWidgetPrivate::setMarkerPos(int x)
{
    if (m_area.width() <= 0)
        return false;
    // In an area 512 wide, 5 pixels from the left is level 2. One pixel left of the area gives
    // -0.5, which floor turns into -1; truncation would make it level 0.
    int level = int(std::floor((x - m_area.left()) * 256.0 / m_area.width()));
    if (level < 0 || level > 255)
        level = -1;
    if (level == m_marker)
        return false;
    m_marker = level;
    return true;
}

int ImageHistogramWidgetPrivate::columnWidth(int areaWidth)
{
    // A width of 600 gives columns of 2, a 512 wide picture stretched to 600; a width of 100 gives
    // columns of 1, squeezed from 256.
    return areaWidth <= 255 ? 1 : areaWidth / 256;
}

void ImageHistogramWidgetPrivate::paintTo(QPainter& painter, const QRect& rect, bool dark)
{
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(m_font);
    const QColor textColor = dark ? ProgramColors::PLightGray : ProgramColors::PDarkGray;
    const QColor frameColor = dark ? ProgramColors::PDarkGray : ProgramColors::PLightGray;
    const QFontMetrics metrics = painter.fontMetrics();
    const int fh = metrics.height();

    // Level 0 counts neither for the scale nor as a bar, so a large black background can't flatten
    // the other levels.
    int largest = 0;
    for (int level = 1; level < 256; ++level)
        largest = qMax(largest, m_counts[level]);
    const QString scale = QString::number(largest);
    const QString zero = QStringLiteral("0");

    m_area = rect;
    m_area.setLeft(rect.left() + metrics.horizontalAdvance(scale) + 2);
    // Leaves room for the labels and both colour bands: with fh 16, 40 pixels, labels at 4 to 19
    // and bands at 24 to 39 below the area's bottom.
    m_area.setBottom(rect.bottom() - 5 * fh / 2);

    painter.setPen(textColor);
    painter.drawText(
        QPoint(m_area.left() - metrics.horizontalAdvance(scale) - 2, m_area.top() + fh), scale);
    painter.drawText(
        QPoint(m_area.left() - metrics.horizontalAdvance(zero) - 2, m_area.bottom()), zero);
    painter.save();
    // After the turn the text's x axis runs up from the area's bottom, so the rectangle's width is
    // the plot's height.
    painter.translate(rect.left(), m_area.bottom());
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, m_area.height(), m_area.left() - rect.left()), Qt::AlignCenter,
        tr("Pixel count"));
    painter.restore();

    if (m_area.right() < m_area.left())
        return;
    const int column = columnWidth(m_area.width());
    const int pictureHeight = rect.bottom() - m_area.top() + 1;
    if (pictureHeight > 0) {
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // Sized in device pixels, while the ratio set next lets the drawing below keep logical
        // coordinates.
        QPixmap picture(qRound(256 * column * ratio), qRound(pictureHeight * ratio));
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the picture is drawn.
            QPainter columns(&picture);
            paintHistogram(
                columns, QRect(0, 0, 256 * column, m_area.height()), column, largest, fh);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(
            QRect(m_area.left(), m_area.top(), m_area.width(), pictureHeight), picture);
    }

    painter.setPen(frameColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_area.adjusted(0, 0, -1, -1));

    painter.setPen(textColor);
    const int bandTop = m_area.bottom() + fh / 4;
    const QRect band(QPoint(m_area.left(), bandTop), QPoint(m_area.right(), bandTop + fh - 1));
    // The levels run from 0 at the left in every language: so do their labels.
    painter.drawText(band, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, zero);
    painter.drawText(
        band, Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, QStringLiteral("255"));
    painter.drawText(band, Qt::AlignCenter, tr("Intensity"));
}

void ImageHistogramWidgetPrivate::paintHistogram(
    QPainter& painter, const QRect& rect, int column, int largest, int fh)
{
    const int y1 = rect.top();
    const int y2 = rect.bottom();
    const int bandTop = y2 + 3 * fh / 2;
    const int bandHeight = fh / 2;
    for (int level = 0; level < 256; ++level) {
        const int x = rect.left() + level * column;
        painter.fillRect(QRect(x, bandTop, column, bandHeight), m_colors[level]);
        painter.fillRect(
            QRect(x, bandTop + bandHeight, column, bandHeight), QColor(level, level, level));
    }
    // With no pixels above level 0 there are no bars and no marker, and the division below never
    // meets zero.
    if (largest <= 0)
        return;
    QColor markerColor = ProgramColors::PRed;
    markerColor.setAlpha(128);
    for (int level = 0; level < 256; ++level) {
        const int x = rect.left() + level * column;
        const int count = m_counts[level];
        if (level >= 1 && count > 0) {
            // The 64-bit product can't overflow: 300 rows times 10 million pixels exceeds an int.
            // A tiny count rounds to 0 and still gets a bar one row high.
            const int top = y2 - int(qint64(y2 - y1 + 1) * count / largest);
            painter.fillRect(
                QRect(QPoint(x, top), QPoint(x + column - 1, y2)), ProgramColors::PDarkBlue);
        }
        if (level == m_marker)
            painter.fillRect(QRect(QPoint(x, y1), QPoint(x + column - 1, y2)), markerColor);
    }
}
