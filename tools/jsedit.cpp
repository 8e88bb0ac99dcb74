/*
 * Ties brace matching, folding and the sidebar to one piece of shared data: the brace offsets the
 * highlighter leaves in the blocks' user data. A cursor move looks up a partner there and turns it
 * into coloured selections, while folding uses the closing brace to decide which blocks to hide.
 * updateSidebar() sets the left margin and takes a snapshot of the visible lines, which the
 * sidebar paints and tests clicks against. A change to line positions, widths or fold state has to
 * be followed by updateSidebar(), or the strip shows old numbers and markers.
 */
#include "tools/jsedit.h"

#include "tools/fontzoom.h"
#include "tools/jsedit_p.h"
#include "tools/jshighlighter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// Null for a block in which the highlighter has never found a brace, so callers test the result
// first. The offsets inside count from the start of the block, which keeps them valid when text
// above it grows or shrinks.
const JSBlockData* braceData(const QTextBlock& block)
{
    return static_cast<const JSBlockData*>(block.userData());
}

// The partner of the brace at the position among the recorded braces: the braces after it
// in text order (forward, for a "{") or before it in reverse order (for a "}"). A brace
// like the one at the position deepens the nesting, the other kind closes one level.
int findPartner(const QTextDocument* document, int position, bool forward)
{
    const QChar same = forward ? QLatin1Char('{') : QLatin1Char('}');
    // The brace at the position counts as the first open level. In "{ { } }" from position 0, the
    // brace at 2 makes the depth 2, the one at 4 makes it 1 and the one at 6 makes it 0, so 6 is
    // the partner.
    int depth = 1;
    for (QTextBlock block = document->findBlock(position); block.isValid();
         block = forward ? block.next() : block.previous()) {
        const JSBlockData* data = braceData(block);
        if (!data)
            continue;
        const int count = data->bracePositions.size();
        for (int k = 0; k < count; ++k) {
            // The offsets are stored in ascending order, so the backward search reads them from
            // the end of the list.
            const int pos = block.position() + data->bracePositions.at(forward ? k : count - 1 - k);
            // Leaves out the brace itself and those on its other side, which can occur just in the
            // first block searched.
            if (forward ? pos <= position : pos >= position)
                continue;
            depth += document->characterAt(pos) == same ? 1 : -1;
            if (depth == 0)
                return pos;
        }
    }
    return -1;
}

bool isRecordedBrace(const QTextBlock& block, int position)
{
    const JSBlockData* data = braceData(block);
    return data && data->bracePositions.contains(position - block.position());
}

// Covers exactly one character: the first setPosition() drops the anchor before the brace, the
// second moves the cursor past it and keeps the anchor.
QTextEdit::ExtraSelection braceSelection(QTextDocument* document, int position, const QColor& color)
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(color);
    selection.cursor = QTextCursor(document);
    selection.cursor.setPosition(position);
    selection.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    return selection;
}

} // namespace

// The position must hold a recorded "{": this is not checked here, and findPartner() would count
// from any other position as if an open brace stood there. Both callers test the character first.
int findClosingMatch(const QTextDocument* document, int position)
{
    if (!braceData(document->findBlock(position)))
        return -1;
    return findPartner(document, position, true);
}

int findClosingConstruct(const QTextBlock& block)
{
    if (!block.isValid())
        return -1;
    const JSBlockData* data = braceData(block);
    if (!data)
        return -1;
    const QTextDocument* document = block.document();
    for (int offset : data->bracePositions) {
        const int pos = block.position() + offset;
        // A line such as "} else {" begins with a closing brace, which is passed over so that the
        // line folds by its "{".
        if (document->characterAt(pos) != QLatin1Char('{'))
            continue;
        // An opening brace without a partner does not end the search. If nothing below closes the
        // outer brace of "{ { }", the inner pair gives the result.
        const int match = findClosingMatch(document, pos);
        if (match >= 0)
            return match;
    }
    return -1;
}

// ---- Layout and sidebar ---------------------------------------------------------------------

JSDocLayout::JSDocLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document)
{
}

void JSDocLayout::forceUpdate()
{
    emit documentSizeChanged(documentSize());
}

