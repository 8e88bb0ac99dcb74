#pragma once

#include "compare/experimentproperty.h"
#include "compare/experimentpropertyitem.h"
#include "platform/qjsonrpcmessage.h"

#include <QAbstractListModel>
#include <QDate>
#include <QMap>
#include <QQmlListProperty>
#include <QSharedPointer>
#include <QVariantMap>
#include <QVector>

class ContentSource;
class QIODevice;

// The sessions of one person card in a date range with the values of chosen result
// parameters: the service lists the sessions ("exp_getExpList"), then gives the values it
// has not given before ("exp_getParams"). Every value received is kept in a cache file of
// the login, read at construction and written back when the model goes, so a session's values
// are fetched once. Rows are the listed sessions that have values. One request at a time: a
// wish to reload during a request runs after it.
class ExperimentPropertyModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QDate dateBegin READ dateBegin WRITE setDateBegin NOTIFY dateBeginChanged)
    Q_PROPERTY(QDate dateEnd READ dateEnd WRITE setDateEnd NOTIFY dateEndChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isError READ isError WRITE setIsError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(QQmlListProperty<ExperimentProperty> propertyNames READ propertyNames NOTIFY
            propertyNamesChanged)
    Q_PROPERTY(int count READ getCount NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TypeRole,
        DtRole,
        CreatedRole,
        ValuesRole,
        ExpValuesRole,
    };

    using ParamsCache = QMap<int, QVariantMap>;

    explicit ExperimentPropertyModel(QObject* parent = nullptr);
    ~ExperimentPropertyModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    int getCount() const { return m_items.size(); }

    Q_INVOKABLE ExperimentPropertyItem* get(int index) const;
    Q_INVOKABLE bool isDay() const { return m_dateBegin == m_dateEnd; }
    Q_INVOKABLE void setDateRange(const QDate& datebegin, const QDate& dateend);
    Q_INVOKABLE void appendProperty(const QString& title, const QString& path);

    int cardId() const { return m_cardId; }
    void setCardId(int id);
    QDate dateBegin() const { return m_dateBegin; }
    void setDateBegin(const QDate& date);
    QDate dateEnd() const { return m_dateEnd; }
    void setDateEnd(const QDate& date);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    bool isError() const { return m_isError; }
    void setIsError(bool isError);
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString& errorString);

    QQmlListProperty<ExperimentProperty> propertyNames();
    void appendPropertyName(ExperimentProperty* property);
    int propertyNameCount() const { return m_parameterList.size(); }
    ExperimentProperty* propertyName(int index) const { return m_parameterList.value(index); }
    void clearPropertyNames();

    QString cacheFilePath() const { return m_cacheFilePath; }
    const ParamsCache& paramsCache() const { return m_paramsCache; }

    // The cache file of a login: the file name in a folder of the login below the local cache.
    static QString cacheFileFor(const QString& login);
    // The cache's stream (Qt 5.2 data-stream format, big-endian). Reading checks every count
    // against the bytes that are left and fails on a damaged stream, leaving the cache empty.
    static bool readCache(QIODevice* device, ParamsCache& cache);
    static void writeCache(QIODevice* device, const ParamsCache& cache);
    // The date filter of the list request: "yyyy|MM|dd|yyyy|MM|dd|" and the local offset.
    static QString rangeFilter(const QDate& begin, const QDate& end, const QString& offset);

public slots:
    void sync();

signals:
    void loadingChanged();
    void isErrorChanged();
    void errorStringChanged();
    void cardIdChanged();
    void dateBeginChanged();
    void dateEndChanged();
    void propertyNamesChanged();
    void countChanged();

private slots:
    void readResponse(const QJsonRpcMessage& response);

private:
    static void appendPropertyName(
        QQmlListProperty<ExperimentProperty>* list, ExperimentProperty* property);
    static int propertyNameCount(QQmlListProperty<ExperimentProperty>* list);
    static ExperimentProperty* propertyName(QQmlListProperty<ExperimentProperty>* list, int index);
    static void clearPropertyNames(QQmlListProperty<ExperimentProperty>* list);

    void fail(const QString& text);
    void readList(const QJsonObject& result);
    void readValues(const QJsonObject& result);
    void reload();
    void loadCache();
    void saveCache() const;

    bool m_loading = false;
    bool m_isError = false;
    QString m_errorString;
    int m_cardId = -1;
    QDate m_dateBegin;
    QDate m_dateEnd;
    QVector<ExperimentProperty*> m_parameterList;
    QVector<QSharedPointer<ExperimentPropertyItem>> m_items;
    QVector<QSharedPointer<ExperimentPropertyItem>> m_pendingItems;
    QString m_cacheFilePath;
    ParamsCache m_paramsCache;
    bool m_listRequestPending = false;
    bool m_resyncRequested = false;
    ContentSource* m_contentSource = nullptr;
};
