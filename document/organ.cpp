/*
 * Reads one organ from a document node, where its values sit under keys ending in the organ's
 * index, and offers its finger sector pairs to QML as a list with only count and element access.
 * Loading takes the sides first and stops there on failure, before a member has changed. The pairs
 * are then rebuilt as children of the organ.
 */
#include "document/organ.h"

#include "document/fingernumber.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"
#include "document/system.h"

#include <limits>

Organ::Organ(QObject* parent)
    : QObject(parent)
{
}

bool Organ::load(const GMDNode* node, int index)
{
    System::Sides sides;
    if (!System::readSides(node, index, sides))
        return false;
    m_name = sides.name;
    m_leftValue = sides.leftValue;
    m_rightValue = sides.rightValue;
    m_value = sides.value;
    m_balance = sides.balance;
    m_isPair = sides.isPair;
    const QString suffix = QString::number(index);
    m_showInOrgans = node->intValue(QStringLiteral("ShowInOrgans") + suffix, 0) != 0;

    qDeleteAll(m_fingersSectors);
    m_fingersSectors.clear();
    const QVector<QPoint> pairs = node->pointArray(
        QStringLiteral("FingersSectors") + suffix, std::numeric_limits<int>::max());
    // Each point packs two numbers, x for the finger and y for the sector: (3, 5) gives
    // toFinger(3) and sector 5.
    for (const QPoint& pair : pairs) {
        auto* entry = new FingerSectorPair(this);
        entry->setFinger(FingerNumber::toFinger(pair.x()));
        entry->setSector(pair.y());
        m_fingersSectors.append(entry);
    }
    emit fingersSectorsChanged();
    return true;
}

QQmlListProperty<FingerSectorPair> Organ::fingersSectors()
{
    return QQmlListProperty<FingerSectorPair>(
        this, &m_fingersSectors, &fingersSectorCount, &fingersSector);
}

int Organ::fingersSectorCount(QQmlListProperty<FingerSectorPair>* list)
{
    return ListProperty::count(list);
}

FingerSectorPair* Organ::fingersSector(QQmlListProperty<FingerSectorPair>* list, int index)
{
    return ListProperty::at(list, index);
}
