#include "timeseries/medwindow.h"

#include "timeseries/monstatwindow.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/timeserieskeys.h"
#include "ui_medwindow.h"
#include "widgets/lineplot.h"

#include <QAction>

namespace K = TimeSeriesKeys;

namespace {
// The stored entropy: the plot after the five common ones.
constexpr int StoredEntropy = 5;
} // namespace

MedWindow::MedWindow(QWidget* parent, QWidget* owner)
    : SeriesWindow(parent, owner, K::MeditationPath)
    , ui(std::make_unique<Ui::MedWindow>())
{
    ui->setupUi(this);
    setupSeries(formOf(ui.get()), true, {});

    // Always opens on the first entropy plot, whatever the settings hold.
    m_plots->loadFromConfig(K::ResultGroup);
    m_plots->setVisibleAll(false, true);
    m_plots->setVisiblePlot(K::MidArea, false, true);
    m_plots->setVisiblePlot(K::Entropy, true, true);
}

MedWindow::~MedWindow() = default;

const QVector<LinePlotValue>* MedWindow::fourthField() const
{
    // The stored series, so the service gets what the document holds after a cut.
    const PlotInfo* entropy = m_plots->plotAt(StoredEntropy);
    return entropy ? entropy->plot->getSelectedValuesArray() : nullptr;
}

void MedWindow::prepareStatistics(MonStatwindow* dialog)
{
    MultiPlotWidget* copy = dialog->multiPlot;
    copy->createMedPlots();
    copy->assign(m_plots);
    copy->loadFromConfig(K::ResultGroup);
    copy->clearSelection(true);
    dialog->updateCalculate();
    for (int j = 0; j < m_plots->plotCount(); ++j) {
        const bool shown = m_plots->plotAt(j)->action->isChecked();
        copy->plotAt(j)->action->setChecked(shown);
        copy->setVisiblePlot(j, shown, true);
    }
}

MultiPlotWidget* MedWindow::makePrintCopy()
{
    auto* copy = SeriesWindow::makePrintCopy();
    copy->createMedPlots();
    return copy;
}
