#pragma once

#include <QChar>
#include <QFrame>
#include <QRect>
#include <QVector>

#include <functional>

// One letter of the alphabet strip: where it is drawn and hit, and whether it is shown.
struct AlphaPosition
{
    QChar letter;
    QRect rect;
    bool visible = true;
};

// The narrow strip of initial letters beside the card list. A click on a letter asks the list
// to jump to the first card of that letter. When the letters do not fit its height, the strip
// shrinks their font first and then leaves out evenly spaced letters.
class AlphabetWidget : public QFrame
{
    Q_OBJECT

public:
    // The smallest letter size the strip shrinks to before it leaves letters out.
    static constexpr int MinPixelSize = 8;

    explicit AlphabetWidget(QWidget* parent = nullptr);

    // The letters exactly as given, in their order and case.
    void loadAlphabet(const QString& letters);
    int calcMaxHeight(int lineHeight) const;
    // The first visible letter at the point; -1 when none.
    int findByXY(int x, int y) const;
    void recalcLetterPos(QPainter& painter);

    // The layout of the letters in the area, starting from the base pixel size: lineHeight
    // gives the line height of a pixel size. Returns the pixel size chosen; hidden letters
    // keep their rectangles.
    static int layoutLetters(QVector<AlphaPosition>& letters, const QRect& area, int basePixelSize,
        const std::function<int(int pixelSize)>& lineHeight);

    const QVector<AlphaPosition>& letters() const { return m_letters; }
    int letterPixelSize() const { return m_letterPixelSize; }
    int hoverIndex() const { return m_hoverIndex; }

signals:
    void letterClicked(QChar letter);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_layoutRect;
    QVector<AlphaPosition> m_letters;
    int m_basePixelSize;
    int m_hoverIndex = -1;
    int m_letterPixelSize = MinPixelSize;
};
