#pragma once

#include <QObject>
#include <QString>

class DeviceInfo;
class GMDNode;

// The capture settings stored with a finger picture.
class FingerDeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo* device READ device CONSTANT)
    Q_PROPERTY(QString chipId READ chipId CONSTANT)
    Q_PROPERTY(uchar blackLevel READ blackLevel CONSTANT)
    Q_PROPERTY(uchar gain READ gain CONSTANT)
    Q_PROPERTY(uchar energyLevel READ energyLevel CONSTANT)
    Q_PROPERTY(uchar frequencyCode READ frequencyCode CONSTANT)
    Q_PROPERTY(uchar pulseWidth READ pulseWidth CONSTANT)

public:
    explicit FingerDeviceInfo(QObject* parent = nullptr);

    // Fills it from the child name of node. A missing child makes the model unknown and keeps
    // the rest.
    void load(const GMDNode* node, const QString& name);

    DeviceInfo* device() const { return m_device; }
    // Upper-case hex digits, without the "%cid%" marker of documents.
    QString chipId() const { return m_chipId; }
    uchar blackLevel() const { return m_blackLevel; }
    uchar gain() const { return m_gain; }
    uchar energyLevel() const { return m_energyLevel; }
    uchar frequencyCode() const { return m_frequencyCode; }
    uchar pulseWidth() const { return m_pulseWidth; }

private:
    DeviceInfo* m_device;
    QString m_chipId;
    uchar m_blackLevel = 0;
    uchar m_gain = 0;
    uchar m_energyLevel = 0;
    uchar m_frequencyCode = 0;
    uchar m_pulseWidth = 0;
};
