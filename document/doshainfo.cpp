#include "document/doshainfo.h"

#include "app/changerule.h"

DoshaInfo::DoshaInfo(QObject* parent)
    : QObject(parent)
{
}

void DoshaInfo::setName(const QString& name)
{
    if (ChangeRule::assign(m_name, name))
        emit nameChanged();
}

QString DoshaInfo::nameDescription() const
{
    return tr("Name");
}

void DoshaInfo::setAssociation(const QString& association)
{
    if (ChangeRule::assign(m_association, association))
        emit associationChanged();
}

QString DoshaInfo::associationDescription() const
{
    return tr("Associated with the elements");
}

void DoshaInfo::setGoverns(const QString& governs)
{
    if (ChangeRule::assign(m_governs, governs))
        emit governsChanged();
}

QString DoshaInfo::governsDescription() const
{
    return tr("Governs");
}

void DoshaInfo::setOrgans(const QString& organs)
{
    if (ChangeRule::assign(m_organs, organs))
        emit organsChanged();
}

QString DoshaInfo::organsDescription() const
{
    return tr("Connected with the following organs");
}

void DoshaInfo::setImbalance(const QString& imbalance)
{
    if (ChangeRule::assign(m_imbalance, imbalance))
        emit imbalanceChanged();
}

QString DoshaInfo::imbalanceDescription() const
{
    return tr("Characteristics of imbalance may include");
}

void DoshaInfo::setBalance(const QString& balance)
{
    if (ChangeRule::assign(m_balance, balance))
        emit balanceChanged();
}

QString DoshaInfo::balanceDescription() const
{
    return tr("To balance, Ayurveda recommends");
}

void DoshaInfo::setEnergy(double energy)
{
    if (ChangeRule::assign(m_energy, energy))
        emit energyChanged();
}

QString DoshaInfo::energyDescription() const
{
    return tr("Energy deviation");
}

void DoshaInfo::setDeviation(double deviation)
{
    if (ChangeRule::assign(m_deviation, deviation))
        emit deviationChanged();
}

QString DoshaInfo::deviationDescription() const
{
    return tr("Deviation");
}
