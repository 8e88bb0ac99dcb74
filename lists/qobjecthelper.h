#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class QObject;

// Generic access to an object's declared properties: the list records are read and written
// through their meta-object, so no generic code names a field.
namespace QObjectHelper {

// The names of the object's readable properties in meta-object order, without those named
// in ignoredProperties.
QVector<QByteArray> propertyNames(
    const QObject* object, const QStringList& ignoredProperties = QStringList());

// Every readable property of the object, except those named in ignoredProperties, as a map
// from the property's name to its value.
QVariantMap qobject2qvariant(
    const QObject* object, const QStringList& ignoredProperties = QStringList());

// Writes the entries, in key order, into the writable properties of the same name, converted
// to the property's type. Entries that name no writable property or do not convert are
// skipped. An enumeration takes a value of its own type, a number, a text holding one, a key's
// name or another value that converts to an integer, and only what it names: anything else
// writes its first value (a record's enumerations begin with their "unknown").
void qvariant2qobject(const QVariantMap& values, QObject* object);

// qvariant2qobject of the object's entries, each converted as QJsonObject::toVariantMap
// converts it (numbers become reals), without building the map.
void qjson2qobject(const QJsonObject& values, QObject* object);

// The entries of other whose text form differs from base's entry of the same key (an absent
// key reads as an empty text).
QVariantMap qvariantdiff(const QVariantMap& base, const QVariantMap& other);

} // namespace QObjectHelper
