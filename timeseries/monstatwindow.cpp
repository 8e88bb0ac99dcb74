/*
 * Shows a copy of a series' plots for setting labels and runs the statistics report on it.
 * loadFrom fills the copy; labels then come from a right click or from LabelsDialog, and
 * updateCalculate must follow such a change, because the report is offered from two labels up.
 * Calculate opens a print preview whose painting hands m_csvTable to StatisticsReport, and the CSV
 * export writes that same table. Zooming, stepping and scrolling go to m_navigation, which holds
 * the plots, the scroll bar and the actions.
 */
#include "timeseries/monstatwindow.h"

#include "app/csvfile.h"
#include "reports/customprintpreviewdialog.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "timeseries/labelsdialog.h"
#include "timeseries/labeltext.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/statisticsreport.h"
#include "timeseries/timeserieskeys.h"
#include "ui_monstatwindow.h"
#include "widgets/filedialogs.h"
#include "widgets/lineplot.h"
#include "widgets/menubuttonaction.h"
#include "widgets/toolbaractions.h"
#include "widgets/windowplacement.h"

#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace K = TimeSeriesKeys;

namespace {
// The least width of the hint above the plots.
const int InfoMinimumWidth = 360;

// The height the label's plain text takes wrapped at that width, with its margins. QLabel's own
// height for a width never goes below the label's least height, which follows this one.
int wrappedHeight(const QLabel* label, int width)
{
    const QMargins margins = label->contentsMargins();
    // QLabel's margin applies on each side, hence twice: a width of 360 with a margin of 4 and no
    // contents margins leaves 352.
    const int inner = 2 * label->margin();
    // At least 1, so that a label narrower than its margins still gives a valid rectangle.
    const int room = std::max(1, width - margins.left() - margins.right() - inner);
    // Half the largest int leaves the height practically unbounded, with headroom against
    // overflow.
    const QRect text = label->fontMetrics().boundingRect(
        QRect(0, 0, room, std::numeric_limits<int>::max() / 2), Qt::TextWordWrap, label->text());
    return text.height() + margins.top() + margins.bottom() + inner;
}
} // namespace

