/*
 * Runs the window for a series of pictures: loadFile fills the strip, and loadFinger copies one
 * panel's picture and options into the detail view. Control also runs back, as the view's signals
 * change the options of all panels and save them. m_loading breaks that circle while loadFinger
 * sets up the view. Strip position is the shared key: it picks the result in the session's finger
 * list and gives the number in the caption. Offline sessions have pictures in the strip but no
 * results, so the detail view and the statistics are not filled for them.
 */
#include "results/ofwindow.h"
#include "ui_ofwindow.h"

#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "results/viewfingerwindow.h"
#include "server/accountkeys.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "widgets/filedialogs.h"
#include "widgets/plotwidget.h"
#include "widgets/selectdirdialog.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int StripMargin = 6;

// Loading and saving the strip's options both go through this group, which is how they carry over
// to the next session.
QString optionsGroup()
{
    return ResultKeys::key(ResultKeys::OneFingerGroup);
}

} // namespace

OfWindow::OfWindow(QWidget* parent, QWidget* owner)
    : ExpWindow(parent, owner)
    , ui(std::make_unique<Ui::OfWindow>())
{
    ui->setupUi(this);
    correctToolBar(ui->mainToolBar, true);

    m_objectsMode = ResultWindows::objectsMode();
    if (m_objectsMode) {
        ui->actionFingers->setText(tr("Images"));
        ui->actionFingers->setToolTip(ui->actionFingers->text());
    }

    // The group returns its actions in the order they were added, so pageActions lists the
    // pictures page before the statistics.
    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    m_pageGroup->addAction(ui->actionFingers);
    m_pageGroup->addAction(ui->actionStatistics);

    m_strip = new FingersGridWidget(this);
    m_strip->getLayout()->setContentsMargins(StripMargin, StripMargin, StripMargin, StripMargin);
    ui->FingersTabLayout->addWidget(m_strip->makeScrollable());

    m_fingerView = new ViewFingerWindow(this);
    m_fingerView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_fingerView->setShowFingerName(false);
    // These connections carry the detail view's choices to the whole strip; the receiving slots
    // ignore them while m_loading is set.
    connect(m_fingerView, &ViewFingerWindow::sectorEntryChosen, this,
        &OfWindow::viewFingerSectorSelected);
    connect(m_fingerView, &ViewFingerWindow::paletteChosen, this, &OfWindow::setStripPalette);
    connect(m_fingerView, &ViewFingerWindow::sectorsShownChanged, this,
        &OfWindow::showSectorsButton_toggled);
    connect(m_fingerView, &ViewFingerWindow::contoursShownChanged, this,
        &OfWindow::showContoursButton_toggled);
    ui->FingersTabLayout->addWidget(m_fingerView);

    setupStatistics();
    m_loading = false;
}

OfWindow::~OfWindow() = default;

// Answers from the form's own pointer, so the bar is still found after initTopPanel has moved it
// to another widget's layout, where a search of this window's children would miss it.
QToolBar* OfWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

QList<QAction*> OfWindow::pageActions() const
{
    return m_pageGroup->actions();
}

QString OfWindow::seriesCaption() const
{
    if (m_objectsMode)
        return tr("Images");
    // Reads the strip, so the strip has to be set up before the caption is asked for.
    const FingerPanel* first = m_strip->getPanel(0);
    return first ? FingerType::longName(first->finger()) : tr("Fingers");
}

