#pragma once

#include "timeseries/serieswindow.h"

#include <memory>

namespace Ui {
class MedWindow;
}

// The result window of meditation series: the series window over the meditation plots,
// opening on the entropy; its upload text carries the stored entropy as a fourth field.
class MedWindow : public SeriesWindow
{
    Q_OBJECT

public:
    MedWindow(QWidget* parent, QWidget* owner);
    ~MedWindow() override;

protected:
    bool needsFourthField() const override { return true; }
    const QVector<LinePlotValue>* fourthField() const override;
    void prepareStatistics(MonStatwindow* dialog) override;
    MultiPlotWidget* makePrintCopy() override;

private:
    std::unique_ptr<Ui::MedWindow> ui;
};
