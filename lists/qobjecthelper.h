#pragma once

#include <QStringList>
#include <QVariantMap>

class QObject;

namespace QObjectHelper {

// Every readable property of the object, except those named in ignoredProperties, as a map
// from the property's name to its value.
QVariantMap qobject2qvariant(
    const QObject* object, const QStringList& ignoredProperties = QStringList());

} // namespace QObjectHelper
