#pragma once

#include <QByteArray>
#include <QString>

class GMDDocument;
class GMDNode;

// Helpers shared by the document tests.
namespace GMDTest {

// Compares two trees by names, value classes and texts (order does not matter). Returns an
// empty text when they are equal, else the first difference found, as a path.
QString treeDifference(const GMDNode* a, const GMDNode* b, const QString& where = QString());

// Writes bytes to a file of the test's temporary folder and returns its path.
QString writeTempFile(const QString& name, const QByteArray& bytes);

QByteArray readFile(const QString& path);

// Reads the text with the quick reader of plain documents and, when that reads it to the end,
// with QXmlStreamReader as a session document is read: both must give the same elements (names,
// "value" and "version" attributes) and QXmlStreamReader no error. Returns an empty text when
// they agree or the quick reader left the text to the general reader, else the first
// difference. plain, when given, tells whether the quick reader read the text to the end.
QString plainReadingDifference(const QByteArray& text, bool* plain = nullptr);

} // namespace GMDTest
