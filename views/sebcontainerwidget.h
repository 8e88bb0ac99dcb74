#pragma once

#include <QList>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class AnalysisZones;
class DataFile;
class HZonesBarWidget;
class LegendWidget;

// The summary analysis of one or several sessions as six zone bars: stress, energy, organs
// balance, organs disbalance in percent, organs in disbalance (left and right) and the
// disbalance energy domination (left and right). The four organ bars hide while every
// session sits at the start of their scale.
class SEBContainerWidget : public QWidget
{
    Q_OBJECT

public:
    enum Bar {
        Stress = 0,
        Energy,
        OrgansBalance,
        DisbalancePercent,
        DisbalanceCount,
        DisbalanceDomination,
        BarCount
    };

    explicit SEBContainerWidget(QWidget* parent = nullptr);

    // A container in a frameless scroll area added to the parent's layout, with a legend beside
    // it in a splitter when asked for.
    static SEBContainerWidget* createSEBContainerWidget(QWidget* parent, bool withLegend);

    // Adds one value (or pair) per bar; false, changing nothing, without an analysis result.
    bool load(const DataFile* file, const QString& title, bool after = false);
    void reset();
    void calcAll();
    void prepareAll();

    void setLegendWidget(LegendWidget* legend);
    LegendWidget* getLegendWidget() const;

    bool isVisibleWidget(int index) const;
    void setVisibleWidget(int index, bool visible);
    // Whether the bar is drawn: its flag, and for the organ bars a value off the scale's start.
    bool isDrawn(int index) const;
    HZonesBarWidget* bar(int index) const { return m_bars.value(index); }

    int getSuitableVertSize() const;
    QPixmap getAsPicture(QSize size, double scale = 1.0, bool withComments = true);
    bool saveAsPicture(const QString& path, QSize size = QSize(-1, -1), bool withComments = true);
    // The bars at the container's natural height in the proportions of the size, rendered at
    // three times the resolution and three times the requested width.
    QPixmap getReportPixmap(const QSize& size);

    // The colour of the organ-count pair for the disbalance power: 3 red, 2 light red, 1 dark
    // yellow, anything else green.
    static QColor disbalanceCountColor(int power);
    // The mark step of a zone of that width on the bar's scale.
    static double markStep(int bar, double zoneWidth);

private:
    HZonesBarWidget* addBar(AnalysisZones* zones, int bar);

    QVector<bool> m_visible;
    QList<HZonesBarWidget*> m_bars;
    LegendWidget* m_legend = nullptr; // the one all bars follow
};
