#pragma once

#include "app/fingertype.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

#include <memory>

class DataFile;
class DiagramWidgetPrivate;
class LegendWidget;
class QAction;
struct DiagramDataSet;
struct DiagramSector;

// The sector diagram of one or several sessions: the left and the right hand as two mirrored
// polar charts over coloured value zones, one outline per session. The health-status scale
// runs from -3 to 3; the energy-reserve scale (energy mode) from 0 to 10.
class DiagramWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DiagramWidget(bool energyMode, QWidget* parent = nullptr);
    ~DiagramWidget() override;

    // A diagram with an expanding size policy, inserted into the parent's box layout at the
    // index (appended for -1), with a legend beside it in a splitter when asked for.
    static DiagramWidget* createDiagramWidget(
        bool energyMode, QWidget* parent, bool withLegend, int insertIndex = -1);

    // Appends the session's sector values (the energy values with energy); false, adding
    // nothing, when the session has no sector diagram.
    bool load(const DataFile* file, const QString& title, bool energy = false, bool after = false);
    void reset();
    void prepareAll();

    void setLegendWidget(LegendWidget* legend);
    LegendWidget* getLegendWidget() const { return m_legendWidget; }
    const QList<DiagramDataSet>& diagramData() const;
    int getSelectedDiagram() const;

    void setShowValues(bool show);
    void setShowZones(bool show);
    void setShowOptimal(bool show);
    void setShowSelectedSectors(bool show);
    void setSelectedSectors(const QList<DiagramSector>& sectors, bool left);
    void setMinMax(int min, int max);

    void setDiagramVisible(int index, bool visible);
    void setDiagramColor(int index, const QColor& color);
    void setDiagramPenWidth(int index, int width);
    void scaleDiagram(int index, double offset, double factor);

    // An invalid size gives 1400 x 600; the linked legend's picture is joined at the right
    // with withLegend.
    QPixmap getAsPicture(QSize size = QSize(-1, -1), double scale = 1.0, bool withLegend = true,
        bool withComments = true);
    bool saveAsPicture(const QString& path, QSize size = QSize(-1, -1), bool withComments = true);

    DiagramWidgetPrivate* d() const { return m_d.get(); }

signals:
    void clickOnDiagram(const QString& name, double value, FingerType::Type finger, int sector);

public slots:
    void setShowLabels(bool show);
    void setShowTitle(bool show);
    void setShowParams(bool show);
    void setSelectedDiagram(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    LegendWidget* m_legendWidget = nullptr;
    QAction* m_showLabelsAction = nullptr;
    QAction* m_showTitleAction = nullptr;
    std::unique_ptr<DiagramWidgetPrivate> m_d;
};
