#pragma once

#include <QFrame>
#include <QPixmap>

#include <memory>

class BarChartWidgetPrivate;
class LegendWidget;

// A vertical bar chart of named values with a caption and a zero line; each bar takes the next
// series colour and the selected bar stands out. A linked legend lists and selects the bars.
class BarChartWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BarChartWidget(QWidget* parent = nullptr);
    ~BarChartWidget() override;

    void reset();
    // Appends a bar and selects it.
    void addValue(const QString& name, double value, const QString& comment = QString());
    // Index -1 means the last bar.
    void changeValue(double value, int index = -1);
    void setPlotName(const QString& name);
    void setPrecission(int precission);
    void setNormalized(bool on);
    void setFromZero(bool on);
    void setLegendWidget(LegendWidget* legend);
    // Fills the linked legend with the bars and selects the selected bar's row.
    void prepareAll();
    QPixmap getAsPicture(const QSize& size) const;

    const BarChartWidgetPrivate* chart() const { return d.get(); }

public slots:
    void currentLegendRowChanged(int row);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LegendWidget* m_legend = nullptr;
    std::unique_ptr<BarChartWidgetPrivate> d;
};
