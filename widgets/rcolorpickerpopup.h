#pragma once

#include <QColor>
#include <QRect>
#include <QVector>
#include <QWidget>

// One colour cell of an RColorPickerPopup.
struct ColorKeyInfo
{
    QColor color;
    QRect rect;
};

// A popup grid of colour cells (16 a row), by default 216 web colours and 40 greys, with an
// optional "More..." key that opens the standard colour dialog.
class RColorPickerPopup : public QWidget
{
    Q_OBJECT

public:
    explicit RColorPickerPopup(QWidget* parent = nullptr);

    void setCustomColorList(const QVector<QColor>& colors);
    void setButtonKeyVisible(bool visible);
    QColor currentColor() const { return m_current; }
    const QVector<ColorKeyInfo>& cells() const { return m_cells; }
    QRect moreKeyRect() const { return m_moreRect; }

    static QVector<QColor> defaultColors();

signals:
    void selected(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateSize();
    void layoutCells();
    void choose(const QColor& color);

    bool m_keyVisible = true;
    QColor m_current;
    QVector<QColor> m_colors;
    QVector<ColorKeyInfo> m_cells;
    QRect m_moreRect;
};
