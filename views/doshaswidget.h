#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <array>

class DataFile;
class HZonesBarWidget;
class LegendWidget;
class QVBoxLayout;
class SimpleImagePanel;

// The three doshas of one session.
struct DoshaDataSet
{
    std::array<double, 3> value {}; // energy deviation, drawn by the bars
    std::array<double, 3> dev {};
    std::array<double, 3> perc {};
};

// The three doshas of one or several sessions: for each an icon and a zone bar on the doshas
// scale, one value bar per session. A click on an icon or a value asks for the dosha's
// description with that session's values.
class DoshasWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DoshaCount = 3;

    explicit DoshasWidget(QWidget* parent = nullptr);

    // A panel in a frameless scroll area added to the parent's layout, with a legend beside it
    // in a splitter when asked for.
    static DoshasWidget* createDoshasContainerWidget(QWidget* parent, bool withLegend);

    // False, changing nothing, without an organs result or with fewer than three doshas.
    bool load(const DataFile* file, const QString& title);
    void reset();
    void calcAll();
    void prepareAll();

    void setLegendWidget(LegendWidget* legend);
    LegendWidget* getLegendWidget() const { return m_legend; }
    void setShowIcons(bool show);
    bool showIcons() const { return m_showIcons; }
    int iconSize() const { return m_iconSize; }
    const QList<DoshaDataSet>& dataSets() const { return m_dataSets; }
    HZonesBarWidget* bar(int index) const { return m_bars.value(index); }
    QList<SimpleImagePanel*> iconPanels() const;

    int getSuitableVertSize() const;
    QPixmap getAsPicture(QSize size, double scale = 1.0, bool withComments = true);
    bool saveAsPicture(const QString& path, QSize size = QSize(-1, -1), bool withComments = true);
    QPixmap getReportPixmap(const QSize& size);

    // The session a click on a dosha refers to: the value index, or for an icon (-1) the
    // session selected in the first bar, else the first; -1 when there is none.
    static int sessionForClick(int index, int selected, int count);

signals:
    // The description of a dosha for the window to show: a title, an HTML text and an icon.
    void infoRequested(const QString& title, const QString& text, const QPixmap& icon);

public slots:
    void clicked(int doshaIndex, int index);

private:
    void initBar(QVBoxLayout* layout, int index);
    void loadDosha(HZonesBarWidget* bar, const QString& name, const QString& comment, double value);

    bool m_showIcons = true;
    int m_iconSize = 64;
    QList<HZonesBarWidget*> m_bars;
    QList<DoshaDataSet> m_dataSets;
    LegendWidget* m_legend = nullptr;
};
