#include "shell/mainwindow.h"

#include "app/deployment.h"
#include "results/singleexperimentwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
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

    connect(this, &MainWindow::documentRequested, this, &MainWindow::openDocument);
}

void MainWindow::openDocument(const QString& path)
{
    QString error;
    if (SingleExperimentWindow::open(path, &error))
        return;
    // Not waited for: a start that names a document must not stop before its main window.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Open"),
        tr("Can't open %1: %2").arg(QDir::toNativeSeparators(path), error), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::handleMessage(const QString& message)
{
    const QStringList parts = message.split(QLatin1String(ArgumentSeparator), Qt::SkipEmptyParts);
    if (parts.size() == 1 && parts.first() != QLatin1String("-d"))
        emit documentRequested(parts.first());
    emit needToShow();
}
