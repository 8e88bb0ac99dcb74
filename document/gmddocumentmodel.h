#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <memory>

class GMDNode;
class GMDTreeItem;

// A read-only two-column tree (name, value) of a document node, built once: a snapshot that
// does not follow later changes of the document. Within a level, the child nodes come first
// and the values after them, each in the node's order. Rows are dragged out as their dotted
// paths ("userinfo.name"), one a line, as plain text.
class GMDDocumentModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    GMDDocumentModel(const GMDNode* node, QObject* parent = nullptr);
    ~GMDDocumentModel() override;

    // The names from the top-level row down to the index's row, joined by "."; computed
    // through the index's own model, so an index of a proxy model gives the same path. Empty
    // for an invalid index.
    static QString paramPath(const QModelIndex& index);

    QModelIndex index(
        int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void setupModelData(const GMDNode* node, GMDTreeItem* item);
    GMDTreeItem* itemOf(const QModelIndex& index) const;

    std::unique_ptr<GMDTreeItem> m_root;
};
