#include "shell/settingsdialog.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "compare/comparewindow.h"
#include "results/energywindow.h"
#include "results/resultkeys.h"
#include "results/viewexpwidget.h"
#include "results/viewfingerwindow.h"
#include "shell/cardlistwidget.h"
#include "shell/explistcontainer.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/timeserieskeys.h"
#include "ui_settingsdialog.h"
#include "views/chakrawidget.h"
#include "widgets/rcolorpicker.h"
#include "widgets/toolbaractions.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {
const QString LabelColor = QStringLiteral("LabelColor");
const QString BlockColor = QStringLiteral("BlockColor");

QSize mainToolBarIconSize(bool large)
{
    return large ? QSize(32, 32) : QSize(24, 24);
}

// A view without parent holding the stored options: the options in force, which views
// loaded from the same group show. (An open view may hold other values: a before/after
// window's chakras never load the group, a capture screen's plots load their own.)
template<typename View>
std::unique_ptr<View> storedOptions(const QString& group)
{
    auto view = std::make_unique<View>();
    view->loadFromConfig(group);
    return view;
}

void changeToolButtonsIconsSize(QWidget* parent, const QString& name, bool large)
{
    if (auto* widget = parent->findChild<QWidget*>(name))
        changeToolButtonsIconsSize(widget, large);
}
} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SettingsDialog>())
{
    ui->setupUi(this);
    ui->ManTab->setCurrentIndex(0);

    const struct
    {
        const QString& name;
        QString caption;
    } rows[] = {{LabelColor, tr("Labels color")}, {BlockColor, tr("Selected color")}};
    int row = 1;
    for (const auto& entry : rows) {
        auto* picker = new RColorPicker(ui->ColorsWidget);
        picker->setObjectName(entry.name);
        // The swatch counts in the size the dialog opens with.
        picker->setColor(Qt::black);
        ui->gridLayout->addWidget(new QLabel(entry.caption, ui->ColorsWidget), row, 0);
        ui->gridLayout->addWidget(picker, row, 1);
        ++row;
    }

    // Big fonts and translations need more room than the form's first size.
    ensurePolished();
    resize(size().expandedTo(sizeHint()));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindowOnDesktop(this);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::setControlColor(const QString& name, const QColor& color)
{
    if (auto* picker = findChild<RColorPicker*>(name))
        picker->setColor(color);
}

QColor SettingsDialog::controlColor(const QString& name) const
{
    const auto* picker = findChild<RColorPicker*>(name);
    return picker ? picker->color() : QColor();
}

SettingsDialogRun::SettingsDialogRun(
    QMainWindow* mainWindow, QToolBar* mainToolBar, CompareWindow* compare)
    : m_mainWindow(mainWindow)
    , m_mainToolBar(mainToolBar)
    , m_compare(compare)
    , m_chakras(storedOptions<ChakraWidget>(ResultKeys::key(ResultKeys::ChakraWidgetGroup)))
    , m_plots(storedOptions<MultiPlotWidget>(TimeSeriesKeys::ResultGroup))
{
}

SettingsDialogRun::~SettingsDialogRun() = default;

void SettingsDialogRun::fill(SettingsDialog* dialog) const
{
    Ui::SettingsDialog* ui = dialog->ui.get();
    const ThemeManager* themes = ThemeManager::instance();
    // Checking one button of a pair unchecks the other; the Auto / Manual toggles enable the
    // Light / Dark panel.
    ui->AutoThemeRadio->setChecked(themes->autoTheme());
    ui->ManualThemeRadio->setChecked(!themes->autoTheme());
    ui->widget->setEnabled(!themes->autoTheme());
    ui->LightThemeRadio->setChecked(!themes->dark());
    ui->DarkThemeRadio->setChecked(themes->dark());
    ui->LargeIconsCheck->setChecked(largeToolIcons());

    ui->ChakrasRadio->setChecked(!m_chakras->onlyCenters());
    ui->EnergyCentersRadio->setChecked(m_chakras->onlyCenters());
    ui->ColorViewRadio->setChecked(!m_chakras->simpleView());
    ui->SimpleViewRadio->setChecked(m_chakras->simpleView());

    dialog->setControlColor(LabelColor, m_plots->getLabelColor());
    dialog->setControlColor(BlockColor, m_plots->getBlockColor());
    ui->FontSizeSpinBox->setValue(m_plots->getFontSize());
    ui->GraduationSpinBox->setValue(m_plots->getGraduation());
    ui->PrecissionSpinBox->setValue(m_plots->getPrecission());
    ui->ShowSecondsCheckBox->setChecked(m_plots->getShowSeconds());
    ui->ShowPointsCheckBox->setChecked(m_plots->getShowPoints());
}

void SettingsDialogRun::apply(const SettingsDialog* dialog) const
{
    const Ui::SettingsDialog* ui = dialog->ui.get();
    ThemeManager* themes = ThemeManager::instance();
    const bool autoTheme = ui->AutoThemeRadio->isChecked();
    themes->setAutoTheme(autoTheme);
    if (!autoTheme)
        themes->setDarkTheme(ui->DarkThemeRadio->isChecked());

    const bool large = ui->LargeIconsCheck->isChecked();
    if (large != largeToolIcons())
        setLargeToolIcons(large);
    applyIconSizes(large);
    if (m_mainToolBar)
        m_mainToolBar->setIconSize(mainToolBarIconSize(large));

    applyChakras(dialog);
    applyPlots(dialog);
}

void SettingsDialogRun::applyIconSizes(bool large) const
{
    if (m_mainWindow) {
        for (CardListWidget* cards : m_mainWindow->findChildren<CardListWidget*>())
            changeToolBarIconsSize(cards, large);
        for (ExpListContainer* sessions : m_mainWindow->findChildren<ExpListContainer*>()) {
            changeToolBarIconsSize(sessions, large);
            if (auto* note
                = sessions->findChild<QToolButton*>(QStringLiteral("AddNoteToExperimentButton")))
                note->setIconSize(toolIconSize());
        }
        for (ViewExpWidget* viewer : m_mainWindow->findChildren<ViewExpWidget*>())
            changeToolBarIconsSize(viewer, large);
    }

    // Finger detail windows open as windows of their own, so they are looked up among the
    // top-level windows as well.
    QList<ViewFingerWindow*> fingers;
    if (m_mainWindow)
        fingers = m_mainWindow->findChildren<ViewFingerWindow*>();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* finger = qobject_cast<ViewFingerWindow*>(window);
        if (finger && !fingers.contains(finger))
            fingers.append(finger);
    }
    for (ViewFingerWindow* finger : qAsConst(fingers)) {
        changeToolBarIconsSize(finger, large);
        changeToolButtonsIconsSize(finger, QStringLiteral("FingerParamsToolbarWidget"), large);
    }

    if (m_compare) {
        changeToolBarIconsSize(m_compare, large);
        changeToolButtonsIconsSize(m_compare, QStringLiteral("TopViewWidget"), large);
        changeToolButtonsIconsSize(m_compare, QStringLiteral("EnTopWidget"), large);
    }
}

