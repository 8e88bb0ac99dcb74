/*
 * Declares a holder of six texts and two numbers that QML can read, write and watch. No value is
 * derived from another, so they can be set in any order. DoshaInformation creates these objects
 * and fills in the texts, while the numbers are left to other callers.
 */
#pragma once

#include <QObject>
#include <QString>

// One dosha of the dosha catalogue: its descriptive texts in the current language, and an
// energy deviation and deviation that callers may set. Each value has a caption property
// named after it with "Description" appended.
class DoshaInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameDescription READ nameDescription CONSTANT)
    Q_PROPERTY(QString association READ association WRITE setAssociation NOTIFY associationChanged)
    Q_PROPERTY(QString associationDescription READ associationDescription CONSTANT)
    Q_PROPERTY(QString governs READ governs WRITE setGoverns NOTIFY governsChanged)
    Q_PROPERTY(QString governsDescription READ governsDescription CONSTANT)
    Q_PROPERTY(QString organs READ organs WRITE setOrgans NOTIFY organsChanged)
    Q_PROPERTY(QString organsDescription READ organsDescription CONSTANT)
    Q_PROPERTY(QString imbalance READ imbalance WRITE setImbalance NOTIFY imbalanceChanged)
    Q_PROPERTY(QString imbalanceDescription READ imbalanceDescription CONSTANT)
    Q_PROPERTY(QString balance READ balance WRITE setBalance NOTIFY balanceChanged)
    Q_PROPERTY(QString balanceDescription READ balanceDescription CONSTANT)
    Q_PROPERTY(double energy READ energy WRITE setEnergy NOTIFY energyChanged)
    Q_PROPERTY(QString energyDescription READ energyDescription CONSTANT)
    Q_PROPERTY(double deviation READ deviation WRITE setDeviation NOTIFY deviationChanged)
    Q_PROPERTY(QString deviationDescription READ deviationDescription CONSTANT)

public:
    // A parent takes ownership; DoshaInformation passes itself and also deletes the objects when
    // it reloads.
    explicit DoshaInfo(QObject* parent = nullptr);

    // Holds text that DoshaInformation has already translated, so it changes with the language and
    // is no key to identify a dosha by.
    QString name() const { return m_name; }
    void setName(const QString& name);
    // Constant for QML, like the other captions: there is no signal that would make a binding read
    // it again.
    QString nameDescription() const;
    QString association() const { return m_association; }
    void setAssociation(const QString& association);
    QString associationDescription() const;
    QString governs() const { return m_governs; }
    void setGoverns(const QString& governs);
    QString governsDescription() const;
    // One comma-separated text meant for display, such as "small intestine, liver, spleen", not a
    // list of items.
    QString organs() const { return m_organs; }
    void setOrgans(const QString& organs);
    QString organsDescription() const;
    QString imbalance() const { return m_imbalance; }
    void setImbalance(const QString& imbalance);
    QString imbalanceDescription() const;
    QString balance() const { return m_balance; }
    void setBalance(const QString& balance);
    QString balanceDescription() const;
    // Remains 0 until a caller sets it, as loading the catalogue does not.
    // DoshaInformation::getDoshaDescriptionStr() takes the energy as an argument and does not read
    // this one.
    double energy() const { return m_energy; }
    void setEnergy(double energy);
    QString energyDescription() const;
    // Likewise separate from the deviation passed to getDoshaDescriptionStr(), which prints its
    // argument with a percent sign.
    double deviation() const { return m_deviation; }
    void setDeviation(double deviation);
    QString deviationDescription() const;

signals:
    // Each signal is tied to its property by the NOTIFY entry and to the setter by the pointer
    // passed there; a rename has to cover all three.
    void nameChanged();
    void associationChanged();
    void governsChanged();
    void organsChanged();
    void imbalanceChanged();
    void balanceChanged();
    void energyChanged();
    void deviationChanged();

private:
    // The texts start out empty, so an object can be read before it is filled.
    QString m_name;
    QString m_association;
    QString m_governs;
    QString m_organs;
    QString m_imbalance;
    QString m_balance;
    // The catalogue holds a single object per dosha, so a number set by one user is seen by the
    // others that share the object.
    double m_energy = 0;
    double m_deviation = 0;
};
