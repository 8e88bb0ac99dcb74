/*
 * Keeps the timing values of a capture session, announces their changes and moves them to and from
 * a settings group. The current interval and wait are copies of one of two stored pairs, chosen by
 * applyDefaults(). The number of skipped frames is derived from the skip time and the current
 * interval, so the setters of both recompute it. Loading writes the stored values directly,
 * without their signals, and then goes through setters for the current pair and the derived count.
 */
#include "capture/capturetimes.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "capture/capturekeys.h"
#include "server/accountkeys.h"
#include "server/userdata.h"

#include <algorithm>

namespace {
// At the initial interval of 5000 this spans 180000 / 5000 = 36 frames.
constexpr int DefaultSkipTime = 180000;
constexpr int DefaultOneFingerImages = 4;

// The account's value serves as a default only: loadFromConfig() prefers a valid value from the
// settings.
int accountOption(const char* option, int defaultValue)
{
    return UserData::instance()->getFunctionOptionInt(
        QLatin1String(AccountKeys::FunctionScan), QLatin1String(option), defaultValue);
}
} // namespace

CaptureTimes::CaptureTimes(QObject* parent)
    : QObject(parent)
    , m_numSkipTime(accountOption(AccountKeys::OptionEnvironmentSkipTime, DefaultSkipTime))
    , m_oneFingerMinImages(
          accountOption(AccountKeys::OptionOneFingerMinImages, DefaultOneFingerImages))
{
    // The count starts at 0 and has to be derived once, as no setter has run yet.
    calcTimes();
}

void CaptureTimes::setCaptureDelayTime(int value)
{
    // Every interval divides the skip time; a zero would end the program.
    if (!ChangeRule::assign(m_captureDelayTime, std::max(1, value)))
        return;
    // Recomputed before the signal, so that a listener reading numSkipPoints() already gets the
    // count for the new interval.
    calcTimes();
    emit captureDelayTimeChanged();
}

void CaptureTimes::setCaptureDelayTimeGM2(int value)
{
    // Changes the stored interval only; the current one follows at the next applyDefaults() for
    // that generation.
    ChangeRule::set(this, m_captureDelayTimeGM2, value, &CaptureTimes::captureDelayTimeGM2Changed);
}

void CaptureTimes::setEnergyWaitTime(int value)
{
    ChangeRule::set(this, m_energyWaitTime, value, &CaptureTimes::energyWaitTimeChanged);
}

void CaptureTimes::setNumSkipTime(int value)
{
    if (!ChangeRule::assign(m_numSkipTime, value))
        return;
    calcTimes();
    emit numSkipTimeChanged();
}

void CaptureTimes::setNumSkipPoints(int value)
{
    // A count set directly lasts until the next calcTimes(), which replaces it.
    ChangeRule::set(this, m_numSkipPoints, value, &CaptureTimes::numSkipPointsChanged);
}

void CaptureTimes::setNumSkipPreviewPointsEnvironment(int value)
{
    ChangeRule::set(this, m_numSkipPreviewPointsEnvironment, value,
        &CaptureTimes::numSkipPreviewPointsEnvironmentChanged);
}

void CaptureTimes::setOneFingerMinImages(int value)
{
    ChangeRule::set(this, m_oneFingerMinImages, value, &CaptureTimes::oneFingerMinImagesChanged);
}

void CaptureTimes::calcTimes()
{
    // Integer division drops the remainder: 180000 at an interval of 7000 gives 25 frames.
    setNumSkipPoints(m_numSkipTime / std::max(1, m_captureDelayTime));
}

// Going through the setters announces the new pair and updates the skip count: an interval of 1000
// turns a skip time of 180000 into 180 frames.
void CaptureTimes::applyDefaults(int deviceVersion)
{
    if (deviceVersion == FirstGeneration) {
        setCaptureDelayTime(m_captureDelayTimeGM1);
        setEnergyWaitTime(m_energyWaitTimeGM1);
    } else {
        setCaptureDelayTime(m_captureDelayTimeGM2);
        setEnergyWaitTime(m_energyWaitTimeGM2);
    }
}

int CaptureTimes::readInt(const QString& key, int defaultValue, int minimum) const
{
    const int value = AppConfig::instance()->intValue(key, defaultValue);
    // A value that is too small is replaced, not raised to the minimum: a stored 0 for the first
    // generation's interval becomes 5000, not 1. The default itself is not checked.
    return value < minimum ? defaultValue : value;
}

void CaptureTimes::loadFromConfig(const QString& section)
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(section);
    m_numSkipTime = readInt(QLatin1String(CaptureKeys::NumSkipTime),
        accountOption(AccountKeys::OptionEnvironmentSkipTime, DefaultSkipTime), 1);
    m_captureDelayTimeGM1 = readInt(QLatin1String(CaptureKeys::CaptureDelayTimeGM1), 5000, 1);
    m_energyWaitTimeGM1 = readInt(QLatin1String(CaptureKeys::EnergyWaitTimeGM1), 5000, 1);
    // The default 0 lies below the minimum on purpose of the check: a stored 0 is rejected, yet
    // comes back as 0, so "no wait" survives saving and loading.
    m_energyWaitTimeGM2 = readInt(QLatin1String(CaptureKeys::EnergyWaitTimeGM2), 0, 1);
    m_captureDelayTimeGM2 = readInt(QLatin1String(CaptureKeys::CaptureDelayTimeGM2), 1000, 1);
    m_numSkipPreviewPointsEnvironment
        = readInt(QLatin1String(CaptureKeys::NumSkipPreviewPointsEnvironment), 5, 1);
    m_oneFingerMinImages = readInt(QLatin1String(CaptureKeys::OneFingerMinImages),
        accountOption(AccountKeys::OptionOneFingerMinImages, DefaultOneFingerImages), 1);
    // The first generation's pair is current after loading, until applyDefaults() is called with
    // another version.
    applyDefaults(FirstGeneration);
    // Needed even after applyDefaults(), which recomputes the count only when the interval
    // changes; the skip time may have been the only value to differ.
    calcTimes();
    config->endGroup();
}

void CaptureTimes::loadFromConfig()
{
    loadFromConfig(QLatin1String(CaptureKeys::CaptureTimesGroup));
}

// Only stored values are written. The current interval and wait and the skip count are left out,
// as loading rebuilds them, so a change made to the current pair alone is not kept.
void CaptureTimes::saveToConfig(const QString& section) const
{
    AppConfig* config = AppConfig::instance();
    config->beginGroup(section);
    config->setValue(QLatin1String(CaptureKeys::NumSkipTime), m_numSkipTime);
    config->setValue(QLatin1String(CaptureKeys::CaptureDelayTimeGM1), m_captureDelayTimeGM1);
    config->setValue(QLatin1String(CaptureKeys::EnergyWaitTimeGM1), m_energyWaitTimeGM1);
    config->setValue(QLatin1String(CaptureKeys::EnergyWaitTimeGM2), m_energyWaitTimeGM2);
    config->setValue(QLatin1String(CaptureKeys::CaptureDelayTimeGM2), m_captureDelayTimeGM2);
    config->setValue(QLatin1String(CaptureKeys::NumSkipPreviewPointsEnvironment),
        m_numSkipPreviewPointsEnvironment);
    config->setValue(QLatin1String(CaptureKeys::OneFingerMinImages), m_oneFingerMinImages);
    config->endGroup();
}

void CaptureTimes::saveToConfig() const
{
    saveToConfig(QLatin1String(CaptureKeys::CaptureTimesGroup));
}