MonStatwindow::MonStatwindow(QWidget* parent)
    : QDialog(parent)
    , multiPlot(new MultiPlotWidget())
    , ui(std::make_unique<Ui::MonStatwindow>())
{
    ui->setupUi(this);
    // Kept before a subject is added, so setSubject can run again without piling up names.
    m_ownTitle = windowTitle();
    // This replaces all flags, so the single flag below has to be changed after it.
    setWindowFlags(Qt::Window);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindowOnDesktop(this);
    setWindowModified(false);

    multiPlot->setShowCalcValues(true);
    multiPlot->setCanMouseSelect(false);
    connect(multiPlot, &MultiPlotWidget::visibleAreaChanged, this, &MonStatwindow::updateScrollBar);
    connect(multiPlot, &MultiPlotWidget::rightClicked, this, &MonStatwindow::rightClicked);
    // The plots were made without a parent; adding them to the layout gives them one.
    ui->verticalLayout->addWidget(multiPlot);
    // Filled by position, so the order must follow PlotNavigation's fields.
    m_navigation = PlotNavigation {multiPlot, ui->SB, ui->actionZoomIn, ui->actionZoomOut,
        ui->actionZoomInVertical, ui->actionZoomOutVertical, ui->actionTo_begin, ui->actionTo_end,
        ui->actionPrevious, ui->actionNext};

    for (QAction* action : {ui->actionNext, ui->actionPrevious, ui->actionTo_end,
             ui->actionTo_begin, ui->actionCalculate})
        action->setEnabled(false);
    ui->actionEdit_labels->setEnabled(true);
    if (auto* button
        = qobject_cast<QToolButton*>(ui->mainToolBar->widgetForAction(ui->actionCalculate)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui->SB->setValue(0);
    ui->SB->setMaximum(0);
    updateNavigation();
    ui->mainToolBar->addAction(new MenuButtonAction(this, multiPlot->getSelectPlotsMenu(),
        QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")), tr("View")));
    ui->mainToolBar->setIconSize(toolIconSize());
    multiPlot->setVisibleAll(false, true);
    multiPlot->setVisiblePlot(0, true, false);
    multiPlot->setVisiblePlot(1, true, false);
    ui->infoLabel->setShowBorder(false);
    // At the window's narrowest the hint still reads whole: it keeps a width, and at every
    // width the height its text needs wrapped there.
    ui->infoLabel->ensurePolished();
    // Read after the style is applied and before the minimum is raised, so the event filter can
    // let the label shrink again to its own least height.
    m_infoLeastHeight = ui->infoLabel->minimumHeight();
    ui->infoLabel->setMinimumWidth(InfoMinimumWidth);
    ui->infoLabel->setMinimumHeight(
        std::max(m_infoLeastHeight, wrappedHeight(ui->infoLabel, InfoMinimumWidth)));
    ui->infoLabel->installEventFilter(this);
}

MonStatwindow::~MonStatwindow() = default;

bool MonStatwindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->infoLabel && event->type() == QEvent::Resize) {
        const int needed
            = std::max(m_infoLeastHeight, wrappedHeight(ui->infoLabel, ui->infoLabel->width()));
        // Setting the minimum can resize the label again; at an unchanged width the height is
        // equal and the chain ends.
        if (needed != ui->infoLabel->minimumHeight())
            ui->infoLabel->setMinimumHeight(needed);
    }
    return QDialog::eventFilter(watched, event);
}

void MonStatwindow::setSubject(const QString& subject)
{
    // Qt shows [*] as an asterisk while the window is modified. Both texts go into one arg call,
    // so a %1 in the subject stays as typed.
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(m_ownTitle, subject));
}

void MonStatwindow::updateCalculate()
{
    ui->actionCalculate->setEnabled(multiPlot->getNumLabelsFromSelected() > 1);
}

void MonStatwindow::loadFrom(MultiPlotWidget* source)
{
    if (!source)
        return;
    multiPlot->assign(source);
    multiPlot->clearSelection(true);
    updateCalculate();
    for (int j = 0; j < source->plotCount(); ++j) {
        // The check mark in the menu and the plot's visibility are set separately, so both have to
        // follow the source.
        const bool shown = source->plotAt(j)->action->isChecked();
        if (PlotInfo* info = multiPlot->plotAt(j))
            info->action->setChecked(shown);
        multiPlot->setVisiblePlot(j, shown, true);
    }
    // A shorter series is padded with missing points, which the statistics leave out.
    multiPlot->addPointsTo(multiPlot->getMaxValuesCount() - 1, true, LinePlotValue::DerivedMissing);
}

void MonStatwindow::clearLabels()
{
    int longest = 0;
    for (int k = 0; k < multiPlot->plotCount(); ++k) {
        const LinePlotWidget* chart = multiPlot->plotAt(k)->plot;
        for (int j = 0; j < chart->getDataSetCount(); ++j)
            longest = std::max(longest, chart->getValuesArray(j)->size());
    }
    // Labels go by index, so the longest series of all plots sets the range; the modified flag is
    // left as it is.
    for (int i = 0; i < longest; ++i)
        multiPlot->addLabel(QString(), i);
    updateCalculate();
}

void MonStatwindow::rightClicked(int index)
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Label"), tr("Please enter label"),
        QLineEdit::Normal, multiPlot->getLabelFromSelected(index), &ok,
        Qt::Sheet | Qt::MSWindowsFixedSizeDialogHint);
    if (!ok)
        return;
    // An empty answer goes through and clears the label, unlike in LabelsDialog's edit.
    multiPlot->addLabel(cleanLabelText(text).trimmed(), index);
    setWindowModified(true);
    updateCalculate();
}

