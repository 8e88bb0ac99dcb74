/*
 * Keeps a language entry whose setters each hand field, new value and signal to ChangeRule::set.
 */
#include "app/languagesource.h"

#include "app/changerule.h"

// Fills the fields directly, so construction emits no change signal.
LanguageItem::LanguageItem(const QString& name, const QString& locale, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_locale(locale)
{
}

void LanguageItem::setName(const QString& name)
{
    ChangeRule::set(this, m_name, name, &LanguageItem::nameChanged);
}

void LanguageItem::setLocale(const QString& locale)
{
    ChangeRule::set(this, m_locale, locale, &LanguageItem::localeChanged);
}
