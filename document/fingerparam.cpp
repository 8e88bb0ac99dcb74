#include "document/fingerparam.h"

#include "document/gmdnode.h"
#include "document/listproperty.h"

#include <QThread>

namespace {
const QString StatPrefix = QStringLiteral("Stat");
}

FingerParam::FingerParam(QObject* parent)
    : QObject(parent)
{
}

FingerParam::~FingerParam()
{
    clearSectors();
}

QQmlListProperty<FingerSector> FingerParam::sectors()
{
    return ListProperty::make(this, &m_sectors);
}

QQmlListProperty<FingerSector> FingerParam::statSectors()
{
    return ListProperty::make(this, &m_statSectors);
}

bool FingerParam::load(const GMDNode* node, const QString& name, bool useAltNames)
{
    const GMDNode* finger = node ? node->child(name) : nullptr;
    if (!finger)
        return false;

    if (const GMDNode* common = finger->child(QStringLiteral("common"))) {
        // A number that names no finger must not become an invalid enum value.
        const int finger = common->intValue(QStringLiteral("Finger"), 0);
        const bool known = finger >= 0 && finger < FingerType::Count;
        m_finger = known ? FingerType::Type(finger) : FingerType::FINGER_1R;
        m_name = known ? FingerType::name(m_finger) : QString();
        const int intensity = common->intValue(QStringLiteral("Intensity"), 0);
        m_energy = common->doubleValue(QStringLiteral("Energy"), intensity * 4.0 * 1e-6);
        m_coeffEntropy = common->doubleValue(QStringLiteral("CoeffEntropy"), 0);
    } else {
        m_name.clear();
        m_energy = 0;
        m_coeffEntropy = 0;
    }
    const GMDNode* contour = finger->child(QStringLiteral("contour"));
    m_outerFormCoeff = contour ? contour->doubleValue(QStringLiteral("OuterFormCoeff"), 0) : 0;

    clearSectors();
    if (const GMDNode* sectors = finger->child(QStringLiteral("sectors"))) {
        loadSectors(sectors, useAltNames, QString(), m_sectors);
        loadSectors(sectors, useAltNames, StatPrefix, m_statSectors);
    }
    return true;
}

void FingerParam::loadSectors(
    const GMDNode* node, bool useAltNames, const QString& prefix, QVector<FingerSector*>& list)
{
    for (int i = 0; FingerSector::exists(node, i, prefix); ++i) {
        auto* sector = new FingerSector();
        sector->moveToThread(thread());
        sector->load(node, i, useAltNames, prefix);
        if (!prefix.isEmpty())
            sector->setName(tr("Sector") + QLatin1Char(' ') + sector->name());
        list.append(sector);
    }
}

void FingerParam::reparent()
{
    for (FingerSector* sector : qAsConst(m_sectors))
        sector->setParent(this);
    for (FingerSector* sector : qAsConst(m_statSectors))
        sector->setParent(this);
}

void FingerParam::clearSectors()
{
    qDeleteAll(m_sectors);
    m_sectors.clear();
    qDeleteAll(m_statSectors);
    m_statSectors.clear();
}
