#pragma once

#include <QWidget>

class FingerPanel;
class FingerParam;
class QLabel;

// "Energy View Details": the finger that forms the hovered part of the energy field, with the
// hovered sector highlighted and the sector's name, area, energy and mean glow intensity.
class AuraDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraDetailsWidget(QWidget* parent = nullptr);

    // Empties the labels and shows the hover hint in the finger panel.
    void clearAll();
    // Shows the finger; for a sector of its list also that sector and its values. -1, or an
    // index outside the list, shows the finger alone.
    void showFingerSector(const FingerParam* finger, int sector);

    FingerPanel* fingerPanel() const { return m_fingerPanel; }
    QLabel* fingerNameLabel() const { return m_fingerNameLabel; }
    QLabel* sectorNameLabel() const { return m_sectorNameLabel; }
    QLabel* areaValue() const { return m_areaValue; }
    QLabel* energyValue() const { return m_energyValue; }
    QLabel* intensityValue() const { return m_intensityValue; }

private:
    QLabel* m_fingerNameLabel;
    QLabel* m_sectorNameLabel;
    QLabel* m_areaValue;
    QLabel* m_energyValue;
    QLabel* m_intensityValue;
    FingerPanel* m_fingerPanel;
};
