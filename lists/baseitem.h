#pragma once

#include "app/changerule.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// A row of a list: its declared properties are its fields, named as the keys of the service's
// JSON rows and as the roles of the list models. Generic code reads and writes a record as a
// map of property name to value.
class BaseItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QVariantMap values READ getValues WRITE setValues NOTIFY valuesChanged)

public:
    explicit BaseItem(QObject* parent = nullptr);
    ~BaseItem() override;

    int id() const { return m_id; }
    void setId(int id);

    // The record's property names (id first, then the fields); refreshes the cache.
    QVector<QByteArray> getPropertyNames();
    // The value of the property at that index of the property list; invalid out of range.
    QVariant getValue(int index);
    // Every field, id included.
    QVariantMap getValues() const;
    // Writes the map's entries into the fields, then emits valuesChanged.
    void setValues(const QVariantMap& values);
    // getValues without the properties that are never saved.
    QVariantMap getSavedProperties() const;

    // The entries of other whose text form differs from this record's value.
    Q_INVOKABLE virtual QVariantMap diff(const QVariantMap& other) const;
    virtual QJsonObject toJson() const;
    virtual void fromJson(const QJsonObject& object);

signals:
    void idChanged();
    void valuesChanged();

protected:
    QVector<QByteArray> m_propertyNameCache;
    QStringList m_unsavedProperties;

private:
    int m_id = -1;
};

using BaseItemPtr = QSharedPointer<BaseItem>;
using BaseItemList = QVector<QSharedPointer<BaseItem>>;

Q_DECLARE_METATYPE(QSharedPointer<BaseItem>)
Q_DECLARE_METATYPE(QVector<QSharedPointer<BaseItem>>)
