/*
 * Lays out, paints and hit-tests a vertical strip of letters. The layout is done lazily while
 * painting: loadAlphabet empties the remembered rectangle, and the next paint sees that it differs
 * from the contents rectangle and computes the positions anew. Mouse handling only reads those
 * positions, so until that paint new letters have null rectangles and cannot be hit.
 */
#include "shell/alphabetwidget.h"

#include "widgets/fontsandlabels.h"

#include <QMouseEvent>
#include <QPainter>

AlphabetWidget::AlphabetWidget(QWidget* parent)
    : QFrame(parent)
    , m_basePixelSize(getFontPixelSize(font(), this))
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, move events arrive only while a button is held, and the hover highlight
    // would not follow the mouse.
    setMouseTracking(true);
}

void AlphabetWidget::loadAlphabet(const QString& letters)
{
    m_letters.clear();
    for (const QChar letter : letters)
        m_letters.append(AlphaPosition {letter, QRect(), true});
    m_layoutRect = QRect();
    m_hoverIndex = -1;
    update();
}

int AlphabetWidget::calcMaxHeight(int lineHeight) const
{
    int visible = 0;
    for (const AlphaPosition& position : m_letters) {
        if (position.visible)
            ++visible;
    }
    return lineHeight * visible;
}

int AlphabetWidget::findByXY(int x, int y) const
{
    for (int i = 0; i < m_letters.size(); ++i) {
        // A hidden letter may still hold the rectangle of an earlier layout, so visibility is
        // tested too.
        if (m_letters.at(i).visible && m_letters.at(i).rect.contains(x, y))
            return i;
    }
    return -1;
}

int AlphabetWidget::layoutLetters(QVector<AlphaPosition>& letters, const QRect& area,
    int basePixelSize, const std::function<int(int pixelSize)>& lineHeight)
{
    const int count = letters.size();
    int pixelSize = basePixelSize;
    for (AlphaPosition& position : letters)
        position.visible = true;
    int height = lineHeight(pixelSize);
    while (true) {
        const int needed = height * count;
        // Compared with bottom minus top: an exact fit counts as too tall.
        if (needed <= area.bottom() - area.top())
            break;
        // Rounded up past the shortfall, so dropping that many lines is enough. 26 letters in a
        // height of 300 at line height 16 need 416: the surplus is 116 / 16 + 1 = 8, not below 26
        // / 4 = 6, so the font shrinks. At line height 14 they need 364, the surplus is 5, and the
        // letters at 0, 5, 10, 15 and 20 are hidden, which leaves 21 lines, 294 high.
        const int surplus = (needed - area.height()) / qMax(1, height) + 1;
        if (surplus < count / 4 || pixelSize <= MinPixelSize) {
            for (int i = 0; i < surplus; ++i)
                letters[qMin(count - 1, count * i / surplus)].visible = false;
            break;
        }
        --pixelSize;
        height = lineHeight(pixelSize);
    }
    int y = area.top();
    for (AlphaPosition& position : letters) {
        if (!position.visible)
            continue;
        position.rect = QRect(area.left(), y, area.width(), height);
        y += height;
    }
    return pixelSize;
}

void AlphabetWidget::recalcLetterPos(QPainter& painter)
{
    QFont font = painter.font();
    m_letterPixelSize
        = layoutLetters(m_letters, m_layoutRect, m_basePixelSize, [&painter, &font](int pixelSize) {
              font.setPixelSize(pixelSize);
              painter.setFont(font);
              return painter.fontMetrics().height();
          });
}

void AlphabetWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawFrame(&painter);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont letterFont = font();
    letterFont.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(letterFont);
    if (contentsRect() != m_layoutRect) {
        m_layoutRect = contentsRect();
        recalcLetterPos(painter);
    }
    // The painter starts from the widget's font and measuring may have changed it, so the chosen
    // size is applied on each paint, also when the layout was still valid.
    letterFont.setPixelSize(m_letterPixelSize);
    painter.setFont(letterFont);
    painter.setBrush(Qt::NoBrush);
    const QPalette::ColorGroup group = isEnabled()
        ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
        : QPalette::Disabled;
    for (int i = 0; i < m_letters.size(); ++i) {
        const AlphaPosition& position = m_letters.at(i);
        if (!position.visible)
            continue;
        if (i == m_hoverIndex) {
            painter.fillRect(position.rect, palette().color(group, QPalette::Highlight));
            painter.setPen(palette().color(group, QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(group, QPalette::WindowText));
        }
        painter.drawText(position.rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
            QString(position.letter));
    }
}

void AlphabetWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = findByXY(event->pos().x(), event->pos().y());
    if (index >= 0)
        emit letterClicked(m_letters.at(index).letter);
}

void AlphabetWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int index = findByXY(event->pos().x(), event->pos().y());
    // Repaints only when the pointer crosses to another letter or off the letters (-1), not on
    // each movement.
    if (index != m_hoverIndex) {
        m_hoverIndex = index;
        update();
    }
    event->accept();
}

void AlphabetWidget::leaveEvent(QEvent* event)
{
    m_hoverIndex = -1;
    update();
    event->accept();
}
