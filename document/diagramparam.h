#pragma once

#include "app/fingertype.h"

#include <QObject>
#include <QString>

class GMDNode;

// One named value of a sector diagram, with the finger and finger sector it belongs to.
class DiagramParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double valueI READ valueI CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit DiagramParam(QObject* parent = nullptr);

    // Fills the entry from the values of node named with index appended ("NameW" preferred
    // with useAltNames); false, reading nothing more, when it has no name.
    bool load(const GMDNode* node, int index, bool useAltNames);
    // True when node holds any value of the entry of that index.
    static bool exists(const GMDNode* node, int index);

    QString name() const { return m_name; }
    double value() const { return m_value; }
    double valueI() const { return m_valueI; }
    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_value = 0;
    double m_valueI = 0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = 0;
};
