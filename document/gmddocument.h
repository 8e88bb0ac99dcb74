#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class GMDNode;
class QByteArray;
class QTextStream;

// A session document: the tree of named nodes and typed values that the service delivers and
// the program keeps as ".gmd" files.
//
// The file form is XML in UTF-8 without declaration or byte-order mark, line feeds only:
// nodes are start and end tags, values are self-closing tags with the attribute "value",
// written before the node's children, four spaces of indentation per level. The root node is
// the unnamed top of the tree; a file's top-level tag pair is its child.
class GMDDocument
{
public:
    // Deeper nesting is refused on reading: trees are walked recursively.
    static constexpr int MaxDepth = 256;

    GMDDocument();
    ~GMDDocument();
    GMDDocument(const GMDDocument&) = delete;
    GMDDocument& operator=(const GMDDocument&) = delete;

    GMDNode* root() const { return m_root.get(); }

    // Replaces the tree by the file's content. On failure the tree is left empty and
    // errorText() says why; a document cut off before its top element closes fails too.
    bool load(const QString& fileName);
    // The same from the document's text in memory.
    bool parse(const QByteArray& data);
    // The text of the last failed load, empty after a successful one.
    QString errorText() const { return m_errorText; }

    // Writes the tree through a temporary file that replaces the target only when complete,
    // so a failed write leaves the old file as it was; error then holds the cause.
    bool save(const QString& fileName, QString* error = nullptr) const;
    // Writes the values and then the children of node, indent spaces deep.
    void saveObject(QTextStream& stream, const GMDNode* node, int indent) const;

    // The node at a "/"-separated path below the root (empty parts skipped), or null; a path
    // without parts gives the root.
    GMDNode* path(const QString& path) const;
    // The same walk, creating missing nodes; never null.
    GMDNode* createNodePath(const QString& path);

    // The named value of the node at path; def (or the getter's own default) when the node or
    // value is absent.
    QString stringData(const QString& path, const QString& name, const QString& def) const;
    QDateTime dateTimeData(const QString& path, const QString& name, bool utc) const;

    // The text of a value as it is written between the quotes of its "value" attribute.
    static QString escapeValue(const QString& text);

private:
    void saveObject(QTextStream& stream, const GMDNode* node, int indent, int firstValue) const;

    std::unique_ptr<GMDNode> m_root;
    QString m_errorText;
};
