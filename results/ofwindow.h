#pragma once

#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"
#include "results/expwindow.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <memory>

class FingerPanel;
class FingerParam;
class FingersGridWidget;
class QAction;
class QActionGroup;
class QPlotWidget;
class ViewFingerWindow;

namespace Ui {
class OfWindow;
}

// The result window of one-finger sessions: a series of pictures of one finger, or of objects
// when the account says so (objects mode). The Fingers page shows the series as a scrolling
// strip with the chosen picture in an embedded detail view below; the view's display options
// apply to the whole strip and are remembered. The Statistics page charts one value of one
// sector over the pictures against its normal zones; the chosen values and sectors can be
// exported as CSV.
class OfWindow : public ExpWindow
{
    Q_OBJECT

public:
    OfWindow(QWidget* parent, QWidget* owner);
    ~OfWindow() override;

    bool loadFile(DataFile* file) override;
    QToolBar* getToolbarWidget() const override;

    // Shows the panel's picture in the detail view; nothing for a panel without a result.
    void loadFinger(FingerPanel* panel);
    // Remembers the strip's display options for the next session.
    void saveFingerState() const;

    // Appends the value zones of the energy ("energyI") or the area coefficient ("areaC") to
    // the chart's Y axis; the zones there stay.
    static void setZones(QPlotWidget* chart, bool energy);
    // Asks for the values, the sectors (when there are sector names) and the file, then writes
    // the sessions' pictures as CSV through the first session; tells the user when the file
    // could not be written. Without sector names everything is written.
    static void exportToCSV(QWidget* parent, const QString& fileName,
        const QVector<DataFile*>& files, const QStringList& sectorNames);
    // The Y range of a chart of values from smallest to largest: a tenth of the span beyond
    // either end, and a range of its own for values that are all equal.
    static QPair<double, double> statisticsLimits(double smallest, double largest);

    QList<QAction*> pageActions() const;
    FingersGridWidget* strip() const { return m_strip; }
    ViewFingerWindow* fingerView() const { return m_fingerView; }
    QPlotWidget* chart() const { return m_chart; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_actionFingers_triggered();
    void on_actionStatistics_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_FingersSaveAsPictureButton_clicked();
    void on_FingersSaveAllPicturesButton_clicked();
    void on_StatSaveAsPictureButton_clicked();
    void statComboSelected(int index);
    void viewFingerSectorSelected(int index);
    void setStripPalette(ImagePaletteOptions palette);
    void showSectorsButton_toggled(bool checked);
    void showContoursButton_toggled(bool checked);

private:
    // A click on a panel of the strip shows its finger.
    void followPanelClicks();
    void setupStatistics();
    // The session's result of the picture at the strip position (its "pindex"); none for an
    // offline session.
    const FingerParam* pictureResult(const FingerPanel* panel) const;
    // The caption of the pictures: "Images" in objects mode, else the finger's long name.
    QString seriesCaption() const;

    std::unique_ptr<Ui::OfWindow> ui;
    QActionGroup* m_pageGroup;
    FingersGridWidget* m_strip;
    ViewFingerWindow* m_fingerView;
    bool m_loading = false;
    QPlotWidget* m_chart = nullptr;
    bool m_objectsMode = false;
};
