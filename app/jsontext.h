#pragma once

#include <QByteArray>
#include <QJsonDocument>

class QJsonParseError;

// JSON text from outside the program (service answers, relay messages, stored settings) read
// into a document. Qt 5.15's parser keeps the earlier value of a name that an object repeats
// as memory it never frees when that value is an object or an array; a text that repeats such
// a name is refused as damaged (the names of an object are to be unique), everything else is
// read as Qt reads it. Any thread: plain byte work.
namespace JsonText {

// The document of the text; a null document (and the error, when asked) when it is no JSON
// or repeats the name of an object or array value within one object.
QJsonDocument read(const QByteArray& text, QJsonParseError* error = nullptr);

// Whether an object of the text names a key again whose earlier value is an object or an
// array. Damaged text gives false: the parser refuses it on its own.
bool repeatsContainerName(const QByteArray& text);

} // namespace JsonText
