#pragma once

#include <QFrame>
#include <QPixmap>

// One picture at an integer zoom; the widget fixes its size to the zoomed picture.
class SimpleImagePanel : public QFrame
{
    Q_OBJECT

public:
    explicit SimpleImagePanel(QWidget* parent = nullptr);

    // Keeps a deep copy.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }
    // Ignored when unchanged or not positive.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    int m_zoom = 1;
};
