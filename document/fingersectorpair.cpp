/*
 * Holds a finger and a sector index, each set through ChangeRule::set together with the signal
 * that announces it.
 */
#include "document/fingersectorpair.h"

#include "app/changerule.h"

FingerSectorPair::FingerSectorPair(QObject* parent)
    : QObject(parent)
{
}

void FingerSectorPair::setFinger(FingerType::Type finger)
{
    ChangeRule::set(this, m_finger, finger, &FingerSectorPair::fingerChanged);
}

void FingerSectorPair::setSector(int sector)
{
    ChangeRule::set(this, m_sector, sector, &FingerSectorPair::sectorChanged);
}
