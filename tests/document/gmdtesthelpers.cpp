/*
 * Gives the document tests their comparisons and small file access. treeDifference() walks two
 * node trees together and stops at the first mismatch, while plainReadingDifference() runs one
 * text through two readers and compares the flat lists of elements they produce. Both report by
 * text: empty means equal, anything else is a message fit for a failed check. The file helpers
 * work with whole byte arrays and signal failure by an empty result.
 */
#include "gmdtesthelpers.h"

#include "document/gmddocument.h"
#include "document/gmditem.h"
#include "document/gmdnode.h"
#include "document/gmdtextreader.h"
#include "document/xmlstreamentityresolver.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace GMDTest {

namespace {
// The type name of the item's variant stands for its class, so two items that print the same text
// still differ when their variant types differ.
QString itemClass(const GMDItem* item)
{
    return QString::fromLatin1(item->toVariant().typeName());
}
} // namespace

// The counts are compared before the names. With equal counts and names that are unique within a
// node, finding each name of a in b also proves that b holds nothing extra, so b needs no walk of
// its own.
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
        // The texts are compared in full; only the message cuts them to 40 characters, so a
        // difference further on shows two equal beginnings.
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
        // The search goes depth first, and where grows by one name per level, so the message
        // carries the full path of the mismatch.
        const QString difference
            = treeDifference(a->childAt(i), right, where + QLatin1Char('/') + name);
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

// A file of the same name from an earlier call is overwritten. The path comes back empty when the
// file can't be opened; otherwise the file is already closed when the caller gets it.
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

// A missing file and an empty one both give an empty array.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString plainReadingDifference(const QByteArray& text, bool* plain)
{
    // A null pointer means the attribute is absent, which keeps it apart from an empty one: "<a"
    // against "<a value=[]". An end tag is recorded as ">" alone, so <a/> gives "<a" and ">" and
    // the nesting is compared too.
    const auto element = [](const QString& name, const QString* value, const QString* version) {
        QString line = QStringLiteral("<") + name;
        if (value)
            line += QStringLiteral(" value=[%1]").arg(*value);
        if (version)
            line += QStringLiteral(" version=[%1]").arg(*version);
        return line;
    };
    QStringList quick;
    GMDTextReader reader(text);
    GMDTextReader::Token token;
    while ((token = reader.next()) == GMDTextReader::StartElement
        || token == GMDTextReader::EndElement) {
        if (token == GMDTextReader::EndElement) {
            quick.append(QStringLiteral(">"));
            continue;
        }
        const QString value = reader.value().toString();
        const QString version = reader.version().toString();
        quick.append(element(reader.name(), reader.hasValue() ? &value : nullptr,
            reader.hasVersion() ? &version : nullptr));
    }
    // Set before the first return, so the caller gets an answer on every path.
    if (plain)
        *plain = token == GMDTextReader::EndOfDocument;
    if (token != GMDTextReader::EndOfDocument)
        return QString();

    QStringList general;
    XmlStreamEntityResolver resolver;
    QXmlStreamReader xml(text);
    // Without namespace processing a prefix stays part of the name, and an undeclared prefix is no
    // error.
    xml.setNamespaceProcessing(false);
    xml.setEntityResolver(&resolver);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType type = xml.readNext();
        if (type == QXmlStreamReader::EndElement) {
            general.append(QStringLiteral(">"));
        } else if (type == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const bool hasValue = attributes.hasAttribute(QLatin1String("value"));
            const bool hasVersion = attributes.hasAttribute(QLatin1String("version"));
            const QString value = attributes.value(QLatin1String("value")).toString();
            const QString version = attributes.value(QLatin1String("version")).toString();
            general.append(element(xml.qualifiedName().toString(), hasValue ? &value : nullptr,
                hasVersion ? &version : nullptr));
        }
    }
    // Checked before the lists are compared, since after an error the general list simply ends
    // early and would be reported as a misleading difference.
    if (xml.hasError())
        return QStringLiteral("read quickly, but QXmlStreamReader says: %1").arg(xml.errorString());
    // Only the common length is compared here; a list that is the beginning of the other is caught
    // by the size check after the loop.
    for (int i = 0; i < std::min(quick.size(), general.size()); ++i) {
        if (quick.at(i) != general.at(i))
            return QStringLiteral("element %1: %2 instead of %3")
                .arg(i)
                .arg(quick.at(i), general.at(i));
    }
    if (quick.size() != general.size())
        return QStringLiteral("%1 elements instead of %2").arg(quick.size()).arg(general.size());
    return QString();
}

} // namespace GMDTest
