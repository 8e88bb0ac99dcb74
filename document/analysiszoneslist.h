#pragma once

#include "document/analysiszones.h"

#include <QObject>

// The value-zone catalogue: the seven value scales of the program with their zones, names and
// colours in the current language. The scale objects stay for the catalogue's life; their
// zones are replaced by each loadItems().
class AnalysisZonesList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AnalysisZones* stress READ stress CONSTANT)
    Q_PROPERTY(AnalysisZones* energy READ energy CONSTANT)
    Q_PROPERTY(AnalysisZones* organsBalance READ organsBalance CONSTANT)
    Q_PROPERTY(AnalysisZones* organsDisbalancePercent READ organsDisbalancePercent CONSTANT)
    Q_PROPERTY(AnalysisZones* organsDisbalanceCount READ organsDisbalanceCount CONSTANT)
    Q_PROPERTY(AnalysisZones* organsDisbalanceDomination READ organsDisbalanceDomination CONSTANT)
    Q_PROPERTY(AnalysisZones* doshas READ doshas CONSTANT)

public:
    static AnalysisZonesList* instance();
    static void free();

    // Rebuilds the zones of every scale in the current language.
    Q_INVOKABLE void loadItems();

    AnalysisZones* stress() const { return m_stress; }
    AnalysisZones* energy() const { return m_energy; }
    AnalysisZones* organsBalance() const { return m_organsBalance; }
    AnalysisZones* organsDisbalancePercent() const { return m_organsDisbalancePercent; }
    AnalysisZones* organsDisbalanceCount() const { return m_organsDisbalanceCount; }
    AnalysisZones* organsDisbalanceDomination() const { return m_organsDisbalanceDomination; }
    AnalysisZones* doshas() const { return m_doshas; }

private:
    AnalysisZonesList();
    ~AnalysisZonesList() override;

    AnalysisZones* m_stress;
    AnalysisZones* m_energy;
    AnalysisZones* m_organsBalance;
    AnalysisZones* m_organsDisbalancePercent;
    AnalysisZones* m_organsDisbalanceCount;
    AnalysisZones* m_organsDisbalanceDomination;
    AnalysisZones* m_doshas;
};
