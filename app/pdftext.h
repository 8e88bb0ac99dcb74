#pragma once

#include <QByteArray>
#include <QString>

// The text of the PDF files Qt's PDF engine writes, made searchable and copyable. The engine
// tells a reader which characters each glyph of an embedded font stands for by a map it makes
// from the font's own character map: every glyph gets the first character that the font draws
// with it. A ligature glyph (fi, fl, ffi) then stands for its presentation form (U+FB01) and an
// Arabic letter for its initial, medial or final form, so that a printed "Energy field" reads
// "Energy ﬁeld" and a search for "field" misses it. The maps are rewritten so that each such
// form stands for the letters it shows; what the pages show does not change. GUI thread or any
// other: plain byte work.
namespace PdfText {

// The PDF with its text restored; the bytes unchanged when there is nothing to restore or when
// they are not laid out as Qt's PDF engine writes them.
QByteArray withPlainLetters(const QByteArray& pdf);

// The same for a PDF file written by a printer; false with the reason when the file cannot be
// read or written back (a file with nothing to restore is left alone).
bool restoreFile(const QString& path, QString* error);

} // namespace PdfText
