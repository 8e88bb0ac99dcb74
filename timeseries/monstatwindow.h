#pragma once

#include "app/stringtable.h"
#include "timeseries/plotnavigation.h"

#include <QDialog>

#include <memory>

class MultiPlotWidget;
class QPagedPaintDevice;
namespace Ui {
class MonStatwindow;
}

// The statistics dialog over a copy of a series: the user labels the borders of the stretches
// to compare (right click or the labels dialog), and Calculate shows the statistics report in
// a print preview, from which its table can be saved as CSV. The opener reads the labels back
// when the dialog is modified.
class MonStatwindow : public QDialog
{
    Q_OBJECT

public:
    explicit MonStatwindow(QWidget* parent = nullptr);
    ~MonStatwindow() override;

    // Copies the opener's plots, their data and visibility, and shows every point.
    void loadFrom(MultiPlotWidget* source);
    // Titles the window "Statistics - <subject>". The mark of changed labels follows the
    // subject at once: the title shown ends with it, or with the mark.
    void setSubject(const QString& subject);
    // Removes every label of the copy.
    void clearLabels();
    // Enables Calculate when the series carries at least two labels.
    void updateCalculate();

    MultiPlotWidget* multiPlot;

public slots:
    void updateNavigation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_actionEdit_labels_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionTo_begin_triggered();
    void on_actionTo_end_triggered();
    void on_actionPrevious_triggered();
    void on_actionNext_triggered();
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_SB_valueChanged(int value);
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void rightClicked(int index);
    void on_actionCalculate_triggered();
    void paintRequested(QPagedPaintDevice* device);
    void onExportToCSV();

private:
    QString plainTitle() const;

    std::unique_ptr<Ui::MonStatwindow> ui;
    // The form's own title, which setSubject extends.
    QString m_ownTitle;
    StringTable m_csvTable;
    PlotNavigation m_navigation;
    // The hint's own least height, for its icon and margins.
    int m_infoLeastHeight = 0;

    friend class TestStatisticsWindow;
};
