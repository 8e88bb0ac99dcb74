#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One value zone of a result scale: its value range, its share of a drawn scale, its caption
// and colour, and an optional highlighted part of the zone. A new zone has all reals 0, empty
// texts and invalid colours.
class AnalysisZone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(double sizek READ sizek WRITE setSizek NOTIFY sizekChanged)
    Q_PROPERTY(double percentMin READ percentMin WRITE setPercentMin NOTIFY percentMinChanged)
    Q_PROPERTY(double percentMax READ percentMax WRITE setPercentMax NOTIFY percentMaxChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString valueName READ valueName WRITE setValueName NOTIFY valueNameChanged)
    Q_PROPERTY(QColor zoneColor READ zoneColor WRITE setZoneColor NOTIFY zoneColorChanged)
    Q_PROPERTY(double subZonePos READ subZonePos WRITE setSubZonePos NOTIFY subZonePosChanged)
    Q_PROPERTY(
        double subZoneWidth READ subZoneWidth WRITE setSubZoneWidth NOTIFY subZoneWidthChanged)
    Q_PROPERTY(
        QColor subZoneColor READ subZoneColor WRITE setSubZoneColor NOTIFY subZoneColorChanged)

public:
    explicit AnalysisZone(QObject* parent = nullptr);

    // The zone's value range, min <= max.
    double min() const { return m_min; }
    void setMin(double min);
    double max() const { return m_max; }
    void setMax(double max);
    // Relative width of the zone on a drawn scale.
    double sizek() const { return m_sizek; }
    void setSizek(double sizek);
    // The zone's share of a drawn scale as fractions 0..1, ascending from zone to zone.
    double percentMin() const { return m_percentMin; }
    void setPercentMin(double percentMin);
    double percentMax() const { return m_percentMax; }
    void setPercentMax(double percentMax);
    // The zone's caption and the wording for a value in it (may be empty).
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString valueName() const { return m_valueName; }
    void setValueName(const QString& valueName);
    QColor zoneColor() const { return m_zoneColor; }
    void setZoneColor(const QColor& zoneColor);
    // A highlighted part of the zone as fractions of its range; width 0 means none.
    double subZonePos() const { return m_subZonePos; }
    void setSubZonePos(double subZonePos);
    double subZoneWidth() const { return m_subZoneWidth; }
    void setSubZoneWidth(double subZoneWidth);
    QColor subZoneColor() const { return m_subZoneColor; }
    void setSubZoneColor(const QColor& subZoneColor);

signals:
    void minChanged();
    void maxChanged();
    void sizekChanged();
    void percentMinChanged();
    void percentMaxChanged();
    void nameChanged();
    void valueNameChanged();
    void zoneColorChanged();
    void subZonePosChanged();
    void subZoneWidthChanged();
    void subZoneColorChanged();

private:
    double m_min = 0;
    double m_max = 0;
    double m_sizek = 0;
    double m_percentMin = 0;
    double m_percentMax = 0;
    QString m_name;
    QString m_valueName;
    QColor m_zoneColor;
    double m_subZonePos = 0;
    double m_subZoneWidth = 0;
    QColor m_subZoneColor;
};
