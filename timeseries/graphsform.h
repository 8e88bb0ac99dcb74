#pragma once

#include <QWidget>

class MultiPlotWidget;
class QResizeEvent;
class QToolButton;

// The live plots of a running environment series, large and on top of everything: a copy of
// the capture screen's plots that follows the series point by point. "Back" closes it; it
// deletes itself when closed.
class GraphsForm : public QWidget
{
    Q_OBJECT

public:
    explicit GraphsForm(MultiPlotWidget* source, QWidget* parent = nullptr);

    MultiPlotWidget* plots() const { return m_plots; }
    QToolButton* backButton() const { return m_back; }

public slots:
    void environmentValuesReceived(int area, double intensity, unsigned int time, bool refresh);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MultiPlotWidget* m_plots;
    QToolButton* m_back;
};
