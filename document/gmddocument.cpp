#include "document/gmddocument.h"

#include "app/debuglogger.h"
#include "app/filewrite.h"
#include "app/utils.h"
#include "document/gmdnode.h"
#include "document/gmdtextreader.h"
#include "document/gmdvalueitem.h"
#include "document/xmlstreamentityresolver.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <vector>

namespace {
// Only texts made of these characters can convert to a number; the rest (pictures, arrays,
// names) skip the conversions at once. "inf" and "nan" stay texts, so a name such as "Nan"
// keeps its spelling.
bool mayBeNumber(const QStringRef& text, bool& integerForm)
{
    if (text.isEmpty())
        return false;
    integerForm = true;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= '0' && u <= '9') || u == '+' || u == '-' || c.isSpace())
            continue;
        if (u == '.' || u == 'e' || u == 'E') {
            integerForm = false;
            continue;
        }
        return false;
    }
    return true;
}

// The item class follows the text: a 32-bit decimal integer, else a real, else a text.
GMDItem* itemFromText(const QStringRef& text)
{
    int integer = 0;
    if (GMDItem::readShortInteger(text.unicode(), text.size(), integer))
        return new GMDIntItem(integer);
    double real = 0;
    if (GMDItem::readShortDecimal(text.unicode(), text.size(), real))
        return new GMDDoubleItem(real);
    bool integerForm = false;
    if (mayBeNumber(text, integerForm)) {
        bool ok = false;
        // A point or an exponent never reads as an integer.
        if (integerForm) {
            integer = text.toInt(&ok, 10);
            if (ok)
                return new GMDIntItem(integer);
        }
        real = text.toDouble(&ok);
        if (ok)
            return new GMDDoubleItem(real);
    }
    return new GMDStringItem(text.toString());
}

// A node's "version" attribute is read as a text whatever it holds. Written back as a value
// tag, a text that reads as a number would come back as one (3.1 as 3.1000000000); it goes
// back into the node's start tag instead. Only the attribute makes such a text, and it is
// always the node's first value.
bool versionBelongsInTag(const GMDNode* node)
{
    if (node->valueCount() == 0 || node->valueName(0) != QLatin1String("version"))
        return false;
    const GMDItem* item = node->valueAt(0);
    if (!dynamic_cast<const GMDStringItem*>(item))
        return false;
    const QString text = item->toString();
    const std::unique_ptr<GMDItem> reread(itemFromText(QStringRef(&text)));
    return !dynamic_cast<const GMDStringItem*>(reread.get());
}

bool isXmlChar(const QString& text, int i)
{
    const ushort u = text.at(i).unicode();
    if (u < 0x20)
        return u == '\t' || u == '\n' || u == '\r';
    if (QChar::isHighSurrogate(u))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(u))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return u != 0xFFFE && u != 0xFFFF;
}

bool needsEscape(const QString& text, int i)
{
    switch (text.at(i).unicode()) {
    case '&':
    case '"':
    case '\'':
    case '<':
    case '>':
    case '\t':
    case '\n':
    case '\r':
        return true;
    default:
        return !isXmlChar(text, i);
    }
}

const QString ValueAttribute = QStringLiteral("value");
const QString VersionAttribute = QStringLiteral("version");

// Builds the tree from the elements as they come. The open elements are kept; a value's tag
// stands for its enclosing node, so anything nested in it lands there and its end tag pops
// only what it pushed.
class TreeBuilder
{
public:
    enum Outcome { Opened, TooDeep, ValueAtTop };

    explicit TreeBuilder(GMDNode* root)
    {
        m_stack.reserve(32);
        m_stack.push_back(root);
    }

    Outcome open(const QString& name, const QStringRef* value, const QStringRef* version)
    {
        if (int(m_stack.size()) > GMDDocument::MaxDepth)
            return TooDeep;
        // The top element is a node: values at the top would have no tag pair to be written
        // back in, and the saved document would no longer load.
        if (value && m_stack.size() == 1)
            return ValueAtTop;
        GMDNode* top = m_stack.back();
        if (value) {
            top->appendValue(name, itemFromText(*value));
            m_stack.push_back(top);
        } else {
            GMDNode* node = top->appendChild(name);
            if (version)
                node->appendValue(VersionAttribute, version->toString());
            m_stack.push_back(node);
        }
        return Opened;
    }

    void close()
    {
        if (m_stack.size() > 1)
            m_stack.pop_back();
    }

private:
    std::vector<GMDNode*> m_stack;
};

// The quick reading of a document in the program's own plain form; false when the document
// has to be read the general way.
bool readPlain(const QByteArray& data, GMDNode* root)
{
    GMDTextReader reader(data);
    TreeBuilder tree(root);
    for (;;) {
        switch (reader.next()) {
        case GMDTextReader::StartElement: {
            const QStringRef value = reader.value();
            const QStringRef version = reader.version();
            if (tree.open(reader.name(), reader.hasValue() ? &value : nullptr,
                    reader.hasVersion() ? &version : nullptr)
                != TreeBuilder::Opened)
                return false;
            break;
        }
        case GMDTextReader::EndElement:
            tree.close();
            break;
        case GMDTextReader::EndOfDocument:
            return true;
        case GMDTextReader::Unreadable:
            return false;
        }
    }
}
} // namespace

GMDDocument::GMDDocument()
    : m_root(std::make_unique<GMDNode>())
{
}

GMDDocument::~GMDDocument() = default;

bool GMDDocument::load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_root = std::make_unique<GMDNode>();
        m_errorText = QCoreApplication::translate("GMDDocument", "Can't open %1: %2")
                          .arg(shownPath(fileName), file.errorString());
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_root = std::make_unique<GMDNode>();
        m_errorText = QCoreApplication::translate("GMDDocument", "Can't read %1: %2")
                          .arg(shownPath(fileName), file.errorString());
        return false;
    }
    return parse(data);
}

