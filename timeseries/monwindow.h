#pragma once

#include "timeseries/serieswindow.h"

#include <QVector>

#include <memory>

class QToolButton;
namespace Ui {
class MonWindow;
}

// The result window of environment series: the series window with the bar view ("Analysis"),
// the deviation cloud in a window of its own and the session's video.
class MonWindow : public SeriesWindow
{
    Q_OBJECT

public:
    // visiblePlots: the plots that start shown (all when empty); saved settings win.
    MonWindow(QWidget* parent, QWidget* owner, const QVector<int>& visiblePlots);
    ~MonWindow() override;

    bool loadFile(DataFile* file) override;
    QToolButton* playButton() const { return m_playButton; }

protected:
    void prepareStatistics(MonStatwindow* dialog) override;

private slots:
    void on_actionCloud_triggered();
    void on_actionAnalysis_triggered(bool checked);
    void playVideo();

private:
    std::unique_ptr<Ui::MonWindow> ui;
    QToolButton* m_playButton = nullptr;
};
