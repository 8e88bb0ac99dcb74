#pragma once

#include "widgets/plotvalue.h"

#include <QFrame>
#include <QPixmap>

#include <memory>

class QPlotAxis;
class QPlotBase;
class QPlotWidgetPrivate;

// The general chart: a title, an X and a Y axis, background bands, grid lines, any number of
// series and a legend under the plot. It reports the item under the mouse, lets the user type
// the Y range by clicking on the Y labels and renders itself into pictures. Callers call
// fullUpdate after changing axes, labels, title, legend or series.
class QPlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit QPlotWidget(const QString& title = QString(), QWidget* parent = nullptr);
    ~QPlotWidget() override;

    void setTitle(const QString& title);
    void showTitle(bool show);
    void showLegend(bool show);
    // The widget takes the axis and deletes the one it held; null is ignored.
    void setXAxis(QPlotAxis* axis);
    void setYAxis(QPlotAxis* axis);
    QPlotAxis* getXAxis() const;
    QPlotAxis* getYAxis() const;
    // The widget takes the series.
    void addPlot(QPlotBase* plot);
    void selectPlot(int index);
    void removeAllPlots();
    int getPlotsNumber() const;
    QRect getPlotArea() const;
    // Places the series and the axes' marks this many pixels inside the plot area, so that
    // markers at its edges show whole (QPlotWidgetPrivate::setSeriesMargin).
    void setSeriesMargin(int pixels);
    void setHoverPoints(bool hover) { m_hoverPoints = hover; }

    void paintTo(QPainter& painter, QRect rect, bool dark);
    void fullUpdate();
    QPixmap getAsPicture(QSize size = QSize(-1, -1), double ratio = 1.0);
    bool saveAsPicture(const QString& path, QSize size = QSize(-1, -1));

    // Rounds a value range to readable axis bounds: a span is cut into at most ten whole
    // steps, ends not kept move outwards to multiples of the step (within the limits when
    // those are used) and divisions is the largest count from 10 down to 2 that splits the
    // span evenly, else 1. The axis then gets divisions + 1 marks.
    static void computeSuitableAxisParameters(double* start, bool keepStart, double* end,
        bool keepEnd, int* divisions, bool useLowLimit = false, double lowLimit = 0.0,
        bool useHighLimit = false, double highLimit = 0.0);

    QPlotWidgetPrivate* d() const { return m_d.get(); }

signals:
    // The item under the mouse and its series; a default value and null when it left them.
    void hoverPoint(const PlotValue& value, const QPlotBase* plot);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QPlotWidgetPrivate> m_d;
    bool m_hoverPoints = false;
    PlotValue m_lastValue;
    const QPlotBase* m_lastPlot = nullptr;
};
