#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>

// A word-wrapped message inside a window: coloured, optionally framed background and a
// 16-pixel icon for information, warnings and errors, or a plain style with own colours. The
// icon stands at the start of the text's lines, at the right in a right-to-left layout.
class InformationLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool showBorder READ showBorder WRITE setShowBorder NOTIFY showBorderChanged)

public:
    enum Style { Information = 0, Warning = 1, Error = 2, Plain = 3 };
    Q_ENUM(Style)

    explicit InformationLabel(QWidget* parent = nullptr);

    bool showBorder() const { return m_showBorder; }
    void setShowBorder(bool value);

    Style labelStyle() const { return m_style; }
    // Styles 0 to 2 bring their own colours and icon; the plain style keeps the colours.
    void setStyle(Style style);
    void setMargins(int margin);
    int margins() const { return m_margin; }
    // Colours for the plain style (set it first); a transparent or invalid border colour
    // means the background colour.
    void setBgColors(const QColor& background, const QColor& border);
    QColor bgColor() const { return m_bgColor; }
    QColor borderColor() const { return m_borderColor; }
    void setTextColor(const QColor& color);

signals:
    void showBorderChanged();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_showBorder = true;
    Style m_style = Information;
    QIcon m_icons[3];
    int m_margin = 4;
    QColor m_bgColor;
    QColor m_borderColor;
};
