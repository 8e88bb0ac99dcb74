#include "document/auraparam.h"

#include "document/changerule.h"
#include "document/gmdnode.h"

AuraParam::AuraParam(QObject* parent)
    : QObject(parent)
{
}

bool AuraParam::load(const GMDNode* node)
{
    const GMDNode* common = node ? node->child(QStringLiteral("common")) : nullptr;
    if (!common)
        return false;
    setArea(common->intValue(QStringLiteral("area"), 0));
    setIntencity(common->intValue(QStringLiteral("intencity"), 0));
    setEnergy(m_intencity * 4.0 * 0.000001);
    return true;
}

void AuraParam::reset()
{
    setArea(0);
    setIntencity(0);
    setEnergy(0);
}

void AuraParam::setArea(int area)
{
    if (ChangeRule::assign(m_area, area))
        emit areaChanged();
}

void AuraParam::setIntencity(int intencity)
{
    if (ChangeRule::assign(m_intencity, intencity))
        emit intencityChanged();
}

void AuraParam::setEnergy(double energy)
{
    if (ChangeRule::assign(m_energy, energy))
        emit energyChanged();
}
