#pragma once

#include "app/appengine.h"

#include <QMessageBox>
#include <QPointer>
#include <QSize>

// The engine of the widget front end: adds the theme service, the session-type icons, the
// style-sheet editor of debug mode, the icon size of tool buttons and the message that settings
// could not be written.
class AppEngineWidgets : public AppEngine
{
    Q_OBJECT
    Q_PROPERTY(bool largeIcons READ largeIcons WRITE setLargeIcons NOTIFY largeIconsChanged)

public:
    static AppEngineWidgets* instance();
    static void free();
    // True while an engine exists.
    static bool exists();

    // Icon size of tool buttons: 24 x 24 with large icons, else 16 x 16.
    static QSize iconSize();

    // The tool-icon flag of the widget kit is the one record of the setting: the settings
    // dialog of the shell, which cannot reach the engine, changes it there.
    bool largeIcons() const;
    void setLargeIcons(bool value);

signals:
    void largeIconsChanged();

private:
    AppEngineWidgets();
    ~AppEngineWidgets() override;

    // Tells the user, above the window in use, that the settings file could not be written.
    void settingsNotWritten(const QString& message);

    QPointer<QMessageBox> m_settingsBox;
};
