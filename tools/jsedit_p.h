#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPlainTextDocumentLayout>
#include <QVector>
#include <QWidget>

class JSEdit;
class JSHighlighter;

// One visible line as the sidebar last saw it.
struct BlockInfo
{
    int top = 0; // in sidebar coordinates
    int number = 0; // from 1
    bool foldable : 1;
    bool folded : 1;

    BlockInfo()
        : foldable(false)
        , folded(false)
    {
    }
};

// A plain-text layout that can announce its size again after lines were hidden or shown, so
// the editor recomputes its scroll range.
class JSDocLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit JSDocLayout(QTextDocument* document);
    void forceUpdate();
};

// The strip at the editor's left edge: line numbers and, when folding is on, a column of
// fold markers that fold or unfold on a click.
class SidebarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarWidget(JSEdit* editor);

    QVector<BlockInfo> lines;
    QColor background = Qt::lightGray;
    QColor numberColor = Qt::black;
    QColor indicatorBackground = Qt::white;
    QColor indicatorColor = Qt::lightGray;
    QFont font;
    int indicatorWidth = 0;
    QPixmap collapsedArrow;
    QPixmap expandedArrow;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawArrows();

    JSEdit* m_editor;
};

class JSEditPrivate
{
public:
    JSEdit* editor = nullptr;
    JSDocLayout* layout = nullptr;
    JSHighlighter* highlighter = nullptr;
    SidebarWidget* sidebar = nullptr;
    bool lineNumbersVisible = true;
    // Scripts are code: long lines scroll rather than wrap.
    bool textWrapEnabled = false;
    QColor currentLineColor = QColor(0xff, 0xff, 0xc0);
    bool bracketsMatchingEnabled = true;
    QList<int> matchedBraces;
    QColor matchedBraceColor = QColor(0xb4, 0xee, 0xb4);
    QList<int> unmatchedBraces;
    QColor unmatchedBraceColor = QColor(0xe0, 0x80, 0x80);
    bool codeFoldingEnabled : 1;
    // The colours in use are those for a dark background.
    bool darkColors : 1;

    JSEditPrivate()
        : codeFoldingEnabled(true)
        , darkColors(false)
    {
    }
};