void MonStatwindow::on_actionEdit_labels_triggered()
{
    PlotInfo* first = multiPlot->findFirstVisible();
    if (!first)
        return;
    LabelsDialog dialog(this);
    dialog.setCanAddIntervals();
    dialog.addLabels(first->plot->getSelectedValuesArray());
    if (dialog.exec() == QDialog::Accepted) {
        const auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("LabelsTable"));
        const QList<QTableWidgetItem*> items = table->selectedItems();
        if (!items.isEmpty())
            multiPlot->scrollToPoint(items.constFirst()->data(Qt::UserRole).toInt());
    }
    // Checked whatever exec returned, so edits count even when the dialog was closed without "Go
    // to".
    if (dialog.isWindowModified()) {
        // The dialog held a copy of the same series, so j is the same point; empty labels are
        // written too, which carries deletions over.
        for (int j = 0; j < dialog.values.size(); ++j)
            multiPlot->addLabel(dialog.values.at(j).label, j);
        setWindowModified(true);
        updateCalculate();
    }
}

// This slot and the other on_ slots are connected by setupUi through their names, so renaming one
// or its action cuts the link without a compile error.
void MonStatwindow::on_actionZoomIn_triggered()
{
    m_navigation.zoomInX();
}

void MonStatwindow::on_actionZoomOut_triggered()
{
    m_navigation.zoomOutX();
}

void MonStatwindow::on_actionTo_begin_triggered()
{
    m_navigation.toBeginning();
}

void MonStatwindow::on_actionTo_end_triggered()
{
    m_navigation.toEnding();
}

void MonStatwindow::on_actionPrevious_triggered()
{
    m_navigation.stepBack();
}

void MonStatwindow::on_actionNext_triggered()
{
    m_navigation.stepForward();
}

void MonStatwindow::on_actionZoomInVertical_triggered()
{
    m_navigation.zoomInY();
}

void MonStatwindow::on_actionZoomOutVertical_triggered()
{
    m_navigation.zoomOutY();
}

void MonStatwindow::on_SB_valueChanged(int value)
{
    m_navigation.scrollTo(value);
}

// The opposite way to on_SB_valueChanged: the plots report their visible area and the scroll bar
// follows.
void MonStatwindow::updateScrollBar(int positionx, int, int totalwidth, int pagewidth)
{
    m_navigation.updateScrollBar(positionx, totalwidth, pagewidth);
}

void MonStatwindow::updateNavigation()
{
    m_navigation.updateNavigation();
}

QString MonStatwindow::plainTitle() const
{
    QString title = windowTitle();
    // windowTitle still holds the [*] marker, which must not reach the preview title or the file
    // name: "Name [*]" becomes "Name".
    title.remove(QRegularExpression(QStringLiteral(" ?\\[\\*\\]")));
    return title;
}

void MonStatwindow::on_actionCalculate_triggered()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    CustomPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(plainTitle());
    preview.setCSVExport(
        UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionView),
            AccountKeys::key(AccountKeys::OptionExportToCsv)));
    connect(&preview, &CustomPrintPreviewDialog::paintPages, this, &MonStatwindow::paintRequested);
    connect(
        &preview, &CustomPrintPreviewDialog::onExportToCSV, this, &MonStatwindow::onExportToCSV);
    // Blocks until the preview closes, so printer and preview can live on the stack while the
    // connected slots run.
    preview.exec();
}

void MonStatwindow::paintRequested(QPagedPaintDevice* device)
{
    // A repeated paint request builds a new report from the plots; m_csvTable outlives it for the
    // export.
    StatisticsReport(multiPlot).paint(device, m_csvTable);
}

void MonStatwindow::onExportToCSV()
{
    CSVFile file;
    if (!openCSV(file, this, plainTitle() + QStringLiteral(".csv")))
        return;
    file << m_csvTable;
    file.close();
}
