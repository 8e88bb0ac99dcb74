/*
 * Fills the summary values from one node of the result document and supplies their captions.
 * load() finds the node below the given path, picks the keys to read and passes each value through
 * its setter, which hands the field, the new value and the matching signal to ChangeRule::set.
 * Missing keys get the defaults written in load(), some of which differ from the zeros the fields
 * start with. Captions are translated on each call and not stored.
 */
#include "document/analysisparams.h"

#include "app/changerule.h"
#include "app/utils.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

namespace {
// Stands for a document without "OrgansTotalDisbalanse".
constexpr double NoTotalBalance = -15.0;
} // namespace

AnalysisParams::AnalysisParams(QObject* parent)
    : ParamsBase(parent)
{
}

void AnalysisParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const GMDNode* common = node(GmdNames::childPath(path, GmdNames::Common));
    // Without the node only the loaded state changes: the values of an earlier load stay, so a
    // reader has to check that state first.
    if (!common) {
        setLoaded(false);
        return;
    }
    // Read once, so that all values of one load follow the same choice of keys.
    const bool alt = useAltNames();
    // A value listed with two keys K / KW: KW for a person whose sex is not 0 when present.
    const auto real = [common, alt](const char* key, double def) {
        const QString name = QLatin1String(key);
        return common->doubleValueAlt(name, GmdNames::alt(name), alt, def);
    };
    const auto integer = [common, alt](const char* key, int def) {
        const QString name = QLatin1String(key);
        return int(common->intValueAlt(name, GmdNames::alt(name), alt, def));
    };

    // Stress and energy are looked up by one key only; no alternative key is tried for them.
    setStress(common->doubleValue(QLatin1String(GmdNames::Stress), 0));
    setEnergy(common->doubleValue(QStringLiteral("Energy"), 0));
    // Two document generations: a total disbalance, or an organ disbalance.
    if (common->hasValue(QStringLiteral("OrgansTotalDisbalanse"))) {
        // The organ balance is set to 0 so that a value from an earlier load of the other
        // generation does not remain.
        setOrgansBalance(0);
        setOrgansTotalBalance(real("OrgansTotalDisbalanse", 0));
    } else {
        // The document holds a disbalance, the property a balance: 35 becomes 65. A missing key
        // counts as 100 and so gives 0.
        setOrgansBalance(100 - real("OrgansDisbalanse", 100));
        // The negative marker keeps "no total in this document" apart from a total of 0.
        setOrgansTotalBalance(NoTotalBalance);
    }
    // A missing side counts as 100, not as 0.
    setLeftBalance(real("LeftBalance", 100));
    setRightBalance(real("RightBalance", 100));
    // A missing count becomes 20, so the number alone does not tell whether the key was there.
    setLeftDisbalanceOrgansCount(integer("LeftDisbalanceOrgansCount", 20));
    setRightDisbalanceOrgansCount(integer("RightDisbalanceOrgansCount", 20));
    setDisbalanceOrgansCountPower(integer("DisbalanceOrgansCountPower", 0));
    setLeftBalanceEnergyDomination(real("LeftBalanceEnergyDomination", 4));
    setRightBalanceEnergyDomination(real("RightBalanceEnergyDomination", 4));
    // Set last, when all values above belong to this load.
    setLoaded(true);
}

// The setters share this pattern: the signal passed must belong to the field passed, or bindings
// would follow the wrong property.
void AnalysisParams::setStress(double value)
{
    ChangeRule::set(this, m_stress, value, &AnalysisParams::stressChanged);
}

QString AnalysisParams::stressDescription() const
{
    return tr("Stress");
}

void AnalysisParams::setEnergy(double value)
{
    ChangeRule::set(this, m_energy, value, &AnalysisParams::energyChanged);
}

QString AnalysisParams::energyDescription() const
{
    return tr("Energy");
}

void AnalysisParams::setOrgansBalance(double value)
{
    ChangeRule::set(this, m_organsBalance, value, &AnalysisParams::organsBalanceChanged);
}

QString AnalysisParams::organsBalanceDescription() const
{
    return tr("Organs balance");
}

void AnalysisParams::setOrgansTotalBalance(double value)
{
    ChangeRule::set(this, m_organsTotalBalance, value, &AnalysisParams::organsTotalBalanceChanged);
}

// The caption says disbalance although the property is named balance, because load() stores
// "OrgansTotalDisbalanse" without subtracting it from 100.
QString AnalysisParams::organsTotalBalanceDescription() const
{
    return tr("Organs disbalance, %");
}

void AnalysisParams::setLeftBalance(double value)
{
    ChangeRule::set(this, m_leftBalance, value, &AnalysisParams::leftBalanceChanged);
}

QString AnalysisParams::leftBalanceDescription() const
{
    return tr("Balance left");
}

void AnalysisParams::setRightBalance(double value)
{
    ChangeRule::set(this, m_rightBalance, value, &AnalysisParams::rightBalanceChanged);
}

QString AnalysisParams::rightBalanceDescription() const
{
    return tr("Balance right");
}

void AnalysisParams::setLeftDisbalanceOrgansCount(int value)
{
    ChangeRule::set(this, m_leftDisbalanceOrgansCount, value,
        &AnalysisParams::leftDisbalanceOrgansCountChanged);
}

QString AnalysisParams::leftDisbalanceOrgansCountDescription() const
{
    return tr("Left disbalance organs count");
}

void AnalysisParams::setRightDisbalanceOrgansCount(int value)
{
    ChangeRule::set(this, m_rightDisbalanceOrgansCount, value,
        &AnalysisParams::rightDisbalanceOrgansCountChanged);
}

QString AnalysisParams::rightDisbalanceOrgansCountDescription() const
{
    return tr("Right disbalance organs count");
}

void AnalysisParams::setDisbalanceOrgansCountPower(int value)
{
    ChangeRule::set(this, m_disbalanceOrgansCountPower, value,
        &AnalysisParams::disbalanceOrgansCountPowerChanged);
}

QString AnalysisParams::disbalanceOrgansCountPowerDescription() const
{
    return tr("Disbalance organs count power");
}

void AnalysisParams::setLeftBalanceEnergyDomination(double value)
{
    ChangeRule::set(this, m_leftBalanceEnergyDomination, value,
        &AnalysisParams::leftBalanceEnergyDominationChanged);
}

QString AnalysisParams::leftBalanceEnergyDominationDescription() const
{
    return tr("Left energy domination");
}

void AnalysisParams::setRightBalanceEnergyDomination(double value)
{
    ChangeRule::set(this, m_rightBalanceEnergyDomination, value,
        &AnalysisParams::rightBalanceEnergyDominationChanged);
}

QString AnalysisParams::rightBalanceEnergyDominationDescription() const
{
    return tr("Right energy domination");
}

// This caption and the next one have no value field in this class.
QString AnalysisParams::organsCountBalanceDescription() const
{
    return tr("Number of organs in disbalance, N");
}

QString AnalysisParams::organsDisalanceEnergyDescription() const
{
    // Nothing is put between the comma and the suffix, so a translation has to keep the comma at
    // its end.
    return tr("Averaged disbalance energy,") + createEnergySuffix(false);
}
