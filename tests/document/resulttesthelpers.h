#pragma once

#include <QString>

#include <functional>

class GMDNode;

// Helpers of the result-object tests.
namespace ResultTest {

// The path of a fixture document of tests/data/document.
QString fixture(const QString& name);

// Saves a session document into the test's home: a header with a person of the given sex,
// and whatever fill adds below the top node. Returns its path.
QString writeSession(const QString& name, int sex, const std::function<void(GMDNode*)>& fill);

// Saves a copy of a fixture without the node at the "/"-separated path below the top node
// (its lines from the start tag to the end tag). Returns the copy's path.
QString fixtureWithout(const QString& name, const QString& nodePath);
// The same for any document: a copy of the one at sourcePath, written to targetPath (which may
// be the source).
QString documentWithout(
    const QString& sourcePath, const QString& targetPath, const QString& nodePath);

} // namespace ResultTest
