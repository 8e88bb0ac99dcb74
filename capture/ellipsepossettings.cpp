/*
 * Holds the ellipse, the automatic flag and the erase radius, and moves them between memory and
 * the application's configuration. The ellipse is a child object that signals its own changes; the
 * other two signal through their setters. Loading and saving use the same keys, so one section
 * name gives back what was saved under it.
 */
#include "capture/ellipsepossettings.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/ellipse.h"
#include "capture/capturekeys.h"
#include "capture/statistics.h"

namespace {
// Joins both parts with a slash, so section "a" and name "b" give "a/b"; different sections keep
// their values apart.
QString key(const QString& section, const char* name)
{
    return section + QLatin1Char('/') + QLatin1String(name);
}
} // namespace

EllipsePosSettings::EllipsePosSettings(QObject* parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
}

void EllipsePosSettings::setIsAuto(bool isAuto)
{
    ChangeRule::set(this, m_isAuto, isAuto, &EllipsePosSettings::isAutoChanged);
}

void EllipsePosSettings::setEraseRadius(unsigned int radius)
{
    ChangeRule::set(this, m_eraseRadius, radius, &EllipsePosSettings::eraseRadiusChanged);
}

// A key that is not stored takes the default given here: automatic, centre (185, 142.5) and both
// axes 60. The flag and the erase radius are assigned directly, so loading emits neither
// isAutoChanged nor eraseRadiusChanged.
void EllipsePosSettings::loadFromConfig(const QString& section)
{
    const AppConfig* config = AppConfig::instance();
    m_isAuto = config->boolValue(key(section, CaptureKeys::EllipseIsAuto), true);
    // The ellipse signals each value that really changes.
    m_ellipse->setCx(config->doubleValue(key(section, CaptureKeys::EllipseCx), 185));
    m_ellipse->setCy(config->doubleValue(key(section, CaptureKeys::EllipseCy), 142.5));
    m_ellipse->setAxisA(config->doubleValue(key(section, CaptureKeys::EllipseAxisA), 60));
    m_ellipse->setAxisB(config->doubleValue(key(section, CaptureKeys::EllipseAxisB), 60));
    m_ellipse->setTheta(config->doubleValue(key(section, CaptureKeys::EllipseTheta), DefaultTheta));
    m_eraseRadius = config->unsignedIntValue(
        key(section, CaptureKeys::EllipseEraseRadius), DefaultEraseRadius);
}

void EllipsePosSettings::saveToConfig(const QString& section) const
{
    AppConfig* config = AppConfig::instance();
    config->setValue(key(section, CaptureKeys::EllipseIsAuto), m_isAuto);
    config->setValue(key(section, CaptureKeys::EllipseCx), m_ellipse->cx());
    config->setValue(key(section, CaptureKeys::EllipseCy), m_ellipse->cy());
    config->setValue(key(section, CaptureKeys::EllipseAxisA), m_ellipse->axisA());
    config->setValue(key(section, CaptureKeys::EllipseAxisB), m_ellipse->axisB());
    config->setValue(key(section, CaptureKeys::EllipseTheta), m_ellipse->theta());
    config->setValue(key(section, CaptureKeys::EllipseEraseRadius), m_eraseRadius);
}
