#pragma once

#include <QMap>
#include <QObject>
#include <QPalette>
#include <QString>

class ThemeChangeDetector;

// Switches the application between the light and the dark theme: palette, style sheet and
// icon colours. A theme is a resource folder with "palette.ini", "style.css" and the style
// sheet's pictures; "style-rtl.css", when there, is added while the language is written right to
// left. The user picks a theme or follows the desktop (automatic mode); hand-
// painted widgets ask dark() when they paint.
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    static ThemeManager* instance();
    static void free();

    // Once at start-up: the theme root and the folder names of the two themes.
    void init(const QString& root, const QString& lightName, const QString& darkName);

    bool autoTheme() const { return m_auto; }
    // True while the dark theme is applied.
    bool dark() const { return m_dark; }

    // Turning automatic mode on follows the desktop at once; turning it off keeps the theme.
    void setAutoTheme(bool value);
    // Applies the theme whatever the mode; the mode stays.
    void setDarkTheme(bool value);
    // Follows the language's direction: right to left adds the theme's "style-rtl.css".
    void setRightToLeft(bool value);

    // Keys of "palette.ini" by palette role.
    static const QMap<QPalette::ColorRole, QString> m_rolesMappings;

signals:
    // The theme followed a change of the desktop's look in automatic mode.
    void changed(bool dark);

private slots:
    void themeChanged(bool dark);

private:
    ThemeManager();
    ~ThemeManager() override;

    void setTheme(bool dark);
    QString themePath(bool dark) const;
    static void readPalette(QPalette& palette, const QString& fileName);

    QString m_root;
    QString m_lightName;
    QString m_darkName;
    bool m_auto = true;
    bool m_dark = false;
    bool m_rightToLeft = false;
    bool m_lightLoaded = false;
    bool m_darkLoaded = false;
    QPalette m_lightPalette;
    QPalette m_darkPalette;
    ThemeChangeDetector* m_detector = nullptr;
};
