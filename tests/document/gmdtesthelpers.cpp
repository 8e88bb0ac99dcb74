#include "gmdtesthelpers.h"

#include "document/gmddocument.h"
#include "document/gmditem.h"
#include "document/gmdnode.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace GMDTest {

namespace {
QString itemClass(const GMDItem* item)
{
    return QString::fromLatin1(item->toVariant().typeName());
}
} // namespace

QString treeDifference(const GMDNode* a, const GMDNode* b, const QString& where)
{
    if (a->valueCount() != b->valueCount())
        return where
            + QStringLiteral(": value count %1 != %2").arg(a->valueCount()).arg(b->valueCount());
    if (a->childCount() != b->childCount())
        return where
            + QStringLiteral(": child count %1 != %2").arg(a->childCount()).arg(b->childCount());
    for (int i = 0; i < a->valueCount(); ++i) {
        const QString name = a->valueName(i);
        const GMDItem* left = a->valueAt(i);
        const GMDItem* right = b->value(name);
        if (!right)
            return where + QLatin1Char('/') + name + QStringLiteral(": value missing");
        if (itemClass(left) != itemClass(right) || left->toString() != right->toString())
            return where + QLatin1Char('/') + name
                + QStringLiteral(": %1 %2 != %3 %4")
                      .arg(itemClass(left), left->toString().left(40), itemClass(right),
                          right->toString().left(40));
    }
    for (int i = 0; i < a->childCount(); ++i) {
        const QString name = a->childName(i);
        const GMDNode* right = b->child(name);
        if (!right)
            return where + QLatin1Char('/') + name + QStringLiteral(": node missing");
        const QString difference
            = treeDifference(a->childAt(i), right, where + QLatin1Char('/') + name);
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

QString writeTempFile(const QString& name, const QByteArray& bytes)
{
    const QString dir = TestSupport::homePath() + QStringLiteral("/files");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace GMDTest
