/*
 * Holds the pointer to the loaded session and gives result windows their default saving, file
 * naming and tool bar handling. Saving and naming depend on loadFile having stored a session.
 */
#include "results/expwindow.h"

#include "document/datafile.h"
#include "widgets/toolbaractions.h"

#include <QApplication>
#include <QLayout>
#include <QToolBar>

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
    // The override cursor is a stack for the whole application, so each set needs its restore; a
    // return between the two would leave the wait cursor on.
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
}

QToolBar* ExpWindow::getToolbarWidget() const
{
    // The search covers nested children too, not just direct ones.
    return findChild<QToolBar*>(QStringLiteral("mainToolBar"));
}

QString ExpWindow::getDefaultSaveFileName(const QString& extension, const QString& suffix) const
{
    if (!m_dataFile)
        return QString();
    return m_dataFile->defaultSaveFileName(extension, suffix);
}
