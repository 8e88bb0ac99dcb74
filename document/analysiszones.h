#pragma once

#include "document/analysiszone.h"

#include <QColor>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVector>

// A value scale: a named list of zones in ascending value order, laid out on a bar of length
// 1, with lookups by value. Values outside the scale fall into its first or last zone.
class AnalysisZones : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QQmlListProperty<AnalysisZone> zones READ zones NOTIFY zonesChanged)

public:
    explicit AnalysisZones(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);

    // Appends a zone; its place on the bar comes from the next calc().
    void add(double min, double max, double sizek, const QString& name, const QColor& zoneColor,
        const QString& valueName = QString(), double subZonePos = 0, double subZoneWidth = 0,
        const QColor& subZoneColor = QColor(Qt::transparent));
    // Deletes every zone (and signals, unless the scale was empty).
    void clear();
    // Gives each zone its share of the bar in proportion to its sizek.
    void calc();

    // The first zone whose max is at least value, else the last zone; null for an empty scale.
    Q_INVOKABLE const AnalysisZone* findZoneByValue(double value) const;
    // The value's position on the bar, 0..1.
    Q_INVOKABLE double calcValPos(double value) const;
    // The zone's value name, or its name when that is empty.
    Q_INVOKABLE QString findZoneNameByValue(double value) const;
    // The sub-zone's colour for a value inside it, else the zone's colour.
    Q_INVOKABLE QColor findZoneColorByValue(double value) const;
    Q_INVOKABLE double minBound() const;
    Q_INVOKABLE double maxBound() const;

    QQmlListProperty<AnalysisZone> zones();
    static int zoneCount(QQmlListProperty<AnalysisZone>* list);
    static AnalysisZone* zone(QQmlListProperty<AnalysisZone>* list, int index);
    const QVector<AnalysisZone*>& zoneList() const { return m_zones; }

signals:
    void nameChanged();
    void zonesChanged();

private:
    QString m_name;
    QVector<AnalysisZone*> m_zones;
};
