/*
 * Adds the window side to AppEngine and holds the one engine object. When its constructor runs,
 * the base has already loaded the settings and chosen a language, so text direction and icon size
 * can be taken from them. A failed settings write arrives at settingsNotWritten(), which shows it
 * in a box. The destructor leaves its last value with AppConfig before the base destructor writes
 * and frees that store.
 */
#include "app/appenginewidgets.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "app/experimenttypes.h"
#include "app/settingskeys.h"
#include "app/thememanager.h"
#include "capture/newexpwidget.h"
#include "shell/editimagewindow.h"
#include "tools/styledebug.h"
#include "widgets/iconsource.h"
#include "widgets/toolbaractions.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QKeySequence>

namespace {
AppEngineWidgets* s_instance = nullptr;
} // namespace

AppEngineWidgets::AppEngineWidgets()
{
    ThemeManager* themes = ThemeManager::instance();
    themes->setRightToLeft(getRTL());
    themes->init(QStringLiteral(":/theme"), QStringLiteral("light"), QStringLiteral("dark"));
    // With the theme manager as context, the connection ends when either object is destroyed.
    connect(this, &AppEngine::currentLangIndexChanged, themes,
        [this, themes] { themes->setRightToLeft(getRTL()); });

    keepWindowsOnDesktop();

    IconSource* icons = IconSource::instance();
    icons->put(ExperimentTypes::ENVIRONMENT_SCAN, QStringLiteral(":/images/icons/environment.svg"));
    icons->put(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    icons->put(ExperimentTypes::STRESSTEST_SCAN, QStringLiteral(":/images/icons/fingers.svg"));
    icons->put(ExperimentTypes::BA_SCAN, QStringLiteral(":/images/icons/aura_double.svg"));
    icons->put(ExperimentTypes::MEDITATION_SCAN, QStringLiteral(":/images/icons/meditation.svg"));
    icons->put(ExperimentTypes::ONEFINGER_SCAN, QStringLiteral(":/images/icons/one_finger.svg"));
    icons->put(ExperimentTypes::CALIBRATION_SCAN, QStringLiteral(":/images/icons/calibration.svg"));

    // The capture screens edit their finger pictures in the shell's editor.
    NewExpWidget::setFingerImageEditor(EditImageWindow::fingerImageEditor());

    if (getIsDebug())
        StyleDebug::attach(QKeySequence(QStringLiteral("F5")));

    // Sets the size directly; largeIconsChanged is emitted only by setLargeIcons().
    setLargeToolIcons(
        AppConfig::instance()->boolValue(QLatin1String(SettingsKeys::LargeIcons), false));

    connect(AppConfig::instance(), &AppConfig::writeFailed, this,
        &AppEngineWidgets::settingsNotWritten);
}

AppEngineWidgets::~AppEngineWidgets()
{
    // From here on a failed write opens no box while the program shuts down.
    disconnect(AppConfig::instance(), &AppConfig::writeFailed, this,
        &AppEngineWidgets::settingsNotWritten);
    // Saved before the reset on the next line, which would otherwise store false every time.
    // setLargeIcons() itself stores nothing.
    AppConfig::instance()->setValue(QLatin1String(SettingsKeys::LargeIcons), largeToolIcons());
    setLargeToolIcons(false);
    NewExpWidget::setFingerImageEditor({});
    ThemeManager::free();
}

void AppEngineWidgets::settingsNotWritten(const QString& message)
{
    // One box at a time: writes that fail while it is open have nothing new to say.
    if (m_settingsBox)
        return;
    // Above the window the user works in; a dialog that has just closed is not it.
    QWidget* parent = QApplication::activeWindow();
    // Climbs from a hidden dialog to the window that owns it; with no visible one left, the box
    // has no parent.
    while (parent && !parent->isVisible())
        parent = parent->parentWidget() ? parent->parentWidget()->window() : nullptr;
    m_settingsBox
        = new QMessageBox(QMessageBox::Warning, tr("Settings"), message, QMessageBox::Ok, parent);
    // The message holds a path and a cause, whose characters must not be read as markup.
    m_settingsBox->setTextFormat(Qt::PlainText);
    m_settingsBox->setInformativeText(
        tr("Your changes apply until the program ends. They are saved with the next change or "
           "when the program closes, once the file can be written."));
    m_settingsBox->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, unlike exec(), so the code that reported the failure goes on while the box
    // is open.
    m_settingsBox->open();
}

AppEngineWidgets* AppEngineWidgets::instance()
{
    // The application object must exist by now, because the base constructor reads its arguments.
    if (!s_instance)
        s_instance = new AppEngineWidgets();
    return s_instance;
}

void AppEngineWidgets::free()
{
    delete s_instance;
    s_instance = nullptr;
}

bool AppEngineWidgets::exists()
{
    // Asks without creating the engine, as instance() would.
    return s_instance != nullptr;
}

QSize AppEngineWidgets::iconSize()
{
    return toolIconSize();
}

bool AppEngineWidgets::largeIcons() const
{
    return largeToolIcons();
}

void AppEngineWidgets::setLargeIcons(bool value)
{
    // An unchanged size emits nothing, so a control that sets the value in answer to the signal
    // causes no loop.
    if (ChangeRule::same(largeToolIcons(), value))
        return;
    setLargeToolIcons(value);
    emit largeIconsChanged();
}
