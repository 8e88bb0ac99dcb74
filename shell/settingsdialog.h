#pragma once

class CompareWindow;
class QMainWindow;
class QToolBar;

// Shows the settings dialog over the main window and, on OK, applies the choices to the open
// windows and views.
void runSettingsDialog(
    QMainWindow* mainWindow, QToolBar* mainToolBar, CompareWindow* compareWindowOrNull);
