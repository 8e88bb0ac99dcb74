#include "lists/qobjecthelper.h"

#include <QMetaProperty>
#include <QObject>

namespace QObjectHelper {

QVector<QByteArray> propertyNames(const QObject* object, const QStringList& ignoredProperties)
{
    QVector<QByteArray> result;
    if (!object)
        return result;
    const QMetaObject* meta = object->metaObject();
    result.reserve(meta->propertyCount());
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable()
            || ignoredProperties.contains(QString::fromLatin1(property.name())))
            continue;
        result.append(QByteArray(property.name()));
    }
    return result;
}

QVariantMap qobject2qvariant(const QObject* object, const QStringList& ignoredProperties)
{
    QVariantMap result;
    if (!object)
        return result;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        if (!property.isReadable() || ignoredProperties.contains(name))
            continue;
        result.insert(name, property.read(object));
    }
    return result;
}

void qvariant2qobject(const QVariantMap& values, QObject* object)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const int index = meta->indexOfProperty(it.key().toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable())
            continue;
        int type = int(property.type());
        if (type == QVariant::UserType)
            type = property.userType();
        QVariant value = it.value();
        if (value.canConvert(type)) {
            // A failed conversion leaves the type's default, which is written as well.
            value.convert(type);
            property.write(object, value);
        } else if (value.type() == QVariant::Double && property.isEnumType()) {
            property.write(object, value.toInt());
        } else if (qstrcmp(property.typeName(), "QVariant") == 0) {
            property.write(object, it.value());
        }
    }
}

QVariantMap qvariantdiff(const QVariantMap& base, const QVariantMap& other)
{
    QVariantMap result;
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        if (it.value().toString() != base.value(it.key()).toString())
            result.insert(it.key(), it.value());
    }
    return result;
}

} // namespace QObjectHelper
