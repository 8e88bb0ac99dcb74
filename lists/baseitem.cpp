#include "lists/baseitem.h"

#include "lists/qobjecthelper.h"

namespace {
const QStringList& ignoredNames()
{
    static const QStringList names {QStringLiteral("objectName"), QStringLiteral("values")};
    return names;
}

// Records travel in variants and through invokable list operations.
const int ItemPointerTypeId = qRegisterMetaType<QSharedPointer<BaseItem>>();
const int ItemListTypeId = qRegisterMetaType<QVector<QSharedPointer<BaseItem>>>();
} // namespace

BaseItem::BaseItem(QObject* parent)
    : QObject(parent)
    , m_unsavedProperties(ignoredNames())
{
    Q_UNUSED(ItemPointerTypeId)
    Q_UNUSED(ItemListTypeId)
}

BaseItem::~BaseItem() = default;

void BaseItem::setId(int id)
{
    ChangeRule::set(this, m_id, id, &BaseItem::idChanged);
}

QVector<QByteArray> BaseItem::getPropertyNames()
{
    m_propertyNameCache = QObjectHelper::propertyNames(this, ignoredNames());
    return m_propertyNameCache;
}

QVariant BaseItem::getValue(int index)
{
    if (m_propertyNameCache.isEmpty())
        getPropertyNames();
    if (index < 0 || index >= m_propertyNameCache.size())
        return QVariant();
    return property(m_propertyNameCache.at(index).constData());
}

QVariantMap BaseItem::getValues() const
{
    return QObjectHelper::qobject2qvariant(this, ignoredNames());
}

void BaseItem::setValues(const QVariantMap& values)
{
    QObjectHelper::qvariant2qobject(values, this);
    emit valuesChanged();
}

QVariantMap BaseItem::getSavedProperties() const
{
    QVariantMap values = getValues();
    for (const QString& name : m_unsavedProperties)
        values.remove(name);
    return values;
}

QVariantMap BaseItem::diff(const QVariantMap& other) const
{
    return QObjectHelper::qvariantdiff(getValues(), other);
}

QJsonObject BaseItem::toJson() const
{
    return QJsonObject::fromVariantMap(getSavedProperties());
}

void BaseItem::fromJson(const QJsonObject& object)
{
    // The same as setValues of the object's variant map, without building the map.
    QObjectHelper::qjson2qobject(object, this);
    emit valuesChanged();
}
