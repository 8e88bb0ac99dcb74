#pragma once

#include <QPlainTextEdit>

class JSEditPrivate;
class QTextBlock;
class QTextDocument;

// The script editor: JavaScript colours, a sidebar of line numbers and fold markers, folding
// of curly-brace constructs, the current line and the brace pair at the cursor highlighted,
// and Ctrl + wheel font zoom. Line numbers in this interface count from 1.
class JSEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(bool bracketsMatchingEnabled READ isBracketsMatchingEnabled WRITE
            setBracketsMatchingEnabled NOTIFY bracketsMatchingEnabledChanaged)
    Q_PROPERTY(bool codeFoldingEnabled READ isCodeFoldingEnabled WRITE setCodeFoldingEnabled NOTIFY
            codeFoldingEnabledChanged)
    Q_PROPERTY(bool lineNumbersVisible READ isLineNumbersVisible WRITE setLineNumbersVisible NOTIFY
            lineNumbersVisibleChanged)
    Q_PROPERTY(bool textWrapEnabled READ isTextWrapEnabled WRITE setTextWrapEnabled NOTIFY
            textWrapEnabledChanged)

public:
    explicit JSEdit(QWidget* parent = nullptr);
    ~JSEdit() override;

    bool isBracketsMatchingEnabled() const;
    bool isCodeFoldingEnabled() const;
    bool isLineNumbersVisible() const;
    bool isTextWrapEnabled() const;

    bool isFoldable(int line) const;
    bool isFolded(int line) const;

    // The document positions of the brace pair at the cursor and of braces at the cursor
    // without a partner, as of the last cursor move.
    QList<int> matchedBraces() const;
    QList<int> unmatchedBraces() const;

    // The sidebar widget (line numbers and fold markers).
    QWidget* sidebar() const;

public slots:
    void updateSidebar();
    void mark(const QString& str, Qt::CaseSensitivity sens = Qt::CaseInsensitive);
    void setBracketsMatchingEnabled(bool enable);
    void setCodeFoldingEnabled(bool enable);
    void setLineNumbersVisible(bool visible);
    void setTextWrapEnabled(bool enable);
    void fold(int line);
    void unfold(int line);
    void toggleFold(int line);

signals:
    void bracketsMatchingEnabledChanaged();
    void codeFoldingEnabledChanged();
    void lineNumbersVisibleChanged();
    void textWrapEnabledChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void updateCursor();
    void updateSidebar(const QRect& rect, int dy);

private:
    void applyPaletteColors();

    JSEditPrivate* d;
    friend class SidebarWidget;
};

// The partner of the "{" at the document position, from the recorded braces; -1 when none.
int findClosingMatch(const QTextDocument* document, int position);
// The closing brace position of the first "{" of the line that has a partner; -1 when none.
int findClosingConstruct(const QTextBlock& block);
