/*
 * Copies a document node's tree into tree items when constructed and serves views from that copy
 * alone. Each valid index carries its item as internal pointer, so index() and parent() translate
 * between rows and items, and the other methods reach the item through itemOf(). Dragging turns
 * the selected rows into text through paramPath(), which asks only for display data.
 */
#include "document/gmddocumentmodel.h"

#include "document/gmditem.h"
#include "document/gmdnode.h"
#include "document/gmdtreeitem.h"

#include <QMimeData>

namespace {
const QString MimeType = QStringLiteral("text/plain");
} // namespace

GMDDocumentModel::GMDDocumentModel(const GMDNode* node, QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(std::make_unique<GMDTreeItem>(tr("Parameter"), tr("Value")))
{
    // A null node leaves the root without children, which makes an empty model.
    if (node)
        setupModelData(node, m_root.get());
}

GMDDocumentModel::~GMDDocumentModel() = default;

void GMDDocumentModel::setupModelData(const GMDNode* node, GMDTreeItem* item)
{
    // Nesting is bounded by the document reader, so the recursion is too.
    for (int i = 0; i < node->childCount(); ++i) {
        auto* child = new GMDTreeItem(node->childName(i), QString());
        item->appendChild(child);
        setupModelData(node->childAt(i), child);
    }
    // Values follow the child nodes, so with 3 children the first value is at row 3.
    for (int i = 0; i < node->valueCount(); ++i)
        item->appendChild(new GMDTreeItem(node->valueName(i), node->valueAt(i)->toString()));
}

GMDTreeItem* GMDDocumentModel::itemOf(const QModelIndex& index) const
{
    // The invalid index stands for the root, so a call with the default parent reaches the
    // top-level rows.
    return index.isValid() ? static_cast<GMDTreeItem*>(index.internalPointer()) : m_root.get();
}

QString GMDDocumentModel::paramPath(const QModelIndex& index)
{
    QString path;
    // Starting from column 0 gives a row's name even when the index is in the value column; names
    // are put in front while climbing, so the top-level one ends up first.
    for (QModelIndex at = index.sibling(index.row(), 0); at.isValid(); at = at.parent()) {
        const QString name = at.data(Qt::DisplayRole).toString();
        path = path.isEmpty() ? name : name + QLatin1Char('.') + path;
    }
    return path;
}

QModelIndex GMDDocumentModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() checks against rowCount() and columnCount(), so row and column are in range
    // below.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    GMDTreeItem* child = itemOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex GMDDocumentModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    GMDTreeItem* parent = itemOf(index)->parentItem();
    // The root has no index of its own, so its children report an invalid parent.
    if (!parent || parent == m_root.get())
        return QModelIndex();
    // Column 0 matches rowCount(), which gives children to the first column only.
    return createIndex(parent->row(), 0, parent);
}

int GMDDocumentModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemOf(parent)->childCount();
}

int GMDDocumentModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 2;
}

QVariant GMDDocumentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const GMDTreeItem* item = itemOf(index);
    return index.column() == 0 ? item->name() : item->value();
}

QVariant GMDDocumentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return tr("Parameter");
    if (section == 1)
        return tr("Value");
    return QVariant();
}

QStringList GMDDocumentModel::mimeTypes() const
{
    return QStringList {MimeType};
}

QMimeData* GMDDocumentModel::mimeData(const QModelIndexList& indexes) const
{
    QStringList paths;
    for (const QModelIndex& index : indexes) {
        // A selected row can arrive as one index per column; taking column 0 alone writes its path
        // once.
        if (index.isValid() && index.column() == 0)
            paths.append(paramPath(index));
    }
    auto* data = new QMimeData();
    data->setData(MimeType, paths.join(QLatin1Char('\n')).toUtf8());
    return data;
}

Qt::ItemFlags GMDDocumentModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}
