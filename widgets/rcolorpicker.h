#pragma once

#include <QColor>
#include <QToolButton>

class RColorPickerPopup;

// A button with a colour swatch and "Select..." that opens a colour grid below itself.
class RColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit RColorPicker(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    // Shows the colour; announces nothing.
    void setColor(const QColor& color);
    void setCustomColorList(const QVector<QColor>& colors);
    void setButtonKeyVisible(bool visible);
    RColorPickerPopup* popup() const { return m_popup; }
    // At least 80 pixels wide, and never narrower than its swatch and caption.
    QSize minimumSizeHint() const override;

signals:
    void colorChanged(const QColor& color);

public slots:
    void onPopupSelected(const QColor& color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RColorPickerPopup* m_popup;
    QColor m_color = Qt::black;
};
