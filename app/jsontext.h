#pragma once

#include <QByteArray>
#include <QJsonDocument>

// JSON text from outside the program (service answers, relay messages, stored settings) read
// into a document. Qt 5.15's parser keeps one value of a name that an object repeats and loses
// the memory of the others that are objects or arrays (which one it keeps depends on its sort
// of the names); a text that repeats the name of such a value is refused as damaged (the names
// of an object are to be unique), names compared as Qt compares them. Everything else is read
// as Qt reads it. Linear in the text; any thread: plain byte work.
namespace JsonText {

// The document of the text; a null document (and the error, when asked) when it is no JSON
// or repeats the name of an object or array value within one object.
QJsonDocument read(const QByteArray& text, QJsonParseError* error = nullptr);

// Whether an object of the text names a key more than once where one of its values is an
// object or an array. Damaged text gives false: the parser refuses it on its own.
bool repeatsContainerName(const QByteArray& text);

} // namespace JsonText
