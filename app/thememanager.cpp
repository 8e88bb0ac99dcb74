#include "app/thememanager.h"

namespace {
ThemeManager* s_instance = nullptr;
}

ThemeManager::ThemeManager() = default;

ThemeManager::~ThemeManager() = default;

ThemeManager* ThemeManager::instance()
{
    if (!s_instance)
        s_instance = new ThemeManager();
    return s_instance;
}

void ThemeManager::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void ThemeManager::init(const QString& root, const QString& lightName, const QString& darkName)
{
    Q_UNUSED(root)
    Q_UNUSED(lightName)
    Q_UNUSED(darkName)
}