bool OfWindow::loadFile(DataFile* file)
{
    // The base stores the session first because pictureResult reads it back through dataFile.
    if (!ExpWindow::loadFile(file))
        return false;

    if (file->isOffline()) {
        const QString text = file->offlineDataString();
        m_strip->clear();
        m_strip->setupOneFingersGridFromOffline(text, nullptr, nullptr);
        // Connects the panels that exist now, so it has to follow the strip's setup. For an
        // offline session a click changes nothing, as pictureResult finds no result.
        followPanelClicks();
        // The pictures page is offered when the strip has at least one panel and the offline text
        // could be loaded into it.
        ui->actionFingers->setVisible(
            m_strip->count() > 0 && m_strip->loadFromOfflineString(text, 0));
        ui->actionStatistics->setVisible(false);
    } else {
        if (!m_strip->setupOneFingersGrid(file, nullptr, nullptr))
            return false;
        followPanelClicks();
        // Read again for each online session, so the mode set in the constructor does not outlast
        // a change of the setting.
        m_objectsMode = ResultWindows::objectsMode();
        m_strip->setShowFingerName(false);
        for (FingerPanel* panel : m_strip->getPanels()) {
            panel->setUseStatSectors(m_objectsMode);
            panel->loadFromConfig(optionsGroup());
        }
        m_strip->resizeOneFingers();

        ui->FingerHeaderLabel->setText(seriesCaption());
        ui->actionStatistics->setVisible(true);
        ui->actionFingers->setVisible(true);
        m_strip->setCurrentFinger(0);
        loadFinger(m_strip->getPanel(0));
        // Brings the first picture into sight, in case the strip was scrolled for an earlier
        // session.
        m_strip->getScroll()->horizontalScrollBar()->setValue(0);

        m_fingerView->setWindowTitle(ui->FingerHeaderLabel->text());
        m_fingerView->showMainPage();

        const FingerParam* first = file->fingerParams(false)->fingerList().value(0);
        // The sector names belong to the session, so the list is built anew, with the whole image
        // first. Without a first result that entry stands alone.
        ui->StatSectorCombo->clear();
        ui->StatSectorCombo->addItem(tr("Whole image"));
        if (first)
            ui->StatSectorCombo->addItems(
                m_objectsMode ? first->statSectorNames() : first->sectorNames());
        ui->StatSectorCombo->setCurrentIndex(0);
        ui->StatParamCombo->setCurrentIndex(0);
        // Called directly because setCurrentIndex(0) signals no change when the box already stands
        // at 0.
        statComboSelected(0);
    }

    // Has to come after both branches, which decide the actions' visibility.
    activateFirstvisibleAction(pageActions(), true);
    // An action's visibility is its own setting and does not depend on the window being on screen.
    // Offline sessions hide the statistics, so they do not offer the export either.
    ui->actionExport_to_CSV->setVisible(ui->actionStatistics->isVisible()
        && ui->actionFingers->isVisible()
        && ResultWindows::viewSwitch(AccountKeys::OptionExportToCsv));
    return true;
}

void OfWindow::resizeEvent(QResizeEvent* event)
{
    ExpWindow::resizeEvent(event);
    // The strip's width is known once the new size is laid out.
    QTimer::singleShot(0, m_strip, &FingersGridWidget::resizeOneFingers);
}

// The panel's place in the strip is the index into the finger list, so both must keep the same
// order. An index outside the list, such as -1 for a panel that is not in the strip, gives a null
// result.
const FingerParam* OfWindow::pictureResult(const FingerPanel* panel) const
{
    const DataFile* file = dataFile();
    if (!panel || !file || file->isOffline())
        return nullptr;
    const FingerParams* fingers = file->fingerParams(false);
    return fingers->loaded() ? fingers->fingerList().value(m_strip->indexOf(panel)) : nullptr;
}

void OfWindow::loadFinger(FingerPanel* panel)
{
    // Without a result the view and the strip's current picture stay as they were. This also
    // covers a null panel, so callers may pass getPanel(0) untested.
    const FingerParam* param = pictureResult(panel);
    if (!param)
        return;
    m_strip->setCurrentFinger(panel);

    // Setting up the view can raise its change signals. Until the flag is cleared they are
    // ignored; otherwise one picture's options would be written to all panels and saved.
    m_loading = true;
    // The view shows the picture with the strip's options, which it then passes on.
    m_fingerView->setCurrentPalette(panel->showImagePalette());
    m_fingerView->fingerPanel()->setShowSectors(panel->showSectors());
    m_fingerView->fingerPanel()->setShowContours(panel->showContours());
    m_fingerView->loadParams(param, m_objectsMode);
    m_loading = false;

    m_fingerView->setSelectedSectors(panel->getSelectedSectors());
    const int number = m_strip->indexOf(panel) + 1;
    // For the third panel this gives "Image 3" in objects mode, else "(%1 finger 3)". The second
    // form is joined with + because arg would use up the %1 that has to remain in the template.
    m_fingerView->captionTemplate = m_objectsMode ? tr("Image %1").arg(number)
                                                  : QStringLiteral("(%1 ") + tr("finger")
            + QLatin1Char(' ') + QString::number(number) + QLatin1Char(')');
}

