#pragma once

#include "lists/expitem.h"
#include "lists/lfjsonmodel.h"

#include <QMetaType>
#include <QMutex>

// The data of a Move request: the session and the card it goes to.
struct ExpMoveItem
{
    qint32 expId = 0;
    qint32 destCardId = 0;
};
Q_DECLARE_METATYPE(ExpMoveItem)

// The service's list of sessions, filtered by type and date besides label and text, with the
// session requests (edit, edit fields, delete, move to another card) and each row's download
// state, which follows the download source of session documents. The subclasses say which
// list they load and which columns they show.
class ExpModel : public LFJSONModel
{
    Q_OBJECT

public:
    explicit ExpModel(QObject* parent = nullptr);
    ~ExpModel() override;

    Q_INVOKABLE void clearItems() override;
    Q_INVOKABLE void setTypeFilter(int type);
    Q_INVOKABLE int getTypeFilter() const { return m_typeFilter; }
    Q_INVOKABLE bool isTypeFiltered() const { return m_typeFilter != -1; }
    // Year, month and day; a part of 0 is not restricted, all three 0 clear the filter.
    Q_INVOKABLE void setYMDFilter(int y, int m, int d);
    Q_INVOKABLE bool isYMDFiltered() const { return !m_ymdFilter.isEmpty(); }
    QString getYMDFilter() const { return m_ymdFilter; }
    // The text sent for a date filter in the zone with that offset ("+01:00").
    static QString ymdFilterText(int y, int m, int d, const QString& zoneOffset);

    void moveExperiment(int expId, int destCardId);
    void setDownloadState(int id, bool downloading, int progress);

    QVariant getCustomData(const QSharedPointer<BaseItem>& item, int role) const override;
    void prepareRequest(QString& method, QJsonObject& params,
        const QSharedPointer<JSONRequest>& request) const override;
    bool parseResponse(const QJsonValue& result, QSharedPointer<JSONRequest>& request) override;

    virtual QString getListMethod() const = 0;
    virtual void setAddListParams(QJsonObject& params) const = 0;

signals:
    void downloading(int id, int percent);
    void downloadFinished(int id, bool iserror, const QString& errorstring);
    // The service moved the session to the card; the other session lists drop it.
    void experimentMoved(int expId, int destCardId);

private slots:
    void expAdded(int id);
    void expDownloadStarted(int id);
    void expDownloading(int id, int percent);
    void expDownloadFinished(int id, bool iserror, const QString& errorstring);

protected:
    bool changeNeedsReload(const QVariantMap& changes) const override;
    // The text filter of the lists over every card ("qfilter", "adddata").
    void addTextFilterParams(QJsonObject& params) const;
    // The session-type icon of the row.
    QVariant typeIcon(int row) const;

private:
    bool parseList(const QJsonValue& result, JSONRequest::JSONRequestType type);

    int m_typeFilter = -1;
    QString m_ymdFilter;
    // Held while a reply's rows are built; never while the model or a row signals, so a
    // listener may change rows (a download queued on insertion) without waiting on it.
    QMutex m_rowLock;
    int m_createdLengthRole = 0;
};
