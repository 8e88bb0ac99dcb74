/*
 * Stores pictures and captions in parallel lists and draws the current entry in two ways. For the
 * screen, paintTo takes the captions' height off the area and centres a cached scaled copy in the
 * rest; paintEvent and the magnifier both use it. For export, getAsPicture goes through
 * paintSaved, which stacks caption, picture and caption from the top and bypasses the cache.
 * Pictures given as files are read by pictureAt on first use, which is why const methods change
 * mutable lists.
 */
#include "widgets/multiimagepanel.h"

#include "app/changerule.h"
#include "app/colortable.h"
#include "app/utilsgui.h"
#include "widgets/fontsandlabels.h"
#include "widgets/lenswidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {
constexpr int lensSize = 199;
constexpr int captionGap = 10;
// A saved picture keeps its captions close to the picture.
constexpr int savedCaptionGap = 4;
constexpr qreal smallestCaptionPoints = 6;
constexpr int savedCaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// The painter's font, made smaller only as far as needed for the text to break into lines no
// wider than the area; a word too long even then breaks where it must. The flags to draw with.
int fitCaptionFont(QPainter& painter, const QRect& area, const QString& text)
{
    QFont font = painter.font();
    // With word wrap the bounding box is wider than the area only if a single word does not fit.
    // Each round takes off half a point but stops at the minimum: 6.3 becomes 6, not 5.8. The
    // smaller font stays set on the painter, so a caller has to set its own font again before the
    // next text.
    while (painter.boundingRect(area, savedCaptionFlags, text).width() > area.width()) {
        if (font.pointSizeF() <= smallestCaptionPoints)
            return savedCaptionFlags | Qt::TextWrapAnywhere;
        font.setPointSizeF(std::max(smallestCaptionPoints, font.pointSizeF() - 0.5));
        painter.setFont(font);
    }
    return savedCaptionFlags;
}

} // namespace

MultiImagePanel::MultiImagePanel(QWidget* parent)
    : QFrame(parent)
    , m_bgColor(ProgramColors::POffWhite)
    , m_textColor(ProgramColors::PLightBlue)
    , m_lens(std::make_unique<LensWidget>())
{
    setFrameShape(QFrame::NoFrame);
    setTextSize(12);
    m_lens->setZoomFactor(m_zoomFactor);
    m_lens->setZoomWidget(this);
}

// Defined here because the header only forward-declares LensWidget, and unique_ptr needs the
// complete type to delete it.
MultiImagePanel::~MultiImagePanel() = default;

void MultiImagePanel::setBgColor(const QColor& color)
{
    if (!ChangeRule::assign(m_bgColor, color))
        return;
    emit bgColorChanged();
    update();
}

void MultiImagePanel::setTextColor(const QColor& color)
{
    if (!ChangeRule::assign(m_textColor, color))
        return;
    emit textColorChanged();
    update();
}

void MultiImagePanel::setTransformMode(Qt::TransformationMode mode)
{
    if (!ChangeRule::assign(m_transformMode, mode))
        return;
    emit transformModeChanged();
    update();
}

void MultiImagePanel::setMargins(const QMargins& margins)
{
    if (!ChangeRule::assign(m_margins, margins))
        return;
    emit marginsChanged();
    update();
}

void MultiImagePanel::addPicture(
    const QPixmap& picture, const QString& topText, const QString& bottomText)
{
    m_pictures.append(picture);
    // All five lists grow together. validIndex checks only the length of m_pictures, so a list
    // left shorter would be read past its end.
    m_files.append(QString());
    m_scaled.append(QPixmap());
    m_topTexts.append(topText);
    m_bottomTexts.append(bottomText);
    m_current = m_pictures.size() - 1;
    update();
}

void MultiImagePanel::addPictureFile(
    const QString& path, const QString& topText, const QString& bottomText)
{
    addPicture(QPixmap(), topText, bottomText);
    // A null picture with a non-empty file name is the mark for "not read yet" that pictureAt
    // looks for.
    m_files.last() = path;
}

const QPixmap& MultiImagePanel::pictureAt(int index) const
{
    // The reference points into m_pictures, so it must not be kept across a call that adds
    // pictures or resets the list.
    QPixmap& picture = m_pictures[index];
    if (picture.isNull() && !m_files.at(index).isEmpty()) {
        picture = loadPixmapFromResource(m_files.at(index));
        // A file that does not load is not read again.
        m_files[index].clear();
    }
    return picture;
}

