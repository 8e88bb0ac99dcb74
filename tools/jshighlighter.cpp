/*
 * Colours JavaScript block by block with a small state machine and records where curly braces
 * stand outside strings, comments and regular expressions. The offsets go into the block's
 * JSBlockData, from which the editor matches and folds braces. Only an open comment passes from
 * one block to the next, by way of the block state. Colours are looked up by role in m_colors, and
 * changing them or the marked text runs the highlighter over the whole document again.
 */
#include "tools/jshighlighter.h"

#include <QTextDocument>

namespace {

bool isIdentifierStart(QChar ch)
{
    return ch.isLetter() || ch == QLatin1Char('_');
}

bool isIdentifierPart(QChar ch)
{
    return ch.isLetter() || ch.isDigit() || ch == QLatin1Char('_');
}

// These characters keep the default text colour; other single characters get the operator colour.
bool isRoundSquareOrCurly(QChar ch)
{
    switch (ch.unicode()) {
    case '(':
    case ')':
    case '{':
    case '}':
    case '[':
    case ']':
        return true;
    default:
        return false;
    }
}

} // namespace

JSHighlighter::JSHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    // Fills the colour table that colorize() reads.
    setDarkColors(false);
}

const QSet<QString>& JSHighlighter::keywords()
{
    static const QSet<QString> words {QStringLiteral("break"), QStringLiteral("case"),
        QStringLiteral("catch"), QStringLiteral("continue"), QStringLiteral("default"),
        QStringLiteral("delete"), QStringLiteral("do"), QStringLiteral("else"),
        QStringLiteral("finally"), QStringLiteral("for"), QStringLiteral("function"),
        QStringLiteral("if"), QStringLiteral("in"), QStringLiteral("instanceof"),
        QStringLiteral("new"), QStringLiteral("return"), QStringLiteral("switch"),
        QStringLiteral("this"), QStringLiteral("throw"), QStringLiteral("try"),
        QStringLiteral("typeof"), QStringLiteral("var"), QStringLiteral("void"),
        QStringLiteral("while"), QStringLiteral("with"), QStringLiteral("true"),
        QStringLiteral("false"), QStringLiteral("null")};
    return words;
}

const QSet<QString>& JSHighlighter::builtins()
{
    // The lambda runs once, at the first call, and the set is shared from then on. Words are
    // compared without context, so a script's own variable named "length" gets this colour too.
    static const QSet<QString> words = [] {
        const char* const names[] = {"Object", "prototype", "create", "defineProperty",
            "defineProperties", "getOwnPropertyDescriptor", "keys", "getOwnPropertyNames",
            "constructor", "__parent__", "__proto__", "__defineGetter__", "__defineSetter__",
            "eval", "hasOwnProperty", "isPrototypeOf", "__lookupGetter__", "__lookupSetter__",
            "__noSuchMethod__", "propertyIsEnumerable", "toSource", "toLocaleString", "toString",
            "unwatch", "valueOf", "watch", "Function", "arguments", "arity", "caller", "length",
            "name", "apply", "bind", "call", "String", "fromCharCode", "charAt", "charCodeAt",
            "concat", "indexOf", "lastIndexOf", "localeCompare", "match", "quote", "replace",
            "search", "slice", "split", "substr", "substring", "toLocaleLowerCase",
            "toLocaleUpperCase", "toLowerCase", "toUpperCase", "trim", "trimLeft", "trimRight",
            "Array", "isArray", "index", "input", "pop", "push", "reverse", "shift", "sort",
            "splice", "unshift", "join", "filter", "forEach", "every", "map", "some", "reduce",
            "reduceRight", "RegExp", "global", "ignoreCase", "lastIndex", "multiline", "source",
            "exec", "test", "JSON", "parse", "stringify", "decodeURI", "decodeURIComponent",
            "encodeURI", "encodeURIComponent", "isFinite", "isNaN", "parseFloat", "parseInt",
            "Infinity", "NaN", "undefined", "Math", "E", "LN2", "LN10", "LOG2E", "LOG10E", "PI",
            "SQRT1_2", "SQRT2", "abs", "acos", "asin", "atan", "atan2", "ceil", "cos", "exp",
            "floor", "log", "max", "min", "pow", "random", "round", "sin", "sqrt", "tan",
            "document", "window", "console", "navigator", "userAgent"};
        QSet<QString> set;
        for (const char* name : names)
            set.insert(QLatin1String(name));
        return set;
    }();
    return words;
}

