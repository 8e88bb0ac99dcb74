/*
 * Lays a titled picture panel over the parent widget and keeps it in the camera's proportions.
 * Showing it works out its place from the parent's rectangle and brings it to the front; hiding it
 * clears the panel, so the next showing starts without an old picture. When the parent changes
 * size while the preview is shown, resizeToParent() has to be called again.
 */
#include "capture/grabimagepreviewwidget.h"

#include "app/colortable.h"
#include "views/fingerpanel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariant>

GrabImagePreviewWidget::GrabImagePreviewWidget(QWidget* parent)
    : QWidget(parent)
    , m_backgroundColor(ProgramColors::PLightBlue)
    , m_previewPanel(
          FingerPanel::create(this, FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr))
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Image preview"), this);
    title->setProperty("class", QStringLiteral("text-bright"));
    layout->addWidget(title);
    m_previewPanel->setNoImageText(QString());
    m_previewPanel->setNoImageFile(QString());
    m_previewPanel->setShowSectors(false);
    m_previewPanel->setShowContours(false);
    m_previewPanel->setShowEllipse(false);
    m_previewPanel->setShowFingerName(false);
    m_previewPanel->show();
    // The stretch gives the panel the height that the title leaves over.
    layout->addWidget(m_previewPanel, 1);
    resize(400, 300);
    reset();
}

void GrabImagePreviewWidget::setPreviewImage(const QImage& image, const TSpectrum& spectrum)
{
    m_previewPanel->setPicture(image, spectrum, true, true);
}

void GrabImagePreviewWidget::reset()
{
    m_previewPanel->setText(tr("No image"));
    m_previewPanel->setPanelState(FingerCheck::NO_STATE);
}

// An 800x600 parent leaves 760x560. The height is the tighter limit and gives 727x560; that is
// wider than 500, so the size becomes 500x385. The centre of 0..799 is 399, which puts the left
// edge at 150.
QRect GrabImagePreviewWidget::fitInto(const QRect& parent)
{
    const QSize room(parent.width() - Margin, parent.height() - Margin);
    // A parent of 40 pixels or less in either direction ends here, and resizeToParent() then
    // leaves the geometry alone.
    if (room.width() <= 0 || room.height() <= 0)
        return QRect();
    QSize size = QSize(FrameWidth, FrameHeight).scaled(room, Qt::KeepAspectRatio);
    if (size.width() > MaxWidth)
        size = QSize(MaxWidth, size.height() * MaxWidth / size.width());
    QRect placed(QPoint(0, 0), size);
    const QPoint parentCentre(
        (parent.left() + parent.right()) / 2, (parent.top() + parent.bottom()) / 2);
    placed.moveCenter(parentCentre);
    // Centres as whole-number halves of the edges' sums, like the parent's.
    placed.translate(parentCentre.x() - (placed.left() + placed.right()) / 2,
        parentCentre.y() - (placed.top() + placed.bottom()) / 2);
    return placed;
}

void GrabImagePreviewWidget::resizeToParent()
{
    const QWidget* owner = parentWidget();
    if (!owner)
        return;
    // The parent's own coordinates: the preview is its child.
    const QRect placed = fitInto(owner->rect());
    if (placed.isValid())
        setGeometry(placed);
}

void GrabImagePreviewWidget::setVisible(bool visible)
{
    // QWidget's show() and hide() call this virtual function, so they also fit or clear the
    // preview.
    QWidget::setVisible(visible);
    if (visible) {
        resizeToParent();
        raise();
    } else {
        reset();
    }
}

void GrabImagePreviewWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
}
