/*
 * Reports the light look as a constant and emits nothing itself.
 */
#include "app/themechangedetector.h"

ThemeChangeDetector::ThemeChangeDetector(QObject* parent)
    : QObject(parent)
{
}

bool ThemeChangeDetector::dark() const
{
    return false;
}
