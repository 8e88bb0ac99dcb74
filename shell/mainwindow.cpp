#include "shell/mainwindow.h"

#include "app/deployment.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

namespace {
const char* const ArgumentSeparator = "##########";
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QLatin1String(Deployment::ProductName));
    auto* logout = new QAction(tr("Log out"), this);
    logout->setObjectName(QStringLiteral("actionLogout"));
    connect(logout, &QAction::triggered, this, [] { QApplication::exit(LogoutExitCode); });
    auto* quit = new QAction(tr("Exit"), this);
    quit->setObjectName(QStringLiteral("actionExit"));
    connect(quit, &QAction::triggered, this, [] { QApplication::exit(0); });

    QMenu* file = menuBar()->addMenu(tr("File"));
    file->addAction(logout);
    file->addAction(quit);
    auto* label = new QLabel(this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(1024, 700);
}

void MainWindow::handleMessage(const QString& message)
{
    const QStringList parts = message.split(QLatin1String(ArgumentSeparator), Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.first() != QLatin1String("-d"))
        emit documentRequested(parts.first());
    emit needToShow();
}
