#pragma once

#include <QByteArray>
#include <QMetaType>

// The camera model. The value is written into documents and settings by its name text and
// indexes m_typeNames, so values and names never change.
class DeviceType
{
public:
    enum Type {
        UNKNOWN = 0,
        GLIMORA = 1,
        GLIMORA2 = 2,
        GLIMORA3 = 3,
        EMULATOR = 4,
        ORBEL = 5,
        PIXO = 6,
        QUOR = 7
    };

    DeviceType() = default;
    DeviceType(Type type);

    Type type() const { return m_type; }
    void setType(Type type);
    // The model whose name matches exactly (case-sensitive, whole text); UNKNOWN otherwise.
    void setType(const char* name);
    void setType(const QByteArray& name);

    QByteArray typeString() const;
    // The third-generation protocol family: GLIMORA3, the emulator and the later models.
    bool isGM3DeviceFamily() const;

    bool operator==(const DeviceType& other) const { return m_type == other.m_type; }
    bool operator!=(const DeviceType& other) const { return m_type != other.m_type; }

private:
    static constexpr int TypeCount = 8;
    static const char* const m_typeNames[TypeCount];

    Type m_type = UNKNOWN;
};

Q_DECLARE_METATYPE(DeviceType)
