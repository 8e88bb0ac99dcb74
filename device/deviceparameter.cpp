/*
 * Holds one camera setting and keeps edited values inside its range. An edit enters through
 * assignClamped: clamped bounds it, notEqual compares it with the stored value, and setValue
 * stores it only when they differ. The plain setters store what they are given without looking at
 * the range. data and assign carry a parameter over as a plain value, with a camera code unknown
 * here kept beside the type it is treated as.
 */
#include "device/deviceparameter.h"

#include "app/changerule.h"

#include <QCoreApplication>

#include <algorithm>

DeviceParameter::DeviceParameter(QObject* parent)
    : QObject(parent)
{
}

DeviceParameter::DeviceParameter(Type type, const QString& name, const QString& description,
    const QVariant& value, const QVariant& min, const QVariant& max, bool readOnly, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_typeCode(type)
    , m_name(name)
    , m_description(description)
    , m_value(value)
    , m_min(min)
    , m_max(max)
    , m_readOnly(readOnly)
{
}

QString DeviceParameter::shownDescription() const
{
    if (m_description.isEmpty())
        return m_name;
    return QCoreApplication::translate("DeviceParameter", m_description.toUtf8().constData());
}

void DeviceParameter::setType(Type type)
{
    m_typeCode = type;
    ChangeRule::set(this, m_type, type, &DeviceParameter::typeChanged);
}

void DeviceParameter::setTypeCode(int code)
{
    // The order matters: setType overwrites m_typeCode with the known type, so the raw code goes
    // in after it. Code 7 gives type String and typeCode 7; the other way round typeCode would end
    // as 0.
    setType(typeFromCode(code));
    m_typeCode = code;
}

DeviceParameter::Type DeviceParameter::typeFromCode(int code)
{
    switch (code) {
    case Integer:
        return Integer;
    case Float:
        return Float;
    default:
        return String;
    }
}

void DeviceParameter::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &DeviceParameter::nameChanged);
}

void DeviceParameter::setDescription(const QString& description)
{
    ChangeRule::set(this, m_description, description, &DeviceParameter::descriptionChanged);
}

void DeviceParameter::setValue(const QVariant& value)
{
    ChangeRule::set(this, m_value, value, &DeviceParameter::valueChanged);
}

void DeviceParameter::setMin(const QVariant& min)
{
    ChangeRule::set(this, m_min, min, &DeviceParameter::minChanged);
}

void DeviceParameter::setMax(const QVariant& max)
{
    ChangeRule::set(this, m_max, max, &DeviceParameter::maxChanged);
}

void DeviceParameter::setReadOnly(bool readOnly)
{
    ChangeRule::set(this, m_readOnly, readOnly, &DeviceParameter::readOnlyChanged);
}

bool DeviceParameter::hasRange() const
{
    return m_min != m_max;
}

QVariant DeviceParameter::clamped(const QVariant& value) const
{
    if (!hasRange())
        return value;
    // The result is an int or a double whatever the QVariant held before. Range 0 to 255 turns 300
    // into min(300, 255) = 255; crossed limits 10 and 5 turn 7 into 5 and then 10.
    switch (m_type) {
    case Integer:
        return std::max(std::min(value.toInt(), m_max.toInt()), m_min.toInt());
    case Float:
        return std::max(std::min(value.toDouble(), m_max.toDouble()), m_min.toDouble());
    default:
        return value;
    }
}

bool DeviceParameter::notEqual(const QVariant& value) const
{
    switch (m_type) {
    case Integer:
        return m_value.toInt() != clamped(value).toInt();
    case Float:
        return !ChangeRule::same(m_value.toDouble(), clamped(value).toDouble());
    default:
        return m_value != value;
    }
}

bool DeviceParameter::assignClamped(const QVariant& value)
{
    const QVariant bounded = clamped(value);
    if (!notEqual(bounded))
        return false;
    setValue(bounded);
    return true;
}

QString DeviceParameter::toString() const
{
    QString text = m_name + QStringLiteral(" (") + QLatin1String(m_value.typeName())
        + QStringLiteral("): ") + m_value.toString();
    if (!m_min.isNull() && !m_max.isNull())
        text += QStringLiteral(" (") + m_min.toString() + QStringLiteral(", ") + m_max.toString()
            + QLatin1Char(')');
    return text;
}

DeviceParameterData DeviceParameter::data() const
{
    // A code that equals its type travels as -1: code 2 gives Float and -1, code 7 gives String
    // and 7.
    return {m_type, m_name, m_description, m_value, m_min, m_max, m_readOnly,
        m_typeCode == m_type ? -1 : m_typeCode};
}

void DeviceParameter::assign(const DeviceParameterData& data)
{
    // A code is taken only when it maps to the type beside it; code 7 with Float falls back to
    // Float alone.
    if (data.typeCode >= 0 && typeFromCode(data.typeCode) == data.type)
        setTypeCode(data.typeCode);
    else
        setType(data.type);
    setName(data.name);
    setDescription(data.description);
    setValue(data.value);
    setMin(data.min);
    setMax(data.max);
    setReadOnly(data.readOnly);
}
