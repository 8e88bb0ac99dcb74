#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class ChakraWidget;
class CompareWindow;
class MultiPlotWidget;
class QMainWindow;
class QToolBar;

namespace Ui {
class SettingsDialog;
}

// The theme and tool-bar icon size, how chakras are shown and the look of time-series plots.
// The dialog keeps nothing: it is filled from the owners of these options and, on OK, the
// choices are written back to them (runSettingsDialog).
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The colour button of that object name; nothing when there is none.
    void setControlColor(const QString& name, const QColor& color);
    // Invalid for a name that is no colour button.
    QColor controlColor(const QString& name) const;

private:
    friend struct SettingsDialogRun;

    std::unique_ptr<Ui::SettingsDialog> ui;
};

// One run of the dialog over a main window. The dialog shows the options in force: the theme,
// the icon size and the stored chakra and plot options (read through views of its own that
// load them), so that OK without a change changes nothing. Filling and applying are apart
// from the modal run.
struct SettingsDialogRun
{
    SettingsDialogRun(QMainWindow* mainWindow, QToolBar* mainToolBar, CompareWindow* compare);
    ~SettingsDialogRun();

    void fill(SettingsDialog* dialog) const;
    // Writes the accepted choices to the theme, the icon sizes of the open views, the main
    // tool bar and the stored chakra and plot options, which the open full-scan windows, the
    // comparison and the result windows' plots below the main window then reload.
    void apply(const SettingsDialog* dialog) const;

private:
    void applyIconSizes(bool large) const;
    void applyChakras(const SettingsDialog* dialog) const;
    void applyPlots(const SettingsDialog* dialog) const;

    // Windows and views may close while the dialog runs.
    QPointer<QMainWindow> m_mainWindow;
    QPointer<QToolBar> m_mainToolBar;
    QPointer<CompareWindow> m_compare;
    std::unique_ptr<ChakraWidget> m_chakras;
    std::unique_ptr<MultiPlotWidget> m_plots;
};

// "Settings..." of the main window: fills the dialog, runs it modally and applies the choices
// on OK; Cancel changes nothing. The comparison workspace may be null.
void runSettingsDialog(
    QMainWindow* mainWindow, QToolBar* mainToolBar, CompareWindow* compareWindowOrNull);
