/*
 * Converts a stored integer, real or text by choosing a branch at compile time from the stored
 * type: reads convert from that type, and setValue converts into it before storing. A type that is
 * neither int nor double would take the text branch.
 */
#include "document/gmdvalueitem.h"

#include <type_traits>

// Each operation lists its conversion for the three types, integer, real and text.
namespace {
template<class T>
constexpr bool isInt = std::is_same<T, int>::value;
template<class T>
constexpr bool isDouble = std::is_same<T, double>::value;
} // namespace

template<class T>
int GMDValueItem<T>::toInt() const
{
    // Only the chosen branch is compiled for a given T, as it must be: a QString can't be returned
    // as an int.
    if constexpr (isInt<T>)
        return m_value;
    else if constexpr (isDouble<T>)
        return truncateToInt(m_value);
    else
        return textToInt(m_value);
}

template<class T>
double GMDValueItem<T>::toDouble() const
{
    if constexpr (isInt<T> || isDouble<T>)
        return m_value;
    else
        return textToDouble(m_value);
}

template<class T>
QString GMDValueItem<T>::toString() const
{
    if constexpr (isInt<T>)
        return QString::number(m_value);
    else if constexpr (isDouble<T>)
        return QString::number(m_value, 'f', 10);
    else
        return m_value;
}

template<class T>
void GMDValueItem<T>::setValue(int value)
{
    if constexpr (isInt<T> || isDouble<T>)
        m_value = value;
    else
        m_value = QString::number(value);
}

template<class T>
void GMDValueItem<T>::setValue(double value)
{
    if constexpr (isInt<T>)
        m_value = truncateToInt(value);
    else if constexpr (isDouble<T>)
        m_value = value;
    else
        m_value = QString::number(value, 'f', 15);
}

template<class T>
void GMDValueItem<T>::setValue(const QString& value)
{
    if constexpr (isInt<T>)
        m_value = textToInt(value);
    else if constexpr (isDouble<T>)
        m_value = textToDouble(value);
    else
        m_value = value;
}

// The header declares these instantiations extern, so their code has to be generated here for the
// users of the header to link.
template class GMDValueItem<int>;
template class GMDValueItem<double>;
template class GMDValueItem<QString>;
