#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

class AnalysisZone;
class HZonesBarWidgetPrivate;
class LegendWidget;

// Values as horizontal bars over a scale of coloured value zones: a title row, one row per
// value (one or two parts), the zone row and the mark labels. Owners add zones, then values,
// call calcAll and link a legend through setLegendWidget and prepareAll.
class HZonesBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HZonesBarWidget(QWidget* parent = nullptr);
    ~HZonesBarWidget() override;

    // Zones are added before values; the widget keeps its own copy of the zone.
    void addZone(const AnalysisZone* zone, double step);
    void addValue(const QString& name, double value, const QString& description,
        const QColor& color = QColor());
    void addDoubleValue(const QString& name, double value, double value2,
        const QString& description, const QColor& color = QColor(),
        const QColor& color2 = QColor());
    void setLastValueSuffix(const QString& suffix, const QString& suffix2);
    void calcAll();
    void reset();

    void setLegendWidget(LegendWidget* legend);
    void prepareAll();

    int getSelectedIndex() const;
    // The value texts the rows show, in row order; a double row gives its two.
    QStringList valueTexts() const;
    QString title() const;
    void setTitle(const QString& title);
    void setAbsValues(bool on);
    void setAbsPosZoneValues(bool on);
    void setPrecission(int precission);
    void setShowZoneInTitle(bool on);
    void setDrawZoneBars(bool on);
    void setDrawZeroLine(bool on);
    void setCenterTitle(bool on);
    // For a bar whose left and right stand for sides that must not swap (the body's): right-
    // to-left layout then mirrors only its title.
    void setKeepSides(bool on);

    // True when every row sits at the scale's lower end; false without zones.
    bool allInMin() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The widget at the requested width (700 for an invalid size) and its size-hint height,
    // in the light colours, without the selection.
    QPixmap getAsPicture(const QSize& size, double ratio);

signals:
    void clicked(int index);

public slots:
    void currentLegendRowChanged(int currentRow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void changed();

    LegendWidget* m_legendWidget = nullptr;
    std::unique_ptr<HZonesBarWidgetPrivate> d;
};