SidebarWidget::SidebarWidget(JSEdit* editor)
    : QWidget(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("JSEditSidebar"));
}

// Draws both markers once and keeps them as pixmaps with the colour baked in, so a colour change
// has to discard them. The triangles are fractions of the column width s in logical units, while
// the pixmap has s * ratio device pixels: a width of 16 at ratio 1.5 gives 24 by 24.
void SidebarWidget::drawArrows()
{
    const qreal ratio = devicePixelRatioF();
    const qreal s = indicatorWidth;
    auto draw = [this, ratio, s](const QPolygonF& triangle) {
        QPixmap pixmap(qRound(s * ratio), qRound(s * ratio));
        // Has to be set before the painter opens on the pixmap, so that the painter works in
        // logical units.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(indicatorColor);
        painter.drawPolygon(triangle);
        return pixmap;
    };
    // Points to the right.
    QPolygonF collapsed;
    collapsed << QPointF(0.4 * s, 0.25 * s) << QPointF(0.4 * s, 0.75 * s)
              << QPointF(0.8 * s, 0.5 * s);
    // Points down.
    QPolygonF expanded;
    expanded << QPointF(0.25 * s, 0.4 * s) << QPointF(0.75 * s, 0.4 * s)
             << QPointF(0.5 * s, 0.8 * s);
    collapsedArrow = draw(collapsed);
    expandedArrow = draw(expanded);
}

// Paints from the snapshot in lines and does not look at the document, so a repaint shows the
// state as of the last updateSidebar().
void SidebarWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), background);
    painter.setPen(numberColor);
    painter.setFont(font);
    const int textHeight = QFontMetrics(font).height();
    for (const BlockInfo& line : qAsConst(lines)) {
        // Beside the folding column at the right, in every language.
        painter.drawText(0, line.top, width() - indicatorWidth - 4, textHeight,
            Qt::AlignRight | Qt::AlignAbsolute, QString::number(line.number));
    }
    if (indicatorWidth <= 0)
        return;

    const int x = width() - indicatorWidth;
    painter.fillRect(x, 0, indicatorWidth, height(), indicatorBackground);
    // A null pixmap's ratio is 0: the size is read only from drawn arrows.
    if (collapsedArrow.isNull()
        || qRound(collapsedArrow.width() / collapsedArrow.devicePixelRatioF()) != indicatorWidth)
        drawArrows();
    for (const BlockInfo& line : qAsConst(lines)) {
        if (line.foldable)
            painter.drawPixmap(x, line.top, line.folded ? collapsedArrow : expandedArrow);
    }
}

// Reacts to clicks in the marker column alone. A wrapped line answers on its first row, because
// the height tested is one line spacing from its top.
void SidebarWidget::mousePressEvent(QMouseEvent* event)
{
    if (indicatorWidth <= 0 || event->pos().x() <= width() - indicatorWidth)
        return;
    const int spacing = QFontMetrics(m_editor->font()).lineSpacing();
    const int y = event->pos().y();
    for (const BlockInfo& line : qAsConst(lines)) {
        // The lower bound belongs to the line and the upper one to the next, so a click between
        // two adjacent lines hits just one of them.
        if (y >= line.top && y < line.top + spacing) {
            if (line.foldable)
                m_editor->toggleFold(line.number);
            // The loop must end here: toggleFold() runs updateSidebar(), which rewrites and
            // resizes the very list being walked.
            return;
        }
    }
}

// ---- Editor ---------------------------------------------------------------------------------

JSEdit::JSEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , d(new JSEditPrivate)
{
    d->editor = this;
    // The document owns its layout.
    d->layout = new JSDocLayout(document());
    // QPlainTextEdit works only with a layout derived from QPlainTextDocumentLayout, which
    // JSDocLayout is.
    document()->setDocumentLayout(d->layout);
    d->highlighter = new JSHighlighter(document());
    d->sidebar = new SidebarWidget(this);
    setLineWrapMode(d->textWrapEnabled ? WidgetWidth : NoWrap);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &JSEdit::updateCursor);
    // More lines may need a wider number column. The lambda drops the signal's count and picks the
    // overload without arguments.
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateSidebar(); });
    connect(this, &QPlainTextEdit::updateRequest, this,
        qOverload<const QRect&, int>(&JSEdit::updateSidebar));

    QFont editorFont = font();
    editorFont.setFamily(QStringLiteral("Monospace"));
    setFont(editorFont);

    // These calls come last because they use the layout's document, the highlighter and the
    // sidebar created above.
    applyPaletteColors();
    updateSidebar();
    updateCursor();
}

