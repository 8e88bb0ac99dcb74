#pragma once

#include <QByteArray>
#include <QJsonDocument>

// JSON text from outside the program (service answers, relay messages, stored settings) read
// into a document. Qt 5.15's parser keeps one value of a name that an object repeats and loses
// the memory of the others that are objects or arrays (which one it keeps depends on its sort
// of the names); a text where the parser would merge the name of such a value with another is
// refused as damaged (the names of an object are to be unique), names compared and merged
// exactly as Qt does. A text Qt refuses is refused with Qt's error and offset, and read no
// further than Qt reads it. Everything else is read as Qt reads it. What the check costs is
// bounded by what Qt's own sort of the names costs, whatever the text; any thread: plain byte
// work.
namespace JsonText {

// The document of the text; a null document (and the error, when asked) when it is no JSON
// (Qt's error) or repeats the name of an object or array value within one object
// (IllegalValue, at the end of the first such object).
QJsonDocument read(const QByteArray& text, QJsonParseError* error = nullptr);

// Whether Qt's parser would merge a key of an object or array value with another key of the
// same object. Damaged or too deeply nested text gives false: the parser refuses it on its own.
bool repeatsContainerName(const QByteArray& text);

} // namespace JsonText
