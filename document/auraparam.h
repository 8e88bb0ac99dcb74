#pragma once

#include <QObject>

class GMDNode;

// One projection (left, front or right) of a session's energy field.
class AuraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int area READ area NOTIFY areaChanged)
    Q_PROPERTY(int intencity READ intencity NOTIFY intencityChanged)
    Q_PROPERTY(double energy READ energy NOTIFY energyChanged)

public:
    explicit AuraParam(QObject* parent = nullptr);

    int area() const { return m_area; }
    int intencity() const { return m_intencity; }
    // The summed intensity x 4 x 10^-6.
    double energy() const { return m_energy; }

    // Fills the projection from its node; false for a missing node or "common" node. Runs on
    // a pool thread while the session record loads.
    bool load(const GMDNode* node);
    // Empties the projection.
    void reset();

signals:
    void areaChanged();
    void intencityChanged();
    void energyChanged();

private:
    void setArea(int area);
    void setIntencity(int intencity);
    void setEnergy(double energy);

    int m_area = 0;
    int m_intencity = 0;
    double m_energy = 0;
};