void MultiImagePanel::replacePicture(
    int index, const QPixmap& picture, const QString& topText, const QString& bottomText)
{
    if (!validIndex(index)) {
        addPicture(picture, topText, bottomText);
        return;
    }
    m_pictures[index] = picture;
    // Without this, a null replacement would make pictureAt load the earlier file.
    m_files[index].clear();
    // paintTo compares only sizes, so a new picture of the same dimensions would otherwise appear
    // as the old rendering.
    m_scaled[index] = QPixmap();
    m_topTexts[index] = topText;
    m_bottomTexts[index] = bottomText;
    m_current = index;
    update();
}

void MultiImagePanel::changeImage(int index)
{
    if (!validIndex(index))
        return;
    m_current = index;
    update();
}

QPixmap MultiImagePanel::getImage(int index) const
{
    return validIndex(index) ? pictureAt(index) : QPixmap();
}

QString MultiImagePanel::getTopText(int index) const
{
    return validIndex(index) ? m_topTexts.at(index) : QString();
}

QString MultiImagePanel::getBottomText(int index) const
{
    return validIndex(index) ? m_bottomTexts.at(index) : QString();
}

void MultiImagePanel::setBottomText(const QString& text, int index)
{
    if (!validIndex(index))
        return;
    m_bottomTexts[index] = text;
    update();
}

void MultiImagePanel::reset()
{
    // validIndex rejects -1, so the next paint shows the no-images text.
    m_current = -1;
    m_pictures.clear();
    m_files.clear();
    m_scaled.clear();
    m_topTexts.clear();
    m_bottomTexts.clear();
    update();
}

void MultiImagePanel::setNoImagesText(const QString& text)
{
    if (text == m_noImagesText)
        return;
    m_noImagesText = text;
    update();
}

void MultiImagePanel::setTextSize(int size)
{
    m_captionFont = setupFontSize(this, size);
    update();
}

void MultiImagePanel::setCanZoom(bool on)
{
    m_zoomEnabled = on;
    // With tracking on, moves also arrive while no button is down; mouseMoveEvent ignores the
    // position until the lens is showing.
    setAttribute(Qt::WA_MouseTracking, on);
}

QPixmap MultiImagePanel::scaledPicture(int index) const
{
    return validIndex(index) ? m_scaled.at(index) : QPixmap();
}

void MultiImagePanel::paintTo(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, m_bgColor);
    QRect area = rect.marginsRemoved(m_margins);
    painter.setFont(m_captionFont);
    painter.setPen(m_textColor);
    if (!validIndex(m_current)) {
        if (!m_noImagesText.isEmpty())
            painter.drawText(area, Qt::AlignCenter, m_noImagesText);
        return;
    }

    QRect bounds;
    const QString& top = m_topTexts.at(m_current);
    if (!top.isEmpty()) {
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, top, &bounds);
        // Each caption shrinks the area left for the picture: one 15 pixels high at top 0 moves
        // the top to 25.
        area.setTop(area.top() + bounds.height() + captionGap);
    }
    const QString& bottom = m_bottomTexts.at(m_current);
    if (!bottom.isEmpty()) {
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, bottom, &bounds);
        area.setBottom(area.bottom() - bounds.height() - captionGap);
    }

    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap& picture = pictureAt(m_current);
    if (picture.isNull())
        return;
    // Scaling is done in device pixels to stay sharp on dense screens. An area of 200 x 100 at
    // ratio 2 gives a box of 400 x 200; a square picture becomes 200 x 200 pixels there and is
    // drawn 100 x 100.
    const QSize box(qRound(area.width() * ratio), qRound(area.height() * ratio));
    const QSize wanted = picture.size().scaled(box, Qt::KeepAspectRatio);
    QPixmap& scaled = m_scaled[m_current];
    // size() counts device pixels whatever the pixmap's ratio, so it can be compared with wanted
    // directly. An unpainted or replaced entry is null and does not match.
    if (scaled.size() != wanted) {
        scaled = picture.scaled(box, Qt::KeepAspectRatio, m_transformMode);
        scaled.setDevicePixelRatio(ratio);
    }
    const int w = int(scaled.width() / scaled.devicePixelRatioF());
    const int h = int(scaled.height() / scaled.devicePixelRatioF());
    painter.drawPixmap(
        (area.left() + area.right()) / 2 - w / 2, (area.top() + area.bottom()) / 2 - h / 2, scaled);
}

