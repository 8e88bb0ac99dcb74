#pragma once

#include "app/fingertype.h"

#include <QObject>

// A finger and one of its sectors, where an organ projects onto the finger pictures.
class FingerSectorPair : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(int sector READ sector WRITE setSector NOTIFY sectorChanged)

public:
    explicit FingerSectorPair(QObject* parent = nullptr);

    FingerType::Type finger() const { return m_finger; }
    void setFinger(FingerType::Type finger);
    // Counted from 0; -1 for none.
    int sector() const { return m_sector; }
    void setSector(int sector);

signals:
    void fingerChanged();
    void sectorChanged();

private:
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
