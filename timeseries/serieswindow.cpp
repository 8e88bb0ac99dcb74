/*
 * Runs a window around one multi-plot: it loads and saves the series, edits blocks and labels,
 * prints, exports and builds the upload text. setupSeries must come first, since it creates the
 * plots and stores the form's actions that the other methods use. User actions change the plots,
 * the plots' signals come back to update the buttons and scroll bar, and edits mark the window as
 * modified. The m_selectedOnly flag is shared by saving and printing and has to be cleared after
 * each such operation.
 */
#include "timeseries/serieswindow.h"

#include "document/datafile.h"
#include "reports/customprintpreviewdialog.h"
#include "results/viewexpwidget.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "timeseries/labelsdialog.h"
#include "timeseries/monstatwindow.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/plotnavigation.h"
#include "timeseries/timeserieskeys.h"
#include "widgets/filedialogs.h"
#include "widgets/lineplot.h"
#include "widgets/menubuttonaction.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace K = TimeSeriesKeys;

namespace {
bool allowed(const char* function, const char* option)
{
    return UserData::instance()->checkPermission(
        AccountKeys::key(function), AccountKeys::key(option));
}

// The action must already be on the bar: widgetForAction returns null otherwise, and the style is
// then left alone.
void textBesideIcon(QToolBar* bar, QAction* action)
{
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

// The upload text's numbers: areas are whole pixels, the rest the shortest text that reads
// back to the same double, as the capture screen writes them.
QString areaText(double value)
{
    return QString::number(qRound64(value));
}

QString valueText(double value)
{
    // The shortest form writes 0.1 as "0.1" instead of a long row of digits, and no precision is
    // lost in reading it back.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
} // namespace

// Only stores the path; the plots and actions do not exist until setupSeries has run.
SeriesWindow::SeriesWindow(QWidget* parent, QWidget* owner, const QString& dataPath)
    : ExpWindow(parent, owner)
    , m_dataPath(dataPath)
{
}

SeriesWindow::~SeriesWindow() = default;

void SeriesWindow::setupSeries(const Form& form, bool meditation, const QList<QAction*>& extra)
{
    m_form = form;
    m_plots = new MultiPlotWidget(this);
    // The meditation plots have to be added before a document is loaded, so that load finds them
    // to fill.
    if (meditation)
        m_plots->createMedPlots();
    m_plots->setShowCalcValues(true);
    m_plots->setCanMouseSelect(true);
    connect(m_plots, &MultiPlotWidget::visibleAreaChanged, this, &SeriesWindow::updateScrollBar);
    connect(
        m_plots, &MultiPlotWidget::selectionChanged, this, &SeriesWindow::onPlotSelectionChanged);
    form.layout->addWidget(m_plots);
    // The initialiser fills the members by position, so its order must match the declaration order
    // in PlotNavigation.
    m_navigation
        = PlotNavigation {m_plots, form.scrollBar, form.zoomIn, form.zoomOut, form.zoomInVertical,
            form.zoomOutVertical, form.toBegin, form.toEnd, form.previous, form.next};

    // Nothing is loaded yet; loadFile enables the actions that need a series, and a selected block
    // enables those that need a block.
    for (QAction* action : {form.next, form.previous, form.toEnd, form.toBegin, form.print,
             form.statistics, form.printSelected, form.cut, form.undo, form.saveSelected,
             form.editLabels, form.saveAsPicture, form.exportToCsv})
        action->setEnabled(false);
    form.exportToCsv->setVisible(
        allowed(AccountKeys::FunctionView, AccountKeys::OptionExportToCsv));
    // Permission hides the editing actions, while the rest of the window changes their enabled
    // state independently.
    setReadOnly(!allowed(AccountKeys::FunctionDatabase, AccountKeys::OptionCanEditEnvironment));
    textBesideIcon(form.toolBar, form.saveAsPicture);
    form.scrollBar->setValue(0);
    form.scrollBar->setRange(0, 0);
    updateNavigation();

    form.toolBar->addAction(new MenuButtonAction(this, m_plots->getSelectPlotsMenu(),
        QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")), tr("View")));
    auto* printMenu = new QMenu(this);
    printMenu->addAction(form.print);
    printMenu->addAction(form.printSelected);
    // Reads back the visibility set from the permission above, so the menu gets no stray separator
    // when export is not allowed.
    if (form.exportToCsv->isVisible()) {
        printMenu->addSeparator();
        printMenu->addAction(form.exportToCsv);
    }
    QList<QAction*> ahead {form.statistics};
    ahead += extra;
    // Inserting each action before zoomIn keeps the list order, with statistics first and the
    // extra ones after it. The text style comes second because the button exists only after the
    // insertion.
    for (QAction* action : qAsConst(ahead)) {
        form.toolBar->insertAction(form.zoomIn, action);
        textBesideIcon(form.toolBar, action);
    }
    form.toolBar->insertSeparator(form.zoomIn);
    form.toolBar->insertAction(form.zoomIn,
        new MenuButtonAction(
            this, printMenu, QIcon(QStringLiteral(":/images/icons/printer.svg")), tr("Print")));
    form.toolBar->insertSeparator(form.zoomIn);
    // Done last, when the bar holds all its actions and separators.
    correctToolBar(form.toolBar, false);
}

QToolBar* SeriesWindow::getToolbarWidget() const
{
    return m_form.toolBar;
}

// Hiding the actions can leave separators with nothing between them, so these are removed along
// with them and brought back when editing is allowed again.
void SeriesWindow::setReadOnly(bool readOnly)
{
    for (QAction* action : {m_form.cut, m_form.undo, m_form.saveSelected, m_form.editLabels})
        action->setVisible(!readOnly);
    if (readOnly)
        removeEmptySeparatorsFromToolbar(m_form.toolBar);
    else
        restoreHiddenSeparatorsOnToolbar(m_form.toolBar);
}

// The base class takes the document first, then the plots are reset and filled from it. A false
// result leaves the actions as they were.
bool SeriesWindow::loadFile(DataFile* file)
{
    if (!ExpWindow::loadFile(file))
        return false;
    m_plots->reset();
    if (!m_plots->load(file, m_dataPath, QString()))
        return false;
    for (QAction* action : {m_form.print, m_form.statistics, m_form.editLabels,
             m_form.saveAsPicture, m_form.exportToCsv})
        action->setEnabled(true);
    // The block of the previous session is gone with it.
    for (QAction* action : {m_form.undo, m_form.cut, m_form.saveSelected, m_form.printSelected})
        action->setEnabled(false);
    m_form.scrollBar->setValue(0);
    return true;
}

// The plots write their series into the document before the base class saves it; the other order
// would save the old series. While m_selectedOnly is set, only the block is written.
bool SeriesWindow::saveFile() const
{
    if (!m_plots->save(dataFile(), m_dataPath, m_selectedOnly))
        return false;
    return ExpWindow::saveFile();
}

// Builds one record per point, each led by the splitter, from the first two plots and, where the
// window needs it, a fourth field. Any mismatch gives an empty text rather than a partial one.
QString SeriesWindow::getUpdatedDataToServer() const
{
    QString text;
    if (m_plots->plotCount() < 2)
        return text;
    const QVector<LinePlotValue>* area = m_plots->plotAt(0)->plot->getSelectedValuesArray();
    const QVector<LinePlotValue>* intensity = m_plots->plotAt(1)->plot->getSelectedValuesArray();
    const QVector<LinePlotValue>* fourth = fourthField();
    // The loop indexes every series with the area's index, so unequal lengths would read past an
    // end.
    if (!area || !intensity || area->isEmpty() || area->size() != intensity->size())
        return text;
    if (needsFourthField() && (!fourth || fourth->size() != area->size()))
        return text;
    for (int j = 0; j < area->size(); ++j) {
        const LinePlotValue& a = area->at(j);
        // A point at time 5 with area 1234.6 and intensity 0.5 becomes "5;1235;0.5" after the
        // splitter.
        text += K::ExpDataSplitter + QString::number(a.time) + QLatin1Char(';') + areaText(a.value)
            + QLatin1Char(';') + valueText(intensity->at(j).value);
        if (needsFourthField())
            text += QLatin1Char(';') + valueText(fourth->at(j).value);
        // A label follows its point as a separate record with the point's index, counted from 0
        // within the series sent, not its time.
        if (!a.label.isEmpty())
            text += K::ExpDataSplitter + K::LabelRecord
                + QStringLiteral(";%1;%2").arg(j).arg(a.label);
    }
    return text;
}

// Returns whether closing may go on: true when nothing changed, the edits were discarded or the
// save worked. Cancelling the question counts as no.
bool SeriesWindow::maybeSave()
{
    if (!isWindowModified())
        return true;
    const auto answer = QMessageBox::warning(this, tr("Question"),
        tr("The file has been modified.\nDo you want to save your changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    if (saveFile())
        return true;
    // Closing now would lose the edits.
    showPlainMessage(this, QMessageBox::Warning, tr("Error"),
        tr("The session could not be saved; the window stays open.\n%1")
            .arg(dataFile() ? dataFile()->fileName() : QString()));
    return false;
}

void SeriesWindow::closeEvent(QCloseEvent* event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void SeriesWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

// Edits go through here so that listeners hear of the change and maybeSave later asks about it.
void SeriesWindow::markEdited()
{
    emit expDataChanged(this);
    setWindowModified(true);
}

// The position in the list is the index within the selected data, so the values must come from
// that same series in unchanged order. Empty labels are passed on too.
void SeriesWindow::applyLabels(const QVector<LinePlotValue>& values)
{
    for (int j = 0; j < values.size(); ++j)
        m_plots->addLabelToSelected(values.at(j).label, j);
    markEdited();
}

void SeriesWindow::onPlotSelectionChanged()
{
    const bool block = m_plots->isBlockSelected();
    for (QAction* action : {m_form.cut, m_form.saveSelected, m_form.printSelected})
        action->setEnabled(block);
}

// The cut changes the plots and the document's modification time in memory; the series reach the
// document when saveFile runs.
void SeriesWindow::on_actionCut_triggered()
{
    if (!askQuestion(this, tr("Question"), tr("Cut selected ?")))
        return;
    m_plots->deleteSelectedBlock();
    markEdited();
    if (DataFile* file = dataFile()) {
        const QDateTime now = QDateTime::currentDateTime();
        if (file->modified() != now)
            file->setModified(now);
    }
    // Enabled only once there is a cut to take back.
    m_form.undo->setEnabled(true);
}

// One step only: the button goes off again until the next cut. The window's modified mark is left
// as it is.
void SeriesWindow::on_actionUndo_triggered()
{
    m_plots->undo();
    m_form.undo->setEnabled(false);
    emit expDataChanged(this);
}

// Works on the first chart shown on screen, and does nothing when all are hidden.
void SeriesWindow::on_actionEdit_labels_triggered()
{
    PlotInfo* first = m_plots->findFirstVisible();
    if (!first)
        return;
    auto dialog = std::make_unique<LabelsDialog>(this);
    dialog->setCanAddIntervals();
    dialog->addLabels(first->plot->getSelectedValuesArray());
    if (dialog->exec() == QDialog::Accepted) {
        const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("LabelsTable"));
        const QList<QTableWidgetItem*> items = table->selectedItems();
        // The first selected cell carries its point index in the user role, and the view moves
        // there when the dialog is accepted.
        if (!items.isEmpty())
            m_plots->scrollToPoint(items.constFirst()->data(Qt::UserRole).toInt());
    }
    // Tested separately from the dialog's result, so changed labels are applied however the dialog
    // was closed.
    if (dialog->isWindowModified())
        applyLabels(dialog->values);
}

// The dialog is filled before it runs. It has plots of its own, so label edits made there are
// copied back from its first plot afterwards.
void SeriesWindow::on_actionStatistics_triggered()
{
    auto dialog = std::make_unique<MonStatwindow>(this);
    dialog->setSubject(getDefaultSaveFileName(QString(), QString()));
    prepareStatistics(dialog.get());
    dialog->exec();
    if (dialog->isWindowModified() && dialog->multiPlot->plotCount() > 0) {
        const QVector<LinePlotValue>* values
            = dialog->multiPlot->plotAt(0)->plot->getSelectedValuesArray();
        if (values)
            applyLabels(*values);
    }
}

void SeriesWindow::on_actionSave_as_picture_triggered()
{
    const QString path = getSaveFileName(this, tr("Save as picture"),
        getDefaultSaveFileName(QStringLiteral("png"), QString()), tr("PNG files (*.png)"));
    if (!path.isEmpty())
        m_plots->saveAsPicture(path, false);
}

void SeriesWindow::on_actionExport_to_CSV_triggered()
{
    m_plots->exportToCSV(this, getDefaultSaveFileName(QStringLiteral("csv"), QString()));
}

// False also when the owner is some other kind of widget, as the cast then gives null.
bool SeriesWindow::ownerSaveAs()
{
    // Only the session viewer can save the session under a new name.
    auto* viewer = qobject_cast<ViewExpWidget*>(owner());
    return viewer && viewer->saveAs();
}

// Saves the block as a session of its own through the owner, with the flag telling saveFile to
// write just the block.
void SeriesWindow::on_actionSave_selected_triggered()
{
    DataFile* file = dataFile();
    // Without a block the new document would hold empty series that no window can load.
    if (!file || !m_plots->isBlockSelected())
        return;
    m_selectedOnly = true;
    const QString original = file->fileName();
    ownerSaveAs();
    // Saving under a new name may rename the open document; the old name is put back so that later
    // saves go to the original session.
    if (file->fileName() != original)
        file->setFileName(original);
    // Left set, the flag would make the next ordinary save write only the block.
    m_selectedOnly = false;
}

// The preview asks for pages while exec runs, possibly several times, so the flag is cleared only
// after it returns.
void SeriesWindow::on_actionPrint_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    connect(&preview, &CustomPrintPreviewDialog::paintPages, this, &SeriesWindow::paintPages);
    preview.exec();
    m_selectedOnly = false;
}

void SeriesWindow::on_actionPrintSelected_triggered()
{
    m_selectedOnly = true;
    on_actionPrint_triggered();
}

// The copy needs as many plots as the window's own widget, because assign copies nothing between
// widgets with different counts.
MultiPlotWidget* SeriesWindow::makePrintCopy()
{
    return new MultiPlotWidget(this);
}

// Prints the series page by page along the time axis. For a selection it trims a hidden copy, so
// the plots on screen keep their data.
void SeriesWindow::paintPages(QPagedPaintDevice* device)
{
    const QRect page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    // Moved to the origin, since the painter's coordinates start at the corner of the printable
    // area.
    const QRect rect(0, 0, page.width(), page.height());
    // No plot can be laid out on a page without width.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QPainter painter;
    if (!painter.begin(device))
        return;
    std::unique_ptr<MultiPlotWidget> copy;
    MultiPlotWidget* source = m_plots;
    if (m_selectedOnly) {
        copy.reset(makePrintCopy());
        copy->hide();
        copy->assign(m_plots);
        copy->deleteUnselected(false);
        source = copy.get();
    }
    // Goes by the checked actions, not by visibility on screen, because the charts of the hidden
    // copy are not on screen.
    const LinePlotWidget* first = nullptr;
    for (int k = 0; k < source->plotCount() && !first; ++k) {
        if (source->plotAt(k)->action->isChecked())
            first = source->plotAt(k)->plot;
    }
    const int keptPosition = first ? first->getViewPositionX() : 0;
    const bool keptBars = source->getShowAsBars();

    // The first page also lays the plots out for the page size.
    source->setViewPositionX(0, true);
    source->paintTo(painter, rect, false, true);
    // Read after the first page is painted, when the chart has its page layout; earlier values
    // would reflect the window's size.
    const int total = first ? first->getGraphRect().width() : 0;
    const int pageWidth = first ? first->getViewRect().width() : 0;
    // A total of 2500 with a page width of 1000 gives pages at 0, 1000 and 2000. The test for a
    // positive width prevents an endless loop when no plot is checked.
    for (int position = pageWidth; pageWidth > 0 && position < total; position += pageWidth) {
        device->newPage();
        // Not clamped, so the last page starts exactly where the one before ended; clamping to
        // 1500 in that example would print a stretch twice.
        source->setViewPositionX(position, false);
        source->paintTo(painter, rect, false, true);
    }
    painter.end();
    // Painting moved and laid out the window's own plots when no copy was used, so the position
    // and bar style kept earlier are put back.
    source->setViewPositionX(keptPosition, true);
    source->setShowAsBars(keptBars);
}

// Dragging the bar moves the plots; their visibleAreaChanged signal then returns through
// updateScrollBar. QScrollBar reports only actual changes of value, so setting an equal value ends
// the round.
void SeriesWindow::on_SB_valueChanged(int value)
{
    m_navigation.scrollTo(value);
}

// The vertical position is ignored, as the bar covers the time axis alone.
void SeriesWindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    m_navigation.updateScrollBar(positionx, totalwidth, pagewidth);
}

void SeriesWindow::updateNavigation()
{
    m_navigation.updateNavigation();
}

// These slot names have the form that Qt's connectSlotsByName matches against object names, so
// renaming one may silently cut its connection.
void SeriesWindow::on_actionTo_begin_triggered()
{
    m_navigation.toBeginning();
}

void SeriesWindow::on_actionTo_end_triggered()
{
    m_navigation.toEnding();
}

void SeriesWindow::on_actionPrevious_triggered()
{
    m_navigation.stepBack();
}

void SeriesWindow::on_actionNext_triggered()
{
    m_navigation.stepForward();
}

void SeriesWindow::on_actionZoomIn_triggered()
{
    m_navigation.zoomInX();
}

void SeriesWindow::on_actionZoomOut_triggered()
{
    m_navigation.zoomOutX();
}

// Vertical zoom has its own limit, 10 instead of the 20 used across.
void SeriesWindow::on_actionZoomInVertical_triggered()
{
    m_navigation.zoomInY();
}

void SeriesWindow::on_actionZoomOutVertical_triggered()
{
    m_navigation.zoomOutY();
}
