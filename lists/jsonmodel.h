#pragma once

#include "lists/baselistmodel.h"
#include "platform/qjsonrpcmessage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QSharedPointer>
#include <QVariant>
#include <QVector>

class ContentSource;
class QMimeData;

// One queued request of a server list model: what it asks for and its argument.
class JSONRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(JSONRequest::JSONRequestType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)

public:
    enum JSONRequestType {
        List = 0,
        ListAppend = 1,
        Append = 2,
        Edit = 3,
        Delete = 4,
        Get = 5,
        SetSomeFields = 6,
        Find = 7,
        Move = 8
    };
    Q_ENUM(JSONRequestType)

    explicit JSONRequest(JSONRequestType type, const QVariant& data = QVariant());

    JSONRequestType type() const { return m_type; }
    void setType(JSONRequestType type);
    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    // The record an Append or Edit request carries.
    QSharedPointer<BaseItem> item() const { return m_data.value<QSharedPointer<BaseItem>>(); }

signals:
    void typeChanged();
    void dataChanged();

private:
    JSONRequestType m_type;
    QVariant m_data;
};

// A list model whose rows come from the service. Requests wait in a first-in, first-out queue
// and go out one at a time over the model's own JSON-RPC source; a subclass turns each into a
// method and parameters (prepareRequest) and reads the reply into rows (parseResponse). The
// model keeps the query (page, page size, total, sort, filter, find text), reports loading as
// signals and properties, and drags rows as lists of record ids. A reply that never comes is
// given up by the source after the service calls' wait and fails like a lost connection, so
// the queue goes on.
class JSONModel : public BaseListModel
{
    Q_OBJECT
    Q_PROPERTY(ContentSource* contentSource READ getContentSource)
    Q_PROPERTY(
        JSONModel::FetchMode fetchMode READ getFetchmode WRITE setFetchmode NOTIFY fetchModeChanged)
    Q_PROPERTY(JSONModel::LoadingStatus loadingStatus READ loadingStatus WRITE setLoadingStatus
            NOTIFY loadingStatusChanged)
    Q_PROPERTY(QString loadingErrorString READ loadingErrorString WRITE setLoadingErrorString NOTIFY
            loadingErrorStringChanged)
    Q_PROPERTY(int numLines READ getNumLines WRITE setNumLines NOTIFY numLinesChanged)
    Q_PROPERTY(QString sortColumn READ getSortColumn WRITE setSortColumn NOTIFY sortColumnChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ getSortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
    Q_PROPERTY(QString filter READ getFilter WRITE setFilterUpdate NOTIFY filterChanged)
    Q_PROPERTY(QVariantMap fetchedItem READ getFetchedItemV NOTIFY fetchedItemChanged)

public:
    enum FetchMode { FetchMore = 0, FetchPaging = 1 };
    Q_ENUM(FetchMode)
    enum LoadingStatus {
        Idle = 0,
        FullReloadProcessing = 1,
        LoadMoreProcessing = 2,
        ReqProcessing = 3
    };
    Q_ENUM(LoadingStatus)

    explicit JSONModel(QObject* parent = nullptr);
    ~JSONModel() override;

    ContentSource* getContentSource() const { return m_contentSource; }
    FetchMode getFetchmode() const { return m_fetchMode; }
    void setFetchmode(FetchMode mode);
    LoadingStatus loadingStatus() const { return m_loadingStatus; }
    void setLoadingStatus(LoadingStatus status);
    QString loadingErrorString() const { return m_loadingErrorString; }
    void setLoadingErrorString(const QString& text);
    int getNumLines() const { return m_numLines; }
    void setNumLines(int lines);
    QString getSortColumn() const { return m_sortColumn; }
    void setSortColumn(const QString& column);
    Qt::SortOrder getSortOrder() const { return m_sortOrder; }
    void setSortOrder(Qt::SortOrder order);
    QVariantMap getFetchedItemV() const { return m_fetchedItem->getValues(); }
    QSharedPointer<BaseItem> getFetchedItem() const { return m_fetchedItem; }

    Q_INVOKABLE void setFilter(const QString& flt, bool update = true);
    Q_INVOKABLE QString getFilter() const { return m_filter; }
    Q_INVOKABLE void setFindFieldValue(const QString& val);
    Q_INVOKABLE QString getFindFieldValue() const { return m_findValue; }
    Q_INVOKABLE int getPageNum() const { return m_pageNum; }
    Q_INVOKABLE int getTotalRecords() const { return m_totalRecords; }
    Q_INVOKABLE int getTotalPages() const;
    // The id of the loaded row that matches the find value; -1 when none.
    Q_INVOKABLE virtual int getIdByFindValue() const;
    Q_INVOKABLE virtual void fetch(int id);
    Q_INVOKABLE virtual void remove(int id);
    virtual void append(const QSharedPointer<BaseItem>& item);
    virtual void edit(const QSharedPointer<BaseItem>& item);
    Q_INVOKABLE void append(const QVariantMap& value);
    Q_INVOKABLE void edit(const QVariantMap& value);
    // Queues the changed fields of newItem against oldItem; false when nothing changed.
    virtual bool editDiff(
        const QSharedPointer<BaseItem>& oldItem, const QSharedPointer<BaseItem>& newItem);
    Q_INVOKABLE bool editdiff(const QVariantMap& prevvalue, const QVariantMap& value);

    // Fills the method and the named parameters of a request; the base leaves both empty.
    virtual void prepareRequest(
        QString& method, QJsonObject& params, const QSharedPointer<JSONRequest>& request) const;
    // Reads a reply into the model; false when the result is not acceptable.
    virtual bool parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request);

