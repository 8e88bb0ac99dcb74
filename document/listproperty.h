#pragma once

#include <QQmlListProperty>
#include <QVector>

// Read-only list properties for scripts over a vector of object pointers that the owner
// keeps; an index outside the vector gives null.
namespace ListProperty {

template<class T>
int count(QQmlListProperty<T>* list)
{
    return static_cast<QVector<T*>*>(list->data)->size();
}

template<class T>
T* at(QQmlListProperty<T>* list, int index)
{
    const auto* vector = static_cast<QVector<T*>*>(list->data);
    return index >= 0 && index < vector->size() ? vector->at(index) : nullptr;
}

template<class T>
QQmlListProperty<T> make(QObject* owner, QVector<T*>* items)
{
    return QQmlListProperty<T>(owner, items, &count<T>, &at<T>);
}

} // namespace ListProperty