QPixmap MultiImagePanel::getAsPicture(const QSize& size, double scale) const
{
    QPixmap pixmap(qRound(size.width() * scale), qRound(size.height() * scale));
    // A new pixmap has undefined content; the white also shows through if m_bgColor is
    // translucent.
    pixmap.fill(Qt::white);
    // Set before the painter starts, so that paintSaved works in the units of size: 300 x 200 at
    // scale 2 fills 600 x 400 pixels.
    pixmap.setDevicePixelRatio(scale);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintSaved(painter, QRect(0, 0, size.width(), size.height()));
    return pixmap;
}

void MultiImagePanel::paintSaved(QPainter& painter, const QRect& rect) const
{
    // The captions break into lines (and get smaller if a word is wider than the picture), so
    // each is whole at any width and in any language; the picture follows the top caption
    // directly and the bottom caption the picture, all from the top of the area.
    painter.fillRect(rect, m_bgColor);
    const QRect area = rect.marginsRemoved(m_margins);
    painter.setPen(m_textColor);
    // The caption's height, drawn at the top edge when a place is given.
    const auto caption = [this, &painter, &area](const QString& text, const int* top) {
        if (text.isEmpty())
            return 0;
        // Set for each caption, because fitCaptionFont may have left a smaller font from the one
        // before.
        painter.setFont(m_captionFont);
        const int flags = fitCaptionFont(painter, area, text);
        const QRect bounds = painter.boundingRect(area, flags, text);
        if (top)
            painter.drawText(QRect(area.left(), *top, area.width(), bounds.height()), flags, text);
        return bounds.height();
    };
    if (!validIndex(m_current)) {
        const int top = area.top();
        caption(m_noImagesText, &top);
        return;
    }
    const QString& topText = m_topTexts.at(m_current);
    const QString& bottomText = m_bottomTexts.at(m_current);
    int y = area.top();
    const int topHeight = caption(topText, &y);
    y += topHeight > 0 ? topHeight + savedCaptionGap : 0;
    // Only measured here: the picture's room depends on this height, while the caption's place
    // depends on the picture's final height.
    const int bottomHeight = caption(bottomText, nullptr);
    // QRect's bottom() is the last row inside, hence the + 1. For an area 200 high from 0, with
    // captions of 20 and 30, y is 24 and the room is 200 - 24 - 34 = 142.
    const int room
        = area.bottom() + 1 - y - (bottomHeight > 0 ? bottomHeight + savedCaptionGap : 0);

    const QPixmap& picture = pictureAt(m_current);
    if (!picture.isNull() && room > 0) {
        const QSizeF shown
            = QSizeF(picture.size()).scaled(QSizeF(area.width(), room), Qt::KeepAspectRatio);
        // Drawn from the full picture, not from m_scaled, so an export leaves the screen's cached
        // rendering alone.
        painter.drawPixmap(QRectF(area.left() + (area.width() - shown.width()) / 2, y,
                               shown.width(), shown.height()),
            picture, QRectF(picture.rect()));
        // Rounded up so that the caption cannot overlap a fractional last row. With a shown height
        // of 142, y goes from 24 to 170, and a caption of 30 ends exactly at 200.
        y += qCeil(shown.height()) + savedCaptionGap;
    }
    caption(bottomText, &y);
}

void MultiImagePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    paintTo(painter, contentsRect());
}

void MultiImagePanel::mousePressEvent(QMouseEvent* event)
{
    if (!m_zoomEnabled)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize contents = contentsRect().size();
    // The panel rendered m_zoomFactor times larger, shown through the lens.
    QPixmap enlarged(qRound(contents.width() * m_zoomFactor * ratio),
        qRound(contents.height() * m_zoomFactor * ratio));
    // With this ratio paintTo lays out the same logical size but has m_zoomFactor times the
    // pixels: contents 100 wide on a plain screen get 300 pixels.
    enlarged.setDevicePixelRatio(m_zoomFactor * ratio);
    enlarged.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&enlarged);
        paintTo(painter, QRect(QPoint(0, 0), contents));
    }
    // Back at the screen's ratio, the same pixels count as an image m_zoomFactor times as large,
    // which gives the magnification.
    enlarged.setDevicePixelRatio(ratio);
    m_lens->resize(lensSize, lensSize);
    m_lens->setPixmap(enlarged);
    m_lens->show();
    m_lens->setZoomPoint(event->localPos().toPoint());
    m_lensShowing = true;
    event->accept();
}

void MultiImagePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_lensShowing)
        m_lens->setZoomPoint(event->localPos().toPoint());
    event->accept();
}

void MultiImagePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_lensShowing) {
        m_lensShowing = false;
        m_lens->hide();
        // Releases the lens's hold on the enlarged rendering, which is larger than the panel
        // itself.
        m_lens->setPixmap(QPixmap());
    }
    event->accept();
}