    void addRequest(const QSharedPointer<JSONRequest>& request);
    // True from the start of a request until its reply has been handled.
    bool isBusy() const;
    // The number of requests queued, the one in flight included.
    int queuedRequests() const;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    void fetchMore(const QModelIndex& parent) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The ids of dragged or pasted data in order, each once; none without the list type.
    QVector<int> getIdListFromMimeData(const QMimeData* data) const;

public slots:
    void readResponse(QJsonRpcMessage response);
    virtual void refreshData();
    virtual void fullRefresh();
    void incPage();
    void decPage();
    void toFirst();
    void toLast();
    void setPageNum(int num, bool update = true);
    void setFilterUpdate(const QString& filter);

signals:
    void beginLoading(JSONRequest::JSONRequestType rtype);
    void endLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void dropped(int fromid, int toid);
    void loadingStatusChanged(JSONModel::LoadingStatus loadingStatus);
    void loadingErrorStringChanged(QString loadingErrorString);
    void fetchModeChanged();
    void numLinesChanged();
    void sortColumnChanged();
    void sortOrderChanged();
    void filterChanged();
    void fetchedItemChanged();

protected:
    // The service confirms a change with the number 0; any other answer (another number, null,
    // a text, an object) confirms nothing.
    static bool isDone(const QJsonValue& result);
    // The rows under rowsKey of a list reply and its total; a reply without rows holds none.
    // False for a refusal ("errorcode" other than 0), which empties the total, and for a reply of
    // another shape, which changes nothing: no object, no count as "total", rows that are no
    // list or hold something other than objects.
    bool readListReply(const QJsonValue& result, const char* rowsKey, QJsonArray& rows, int& total);
    // "column|order" of the sort (order 0 ascending, 1 descending); empty without a column.
    QString sortText() const;
    // The first record's position of the current page.
    int fromPos() const { return (m_pageNum - 1) * m_numLines; }
    // Stores the total of a list reply. When the current page now lies past the end, the page
    // number drops to the last page and, after a full list reply, that page is requested.
    void setTotalFromReply(int total, JSONRequest::JSONRequestType type);
    void queueRequest(JSONRequest::JSONRequestType type, const QVariant& data = QVariant());

    QString m_mimeType;
    int m_numLines = 0;
    int m_pageNum = 1;
    int m_totalRecords = 0;
    QString m_filter;
    QString m_findValue;
    QString m_sortColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    ContentSource* m_contentSource = nullptr;
    QSharedPointer<BaseItem> m_fetchedItem;

private:
    void makeRequest();

    QVector<QSharedPointer<JSONRequest>> m_queue;
    mutable QMutex m_queueLock;
    bool m_busy = false;
    FetchMode m_fetchMode = FetchPaging;
    LoadingStatus m_loadingStatus = Idle;
    QString m_loadingErrorString;
};

Q_DECLARE_METATYPE(QSharedPointer<JSONRequest>)