void OfWindow::followPanelClicks()
{
    // The lambda keeps a plain pointer to the panel. That holds because the panel is also the
    // sender: the connection ends when it is deleted.
    for (FingerPanel* panel : m_strip->getPanels())
        connect(panel, &FingerPanel::clicked, this, [this, panel] { loadFinger(panel); });
}

void OfWindow::saveFingerState() const
{
    // The first panel can speak for all, since the slots below give every panel the same palette,
    // sector and contour settings. An empty strip saves nothing.
    if (const FingerPanel* first = m_strip->getPanel(0))
        first->saveToConfig(optionsGroup());
}

void OfWindow::on_actionFingers_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->FingersTab);
}

void OfWindow::on_actionStatistics_triggered()
{
    ui->stackedWidget->setCurrentWidget(ui->StatisticsTab);
}

// ---- Options the detail view passes on to the strip -------------------------------------------

void OfWindow::viewFingerSectorSelected(int index)
{
    if (m_loading)
        return;
    // Each panel is first set to -1 and then to the entry's index less one: entry 0 gives -1 and
    // entry 3 gives sector 2.
    for (FingerPanel* panel : m_strip->getPanels()) {
        panel->setSelectedSector(-1);
        panel->setSelectedSector(index - 1);
    }
}

void OfWindow::setStripPalette(ImagePaletteOptions palette)
{
    if (m_loading)
        return;
    for (FingerPanel* panel : m_strip->getPanels())
        panel->setShowImagePalette(palette);
    // Saved after the loop, because the settings are read back from the first panel.
    saveFingerState();
}

void OfWindow::showSectorsButton_toggled(bool checked)
{
    if (m_loading)
        return;
    for (FingerPanel* panel : m_strip->getPanels())
        panel->setShowSectors(checked);
    saveFingerState();
}

void OfWindow::showContoursButton_toggled(bool checked)
{
    if (m_loading)
        return;
    for (FingerPanel* panel : m_strip->getPanels())
        panel->setShowContours(checked);
    saveFingerState();
}

// ---- Pictures ----------------------------------------------------------------------------------

void OfWindow::on_FingersSaveAsPictureButton_clicked()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getDefaultSaveFileName(QStringLiteral("png"), tr("(fingers)")), tr("PNG files (*.png)"));
    // An empty path means no file was chosen, and then nothing is written or reported.
    if (!path.isEmpty() && !m_strip->saveAsPicture(path, true))
        ResultWindows::reportUnwritten(this, tr("Save as picture"), {path});
}

void OfWindow::on_FingersSaveAllPicturesButton_clicked()
{
    const QString chosen
        = SelectDirDialog::path(tr("Select a directory to save the pictures"), QString(), this);
    if (chosen.isEmpty())
        return;
    const QString prefix = QDir(chosen).absolutePath() + QDir::separator();
    const QString fingers = prefix + getDefaultSaveFileName(QStringLiteral("png"), tr("(fingers)"));
    // An offline session has no statistics to picture.
    const bool withStatistics = ui->actionStatistics->isVisible();
    // The two names differ just in their suffix, which keeps the chart from overwriting the
    // strip's picture.
    const QString statistics
        = prefix + getDefaultSaveFileName(QStringLiteral("png"), tr("(statistics)"));

    // Existing files are gathered before anything is written, so one question covers both and a
    // refusal leaves both as they are.
    QStringList existing;
    for (const QString& path :
        withStatistics ? QStringList {fingers, statistics} : QStringList {fingers}) {
        if (QFileInfo::exists(path))
            existing << shownPath(path);
    }
    if (!existing.isEmpty()
        && !askQuestion(this, tr("Save all pictures"),
            tr("%1 already exists. Replace?").arg(existing.join(QStringLiteral(", "))),
            Qt::PlainText))
        return;

    // Each picture is tried on its own: if the strip's file fails, the chart is still saved, and
    // the report lists the failed paths together.
    QStringList failed;
    if (!m_strip->saveAsPicture(fingers, true))
        failed << fingers;
    if (withStatistics && !m_chart->saveAsPicture(statistics, QSize(-1, -1)))
        failed << statistics;
    ResultWindows::reportUnwritten(this, tr("Save all pictures"), failed);
}
