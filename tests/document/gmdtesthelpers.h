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

} // namespace GMDTest
