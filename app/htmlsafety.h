#pragma once

#include <QString>
#include <QUrl>

// Rules for HTML that comes from outside the program (the service, a person's input) and for
// the pictures a rich-text document may load.
namespace HtmlSafety {

// Where a document may take a resource from.
enum class ResourceKind {
    Program, // the program's resources (":/..." or "qrc:")
    Remote, // http and https addresses
    Refused, // files, relative names, anything else
};

ResourceKind resourceKind(const QUrl& url);
// The resource path (":/...") of a program resource address; empty for any other.
QString programResourcePath(const QUrl& url);

// Keeps only the formatting of an HTML fragment: paragraphs, line breaks, emphasis, lists,
// headings and the like, without attributes other than a paragraph's alignment. Other tags
// are dropped with their text kept; scripts, styles and comments are dropped whole; stray
// "<", ">" and "&" are escaped.
QString keepFormatting(const QString& html);

// Text a person typed (a name, a label, a file name) as HTML that shows it as it was typed:
// its signs escaped, its line breaks and runs of blanks kept. Places that guess the format
// (tool tips, labels, message boxes) take it as rich text.
QString plainToHtml(const QString& text);

// A note (the comments of a session or a card) holds either the plain text typed in a plain
// field or the HTML of the note editor. Qt's own test for rich text tells them apart.
bool isHtmlNote(const QString& note);
// The note as HTML to show: an HTML note as it is, a plain one escaped.
QString noteToHtml(const QString& note);
// The note's text without markup.
QString noteToPlainText(const QString& note);
// What a plain field stores for the typed text: the text itself, or its HTML where the text
// would be taken for HTML.
QString noteFromPlainText(const QString& typed);
// The note to store after a plain field that showed the stored note's text was edited: the
// stored note itself while its text is unchanged (an editor's formatting is kept).
QString editedNote(const QString& stored, const QString& typed);

} // namespace HtmlSafety
