#include "lists/qobjecthelper.h"

#include <QHash>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QObject>

#include <cmath>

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

namespace {

// What writing a key needs to know of its property.
struct PropertySlot
{
    int index = -1; // -1: no writable property of that name
    int type = QMetaType::UnknownType;
    bool isEnum = false;
    bool isVariant = false;
};

// The property a key writes. Rows of one class are written many times over, so the lookups
// are kept per class.
const PropertySlot& propertySlot(const QMetaObject* meta, const QString& key)
{
    thread_local QHash<const QMetaObject*, QHash<QString, PropertySlot>> cache;
    QHash<QString, PropertySlot>& entries = cache[meta];
    auto it = entries.constFind(key);
    if (it != entries.constEnd())
        return it.value();
    PropertySlot entry;
    const int index = meta->indexOfProperty(key.toLatin1().constData());
    const QMetaProperty property = meta->property(index);
    if (index >= 0 && property.isWritable()) {
        entry.index = index;
        entry.type = int(property.type());
        if (entry.type == QVariant::UserType)
            entry.type = property.userType();
        entry.isEnum = property.isEnumType();
        entry.isVariant = qstrcmp(property.typeName(), "QVariant") == 0;
    }
    return entries.insert(key, entry).value();
}

template<typename T>
void writeTyped(QObject* object, int index, T value)
{
    int status = -1;
    int flags = 0;
    void* argv[] = {&value, nullptr, &status, &flags};
    QMetaObject::metacall(object, QMetaObject::WriteProperty, index, argv);
}

// The value an enumeration property takes from a value of its own type (what reading the
// property gives), a number, a text holding a number or a key's name, or any other value that
// converts to an integer. Anything the enumeration does not name becomes its first value, which
// each enumeration a record carries keeps for "unknown" or for its start.
int enumValue(const QMetaProperty& property, const QVariant& value)
{
    const QMetaEnum enumerator = property.enumerator();
    bool ok = false;
    int number = 0;
    if (value.userType() == property.userType()) {
        number = value.toInt(&ok);
    } else if (value.type() == QVariant::Double || value.type() == QVariant::Int
        || value.type() == QVariant::LongLong || value.type() == QVariant::UInt
        || value.type() == QVariant::ULongLong) {
        const double real = value.toDouble();
        // Rounded as the variant conversion rounds; beyond the integers nothing is named.
        ok = std::isfinite(real) && std::fabs(real) < 2147483647.0;
        if (ok)
            number = QVariant(real).toInt();
    } else if (value.type() == QVariant::String) {
        const QString text = value.toString().trimmed();
        number = text.toInt(&ok);
        if (!ok)
            number = enumerator.keyToValue(text.toLatin1().constData(), &ok);
    } else if (value.isValid() && !value.isNull() && value.canConvert<int>()) {
        number = value.toInt(&ok);
    }
    if (ok && enumerator.valueToKey(number))
        return number;
    return enumerator.keyCount() > 0 ? enumerator.value(0) : 0;
}

void writeValue(QObject* object, const QString& key, const QVariant& original)
{
    const QMetaObject* meta = object->metaObject();
    const PropertySlot& entry = propertySlot(meta, key);
    if (entry.index < 0)
        return;
    const QMetaProperty property = meta->property(entry.index);
    if (entry.isEnum) {
        writeTyped(object, entry.index, enumValue(property, original));
    } else if (original.canConvert(entry.type)) {
        // A failed conversion leaves the type's default, which is written as well.
        QVariant value = original;
        value.convert(entry.type);
        property.write(object, value);
    } else if (entry.isVariant) {
        property.write(object, original);
    }
}

} // namespace

void qvariant2qobject(const QVariantMap& values, QObject* object)
{
    if (!object)
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        writeValue(object, it.key(), it.value());
}

namespace {

// The common pairs of a JSON value and a property type, written without variants: a text into
// a text, a boolean into a boolean, a number into an integer (rounded as the variant conversion
// rounds it). False for any other pair; enumerations are checked by writeValue.
bool writeJsonDirectly(QObject* object, const PropertySlot& entry, const QJsonValue& value)
{
    if (value.isString() && entry.type == QMetaType::QString) {
        writeTyped(object, entry.index, value.toString());
        return true;
    }
    if (value.isBool() && entry.type == QMetaType::Bool) {
        writeTyped(object, entry.index, value.toBool());
        return true;
    }
    if (value.isDouble() && entry.type == QMetaType::Int && !entry.isEnum) {
        writeTyped(object, entry.index, QVariant(value.toDouble()).toInt());
        return true;
    }
    return false;
}

} // namespace

void qjson2qobject(const QJsonObject& values, QObject* object)
{
    if (!object)
        return;
    const QMetaObject* meta = object->metaObject();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        const PropertySlot& entry = propertySlot(meta, key);
        if (entry.index >= 0 && !writeJsonDirectly(object, entry, value))
            writeValue(object, key, value.toVariant());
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
