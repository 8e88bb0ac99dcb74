#include "capture/ellipsepossettings.h"

#include "app/appconfig.h"
#include "app/ellipse.h"
#include "capture/statistics.h"

namespace {
// Keys inside the settings group.
constexpr const char* IsAutoKey = "isauto";
constexpr const char* CxKey = "cx";
constexpr const char* CyKey = "cy";
constexpr const char* AxisAKey = "axisa";
constexpr const char* AxisBKey = "axisb";
constexpr const char* ThetaKey = "theta";
constexpr const char* EraseRadiusKey = "eraseradius";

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
    if (m_isAuto == isAuto)
        return;
    m_isAuto = isAuto;
    emit isAutoChanged();
}

void EllipsePosSettings::setEraseRadius(unsigned int radius)
{
    if (m_eraseRadius == radius)
        return;
    m_eraseRadius = radius;
    emit eraseRadiusChanged();
}

void EllipsePosSettings::loadFromConfig(const QString& section)
{
    const AppConfig* config = AppConfig::instance();
    m_isAuto = config->boolValue(key(section, IsAutoKey), true);
    // The ellipse signals each value that really changes.
    m_ellipse->setCx(config->doubleValue(key(section, CxKey), 185));
    m_ellipse->setCy(config->doubleValue(key(section, CyKey), 142.5));
    m_ellipse->setAxisA(config->doubleValue(key(section, AxisAKey), 60));
    m_ellipse->setAxisB(config->doubleValue(key(section, AxisBKey), 60));
    m_ellipse->setTheta(config->doubleValue(key(section, ThetaKey), DefaultTheta));
    m_eraseRadius = config->unsignedIntValue(key(section, EraseRadiusKey), DefaultEraseRadius);
}

void EllipsePosSettings::saveToConfig(const QString& section) const
{
    AppConfig* config = AppConfig::instance();
    config->setValue(key(section, IsAutoKey), m_isAuto);
    config->setValue(key(section, CxKey), m_ellipse->cx());
    config->setValue(key(section, CyKey), m_ellipse->cy());
    config->setValue(key(section, AxisAKey), m_ellipse->axisA());
    config->setValue(key(section, AxisBKey), m_ellipse->axisB());
    config->setValue(key(section, ThetaKey), m_ellipse->theta());
    config->setValue(key(section, EraseRadiusKey), m_eraseRadius);
}
