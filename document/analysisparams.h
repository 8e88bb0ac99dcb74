/*
 * Offers the summary numbers and their captions as Qt properties, so that bindings can reach them
 * by name. Numbers come in through load() or a setter and each has its own change signal; captions
 * are read-only and have none. The getters return the stored fields as they are, since conversions
 * such as disbalance to balance are done in load(). The numbers describe a document only after a
 * load that found its node.
 */
#pragma once

#include "document/paramsbase.h"

// The summary values of a full scan (stress, energy, organ balance, left and right balance,
// disbalance counts, energy domination), read from the "common" node of a result set. Each
// value has a caption property named after it with "Description" appended.
class AnalysisParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double stress READ stress WRITE setStress NOTIFY stressChanged)
    Q_PROPERTY(QString stressDescription READ stressDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(
        double organsBalance READ organsBalance WRITE setOrgansBalance NOTIFY organsBalanceChanged)
    Q_PROPERTY(QString organsBalanceDescription READ organsBalanceDescription CONSTANT)
    Q_PROPERTY(double organsTotalBalance READ organsTotalBalance WRITE setOrgansTotalBalance NOTIFY
            organsTotalBalanceChanged)
    Q_PROPERTY(QString organsTotalBalanceDescription READ organsTotalBalanceDescription CONSTANT)
    Q_PROPERTY(double leftBalance READ leftBalance WRITE setLeftBalance NOTIFY leftBalanceChanged)
    Q_PROPERTY(QString leftBalanceDescription READ leftBalanceDescription CONSTANT)
    Q_PROPERTY(
        double rightBalance READ rightBalance WRITE setRightBalance NOTIFY rightBalanceChanged)
    Q_PROPERTY(QString rightBalanceDescription READ rightBalanceDescription CONSTANT)
    Q_PROPERTY(int leftDisbalanceOrgansCount READ leftDisbalanceOrgansCount WRITE
            setLeftDisbalanceOrgansCount NOTIFY leftDisbalanceOrgansCountChanged)
    Q_PROPERTY(QString leftDisbalanceOrgansCountDescription READ
            leftDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(int rightDisbalanceOrgansCount READ rightDisbalanceOrgansCount WRITE
            setRightDisbalanceOrgansCount NOTIFY rightDisbalanceOrgansCountChanged)
    Q_PROPERTY(QString rightDisbalanceOrgansCountDescription READ
            rightDisbalanceOrgansCountDescription CONSTANT)
    Q_PROPERTY(int disbalanceOrgansCountPower READ disbalanceOrgansCountPower WRITE
            setDisbalanceOrgansCountPower NOTIFY disbalanceOrgansCountPowerChanged)
    Q_PROPERTY(QString disbalanceOrgansCountPowerDescription READ
            disbalanceOrgansCountPowerDescription CONSTANT)
    Q_PROPERTY(double leftBalanceEnergyDomination READ leftBalanceEnergyDomination WRITE
            setLeftBalanceEnergyDomination NOTIFY leftBalanceEnergyDominationChanged)
    Q_PROPERTY(QString leftBalanceEnergyDominationDescription READ
            leftBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(double rightBalanceEnergyDomination READ rightBalanceEnergyDomination WRITE
            setRightBalanceEnergyDomination NOTIFY rightBalanceEnergyDominationChanged)
    Q_PROPERTY(QString rightBalanceEnergyDominationDescription READ
            rightBalanceEnergyDominationDescription CONSTANT)
    Q_PROPERTY(QString organsCountBalanceDescription READ organsCountBalanceDescription CONSTANT)
    Q_PROPERTY(
        QString organsDisalanceEnergyDescription READ organsDisalanceEnergyDescription CONSTANT)

public:
    explicit AnalysisParams(QObject* parent = nullptr);

    // The type has no influence here: the path alone selects the result set. A load that finds no
    // node leaves the earlier numbers in place and marks the object as not loaded.
    void load(const QString& path, ExperimentTypes::Type type) override;

    double stress() const { return m_stress; }
    // A value set by hand lasts until the next load that finds its node, which overwrites all the
    // numbers.
    void setStress(double value);
    // The caption properties are CONSTANT, so a binding is not told to read them again; a direct
    // call translates anew.
    QString stressDescription() const;
    double energy() const { return m_energy; }
    void setEnergy(double value);
    QString energyDescription() const;
    // After a load this is 100 minus the organ disbalance, or 0 when the document gives a total
    // disbalance instead. A 0 can therefore also mean that no organ balance was given.
    double organsBalance() const { return m_organsBalance; }
    void setOrgansBalance(double value);
    QString organsBalanceDescription() const;
    // Holds a disbalance in spite of its name. The value -15 means that the loaded document has no
    // total, so test for it before showing the number or calculating with it.
    double organsTotalBalance() const { return m_organsTotalBalance; }
    void setOrgansTotalBalance(double value);
    QString organsTotalBalanceDescription() const;
    // The balances of both sides are stored as the document has them, without the subtraction used
    // for organsBalance(); a document without the key gives 100.
    double leftBalance() const { return m_leftBalance; }
    void setLeftBalance(double value);
    QString leftBalanceDescription() const;
    double rightBalance() const { return m_rightBalance; }
    void setRightBalance(double value);
    QString rightBalanceDescription() const;
    // Both side counts become 20 when the loaded document lacks them.
    int leftDisbalanceOrgansCount() const { return m_leftDisbalanceOrgansCount; }
    void setLeftDisbalanceOrgansCount(int value);
    QString leftDisbalanceOrgansCountDescription() const;
    int rightDisbalanceOrgansCount() const { return m_rightDisbalanceOrgansCount; }
    void setRightDisbalanceOrgansCount(int value);
    QString rightDisbalanceOrgansCountDescription() const;
    // Here a missing key gives 0, unlike the two side counts.
    int disbalanceOrgansCountPower() const { return m_disbalanceOrgansCountPower; }
    void setDisbalanceOrgansCountPower(int value);
    QString disbalanceOrgansCountPowerDescription() const;
    // A loaded document without this key gives 4, on the left as on the right.
    double leftBalanceEnergyDomination() const { return m_leftBalanceEnergyDomination; }
    void setLeftBalanceEnergyDomination(double value);
    QString leftBalanceEnergyDominationDescription() const;
    double rightBalanceEnergyDomination() const { return m_rightBalanceEnergyDomination; }
    void setRightBalanceEnergyDomination(double value);
    QString rightBalanceEnergyDominationDescription() const;
    // No number in this class belongs to this caption; whoever shows it has to get the number
    // elsewhere.
    QString organsCountBalanceDescription() const;
    // The spelling is part of the property name, so bindings that use it depend on it letter by
    // letter.
    QString organsDisalanceEnergyDescription() const;

signals:
    // The signals carry no value; a receiver calls the getter. load() runs the setters one after
    // another, so a slot called for the stress can still read other numbers from the load before.
    void stressChanged();
    void energyChanged();
    void organsBalanceChanged();
    void organsTotalBalanceChanged();
    void leftBalanceChanged();
    void rightBalanceChanged();
    void leftDisbalanceOrgansCountChanged();
    void rightDisbalanceOrgansCountChanged();
    void disbalanceOrgansCountPowerChanged();
    void leftBalanceEnergyDominationChanged();
    void rightBalanceEnergyDominationChanged();

private:
    // These zeros apply only until the first successful load; the defaults for missing keys are in
    // load() and must be changed there.
    double m_stress = 0;
    double m_energy = 0;
    double m_organsBalance = 0;
    // Starts at 0 and not at the -15 marker, so before a load it cannot be told from a real total
    // of 0 without the loaded state.
    double m_organsTotalBalance = 0;
    double m_leftBalance = 0;
    double m_rightBalance = 0;
    int m_leftDisbalanceOrgansCount = 0;
    int m_rightDisbalanceOrgansCount = 0;
    int m_disbalanceOrgansCountPower = 0;
    // Starts at 0, while a load without the key gives 4.
    double m_leftBalanceEnergyDomination = 0;
    double m_rightBalanceEnergyDomination = 0;
};
