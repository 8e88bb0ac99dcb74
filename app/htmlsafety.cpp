/*
 * Sorts resource addresses by where they lead, reduces HTML to a fixed set of formatting tags, and
 * converts notes between HTML and plain text. The filter scans its input once from left to right
 * and writes a new string, so whatever it doesn't explicitly copy is gone. The note functions
 * share one test for whether a text is HTML; a note is stored as a bare string with no mark of its
 * kind, so what they store must give the right answer when that test is run again.
 */
#include "app/htmlsafety.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace HtmlSafety {

ResourceKind resourceKind(const QUrl& url)
{
    // Program resources are recognised first; after them http and https count as remote, and any
    // other scheme, such as file, is refused.
    if (!programResourcePath(url).isEmpty())
        return ResourceKind::Program;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return ResourceKind::Remote;
    return ResourceKind::Refused;
}

// Maps both spellings of a resource to the ":/" form that QFile opens: "qrc:/a.png" has the path
// "/a.png" and gives ":/a.png", while ":/a.png" without a scheme is returned as it is. A qrc
// address with a host or without the leading slash gives an empty string.
QString programResourcePath(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc") && url.host().isEmpty()) {
        const QString path = url.path();
        return path.startsWith(QLatin1Char('/')) ? QLatin1Char(':') + path : QString();
    }
    if (scheme.isEmpty()) {
        const QString path = url.path();
        if (path.startsWith(QLatin1String(":/")))
            return path;
    }
    return QString();
}

