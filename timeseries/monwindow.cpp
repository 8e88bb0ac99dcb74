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

#include <QDateTime>
#include <QFileInfo>
#include <QToolButton>

namespace K = TimeSeriesKeys;

namespace {
// The time a video's name ends with ("..._1700000000.mpg"), in seconds since 1970; -1 for a
// name of another form.
qint64 videoTime(const QFileInfo& video)
{
    bool ok = false;
    const qint64 seconds = video.completeBaseName().section(QLatin1Char('_'), -1).toLongLong(&ok);
    return ok && seconds > 0 ? seconds : -1;
}

// The session's video in the folder: the one named by the session's created time. A series
// stored before its video took that name has it under the time its wait began, before its
// first row (its created time): of the videos begun before that row and still written after
// it, the one begun last. A video that ended before the row belongs to an earlier session.
QString sessionVideo(const QString& folder, const QDateTime& created)
{
    const qint64 time = created.toSecsSinceEpoch();
    const QString named = QStringLiteral("%1.%2").arg(time).arg(K::VideoExtension);
    const QFileInfoList videos = listDirectory(
        folder, QStringLiteral("*.%1").arg(K::VideoExtension), QString(), QDir::Unsorted);
    QString found;
    qint64 foundTime = -1;
    for (const QFileInfo& video : videos) {
        if (video.fileName().endsWith(named))
            return video.absoluteFilePath();
        const qint64 begun = videoTime(video);
        if (begun < 0 || begun > time || begun <= foundTime
            || video.lastModified().toSecsSinceEpoch() < time)
            continue;
        found = video.absoluteFilePath();
        foundTime = begun;
    }
    return found;
}
} // namespace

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
        const QString video = sessionVideo(checkLocalDirectory(K::VideoFolder), file->created());
        if (video.isEmpty()) {
            m_playButton->hide();
        } else {
            m_playButton->setProperty(K::VideoFileProperty, video);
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
