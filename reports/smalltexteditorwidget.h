#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

class QTextCharFormat;
class QToolButton;
class Ui_SmallTextEditorWidget;

// A compact rich-text note editor: a text box under one row of icons for the font, bold,
// italic, three paragraph alignments, text colour and background colour. The session list
// edits session comments with it; comments load no pictures or style sheets from outside the
// program. The tool bar's icons are 16 x 16 (changeToolBarIconsSize makes them large).
class SmallTextEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SmallTextEditorWidget(QWidget* parent = nullptr);
    ~SmallTextEditorWidget() override;

    // The inner HTML of the document's body, trimmed.
    QString text() const;
    // Shows the text as unmodified.
    void setText(const QString& html);
    void clear();
    // The user changed the text (or its format) since it was set; undone, it is unmodified.
    bool isModified() const;
    void setModified(bool modified);
    void setPlaceholderText(const QString& text);

private slots:
    void on_textEdit_cursorPositionChanged();
    void on_actionAlign_left_triggered();
    void on_actionAlign_center_triggered();
    void on_actionAlign_right_triggered();
    void on_actionFont_color_triggered();
    void on_actionBackground_triggered();
    void on_actionBold_triggered();
    void on_actionItalic_triggered();
    void on_actionFont_triggered();
    void on_textEdit_currentCharFormatChanged(const QTextCharFormat& format);

private:
    void mergeFormatOnWordOrSelection(const QTextCharFormat& format);
    void fontColorChanged(const QColor& color);
    void fontBgColorChanged(const QColor& color);

    std::unique_ptr<Ui_SmallTextEditorWidget> ui;
    QToolButton* m_fontColorButton = nullptr;
    QToolButton* m_backgroundButton = nullptr;
};
