#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextBlockUserData>

class QTextDocument;

// The offsets of a line's curly braces that lie in code (not in comments, strings or regular
// expressions), in text order. The script editor matches and folds braces from these.
class JSBlockData : public QTextBlockUserData
{
public:
    QList<int> bracePositions;
};

// Colours JavaScript line by line with a small tokenizer, carries an open "/*" comment from
// one line to the next, records the braces of every line (JSBlockData) and marks every
// occurrence of a search text.
class JSHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum ColorRole { Normal, Comment, Number, String, Operator, Keyword, BuiltIn, Marker };
    // The tokenizer's states; a line's stored state is CommentState when it ends inside a
    // "/*" comment, else StartState.
    enum State { StartState, NumberState, IdentifierState, StringState, CommentState, RegexState };

    explicit JSHighlighter(QTextDocument* document);

    QColor color(ColorRole role) const { return m_colors.value(role); }
    // Replaces a role's colour and colours the document again.
    void setColor(ColorRole role, const QColor& color);
    // The colours for dark (true) or light backgrounds.
    void setDarkColors(bool dark);

    // Marks every occurrence of the text; an empty text removes the marks.
    void mark(const QString& text, Qt::CaseSensitivity sensitivity);

    static const QSet<QString>& keywords();
    static const QSet<QString>& builtins();

protected:
    void highlightBlock(const QString& text) override;

private:
    void colorize(int start, int length, ColorRole role);

    QHash<int, QColor> m_colors;
    QString m_markText;
    Qt::CaseSensitivity m_markCaseSensitivity = Qt::CaseInsensitive;
};