void SettingsDialogRun::applyChakras(const SettingsDialog* dialog) const
{
    const QString group = ResultKeys::key(ResultKeys::ChakraWidgetGroup);
    m_chakras->setOnlyCenters(dialog->ui->EnergyCentersRadio->isChecked());
    m_chakras->setSimpleView(dialog->ui->SimpleViewRadio->isChecked());
    m_chakras->saveToConfig(group);
    if (m_compare)
        m_compare->updateChakrasView();
    if (m_mainWindow) {
        for (EnergyWindow* window : m_mainWindow->findChildren<EnergyWindow*>())
            window->updateChakrasView();
    }
}

void SettingsDialogRun::applyPlots(const SettingsDialog* dialog) const
{
    const QString& group = TimeSeriesKeys::ResultGroup;
    MultiPlotWidget* view = m_plots.get();
    const Ui::SettingsDialog* ui = dialog->ui.get();
    view->setLabelColor(dialog->controlColor(LabelColor));
    view->setBlockColor(dialog->controlColor(BlockColor));
    view->setFontSize(ui->FontSizeSpinBox->value());
    view->setGraduation(ui->GraduationSpinBox->value());
    view->setPrecission(ui->PrecissionSpinBox->value());
    view->setShowSeconds(ui->ShowSecondsCheckBox->isChecked());
    view->setShowPoints(ui->ShowPointsCheckBox->isChecked());
    view->saveToConfig(group);
    if (!m_mainWindow)
        return;
    // The result windows' plots follow the group; live plots keep their own options.
    for (MultiPlotWidget* plots : m_mainWindow->findChildren<MultiPlotWidget*>()) {
        if (plots->configGroup() == group)
            plots->loadFromConfig(group);
    }
}

namespace {
// How long the window system may take to take a closed dialog off the screen.
const int LeaveScreenMs = 500;

// Waits until the window system has taken the closed dialog off the screen and has the window
// behind painted where it was: the changes that follow (a new theme restyles every widget) keep
// the event loop away for a moment, and the dialog would stay on the screen meanwhile.
void letDialogLeaveScreen(QDialog* dialog, QWidget* behind)
{
    const QRect covered = dialog->frameGeometry();
    const QPointer<QWindow> window = dialog->windowHandle();
    const QPointer<QWidget> back = behind;
    QElapsedTimer clock;
    clock.start();
    while (window && window->isExposed() && clock.elapsed() < LeaveScreenMs) {
        QGuiApplication::sync();
        if (window && window->isExposed())
            QThread::msleep(2);
    }
    if (back)
        back->repaint(QRect(back->mapFromGlobal(covered.topLeft()), covered.size()));
    // Sent and drawn before the work begins.
    QGuiApplication::sync();
}
} // namespace

void runSettingsDialog(
    QMainWindow* mainWindow, QToolBar* mainToolBar, CompareWindow* compareWindowOrNull)
{
    SettingsDialogRun run(mainWindow, mainToolBar, compareWindowOrNull);
    QPointer<SettingsDialog> dialog = new SettingsDialog(mainWindow);
    run.fill(dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (accepted && dialog)
        letDialogLeaveScreen(dialog, mainWindow);
    // The main window may have gone while the dialog ran or left the screen.
    if (accepted && dialog) {
        run.apply(dialog);
        // Written now, so that a failure is told while the user still knows what changed.
        AppConfig::instance()->sync();
    }
    delete dialog;
}
