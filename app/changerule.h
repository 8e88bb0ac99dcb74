#pragma once

#include <QObject>
#include <QtGlobal>

#include <atomic>

// The change rule of notifying properties in every layer: a setter stores a new value and
// signals only when it differs. Reals count as equal when |a - b| x 10^12 <= min(|a|, |b|),
// so 0 equals only 0.
namespace ChangeRule {

inline bool same(double a, double b)
{
    return qFuzzyCompare(a, b); // exactly that rule
}

template<class T>
bool same(const T& a, const T& b)
{
    return a == b;
}

// Stores value in field; true when it changed.
template<class T>
bool assign(T& field, const T& value)
{
    if (same(field, value))
        return false;
    field = value;
    return true;
}

// The same for a field another thread reads: compared and stored in one step.
template<class T>
bool assign(std::atomic<T>& field, const T& value)
{
    T current = field.load();
    do {
        if (same(current, value))
            return false;
    } while (!field.compare_exchange_weak(current, value));
    return true;
}

// Stores value in field and emits the object's signal when it changed.
template<class Object, class Owner, class Field, class T>
void set(Object* object, Field& field, const T& value, void (Owner::*signal)())
{
    if (assign(field, value))
        emit(object->*signal)();
}

} // namespace ChangeRule
