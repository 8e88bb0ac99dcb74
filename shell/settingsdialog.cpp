#include "shell/settingsdialog.h"

void runSettingsDialog(
    QMainWindow* mainWindow, QToolBar* mainToolBar, CompareWindow* compareWindowOrNull)
{
    // The dialog itself arrives with its own branch.
    (void)mainWindow;
    (void)mainToolBar;
    (void)compareWindowOrNull;
}
