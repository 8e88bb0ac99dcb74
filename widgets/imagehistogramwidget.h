#pragma once

#include <QFrame>
#include <QVector>

#include <array>
#include <memory>

class ImageHistogramWidgetPrivate;

// The brightness histogram of an 8-bit grey picture over bands of each level's palette colour
// and grey; a marker follows the mouse and the level under it is announced.
class ImageHistogramWidget : public QFrame
{
    Q_OBJECT

public:
    explicit ImageHistogramWidget(QWidget* parent = nullptr);
    ~ImageHistogramWidget() override;

    // Colour i becomes the opaque colour of entry i; levels beyond the vector keep theirs.
    void loadColors(const QVector<unsigned int>& colors, bool repaint);
    void loadHistogram(const QVector<unsigned int>& colors, const std::array<int, 256>& counts);
    // The pixel count of the level; 0 outside 0..255.
    int spectrumValue(int level) const;
    const ImageHistogramWidgetPrivate* histogram() const { return d.get(); }

signals:
    void histogramSelected(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void markerMoved();

    std::unique_ptr<ImageHistogramWidgetPrivate> d;
};
