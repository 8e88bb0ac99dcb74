#pragma once

#include <QRubberBand>

// The resize frame over a picture in the report editor: a rubber band with a handle in each
// corner and its window title (the size while dragging) in the middle.
class RubberBandWidget : public QRubberBand
{
    Q_OBJECT

public:
    explicit RubberBandWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
