/*
 * Puts the light or the dark theme's palette and style sheet on the whole application. Start-up,
 * the setters and the detector's signal all lead to setTheme(), which reads a theme's palette on
 * first use and its style sheet on each call. init() comes first, since it supplies the folders
 * that setTheme() reads. The setters change only members: mode and theme reach AppConfig when
 * free() deletes the manager, so AppConfig must still be usable then.
 */
#include "app/thememanager.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/settingskeys.h"
#include "app/themechangedetector.h"
#include "app/themeproxystyle.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QSettings>

namespace {
ThemeManager* s_instance = nullptr;
} // namespace

// The text is the second half of a "palette.ini" key, as in "disabled/ButtonText". A role without
// an entry here is not read from the file.
const QMap<QPalette::ColorRole, QString> ThemeManager::m_rolesMappings = {
    {QPalette::WindowText, QStringLiteral("WindowText")},
    {QPalette::Button, QStringLiteral("Button")},
    {QPalette::Light, QStringLiteral("Light")},
    {QPalette::Midlight, QStringLiteral("Midlight")},
    {QPalette::Dark, QStringLiteral("Dark")},
    {QPalette::Mid, QStringLiteral("Mid")},
    {QPalette::Text, QStringLiteral("Text")},
    {QPalette::BrightText, QStringLiteral("BrightText")},
    {QPalette::ButtonText, QStringLiteral("ButtonText")},
    {QPalette::Base, QStringLiteral("Base")},
    {QPalette::Window, QStringLiteral("Window")},
    {QPalette::Shadow, QStringLiteral("Shadow")},
    {QPalette::Highlight, QStringLiteral("Highlight")},
    {QPalette::HighlightedText, QStringLiteral("HighlightedText")},
    {QPalette::Link, QStringLiteral("Link")},
    {QPalette::LinkVisited, QStringLiteral("LinkVisited")},
    {QPalette::AlternateBase, QStringLiteral("AlternateBase")},
    {QPalette::ToolTipBase, QStringLiteral("ToolTipBase")},
    {QPalette::ToolTipText, QStringLiteral("ToolTipText")},
    {QPalette::PlaceholderText, QStringLiteral("PlaceholderText")},
};

ThemeManager::ThemeManager()
    : m_detector(new ThemeChangeDetector(this))
{
    connect(m_detector, &ThemeChangeDetector::changed, this, &ThemeManager::themeChanged);
}

ThemeManager::~ThemeManager()
{
    // Both values are written in either mode; in automatic mode the second is simply the theme
    // applied last.
    AppConfig::instance()->setValue(QLatin1String(SettingsKeys::ThemeAuto), m_auto);
    AppConfig::instance()->setValue(QLatin1String(SettingsKeys::ThemeDark), m_dark);
}

ThemeManager* ThemeManager::instance()
{
    // A call after free() builds a new manager, which has no theme folder until init() runs again.
    if (!s_instance)
        s_instance = new ThemeManager();
    return s_instance;
}

void ThemeManager::free()
{
    delete s_instance;
    // Without the reset, instance() would hand out the deleted object.
    s_instance = nullptr;
}

void ThemeManager::init(const QString& root, const QString& lightName, const QString& darkName)
{
    m_root = root;
    m_lightName = lightName;
    m_darkName = darkName;
    QApplication::setStyle(new ThemeProxyStyle());

    // With nothing stored the program follows the desktop. The stored theme is read only in manual
    // mode.
    m_auto = AppConfig::instance()->boolValue(QLatin1String(SettingsKeys::ThemeAuto), true);
    if (m_auto)
        setTheme(m_detector->dark());
    else
        setTheme(AppConfig::instance()->boolValue(QLatin1String(SettingsKeys::ThemeDark), false));
}

void ThemeManager::setAutoTheme(bool value)
{
    if (m_auto == value)
        return;
    m_auto = value;
    if (m_auto)
        setTheme(m_detector->dark());
}

// Applies the theme even when it is already in force, and does not emit changed(): only
// themeChanged() does.
void ThemeManager::setDarkTheme(bool value)
{
    setTheme(value);
}

void ThemeManager::setRightToLeft(bool value)
{
    if (m_rightToLeft == value)
        return;
    m_rightToLeft = value;
    // Before init() there is no folder to read, so the direction is just remembered and init()
    // applies it with the theme.
    if (!m_root.isEmpty())
        setTheme(m_dark);
}

void ThemeManager::themeChanged(bool dark)
{
    if (!m_auto || ChangeRule::same(m_dark, dark))
        return;
    // The theme goes on before the signal, so that receivers already find the new dark() and
    // palette.
    setTheme(dark);
    emit changed(dark);
}

QString ThemeManager::themePath(bool dark) const
{
    return m_root + QLatin1Char('/') + (dark ? m_darkName : m_lightName) + QLatin1Char('/');
}

void ThemeManager::setTheme(bool dark)
{
    // Set first, because the icon style asks dark() while the new palette and sheet make widgets
    // redraw.
    m_dark = dark;
    // References, so that the palette read below and its flag stay in the members for the next
    // switch.
    bool& loaded = dark ? m_darkLoaded : m_lightLoaded;
    QPalette& palette = dark ? m_darkPalette : m_lightPalette;
    if (!loaded) {
        // Roles the theme does not name keep the colours in force when it is first used.
        palette = QApplication::palette();
        readPalette(palette, themePath(dark) + QStringLiteral("palette.ini"));
        // Set even if the file was missing: the palette is not looked for again while this manager
        // lives.
        loaded = true;
    }
    QApplication::setPalette(palette);
    // Icons are generated again for the new look.
    QPixmapCache::clear();

    QFile styleSheet(themePath(dark) + QStringLiteral("style.css"));
    if (!styleSheet.open(QIODevice::ReadOnly))
        return;
    QString sheet = QString::fromUtf8(styleSheet.readAll());
    // Appended after the main sheet, so that its rules win over equally specific ones there.
    QFile rightToLeft(themePath(dark) + QStringLiteral("style-rtl.css"));
    if (m_rightToLeft && rightToLeft.open(QIODevice::ReadOnly))
        sheet += QLatin1Char('\n') + QString::fromUtf8(rightToLeft.readAll());
    // A new sheet over the one in force is slow: the style then restyles every widget once for
    // each of its ancestors. Taken off first, the new sheet styles each widget once.
    if (!qApp->styleSheet().isEmpty())
        qApp->setStyleSheet(QString());
    qApp->setStyleSheet(sheet);
}

void ThemeManager::readPalette(QPalette& palette, const QString& fileName)
{
    if (!QFile::exists(fileName))
        return;
    const QSettings settings(fileName, QSettings::IniFormat);
    // "all" comes first so that a group's own entry can replace it: "disabled/Text" overrides what
    // "all/Text" set for disabled widgets.
    const struct
    {
        const char* section;
        QPalette::ColorGroup group;
    } sections[] = {{"all", QPalette::All}, {"active", QPalette::Active},
        {"inactive", QPalette::Inactive}, {"disabled", QPalette::Disabled}};
    for (const auto& section : sections) {
        for (auto it = m_rolesMappings.cbegin(); it != m_rolesMappings.cend(); ++it) {
            const QString key = QLatin1String(section.section) + QLatin1Char('/') + it.value();
            if (!settings.contains(key))
                continue;
            const QString name = settings.value(key, QStringLiteral("#FFFFFF")).toString();
            // An unreadable colour text gives an invalid colour, without a warning.
            const QColor color = QColor::isValidColor(name) ? QColor(name) : QColor();
            palette.setBrush(section.group, it.key(), QBrush(color));
        }
    }
}