bool GMDDocument::parse(const QByteArray& data)
{
    auto root = std::make_unique<GMDNode>();
    if (readPlain(data, root.get())) {
        m_root = std::move(root);
        m_errorText.clear();
        return true;
    }
    // Anything else is read with the general reader, which also says what is wrong.
    root = std::make_unique<GMDNode>();
    XmlStreamEntityResolver resolver;
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    reader.setEntityResolver(&resolver);
    TreeBuilder tree(root.get());
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            const QXmlStreamAttribute* value = nullptr;
            const QXmlStreamAttribute* version = nullptr;
            for (const QXmlStreamAttribute& attribute : attributes) {
                const QStringRef attributeName = attribute.qualifiedName();
                if (attributeName == ValueAttribute)
                    value = &attribute;
                else if (attributeName == VersionAttribute)
                    version = &attribute;
            }
            const QStringRef valueText = value ? value->value() : QStringRef();
            const QStringRef versionText = version ? version->value() : QStringRef();
            switch (
                tree.open(name, value ? &valueText : nullptr, version ? &versionText : nullptr)) {
            case TreeBuilder::TooDeep:
                reader.raiseError(
                    QCoreApplication::translate("GMDDocument", "Nesting deeper than %1 levels.")
                        .arg(MaxDepth));
                break;
            case TreeBuilder::ValueAtTop:
                reader.raiseError(QCoreApplication::translate(
                    "GMDDocument", "The top element %1 is a value, not a node.")
                                      .arg(name));
                break;
            case TreeBuilder::Opened:
                break;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            tree.close();
            break;
        default:
            break;
        }
    }

    if (reader.hasError()) {
        // A cut-off file ends in a premature end of the document: refused like any other
        // malformed one, so no caller ever works on half a session.
        m_root = std::make_unique<GMDNode>();
        m_errorText = QStringLiteral("XML ERROR: %1: %2")
                          .arg(reader.lineNumber())
                          .arg(reader.errorString());
        return false;
    }
    m_root = std::move(root);
    m_errorText.clear();
    return true;
}

bool GMDDocument::save(const QString& fileName, QString* error) const
{
    QSaveFile file(fileName);
    QString cause;
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        saveObject(stream, m_root.get(), 0);
        stream.flush();
        if (stream.status() == QTextStream::Ok && FileWrite::commit(file, &cause))
            return true;
        if (cause.isEmpty())
            cause = FileWrite::causeOf(file);
    } else {
        cause = file.errorString();
    }
    LOG.noquote() << QStringLiteral("Can't save %1: %2").arg(fileName, cause);
    if (error)
        *error = cause;
    return false;
}

void GMDDocument::saveObject(QTextStream& stream, const GMDNode* node, int indent) const
{
    saveObject(stream, node, indent, 0);
}

void GMDDocument::saveObject(
    QTextStream& stream, const GMDNode* node, int indent, int firstValue) const
{
    const QString pad(indent, QLatin1Char(' '));
    for (int i = firstValue; i < node->valueCount(); ++i) {
        stream << pad << '<' << node->valueName(i) << " value=\""
               << escapeValue(node->valueAt(i)->toString()) << "\"/>\n";
    }
    for (int i = 0; i < node->childCount(); ++i) {
        const QString name = node->childName(i);
        const GMDNode* child = node->childAt(i);
        const bool versionInTag = versionBelongsInTag(child);
        stream << pad << '<' << name;
        if (versionInTag)
            stream << " version=\"" << escapeValue(child->valueAt(0)->toString()) << '"';
        stream << ">\n";
        saveObject(stream, child, indent + 4, versionInTag ? 1 : 0);
        stream << pad << "</" << name << ">\n";
    }
}

QString GMDDocument::escapeValue(const QString& text)
{
    int first = 0;
    while (first < text.size() && !needsEscape(text, first))
        ++first;
    if (first == text.size())
        return text;

    QString escaped;
    escaped.reserve(text.size() + 16);
    escaped.append(text.constData(), first);
    for (int i = first; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        case '\'':
            escaped += QLatin1String("&#039;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        // Raw line breaks and tabs would read back as spaces (attribute normalisation).
        case '\t':
            escaped += QLatin1String("&#9;");
            break;
        case '\n':
            escaped += QLatin1String("&#10;");
            break;
        case '\r':
            escaped += QLatin1String("&#13;");
            break;
        default:
            // A character XML cannot carry would make the whole document unreadable.
            escaped += isXmlChar(text, i) ? c : QChar(QChar::ReplacementCharacter);
            break;
        }
    }
    return escaped;
}

GMDNode* GMDDocument::path(const QString& path) const
{
    GMDNode* node = m_root.get();
    const QVector<QStringRef> parts = path.splitRef(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QStringRef& part : parts) {
        node = node->child(part.toString());
        if (!node)
            return nullptr;
    }
    return node;
}

GMDNode* GMDDocument::createNodePath(const QString& path)
{
    GMDNode* node = m_root.get();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        GMDNode* next = node->child(part);
        node = next ? next : node->appendChild(part);
    }
    return node;
}

QString GMDDocument::stringData(const QString& path, const QString& name, const QString& def) const
{
    const GMDNode* node = this->path(path);
    return node ? node->stringValue(name, def) : def;
}

QDateTime GMDDocument::dateTimeData(const QString& path, const QString& name, bool utc) const
{
    static const GMDNode empty;
    const GMDNode* node = this->path(path);
    return (node ? node : &empty)->dateTimeValue(name, utc);
}
