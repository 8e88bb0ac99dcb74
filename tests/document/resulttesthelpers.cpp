/*
 * Supplies session documents for the tests of result objects: fixtures by name, sessions built in
 * memory and saved, and copies with one node cut out. The cutting works on the lines of the text,
 * not on a parsed tree, so the rest of the document stays as it was, and it depends on the
 * indentation of the saved format. Failures to read, write or find the node end the test program
 * through qFatal, so callers get a usable path or nothing at all.
 */
#include "resulttesthelpers.h"

#include "document/gmddocument.h"
#include "document/gmdnode.h"

#include "testsupport.h"

#include <QFile>
#include <QVector>

namespace ResultTest {

QString fixture(const QString& name)
{
    return TestSupport::dataPath(QStringLiteral("document/%1.gmd").arg(name));
}

QString writeSession(const QString& name, int sex, const std::function<void(GMDNode*)>& fill)
{
    GMDDocument document;
    GMDNode* top = document.createNodePath(QStringLiteral("glimora"));
    GMDNode* user = top->appendChild(QStringLiteral("userinfo"));
    user->appendValue(QStringLiteral("name"), QStringLiteral("Test Person"));
    user->appendValue(QStringLiteral("sex"), sex);
    user->appendValue(QStringLiteral("birthday"), QStringLiteral("1980-01-01"));
    GMDNode* info = top->appendChild(QStringLiteral("expinfo"));
    info->appendValue(QStringLiteral("created"), QStringLiteral("2024-01-01T10:00:00Z"));
    // Runs after "userinfo" and "expinfo" exist, so fill can look them up with child() and add
    // values to them as well as append new nodes.
    fill(top);
    const QString path = TestSupport::homePath() + QLatin1Char('/') + name + QStringLiteral(".gmd");
    if (!document.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString fixtureWithout(const QString& name, const QString& nodePath)
{
    // Slashes of the node path can't stay in a file name: "energy/params" cut from "fullscan"
    // gives "fullscan-without-energy-params.gmd".
    return documentWithout(fixture(name),
        TestSupport::homePath()
            + QStringLiteral("/%1-without-%2.gmd").arg(name, QString(nodePath).replace('/', '-')),
        nodePath);
}

QString documentWithout(
    const QString& sourcePath, const QString& targetPath, const QString& nodePath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(sourcePath));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    // Walks the tags down the path inside each matched parent; each level is indented four
    // more spaces. Only the first node at the path goes.
    const QStringList parts = nodePath.split(QLatin1Char('/'));
    QStringList kept;
    // Line numbers of the end tags of the matched parents, outermost first. The size is thus the
    // number of path parts matched so far.
    QVector<int> parentEnds;
    int skipUntil = -1;
    bool removed = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // The end tag's line is dropped too: it only switches the skipping off, and the next line
        // is the first to be looked at again.
        if (skipUntil >= 0) {
            if (i == skipUntil)
                skipUntil = -1;
            continue;
        }
        while (!parentEnds.isEmpty() && i > parentEnds.last())
            parentEnds.removeLast();
        const int depth = parentEnds.size();
        // The top node's children have four spaces. For "energy/params", "energy" is looked for at
        // 4 spaces and, inside it, "params" at 8. The whole line must match, so a tag with
        // attributes is not found.
        const QString indent(4 * (depth + 1), QLatin1Char(' '));
        if (!removed && depth < parts.size()
            && line == indent + QStringLiteral("<%1>").arg(parts.at(depth))) {
            // The first end tag at the same indentation closes this node, because nodes of the
            // same name nested inside it are indented deeper.
            const int end
                = int(lines.indexOf(indent + QStringLiteral("</%1>").arg(parts.at(depth)), i));
            if (end < 0)
                qFatal("no end tag of %s", qPrintable(nodePath));
            if (depth + 1 == parts.size()) {
                skipUntil = end;
                removed = true;
                continue;
            }
            parentEnds.append(end);
        }
        kept.append(line);
    }
    // A path that matches nothing must not pass as a successful cut, or the test would run on an
    // unchanged document.
    if (!removed)
        qFatal("%s holds no %s", qPrintable(sourcePath), qPrintable(nodePath));
    // The source has been read completely by now, so truncating the target is harmless even when
    // both are the same file.
    QFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(targetPath));
    target.write(kept.join(QLatin1Char('\n')).toUtf8());
    return targetPath;
}

} // namespace ResultTest