// A later setDarkColors() overwrites a colour set here for the roles it assigns.
void JSHighlighter::setColor(ColorRole role, const QColor& color)
{
    m_colors[role] = color;
    rehighlight();
}

void JSHighlighter::setDarkColors(bool dark)
{
    // The light scheme is the classic one; the dark one keeps the same hues, lighter, so the
    // roles stay recognisable on a dark background. Marked text is black on yellow in both.
    m_colors[Normal] = QColor(0x00, 0x00, 0x00);
    m_colors[Marker] = QColor(0xff, 0xff, 0x00);
    if (dark) {
        m_colors[Comment] = QColor(0x8c, 0x8c, 0x8c);
        m_colors[Number] = QColor(0x7c, 0xc4, 0x7c);
        m_colors[String] = QColor(0xd7, 0x9a, 0x84);
        m_colors[Operator] = QColor(0xc8, 0xc0, 0x6a);
        m_colors[Keyword] = QColor(0x7a, 0xa6, 0xf0);
        m_colors[BuiltIn] = QColor(0x4e, 0xc4, 0xc4);
    } else {
        m_colors[Comment] = QColor(0x80, 0x80, 0x80);
        m_colors[Number] = QColor(0x00, 0x80, 0x00);
        m_colors[String] = QColor(0x80, 0x00, 0x00);
        m_colors[Operator] = QColor(0x80, 0x80, 0x00);
        m_colors[Keyword] = QColor(0x00, 0x00, 0x80);
        m_colors[BuiltIn] = QColor(0x00, 0x80, 0x80);
    }
    // One pass after the whole table is filled; going through setColor() would colour the document
    // again for each role.
    rehighlight();
}

// An empty text removes the marks, since highlightBlock() then skips the marking step.
void JSHighlighter::mark(const QString& text, Qt::CaseSensitivity sensitivity)
{
    m_markText = text;
    m_markCaseSensitivity = sensitivity;
    rehighlight();
}

void JSHighlighter::colorize(int start, int length, ColorRole role)
{
    setFormat(start, length, m_colors.value(role));
}

