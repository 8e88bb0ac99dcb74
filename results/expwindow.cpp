#include "results/expwindow.h"

#include "app/utilsgui.h"
#include "document/datafile.h"
#include "results/resultkeys.h"
#include "widgets/toolbaractions.h"

#include <QApplication>
#include <QIcon>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

ExpWindow::ExpWindow(QWidget* parent, QWidget* owner)
    : QWidget(parent)
    , m_owner(owner)
{
}

ExpWindow::~ExpWindow() = default;

bool ExpWindow::loadFile(DataFile* file)
{
    m_dataFile = file;
    return true;
}

bool ExpWindow::saveFile() const
{
    if (!m_dataFile)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_dataFile->saveFile();
    QApplication::restoreOverrideCursor();
    return saved;
}

QString ExpWindow::getUpdatedDataToServer() const
{
    return QString();
}

void ExpWindow::initTopPanel(QLayout* layout)
{
    QToolBar* bar = getToolbarWidget();
    if (!bar || !layout)
        return;
    bar->setIconSize(toolIconSize());
    layout->addWidget(bar);
    keepToolBarActionsInSight(bar);
    // The overflow button appears when the actions do not fit; it gets the program's arrow.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setIcon(loadIconFromResource(ResultKeys::key(ResultKeys::OverflowIcon)));
}

QToolBar* ExpWindow::getToolbarWidget() const
{
    return findChild<QToolBar*>(QStringLiteral("mainToolBar"));
}

QString ExpWindow::getDefaultSaveFileName(const QString& extension, const QString& suffix) const
{
    if (!m_dataFile)
        return QString();
    return m_dataFile->defaultSaveFileName(extension, suffix);
}
