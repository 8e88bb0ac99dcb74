#pragma once

#include "document/dosha.h"
#include "document/organ.h"
#include "document/paramsbase.h"
#include "document/system.h"

#include <QQmlListProperty>
#include <QVector>

// The organs-and-systems result of a full scan: organs, body systems, meridians and doshas.
class OrgansParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<System> systems READ systems NOTIFY systemsChanged)
    Q_PROPERTY(QQmlListProperty<System> meridians READ meridians NOTIFY meridiansChanged)
    Q_PROPERTY(QQmlListProperty<Dosha> doshas READ doshas NOTIFY doshasChanged)
    Q_PROPERTY(QQmlListProperty<Organ> organs READ organs NOTIFY organsChanged)

public:
    explicit OrgansParams(QObject* parent = nullptr);

    void load(const QString& path, ExperimentTypes::Type type) override;

    QQmlListProperty<System> systems();
    QQmlListProperty<System> meridians();
    QQmlListProperty<Dosha> doshas();
    QQmlListProperty<Organ> organs();
    const QVector<System*>& systemList() const { return m_systems; }
    const QVector<System*>& meridianList() const { return m_meridians; }
    const QVector<Dosha*>& doshaList() const { return m_doshas; }
    const QVector<Organ*>& organList() const { return m_organs; }

    // The organs whose indexes the system names, in that order; indexes outside the organ list
    // are left out.
    QVector<const Organ*> systemOrgans(const System* system) const;

signals:
    void systemsChanged();
    void meridiansChanged();
    void doshasChanged();
    void organsChanged();

private:
    // Rebuilds list from the group node name (its "W" twin for a person whose sex is not 0);
    // false when the group is missing.
    template<class T>
    bool loadSystem(const GMDNode* node, const QString& name, QVector<T*>& list);

    QVector<System*> m_systems;
    QVector<System*> m_meridians;
    QVector<Dosha*> m_doshas;
    QVector<Organ*> m_organs;
};
