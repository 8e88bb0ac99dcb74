/*
 * Stores the texts and numbers of one dosha and supplies their captions. Each setter hands its
 * member, the new value and the matching signal to ChangeRule::set(); the captions have no member
 * and are translated on each call.
 */
#include "document/doshainfo.h"

#include "app/changerule.h"

DoshaInfo::DoshaInfo(QObject* parent)
    : QObject(parent)
{
}

void DoshaInfo::setName(const QString& name)
{
    // Member and signal have to belong to the same property, or bindings to this one would miss
    // its changes.
    ChangeRule::set(this, m_name, name, &DoshaInfo::nameChanged);
}

QString DoshaInfo::nameDescription() const
{
    return tr("Name");
}

void DoshaInfo::setAssociation(const QString& association)
{
    ChangeRule::set(this, m_association, association, &DoshaInfo::associationChanged);
}

// DoshaInformation::getDoshaDescriptionStr() repeats this source text in the "DoshaInfo" context,
// as it does for the other captions except "Name". Changing the wording means changing both places
// and the translations.
QString DoshaInfo::associationDescription() const
{
    return tr("Associated with the elements");
}

void DoshaInfo::setGoverns(const QString& governs)
{
    ChangeRule::set(this, m_governs, governs, &DoshaInfo::governsChanged);
}

QString DoshaInfo::governsDescription() const
{
    return tr("Governs");
}

void DoshaInfo::setOrgans(const QString& organs)
{
    ChangeRule::set(this, m_organs, organs, &DoshaInfo::organsChanged);
}

QString DoshaInfo::organsDescription() const
{
    return tr("Connected with the following organs");
}

void DoshaInfo::setImbalance(const QString& imbalance)
{
    ChangeRule::set(this, m_imbalance, imbalance, &DoshaInfo::imbalanceChanged);
}

QString DoshaInfo::imbalanceDescription() const
{
    return tr("Characteristics of imbalance may include");
}

void DoshaInfo::setBalance(const QString& balance)
{
    ChangeRule::set(this, m_balance, balance, &DoshaInfo::balanceChanged);
}

QString DoshaInfo::balanceDescription() const
{
    return tr("To balance, Ayurveda recommends");
}

void DoshaInfo::setEnergy(double energy)
{
    // Sets this number alone; deviation is not recalculated from it.
    ChangeRule::set(this, m_energy, energy, &DoshaInfo::energyChanged);
}

QString DoshaInfo::energyDescription() const
{
    return tr("Energy deviation");
}

void DoshaInfo::setDeviation(double deviation)
{
    ChangeRule::set(this, m_deviation, deviation, &DoshaInfo::deviationChanged);
}

QString DoshaInfo::deviationDescription() const
{
    return tr("Deviation");
}
