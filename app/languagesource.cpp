#include "app/languagesource.h"

LanguageItem::LanguageItem(const QString& name, const QString& locale, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_locale(locale)
{
}

void LanguageItem::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LanguageItem::setLocale(const QString& locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
}