JSEdit::~JSEdit()
{
    // Frees the settings alone. The layout and the highlighter belong to the document and the
    // sidebar is a child widget, so Qt deletes them.
    delete d;
}

bool JSEdit::isBracketsMatchingEnabled() const
{
    return d->bracketsMatchingEnabled;
}

bool JSEdit::isCodeFoldingEnabled() const
{
    return d->codeFoldingEnabled;
}

bool JSEdit::isLineNumbersVisible() const
{
    return d->lineNumbersVisible;
}

bool JSEdit::isTextWrapEnabled() const
{
    return d->textWrapEnabled;
}

QList<int> JSEdit::matchedBraces() const
{
    return d->matchedBraces;
}

QList<int> JSEdit::unmatchedBraces() const
{
    return d->unmatchedBraces;
}

QWidget* JSEdit::sidebar() const
{
    return d->sidebar;
}

// Refreshing through updateCursor() adds or removes the brace colours at once, without waiting for
// a cursor move. Like the other three setters, it emits its signal even when the value stays the
// same.
void JSEdit::setBracketsMatchingEnabled(bool enable)
{
    d->bracketsMatchingEnabled = enable;
    updateCursor();
    emit bracketsMatchingEnabledChanaged();
}

void JSEdit::setCodeFoldingEnabled(bool enable)
{
    d->codeFoldingEnabled = enable;
    updateSidebar();
    emit codeFoldingEnabledChanged();
}

void JSEdit::setLineNumbersVisible(bool visible)
{
    d->lineNumbersVisible = visible;
    updateSidebar();
    emit lineNumbersVisibleChanged();
}

void JSEdit::setTextWrapEnabled(bool enable)
{
    d->textWrapEnabled = enable;
    setLineWrapMode(enable ? WidgetWidth : NoWrap);
    emit textWrapEnabledChanged();
}

void JSEdit::mark(const QString& str, Qt::CaseSensitivity sens)
{
    d->highlighter->mark(str, sens);
}

void JSEdit::applyPaletteColors()
{
    // A base colour with lightness below 128, the middle of the 0 to 255 range, counts as a dark
    // background.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    SidebarWidget* bar = d->sidebar;
    if (dark) {
        d->currentLineColor = QColor(0x38, 0x38, 0x2c);
        d->matchedBraceColor = QColor(0x2e, 0x5e, 0x2e);
        d->unmatchedBraceColor = QColor(0x80, 0x34, 0x34);
        bar->background = QColor(0x2e, 0x2e, 0x2e);
        bar->numberColor = QColor(0xa8, 0xa8, 0xa8);
        bar->indicatorBackground = palette().color(QPalette::Base);
        bar->indicatorColor = QColor(0x70, 0x70, 0x70);
    } else {
        d->currentLineColor = QColor(0xff, 0xff, 0xc0);
        d->matchedBraceColor = QColor(0xb4, 0xee, 0xb4);
        d->unmatchedBraceColor = QColor(0xe0, 0x80, 0x80);
        bar->background = Qt::lightGray;
        bar->numberColor = Qt::black;
        bar->indicatorBackground = Qt::white;
        bar->indicatorColor = Qt::lightGray;
    }
    // New arrows in the new colour at the next paint.
    bar->collapsedArrow = QPixmap();
    // setDarkColors() colours the whole document again, so it runs only when the scheme really
    // switches. The flag and the highlighter both start out light, which spares a light editor a
    // second pass.
    if (d->darkColors != dark) {
        d->darkColors = dark;
        d->highlighter->setDarkColors(dark);
    }
    bar->update();
    // The existing selections hold the old colours and have to be built anew.
    updateCursor();
}

