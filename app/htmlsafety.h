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

} // namespace HtmlSafety