namespace {

const QSet<QString>& allowedTags()
{
    static const QSet<QString> tags = {QStringLiteral("p"), QStringLiteral("br"),
        QStringLiteral("b"), QStringLiteral("strong"), QStringLiteral("i"), QStringLiteral("em"),
        QStringLiteral("u"), QStringLiteral("s"), QStringLiteral("strike"), QStringLiteral("del"),
        QStringLiteral("ins"), QStringLiteral("sub"), QStringLiteral("sup"),
        QStringLiteral("small"), QStringLiteral("big"), QStringLiteral("ul"), QStringLiteral("ol"),
        QStringLiteral("li"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),
        QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("code"),
        QStringLiteral("div"), QStringLiteral("span"), QStringLiteral("hr")};
    return tags;
}

// Elements whose content is no text to show.
const QSet<QString>& droppedElements()
{
    static const QSet<QString> tags = {QStringLiteral("script"), QStringLiteral("style"),
        QStringLiteral("head"), QStringLiteral("title"), QStringLiteral("iframe"),
        QStringLiteral("object"), QStringLiteral("embed"), QStringLiteral("template"),
        QStringLiteral("noscript"), QStringLiteral("textarea"), QStringLiteral("select")};
    return tags;
}

// The two-letter test is meant for h1 to h6. It would match hr too, but keepFormatting() has
// finished with hr before it asks.
bool takesAlignment(const QString& tag)
{
    return tag == QLatin1String("p") || tag == QLatin1String("div")
        || (tag.size() == 2 && tag.at(0) == QLatin1Char('h'));
}

QString alignmentOf(const QString& attributes)
{
    // The name must stand at the start or after white space, so "valign" doesn't match. The value
    // may be in double quotes, in single quotes or bare, one group for each form.
    static const QRegularExpression align(
        QStringLiteral("(?:^|\\s)align\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>/]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = align.match(attributes);
    if (!match.hasMatch())
        return QString();
    // At most one of the three groups took part in the match and the others are empty, so joining
    // them gives the value.
    QString value = match.captured(1) + match.captured(2) + match.captured(3);
    value = value.trimmed().toLower();
    static const QSet<QString> values = {QStringLiteral("left"), QStringLiteral("right"),
        QStringLiteral("center"), QStringLiteral("justify")};
    // Returning one of four known words means the caller can put the value between quotes without
    // escaping it.
    return values.contains(value) ? value : QString();
}

} // namespace

// Rebuilds tags from their name instead of copying them, so attributes other than a known
// alignment are lost: <P ALIGN=Center id="x">Hi</P> becomes <p align="center">Hi</p>. Tags are not
// balanced; a closing tag without its opening one is passed on.
QString keepFormatting(const QString& html)
{
    // Quoted values are matched as a whole, so a ">" inside quotes doesn't end the tag.
    static const QRegularExpression tagPattern(
        QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>"));
    static const QRegularExpression entityPattern(
        QStringLiteral("&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"));

    QString out;
    out.reserve(html.size());
    int i = 0;
    const int n = html.size();
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            // Tested before the general "<!" case, which would end a comment at the first ">"
            // inside it. A comment that never closes swallows the rest of the input.
            if (html.midRef(i, 4) == QLatin1String("<!--")) {
                const int end = html.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            if (html.midRef(i, 2) == QLatin1String("<!")
                || html.midRef(i, 2) == QLatin1String("<?")) {
                const int end = html.indexOf(QLatin1Char('>'), i);
                i = end < 0 ? n : end + 1;
                continue;
            }
            // Anchored at i: without that, the match could be a later tag and the text before it
            // would be skipped.
            const QRegularExpressionMatch tag = tagPattern.match(
                html, i, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
            // A "<" that starts no complete tag is text: "5 < 6" becomes "5 &lt; 6".
            if (!tag.hasMatch()) {
                out += QLatin1String("&lt;");
                ++i;
                continue;
            }
            const bool closing = !tag.captured(1).isEmpty();
            const QString name = tag.captured(2).toLower();
            i = tag.capturedEnd();
            // Here the content goes along with the tags, up to the end of the closing tag, or to
            // the end of the input when there is none.
            if (!closing && droppedElements().contains(name)) {
                const int end = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
                if (end < 0) {
                    i = n;
                } else {
                    const int close = html.indexOf(QLatin1Char('>'), end);
                    i = close < 0 ? n : close + 1;
                }
                continue;
            }
            // Just the tag is dropped and the text inside stays: <a href="x">link</a> leaves
            // "link".
            if (!allowedTags().contains(name))
                continue;
            // These have no content, so the opening form is written self-closed and a closing form
            // yields nothing.
            if (name == QLatin1String("br") || name == QLatin1String("hr")) {
                if (!closing)
                    out += QLatin1Char('<') + name + QLatin1String(" />");
                continue;
            }
            if (closing) {
                out += QLatin1String("</") + name + QLatin1Char('>');
                continue;
            }
            out += QLatin1Char('<') + name;
            if (takesAlignment(name)) {
                const QString align = alignmentOf(tag.captured(3));
                if (!align.isEmpty())
                    out += QStringLiteral(" align=\"%1\"").arg(align);
            }
            out += QLatin1Char('>');
        } else if (c == QLatin1Char('>')) {
            out += QLatin1String("&gt;");
            ++i;
        } else if (c == QLatin1Char('&')) {
            // A well-formed entity is copied whole, since escaping its "&" would show its source
            // text; any other "&" is escaped, so "a & b" becomes "a &amp; b".
            const QRegularExpressionMatch entity = entityPattern.match(
                html, i, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
            if (entity.hasMatch()) {
                out += entity.captured(0);
                i = entity.capturedEnd();
            } else {
                out += QLatin1String("&amp;");
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The escaping makes markup in the text show as typed, and pre-wrap keeps line breaks and runs of
// spaces that HTML would collapse.
QString plainToHtml(const QString& text)
{
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>")
        .arg(text.toHtmlEscaped());
}

bool isHtmlNote(const QString& note)
{
    return Qt::mightBeRichText(note);
}

QString noteToHtml(const QString& note)
{
    return isHtmlNote(note) ? note : plainToHtml(note);
}

QString noteToPlainText(const QString& note)
{
    return isHtmlNote(note) ? QTextDocumentFragment::fromHtml(note).toPlainText() : note;
}

// Typed text that looks like HTML, such as "<b>x</b>", is wrapped and escaped, or it would be read
// back as formatting. The span itself passes the HTML test, so noteToPlainText() returns the typed
// characters. Other text is stored unchanged.
QString noteFromPlainText(const QString& typed)
{
    return isHtmlNote(typed) ? plainToHtml(typed) : typed;
}

// Compares with the plain text the stored note shows, so an edit that changes nothing keeps the
// formatting: stored "<b>Hi</b>" and typed "Hi" return the stored note, while "Hi!" replaces it by
// plain text.
QString editedNote(const QString& stored, const QString& typed)
{
    return typed == noteToPlainText(stored) ? stored : noteFromPlainText(typed);
}

} // namespace HtmlSafety
