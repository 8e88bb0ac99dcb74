#pragma once

#include <QObject>
#include <QString>

class GMDNode;

// One angular sector of a finger's glow picture.
class FingerSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit FingerSector(QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);

    // True when node holds the sector's "Area" value ("Area", prefix, index).
    static bool exists(const GMDNode* node, int index, const QString& prefix);
    // Fills the sector from the flat sector values of node (names end in prefix and index).
    void load(const GMDNode* node, int index, bool useAltNames, const QString& prefix);

signals:
    void nameChanged();

private:
    QString m_name;
};