void JSEdit::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyPaletteColors();
}

// Measures the strip, reserves its width as the viewport's left margin and then records the lines
// in view. With both numbers and folding off, the margin goes back to 0 and the strip is hidden.
void JSEdit::updateSidebar()
{
    SidebarWidget* bar = d->sidebar;
    const QRect area = contentsRect();
    if (!d->lineNumbersVisible && !d->codeFoldingEnabled) {
        bar->hide();
        setViewportMargins(0, 0, 0, 0);
        bar->setGeometry(area.left(), area.top(), 0, area.height());
        return;
    }

    // Zero stands for "no marker column" in both painting and clicking, and stays so unless
    // folding is on.
    bar->indicatorWidth = 0;
    bar->font = font();
    bar->show();

    const QFontMetrics metrics(font());
    int width = 0;
    if (d->lineNumbersVisible) {
        int digits = 2;
        // Adds a digit for each power of ten the line count exceeds: 10 lines give 2 digits, 11
        // give 3 and 250 give 4. The 64-bit limit matters above 1,000,000,000 lines, where the
        // next step no longer fits an int.
        for (qint64 limit = 10; blockCount() > limit; limit *= 10)
            ++digits;
        width = digits * metrics.horizontalAdvance(QLatin1Char('w'));
    }
    if (d->codeFoldingEnabled) {
        bar->indicatorWidth
            = qMax(metrics.lineSpacing(), metrics.horizontalAdvance(QLatin1Char('w')));
        width += bar->indicatorWidth;
    }
    setViewportMargins(width, 0, 0, 0);
    bar->setGeometry(area.left(), area.top(), width, area.height());

    const int height = area.height();
    const QRectF band(0, 0, width, height);
    int count = 0;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        // Moves the block from content to viewport coordinates. The strip starts at the same
        // height as the viewport, so the top can be used there unchanged.
        const QRectF rect = blockBoundingGeometry(block).translated(contentOffset());
        // Blocks run from top to bottom, so none after this one can be in view.
        if (rect.top() > height)
            break;
        if (!rect.intersects(band))
            continue;
        if (count >= bar->lines.size())
            bar->lines.resize(count + 1);
        // Entries from the last call are reused. All four fields are assigned below, so nothing
        // old survives, and the final resize cuts off what is left over.
        BlockInfo& info = bar->lines[count++];
        info.top = qRound(rect.top());
        info.number = block.blockNumber() + 1;
        info.foldable = d->codeFoldingEnabled && isFoldable(info.number);
        info.folded = d->codeFoldingEnabled && isFolded(info.number);
    }
    bar->lines.resize(count);
    bar->update();
}

// dy is the scrolled distance. It is 0 for plain repaints such as a blinking cursor, which would
// otherwise rebuild the strip each time.
void JSEdit::updateSidebar(const QRect& rect, int dy)
{
    Q_UNUSED(rect)
    if (dy != 0)
        updateSidebar();
}

void JSEdit::updateCursor()
{
    if (isReadOnly()) {
        setExtraSelections({});
        return;
    }
    d->matchedBraces.clear();
    d->unmatchedBraces.clear();

    QTextDocument* doc = document();
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    if (d->bracketsMatchingEnabled && braceData(block)) {
        // The cursor stands between two characters: p is the one after it and p - 1 the one
        // before. A "{" is therefore matched when the cursor is in front of it and a "}" when the
        // cursor is behind it. Between the two in "}{" both tests apply, and the lists can receive
        // both pairs.
        const int p = cursor.position();
        // Only braces in code count; one inside a string or a comment is not recorded.
        if (doc->characterAt(p) == QLatin1Char('{') && isRecordedBrace(block, p)) {
            const int match = findClosingMatch(doc, p);
            if (match >= 0)
                d->matchedBraces << p << match;
            else
                d->unmatchedBraces << p;
        }
        // With the cursor at 0 this asks for position -1, for which characterAt() returns a null
        // character, so the test fails.
        if (doc->characterAt(p - 1) == QLatin1Char('}') && isRecordedBrace(block, p - 1)) {
            const int match = findPartner(doc, p - 1, false);
            if (match >= 0)
                d->matchedBraces << p - 1 << match;
            else
                d->unmatchedBraces << p - 1;
        }
    }

    QList<QTextEdit::ExtraSelection> selections;
    QTextEdit::ExtraSelection line;
    line.format.setBackground(d->currentLineColor);
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = cursor;
    // Without a selection, the full-width property colours just the cursor's line, however much
    // text the user has selected.
    line.cursor.clearSelection();
    // The line goes in first so that the brace colours are painted over it.
    selections << line;
    for (int pos : qAsConst(d->matchedBraces))
        selections << braceSelection(doc, pos, d->matchedBraceColor);
    for (int pos : qAsConst(d->unmatchedBraces))
        selections << braceSelection(doc, pos, d->unmatchedBraceColor);
    setExtraSelections(selections);
}

