#pragma once

#include "document/dosha.h"
#include "document/organ.h"
#include "document/paramsbase.h"
#include "document/system.h"

#include <QMap>
#include <QQmlListProperty>
#include <QString>
#include <QVector>

// The organs-and-systems result of a full scan: the organs and four groupings of them (body
// systems, meridians, spine segments, doshas), each grouping with its mean balance. A person
// whose sex is not 0 reads the "W" variant of each group node when the document has it.
class OrgansParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(double midBalanceSystems READ midBalanceSystems NOTIFY midBalanceSystemsChanged)
    Q_PROPERTY(
        double midBalanceMeridians READ midBalanceMeridians NOTIFY midBalanceMeridiansChanged)
    Q_PROPERTY(
        double midBalanceVertebras READ midBalanceVertebras NOTIFY midBalanceVertebrasChanged)
    Q_PROPERTY(double midBalanceDoshas READ midBalanceDoshas NOTIFY midBalanceDoshasChanged)
    Q_PROPERTY(QQmlListProperty<System> systems READ systems NOTIFY systemsChanged)
    Q_PROPERTY(QQmlListProperty<System> meridians READ meridians NOTIFY meridiansChanged)
    Q_PROPERTY(QQmlListProperty<System> vertebras READ vertebras NOTIFY vertebrasChanged)
    Q_PROPERTY(QQmlListProperty<Dosha> doshas READ doshas NOTIFY doshasChanged)
    Q_PROPERTY(QQmlListProperty<Organ> organs READ organs NOTIFY organsChanged)

public:
    explicit OrgansParams(QObject* parent = nullptr);

    // Loaded once the organ group was read, whatever the other groups held.
    void load(const QString& path, ExperimentTypes::Type type) override;

    // 100 - the group's "middisbalance"; 0 when the group is missing.
    double midBalanceSystems() const { return m_midBalanceSystems; }
    double midBalanceMeridians() const { return m_midBalanceMeridians; }
    double midBalanceVertebras() const { return m_midBalanceVertebras; }
    double midBalanceDoshas() const { return m_midBalanceDoshas; }

    QQmlListProperty<System> systems();
    QQmlListProperty<System> meridians();
    QQmlListProperty<System> vertebras();
    QQmlListProperty<Dosha> doshas();
    QQmlListProperty<Organ> organs();
    static int systemCount(QQmlListProperty<System>* list);
    static System* system(QQmlListProperty<System>* list, int index);
    static int meridianCount(QQmlListProperty<System>* list);
    static System* meridian(QQmlListProperty<System>* list, int index);
    static int vertebraCount(QQmlListProperty<System>* list);
    static System* vertebra(QQmlListProperty<System>* list, int index);
    static int doshaCount(QQmlListProperty<Dosha>* list);
    static Dosha* dosha(QQmlListProperty<Dosha>* list, int index);
    static int organCount(QQmlListProperty<Organ>* list);
    static Organ* organ(QQmlListProperty<Organ>* list, int index);
    const QVector<System*>& systemList() const { return m_systems; }
    // In display order: twelve meridians are reordered from the document's order.
    const QVector<System*>& meridianList() const { return m_meridians; }
    const QVector<System*>& vertebraList() const { return m_vertebras; }
    const QVector<Dosha*>& doshaList() const { return m_doshas; }
    const QVector<Organ*>& organList() const { return m_organs; }

    // The organs whose indexes the system names, in that order; indexes outside the organ list
    // are left out, repeated ones repeat.
    QVector<const Organ*> systemOrgans(const System* system) const;
    // systemOrgans of the entry at index; for index -1 the organs shown in the organ list;
    // nothing for any other index.
    QVector<const Organ*> getOrgansForSystem(const QVector<System*>& list, int index) const;
    QVector<const Organ*> organsForSystem(int index) const;
    QVector<const Organ*> organsForMeridian(int index) const;
    QVector<const Organ*> organsForVertebras(int index) const;

    // The description of a meridian by its translated name; empty for another name.
    QString meridianDescription(const QString& name) const { return m_descriptions.value(name); }

signals:
    void midBalanceSystemsChanged();
    void midBalanceMeridiansChanged();
    void midBalanceVertebrasChanged();
    void midBalanceDoshasChanged();
    void systemsChanged();
    void meridiansChanged();
    void vertebrasChanged();
    void doshasChanged();
    void organsChanged();

private:
    // Rebuilds list from the group node name (or its "W" variant); false, with mean 0, when
    // the group is missing.
    template<class T>
    bool loadSystem(const GMDNode* node, const QString& name, QVector<T*>& list, double& mean);
    template<class T>
    void loadEntries(const GMDNode* group, QVector<T*>& list);
    void describeAndOrderMeridians();

    double m_midBalanceSystems = 0;
    double m_midBalanceMeridians = 0;
    double m_midBalanceVertebras = 0;
    double m_midBalanceDoshas = 0;
    QVector<System*> m_systems;
    QVector<System*> m_meridians;
    QVector<System*> m_vertebras;
    QVector<Dosha*> m_doshas;
    QVector<Organ*> m_organs;
    QMap<QString, QString> m_descriptions;
};
