#pragma once

#include "document/chakraparam.h"
#include "document/paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

// The seven chakras of a session, in the order of the chakra catalogue, with their mean
// alignment and mean energy.
class ChakraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midAlign READ midAlign WRITE setMidAlign NOTIFY midAlignChanged)
    Q_PROPERTY(QString midAlignDescription READ midAlignDescription CONSTANT)
    Q_PROPERTY(double midValue READ midValue WRITE setMidValue NOTIFY midValueChanged)
    Q_PROPERTY(QString midValueDescription READ midValueDescription CONSTANT)
    Q_PROPERTY(QQmlListProperty<ChakraParam> chakras READ chakras NOTIFY chakrasChanged)

public:
    static constexpr int Count = 7;

    explicit ChakraParams(QObject* parent = nullptr);

    void load(const QString& path, ExperimentTypes::Type type) override;

    double midAlign() const { return m_midAlign; }
    void setMidAlign(double midAlign);
    QString midAlignDescription() const;

    double midValue() const { return m_midValue; }
    void setMidValue(double midValue);
    QString midValueDescription() const;

    QQmlListProperty<ChakraParam> chakras();
    // The chakra of index 0..6, else null.
    ChakraParam* chakra(int index) const;

    // The catalogue's full and short HTML description of chakra index with this session's
    // energy and alignment; empty outside 0..6. centers selects the nervous-centre wording.
    Q_INVOKABLE QString description(int index, bool centers) const;
    Q_INVOKABLE QString smallDescription(int index, bool centers) const;

signals:
    void midAlignChanged();
    void midValueChanged();
    void chakrasChanged();

private:
    QVector<ChakraParam*> m_chakras;
    double m_midAlign = 0;
    double m_midValue = 0;
};