void JSHighlighter::highlightBlock(const QString& text)
{
    QList<int> braces;
    // The first block has no predecessor and gets the state -1, which counts as StartState here.
    int state = previousBlockState() == CommentState ? CommentState : StartState;
    // A comment continued from the block above is coloured from 0.
    int start = 0;
    const int length = text.length();
    // Gives a null character outside the text, so looking one character ahead or back needs no
    // range check.
    auto at = [&text, length](int i) { return i >= 0 && i < length ? text.at(i) : QChar(); };

    int i = 0;
    // Runs one step past the last character, so that a number or word at the end of the block is
    // still finished. For "var" the null character at i = 3 ends the word and colours 0 to 2;
    // StartState then sees i == length and leaves the loop.
    while (i <= length) {
        const QChar ch = at(i);
        const QChar next = at(i + 1);
        switch (state) {
        case StartState:
            if (i == length) {
                ++i;
                break;
            }
            if (ch.isSpace()) {
                ++i;
                break;
            }
            // Marks where the token begins; the other states measure its length from here.
            start = i;
            if (ch.isDigit()) {
                state = NumberState;
                ++i;
            } else if (isIdentifierStart(ch)) {
                state = IdentifierState;
                ++i;
            } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
                state = StringState;
                ++i;
            } else if (ch == QLatin1Char('/') && next == QLatin1Char('*')) {
                state = CommentState;
                i += 2;
            } else if (ch == QLatin1Char('/') && next == QLatin1Char('/')) {
                colorize(i, length - i, Comment);
                // Ends the loop with the state still StartState, so a line comment does not reach
                // the next block.
                i = length + 1;
            } else if (ch == QLatin1Char('/')) {
                // A lone slash is taken as the start of a regular expression.
                state = RegexState;
                ++i;
            } else {
                if (!isRoundSquareOrCurly(ch))
                    colorize(i, 1, Operator);
                // Scanning from left to right stores the offsets in ascending order, which the
                // editor's partner search relies on.
                if (ch == QLatin1Char('{') || ch == QLatin1Char('}'))
                    braces.append(i);
                ++i;
            }
            break;
        case NumberState:
            if (ch.isDigit()) {
                ++i;
            } else {
                // i stays on the character that ended the number, and StartState reads it next: in
                // "12;" the semicolon is then coloured as an operator.
                colorize(start, i - start, Number);
                state = StartState;
            }
            break;
        case IdentifierState:
            if (isIdentifierPart(ch)) {
                ++i;
            } else {
                const QString word = text.mid(start, i - start);
                // Keywords are tested first, so a word in both sets would get the keyword colour.
                // A word in neither keeps the default.
                if (keywords().contains(word))
                    colorize(start, i - start, Keyword);
                else if (builtins().contains(word))
                    colorize(start, i - start, BuiltIn);
                state = StartState;
            }
            break;
        case StringState:
            // The character at start is the opening quote, so a string ends at the same kind of
            // quote and may contain the other. Strings do not carry over, so start lies in this
            // block. A quote right after a backslash does not close it.
            if (i < length && ch == text.at(start) && at(i - 1) != QLatin1Char('\\')) {
                colorize(start, i + 1 - start, String);
                state = StartState;
            }
            ++i;
            break;
        case CommentState:
            // The + 2 takes in both closing characters.
            if (ch == QLatin1Char('*') && next == QLatin1Char('/')) {
                colorize(start, i + 2 - start, Comment);
                state = StartState;
                i += 2;
            } else {
                ++i;
            }
            break;
        case RegexState:
            // Regular expressions share the string colour, and a slash after a backslash belongs
            // to the pattern.
            if (ch == QLatin1Char('/') && at(i - 1) != QLatin1Char('\\')) {
                colorize(start, i + 1 - start, String);
                state = StartState;
            }
            ++i;
            break;
        }
    }

    // The comment is still open, so the rest of the block belongs to it.
    if (state == CommentState)
        colorize(start, length - start, Comment);

    // Comes after the token colours, because setFormat() replaces the format already there.
    if (!m_markText.isEmpty()) {
        QTextCharFormat marked;
        marked.setBackground(m_colors.value(Marker));
        marked.setForeground(m_colors.value(Normal));
        // Searching again from pos + 1 also finds overlapping hits: "aa" in "aaa" is found at 0
        // and at 1.
        for (int pos = text.indexOf(m_markText, 0, m_markCaseSensitivity); pos >= 0;
             pos = text.indexOf(m_markText, pos + 1, m_markCaseSensitivity))
            setFormat(pos, m_markText.length(), marked);
    }

    auto* data = static_cast<JSBlockData*>(currentBlockUserData());
    if (data) {
        // Assigned even when the list is empty, or offsets of deleted braces would remain.
        data->bracePositions = braces;
    } else if (!braces.isEmpty()) {
        data = new JSBlockData;
        data->bracePositions = braces;
        // The block takes ownership of the data.
        setCurrentBlockUserData(data);
    }

    // An unclosed string or regular expression is reset here. When the stored state differs from
    // before, Qt highlights the next block as well, so opening or closing a comment spreads
    // downwards.
    setCurrentBlockState(state == CommentState ? CommentState : StartState);
}
