#include "app/devicetype.h"

#include <cstring>

const char* const DeviceType::m_typeNames[DeviceType::TypeCount]
    = {"UNKNOWN", "GLIMORA", "GLIMORA2", "GLIMORA3", "EMULATOR", "ORBEL", "PIXO", "QUOR"};

DeviceType::DeviceType(Type type)
{
    setType(type);
}

void DeviceType::setType(Type type)
{
    // A number from outside may lie beyond the enumeration: compared as the number it is.
    const int number = type;
    m_type = (number >= 0 && number < TypeCount) ? type : UNKNOWN;
}

void DeviceType::setType(const char* name)
{
    m_type = UNKNOWN;
    if (!name)
        return;
    for (int i = 0; i < TypeCount; ++i) {
        if (std::strcmp(name, m_typeNames[i]) == 0) {
            m_type = static_cast<Type>(i);
            return;
        }
    }
}

void DeviceType::setType(const QByteArray& name)
{
    // A name with an embedded zero byte matches nothing.
    if (name.indexOf('\0') >= 0) {
        m_type = UNKNOWN;
        return;
    }
    setType(name.constData());
}

QByteArray DeviceType::typeString() const
{
    return QByteArray(m_typeNames[m_type]);
}

bool DeviceType::isGM3DeviceFamily() const
{
    return m_type > GLIMORA2;
}
