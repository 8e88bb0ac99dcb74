#pragma once

#include <QObject>
#include <QString>

// The timing of a measurement session: the interval between series frames, the wait between
// two finger captures, the skip time at the start of an environment series with the number of
// frames it spans, the preview frames and the pictures a one-finger session needs. One stored
// interval and wait per camera generation (the first, and all others); the pair of the
// connected camera is current. All times in milliseconds.
class CaptureTimes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int captureDelayTime READ captureDelayTime WRITE setCaptureDelayTime NOTIFY
            captureDelayTimeChanged)
    Q_PROPERTY(int captureDelayTimeGM2 READ captureDelayTimeGM2 WRITE setCaptureDelayTimeGM2 NOTIFY
            captureDelayTimeGM2Changed)
    Q_PROPERTY(
        int energyWaitTime READ energyWaitTime WRITE setEnergyWaitTime NOTIFY energyWaitTimeChanged)
    Q_PROPERTY(int numSkipTime READ numSkipTime WRITE setNumSkipTime NOTIFY numSkipTimeChanged)
    Q_PROPERTY(
        int numSkipPoints READ numSkipPoints WRITE setNumSkipPoints NOTIFY numSkipPointsChanged)
    Q_PROPERTY(int numSkipPreviewPointsEnvironment READ numSkipPreviewPointsEnvironment WRITE
            setNumSkipPreviewPointsEnvironment NOTIFY numSkipPreviewPointsEnvironmentChanged)
    Q_PROPERTY(int oneFingerMinImages READ oneFingerMinImages WRITE setOneFingerMinImages NOTIFY
            oneFingerMinImagesChanged)

public:
    // The camera generation that keeps its own stored pair.
    static constexpr int FirstGeneration = 1;

    explicit CaptureTimes(QObject* parent = nullptr);

    int captureDelayTime() const { return m_captureDelayTime; }
    void setCaptureDelayTime(int value);
    int captureDelayTimeGM2() const { return m_captureDelayTimeGM2; }
    void setCaptureDelayTimeGM2(int value);
    int energyWaitTime() const { return m_energyWaitTime; }
    void setEnergyWaitTime(int value);
    int numSkipTime() const { return m_numSkipTime; }
    void setNumSkipTime(int value);
    int numSkipPoints() const { return m_numSkipPoints; }
    void setNumSkipPoints(int value);
    int numSkipPreviewPointsEnvironment() const { return m_numSkipPreviewPointsEnvironment; }
    void setNumSkipPreviewPointsEnvironment(int value);
    int oneFingerMinImages() const { return m_oneFingerMinImages; }
    void setOneFingerMinImages(int value);

    int captureDelayTimeGM1() const { return m_captureDelayTimeGM1; }
    int energyWaitTimeGM1() const { return m_energyWaitTimeGM1; }
    int energyWaitTimeGM2() const { return m_energyWaitTimeGM2; }

    // numSkipPoints from the skip time and the interval.
    void calcTimes();
    // Makes the stored pair of the generation current (1: the first, anything else: the rest).
    void applyDefaults(int deviceVersion);

    void loadFromConfig(const QString& section);
    void loadFromConfig();
    void saveToConfig(const QString& section) const;
    void saveToConfig() const;

    // The integer setting of the key (in the open group); a value below minimum gives the
    // default.
    int readInt(const QString& key, int defaultValue, int minimum) const;

signals:
    void captureDelayTimeChanged();
    void captureDelayTimeGM2Changed();
    void energyWaitTimeChanged();
    void numSkipTimeChanged();
    void numSkipPointsChanged();
    void numSkipPreviewPointsEnvironmentChanged();
    void oneFingerMinImagesChanged();

private:
    int m_captureDelayTime = 5000;
    int m_numSkipTime = 180000;
    int m_captureDelayTimeGM1 = 5000;
    int m_energyWaitTimeGM1 = 5000;
    int m_energyWaitTimeGM2 = 0;
    int m_captureDelayTimeGM2 = 1000;
    int m_energyWaitTime = 5000;
    int m_numSkipPoints = 0;
    int m_numSkipPreviewPointsEnvironment = 5;
    int m_oneFingerMinImages = 4;
};