bool JSEdit::isFoldable(int line) const
{
    const int end = findClosingConstruct(document()->findBlockByNumber(line - 1));
    if (end < 0)
        return false;
    const QTextBlock endBlock = document()->findBlock(end);
    return endBlock.isValid() && endBlock.blockNumber() > line;
}

bool JSEdit::isFolded(int line) const
{
    // A block number of line means the line below the 1-based one. Folding hides from there on, so
    // its visibility tells the state and no separate flag is kept.
    const QTextBlock next = document()->findBlockByNumber(line);
    return next.isValid() && !next.isVisible();
}

// Hides the blocks strictly between the two braces' lines, which both stay visible. Does nothing
// where isFoldable() would be false.
void JSEdit::fold(int line)
{
    const QTextBlock start = document()->findBlockByNumber(line - 1);
    const int end = findClosingConstruct(start);
    if (end < 0)
        return;
    const QTextBlock endBlock = document()->findBlock(end);
    if (!endBlock.isValid() || endBlock.blockNumber() <= line)
        return;

    bool cursorHidden = false;
    const int cursorBlock = textCursor().blockNumber();
    for (QTextBlock block = start.next(); block.isValid() && block != endBlock;
         block = block.next()) {
        block.setVisible(false);
        // A hidden block must also count as zero lines, or the scroll range would still include
        // it.
        block.setLineCount(0);
        cursorHidden = cursorHidden || block.blockNumber() == cursorBlock;
    }
    // The cursor must not stay on a hidden line, where typing would be invisible.
    if (cursorHidden) {
        QTextCursor cursor(start);
        cursor.movePosition(QTextCursor::EndOfBlock);
        setTextCursor(cursor);
    }

    // The + 1 takes in the closing brace: from 10 to 40 makes 31 characters.
    document()->markContentsDirty(start.position(), end - start.position() + 1);
    updateSidebar();
    viewport()->update();
    d->layout->forceUpdate();
}

// Shows the run of hidden blocks below the line up to the first visible one. Braces play no part,
// so it still works after the closing brace was edited away. Folds nested inside the run open with
// it.
void JSEdit::unfold(int line)
{
    const QTextBlock start = document()->findBlockByNumber(line - 1);
    if (!start.isValid())
        return;
    int end = start.position() + start.length();
    for (QTextBlock block = start.next(); block.isValid() && !block.isVisible();
         block = block.next()) {
        block.setVisible(true);
        // A block not laid out yet reports 0 lines, but a visible one has to count as at least 1.
        block.setLineCount(qMax(1, block.layout()->lineCount()));
        end = block.position() + block.length();
    }
    end = qMin(end, document()->characterCount());
    document()->markContentsDirty(start.position(), end - start.position());
    updateSidebar();
    viewport()->update();
    d->layout->forceUpdate();
}

void JSEdit::toggleFold(int line)
{
    if (isFolded(line))
        unfold(line);
    else
        fold(line);
}

void JSEdit::wheelEvent(QWheelEvent* event)
{
    // The new font size changes the digit width and the line spacing, and with them the strip's
    // width and line tops.
    if (zoomFontByWheel(this, event))
        updateSidebar();
    else
        QPlainTextEdit::wheelEvent(event);
}

void JSEdit::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    // Runs after the base class has handled the new size, since the strip's height and the set of
    // visible lines depend on it.
    updateSidebar();
}
