#include "document/organsparams.h"

#include "document/gmdnode.h"
#include "document/listproperty.h"

namespace {
// Entries are numbered from 0; the first missing name ends a group.
template<class T>
void loadEntries(const GMDNode* group, QVector<T*>& list, QObject* parent)
{
    for (int j = 0; group->hasValue(QStringLiteral("Name") + QString::number(j)); ++j) {
        auto* entry = new T(parent);
        if (entry->load(group, j))
            list.append(entry);
        else
            delete entry;
    }
}
} // namespace

OrgansParams::OrgansParams(QObject* parent)
    : ParamsBase(parent)
{
}

void OrgansParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(false);
    const GMDNode* result = node(path);
    if (!result)
        return;
    const GMDNode* organs
        = result->childAlt(QStringLiteral("organs"), QStringLiteral("organsW"), useAltNames());
    if (!organs)
        return;

    qDeleteAll(m_organs);
    m_organs.clear();
    loadEntries(organs, m_organs, this);
    emit organsChanged();

    loadSystem(result, QStringLiteral("systems"), m_systems);
    emit systemsChanged();
    loadSystem(result, QStringLiteral("meridians"), m_meridians);
    emit meridiansChanged();
    loadSystem(result, QStringLiteral("doshas"), m_doshas);
    emit doshasChanged();
    setLoaded(true);
}

template<class T>
bool OrgansParams::loadSystem(const GMDNode* node, const QString& name, QVector<T*>& list)
{
    qDeleteAll(list);
    list.clear();
    const GMDNode* group = node->childAlt(name, name + QLatin1Char('W'), useAltNames());
    if (!group)
        return false;
    loadEntries(group, list, this);
    return true;
}

QQmlListProperty<System> OrgansParams::systems()
{
    return ListProperty::make(this, &m_systems);
}

QQmlListProperty<System> OrgansParams::meridians()
{
    return ListProperty::make(this, &m_meridians);
}

QQmlListProperty<Dosha> OrgansParams::doshas()
{
    return ListProperty::make(this, &m_doshas);
}

QQmlListProperty<Organ> OrgansParams::organs()
{
    return ListProperty::make(this, &m_organs);
}

QVector<const Organ*> OrgansParams::systemOrgans(const System* system) const
{
    QVector<const Organ*> result;
    if (!system)
        return result;
    const QVector<int> indexes = system->organs();
    for (const int index : indexes) {
        if (index >= 0 && index < m_organs.size())
            result.append(m_organs.at(index));
    }
    return result;
}
