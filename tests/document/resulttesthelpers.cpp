#include "resulttesthelpers.h"

#include "document/gmddocument.h"
#include "document/gmdnode.h"

#include "testsupport.h"

#include <QFile>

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
    fill(top);
    const QString path = TestSupport::homePath() + QLatin1Char('/') + name + QStringLiteral(".gmd");
    if (!document.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString fixtureWithout(const QString& name, const QString& nodePath)
{
    QFile source(fixture(name));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    // Walks the tags down the path; each level is indented four more spaces.
    const QStringList parts = nodePath.split(QLatin1Char('/'));
    QStringList kept;
    int depth = 0;
    int skipUntil = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (skipUntil >= 0) {
            if (i == skipUntil)
                skipUntil = -1;
            continue;
        }
        const QString indent(4 * (depth + 1), QLatin1Char(' '));
        if (depth < parts.size() && line == indent + QStringLiteral("<%1>").arg(parts.at(depth))) {
            if (depth + 1 == parts.size()) {
                const QString end = indent + QStringLiteral("</%1>").arg(parts.at(depth));
                skipUntil = int(lines.indexOf(end, i));
                if (skipUntil < 0)
                    qFatal("no end tag of %s", qPrintable(nodePath));
                continue;
            }
            ++depth;
        }
        kept.append(line);
    }
    const QString path = TestSupport::homePath()
        + QStringLiteral("/%1-without-%2.gmd").arg(name, QString(nodePath).replace('/', '-'));
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    target.write(kept.join(QLatin1Char('\n')).toUtf8());
    return path;
}

} // namespace ResultTest
