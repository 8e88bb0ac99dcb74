#include "timeseries/monwindow.h"

#include "app/utils.h"
#include "document/datafile.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "timeseries/monstatwindow.h"
#include "timeseries/multiplotwidget.h"
#include "timeseries/timeserieskeys.h"
#include "ui_monwindow.h"
#include "views/environmentcloudwidget.h"
#include "widgets/lineplot.h"
#include "widgets/widgethelpers.h"

#include <QToolButton>

namespace K = TimeSeriesKeys;

MonWindow::MonWindow(QWidget* parent, QWidget* owner, const QVector<int>& visiblePlots)
    : SeriesWindow(parent, owner, K::EnvironmentPath)
    , ui(std::make_unique<Ui::MonWindow>())
{
    ui->setupUi(this);
    ui->actionAnalysis->setEnabled(false);
    setupSeries(formOf(ui.get()), false, {ui->actionAnalysis, ui->actionCloud});

    if (!visiblePlots.isEmpty()) {
        m_plots->setVisibleAll(false, true);
        for (int index : visiblePlots)
            m_plots->setVisiblePlot(index, true, false);
    }
    m_plots->loadFromConfig(K::ResultGroup);

    if (UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionAddons),
            AccountKeys::key(AccountKeys::OptionRecordVideo))) {
        m_playButton = new QToolButton(m_plots);
        m_playButton->setText(tr("Play video"));
        m_playButton->setIcon(QIcon(QStringLiteral(":/images/icons/play.svg")));
        m_playButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_playButton->adjustSize();
        connect(m_playButton, &QToolButton::clicked, this, &MonWindow::playVideo);
        m_playButton->hide();
        m_playButton->move(0, 0);
    }
}

MonWindow::~MonWindow() = default;

bool MonWindow::loadFile(DataFile* file)
{
    if (!SeriesWindow::loadFile(file))
        return false;
    ui->actionAnalysis->setEnabled(true);
    if (m_playButton
        && UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionAddons),
            AccountKeys::key(AccountKeys::OptionRecordVideo))) {
        const QString filter = QStringLiteral("*%1.%2")
                                   .arg(file->created().toSecsSinceEpoch())
                                   .arg(K::VideoExtension);
        const QFileInfoList videos
            = listDirectory(checkLocalDirectory(K::VideoFolder), filter, QString(), QDir::Unsorted);
        if (videos.isEmpty()) {
            m_playButton->hide();
        } else {
            m_playButton->setProperty(K::VideoFileProperty, videos.constFirst().absoluteFilePath());
            m_playButton->show();
            m_playButton->raise();
        }
    }
    return true;
}

void MonWindow::prepareStatistics(MonStatwindow* dialog)
{
    dialog->loadFrom(m_plots);
}

void MonWindow::on_actionCloud_triggered()
{
    PlotInfo* area = m_plots->searchBySaveName(K::Area);
    PlotInfo* intensity = m_plots->searchBySaveName(K::Intensity);
    if (!area || !intensity)
        return;
    auto* cloud = new EnvironmentCloudWidget();
    cloud->load(area->plot, intensity->plot, true);
    cloud->setAttribute(Qt::WA_DeleteOnClose);
    cloud->show();
}

void MonWindow::on_actionAnalysis_triggered(bool checked)
{
    m_plots->setShowAsBars(checked);
}

void MonWindow::playVideo()
{
    const QString path = m_playButton->property(K::VideoFileProperty).toString();
    openVideoFile(this, path);
}
