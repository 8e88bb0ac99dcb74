#pragma once

#include "app/fingertype.h"
#include "document/fingersector.h"

#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVector>

class GMDNode;

// The result of one finger picture.
class FingerParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(double energy READ energy CONSTANT)
    Q_PROPERTY(double coeffEntropy READ coeffEntropy CONSTANT)
    Q_PROPERTY(double outerFormCoeff READ outerFormCoeff CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSector> sectors READ sectors NOTIFY sectorsChanged)
    Q_PROPERTY(
        QQmlListProperty<FingerSector> statSectors READ statSectors NOTIFY statSectorsChanged)

public:
    explicit FingerParam(QObject* parent = nullptr);
    ~FingerParam() override;

    QString name() const { return m_name; }
    FingerType::Type finger() const { return m_finger; }
    double energy() const { return m_energy; }
    double coeffEntropy() const { return m_coeffEntropy; }
    double outerFormCoeff() const { return m_outerFormCoeff; }

    QQmlListProperty<FingerSector> sectors();
    QQmlListProperty<FingerSector> statSectors();
    const QVector<FingerSector*>& sectorList() const { return m_sectors; }
    const QVector<FingerSector*>& statSectorList() const { return m_statSectors; }

    // Fills the result from the child name of the fingers node; false when that child is
    // missing. Runs on a pool thread while the session record loads: the sectors it makes
    // belong to this object's thread and get their parent from reparent() afterwards.
    bool load(const GMDNode* node, const QString& name, bool useAltNames);
    // Makes this object the parent of its sectors; call on this object's thread.
    void reparent();

signals:
    void sectorsChanged();
    void statSectorsChanged();

private:
    void clearSectors();
    void loadSectors(
        const GMDNode* node, bool useAltNames, const QString& prefix, QVector<FingerSector*>& list);

    QString m_name;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    double m_energy = 0;
    double m_coeffEntropy = 0;
    double m_outerFormCoeff = 0;
    QVector<FingerSector*> m_sectors;
    QVector<FingerSector*> m_statSectors;
};
