/*
 * Shows a stress-test session on two pages, finger images and analysis bars, and saves either page
 * as a picture or the values as CSV. The constructor builds both page widgets and restores the
 * palette; loadFile() then fills them and decides which actions are visible. Palette actions pass
 * through setCurrentPalette() to the finger panels, which hold the current palette themselves. A
 * click on a panel looks up that finger's result and opens it in the detail window.
 */
#include "results/parameterswindow.h"
#include "ui_parameterswindow.h"

#include "app/appconfig.h"
#include "app/csvfile.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "results/viewfingerwindow.h"
#include "server/accountkeys.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"
#include "widgets/filedialogs.h"
#include "widgets/toolbaractions.h"

#include <QActionGroup>

using ResultWindows::viewSwitch;

// The order matters: the finger grid must exist before setCurrentPalette() walks its panels, and
// the bars before hideOrganBars() uses them.
ParametersWindow::ParametersWindow(QWidget* parent, QWidget* owner)
    : ExpWindow(parent, owner)
    , ui(std::make_unique<Ui::ParametersWindow>())
{
    ui->setupUi(this);
    correctToolBar(ui->mainToolBar, true);

    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    // The order of adding is the order pageActions() returns, so Parameters comes before Fingers
    // when a page is chosen after a load.
    m_pageGroup->addAction(ui->actionParameters);
    m_pageGroup->addAction(ui->actionFingers);

    m_fingersGrid = new FingersGridWidget(this);
    m_fingersGrid->setupTwoFingersGrid(
        this, [this](FingerType::Type finger) { fingerPanelClicked(finger); });
    ui->FingersTabLayout->addWidget(m_fingersGrid);

    auto* palettes = new QActionGroup(this);
    palettes->setExclusive(true);
    palettes->addAction(ui->actionShowOriginalImage);
    palettes->addAction(ui->actionShowOldPalette);
    palettes->addAction(ui->actionShowNewPalette);
    // As default actions, the buttons share the checked state of the exclusive group, so one
    // palette is marked at a time.
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    const int stored = AppConfig::instance()->intValue(
        ResultKeys::key(ResultKeys::StressTestPalette), ImagePalette::IMAGE_NEW_PALETTE);
    // Falls back to the new palette if the stored number isn't a valid one.
    const ImagePaletteOptions palette
        = ImagePalette::fromNumber(stored, ImagePalette::IMAGE_NEW_PALETTE);
    // Indexed by the palette, so the order must follow the numeric values of the enumerators.
    QAction* const paletteActions[]
        = {ui->actionShowOriginalImage, ui->actionShowOldPalette, ui->actionShowNewPalette};
    // setChecked() doesn't emit triggered(), so the palette slot stays silent and the panels need
    // the explicit call that follows.
    paletteActions[palette]->setChecked(true);
    setCurrentPalette(palette);

    m_bars = new SEBContainerWidget(this);
    hideOrganBars();
    ui->AnalysisTabLayout->addWidget(m_bars);
}

ParametersWindow::~ParametersWindow()
{
    // Without a panel currentPalette() would return its fallback, and saving that would overwrite
    // the user's stored choice. The grid is still alive here, since child widgets are destroyed
    // after this body.
    if (m_fingersGrid->getPanel(0))
        AppConfig::instance()->setValue(
            ResultKeys::key(ResultKeys::StressTestPalette), int(currentPalette()));
}

QToolBar* ParametersWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QList<QAction*> ParametersWindow::pageActions() const
{
    return m_pageGroup->actions();
}

