#pragma once

#include "capture/statistics.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

class FingerPanel;

// The live preview laid over the capture screen while an environment series shows its first
// frames: a light blue box titled "Image preview" with one finger panel showing the last
// frame. Shown, it fits itself into its parent; hidden, it forgets the frame.
class GrabImagePreviewWidget : public QWidget
{
    Q_OBJECT

public:
    // The camera's frame proportions the preview keeps, and its widest size.
    static constexpr int FrameWidth = 370;
    static constexpr int FrameHeight = 285;
    static constexpr int MaxWidth = 500;
    static constexpr int Margin = 40;

    explicit GrabImagePreviewWidget(QWidget* parent = nullptr);

    void setPreviewImage(const QImage& image, const TSpectrum& spectrum);
    // Drops the frame: the panel shows "No image".
    void reset();
    // Fits and centres the preview in its parent.
    void resizeToParent();
    void setVisible(bool visible) override;

    FingerPanel* previewPanel() const { return m_previewPanel; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // Where the preview goes in a parent of that geometry: the frame proportions inside the
    // parent less 40 pixels each way, at most 500 wide, centred; an invalid rectangle when
    // there is no room.
    static QRect fitInto(const QRect& parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backgroundColor;
    FingerPanel* m_previewPanel;
};
