#pragma once

#include <QMetaType>
#include <QObject>
#include <QVariant>
#include <QVector>

struct DeviceParameterData;

// One named, typed camera setting. Parameters made by a camera model live in the device
// thread; the GUI thread holds copies (DeviceParametersModel).
class DeviceParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QVariant min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(QVariant max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    enum Type { String = 0, Integer = 1, Float = 2 };
    Q_ENUM(Type)

    explicit DeviceParameter(QObject* parent = nullptr);
    DeviceParameter(Type type, const QString& name, const QString& description,
        const QVariant& value, const QVariant& min, const QVariant& max, bool readOnly,
        QObject* parent = nullptr);

    Type type() const { return m_type; }
    // The camera's own type code: a code the program does not know is kept for writing the
    // parameter back, while type() treats it as a text.
    int typeCode() const { return m_typeCode; }
    QString name() const { return m_name; }
    // The caption as the device gives it: the untranslated text of a parameter the program
    // knows (context "DeviceParameter"), else the camera's own.
    QString description() const { return m_description; }
    // The caption in the language in force when it is shown (the name when there is none):
    // the device makes its parameters before the user picks a language.
    QString shownDescription() const;
    QVariant value() const { return m_value; }
    QVariant min() const { return m_min; }
    QVariant max() const { return m_max; }
    bool readOnly() const { return m_readOnly; }

    void setType(Type type);
    void setTypeCode(int code);
    // The type a camera's code stands for: an unknown code is a text.
    static Type typeFromCode(int code);
    void setName(const QString& name);
    void setDescription(const QString& description);
    void setValue(const QVariant& value);
    void setMin(const QVariant& min);
    void setMax(const QVariant& max);
    void setReadOnly(bool readOnly);

    // A range is in force only when min and max differ.
    bool hasRange() const;
    // The value bounded to the range (upper bound first, so min wins when they cross);
    // texts and parameters without a range pass unchanged.
    QVariant clamped(const QVariant& value) const;
    // Whether writing the value (clamped) would change the parameter.
    bool notEqual(const QVariant& value) const;
    // Stores the clamped value when it differs; true when it counted as a change.
    bool assignClamped(const QVariant& value);
    // For the log: "gain (int): 10 (0, 255)".
    QString toString() const;

    DeviceParameterData data() const;
    void assign(const DeviceParameterData& data);

signals:
    void typeChanged();
    void nameChanged();
    void descriptionChanged();
    void valueChanged();
    void minChanged();
    void maxChanged();
    void readOnlyChanged();

private:
    Type m_type = Integer;
    int m_typeCode = Integer;
    QString m_name;
    QString m_description;
    QVariant m_value;
    QVariant m_min;
    QVariant m_max;
    bool m_readOnly = false;
};

// A parameter as a value: how parameter lists cross from the device thread to the GUI thread.
struct DeviceParameterData
{
    DeviceParameter::Type type = DeviceParameter::Integer;
    QString name;
    QString description;
    QVariant value;
    QVariant min;
    QVariant max;
    bool readOnly = false;
    // The camera's code when it differs from type's; -1 for type's own.
    int typeCode = -1;
};

using DeviceParameterList = QVector<DeviceParameterData>;

Q_DECLARE_METATYPE(DeviceParameterData)
Q_DECLARE_METATYPE(DeviceParameterList)
