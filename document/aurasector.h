#pragma once

#include "app/fingertype.h"

#include <QObject>
#include <QString>

class GMDNode;

// One angular sector of an energy-field projection and the finger sector it maps to.
class AuraSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit AuraSector(QObject* parent = nullptr);

    // True when the "sectors" node holds any value of the sector of that index.
    static bool exists(const GMDNode* node, int index);
    // Reads the values "sec", index and "_angle1", "_angle2", "_finger", "_finger_sec".
    void load(const GMDNode* node, int index);

    // The finger's name and the sector number counted from 1.
    QString name() const { return m_name; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    FingerType::Type finger() const { return m_finger; }
    // The finger sector counted from 0; -1 until loaded.
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_startAngle = 0;
    double m_endAngle = 0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
