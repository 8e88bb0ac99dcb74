#include "lists/qobjecthelper.h"

#include <QMetaProperty>
#include <QObject>

namespace QObjectHelper {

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

} // namespace QObjectHelper