// Fills the pages, then derives in turn the page actions, the export action and the page to open.
// A refusal by the base class leaves this window's pages and actions as they were.
bool ParametersWindow::loadFile(DataFile* file)
{
    if (!ExpWindow::loadFile(file))
        return false;

    bool fingersLoaded = false;
    bool parametersLoaded = false;
    // Done for offline sessions too: they load no bars, and those of an earlier session must not
    // remain.
    m_bars->reset();
    if (file->isOffline()) {
        fingersLoaded = m_fingersGrid->loadFromOfflineString(file->offlineDataString(), 0);
    } else {
        fingersLoaded = m_fingersGrid->load(file, false);
        parametersLoaded = m_bars->load(file, getDefaultSaveFileName(QString(), QString()), false);
        // Loading shows the organ bars that have values; a stress test shows only two bars.
        hideOrganBars();
        m_bars->prepareAll();
    }

    // An action needs both loaded data and the account's switch. For an offline session
    // parametersLoaded stays false, which hides the Parameters page and, through it, the CSV
    // export.
    ui->actionParameters->setVisible(parametersLoaded && viewSwitch(AccountKeys::OptionAnalysis));
    ui->actionFingers->setVisible(fingersLoaded && viewSwitch(AccountKeys::OptionFingers));
    // Reads back the two visibilities just set, so it has to come after them.
    ui->actionExport_to_CSV->setVisible(ui->actionParameters->isVisible()
        && ui->actionFingers->isVisible() && viewSwitch(AccountKeys::OptionExportToCsv));

    // Looks for the first visible action, so the visibilities must be final; its result decides
    // whether the page area is shown.
    ui->stackedWidget->setVisible(activateFirstvisibleAction(pageActions(), true));
    correctToolBar(ui->mainToolBar, true);
    return true;
}

// Relies on the enumeration order: OrgansBalance and what follows it up to BarCount is hidden, and
// bars numbered lower are left alone.
void ParametersWindow::hideOrganBars()
{
    for (int bar = SEBContainerWidget::OrgansBalance; bar < SEBContainerWidget::BarCount; ++bar)
        m_bars->setVisibleWidget(bar, false);
}

void ParametersWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    // The panel's setter tells and repaints only on a change.
    for (FingerPanel* panel : m_fingersGrid->getPanels())
        panel->setShowImagePalette(palette);
}

// The first panel can speak for both because setCurrentPalette() sets them together.
ImagePaletteOptions ParametersWindow::currentPalette() const
{
    const FingerPanel* first = m_fingersGrid->getPanel(0);
    return first ? first->showImagePalette() : ImagePalette::IMAGE_NEW_PALETTE;
}

void ParametersWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void ParametersWindow::on_actionParameters_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->AnalysisTab);
}

void ParametersWindow::on_actionShowOriginalImage_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_ORIGINAL);
}

void ParametersWindow::on_actionShowOldPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_OLD_PALETTE);
}

void ParametersWindow::on_actionShowNewPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_NEW_PALETTE);
}

// Null stands for no session, an offline session or no result; fingerPanelClicked() then opens
// nothing.
const FingerParam* ParametersWindow::fingerResult(FingerType::Type finger) const
{
    const DataFile* file = dataFile();
    if (!file || file->isOffline())
        return nullptr;
    // A finger missing from the session has no result either.
    return file->fingerParams(false)->get(finger);
}

void ParametersWindow::fingerPanelClicked(FingerType::Type finger)
{
    // Panels of an offline session come from its raw data: there is no result to show.
    if (const FingerParam* param = fingerResult(finger))
        ViewFingerWindow::showFingerWindow(
            param, -1, getDefaultSaveFileName(QString(), QString()), false, currentPalette());
}

void ParametersWindow::on_actionExport_to_CSV_triggered()
{
    CSVFile csv;
    if (!openCSV(csv, this, getDefaultSaveFileName(QStringLiteral("csv"), tr("(parameters)"))))
        return;
    // dataFile() is used without a null check, so a session must be loaded before this runs;
    // loadFile() shows the action only when both pages have loaded.
    dataFile()->exportSingleStressTestCSV(csv);
    if (!csv.close())
        ResultWindows::reportCSVUnwritten(this);
}

void ParametersWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getDefaultSaveFileName(QStringLiteral("png"), tr("(fingers)")), tr("PNG files (*.png)"));
    // An empty path means no file was chosen, which is not reported as a failure.
    if (!path.isEmpty() && !m_fingersGrid->saveAsPicture(path, false))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}

void ParametersWindow::on_AnalysisSaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getDefaultSaveFileName(QStringLiteral("png"), tr("(energy scan analysis)")),
        tr("PNG files (*.png)"));
    if (!path.isEmpty() && !m_bars->saveAsPicture(path, QSize(-1, -1), false))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}
