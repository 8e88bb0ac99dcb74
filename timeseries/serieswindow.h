#pragma once

#include "results/expwindow.h"
#include "timeseries/plotnavigation.h"
#include "widgets/lineplotvalue.h"

#include <QString>

class MonStatwindow;
class MultiPlotWidget;
class QAction;
class QCloseEvent;
class QPagedPaintDevice;
class QResizeEvent;
class QScrollBar;
class QToolBar;
class QVBoxLayout;

// What the environment and meditation windows share: a session's series in a multi-plot with
// navigation and zoom, labels, cut and undo, printing all or the selected block, picture,
// CSV, saving the block as a new document, the statistics dialog, the closing question and
// the upload text of the edited series. The two windows give their form's parts and their
// differences (plots, document path, the upload text's fourth field, the statistics set-up).
class SeriesWindow : public ExpWindow
{
    Q_OBJECT

public:
    ~SeriesWindow() override;

    bool loadFile(DataFile* file) override;
    bool saveFile() const override;
    QString getUpdatedDataToServer() const override;
    QToolBar* getToolbarWidget() const override;

    // Hides (true) or shows the editing actions and tidies the separators.
    void setReadOnly(bool readOnly);
    // True when the window may close: unsaved edits are saved, discarded or the close is
    // cancelled.
    bool maybeSave();
    void updateNavigation();

    MultiPlotWidget* plotWidget() const { return m_plots; }
    QString dataPath() const { return m_dataPath; }
    // Paints every page of the print-out (all, or the selected block) onto the device.
    void paintPages(QPagedPaintDevice* device);

protected:
    // The parts of a window's form the shared code works with.
    struct Form
    {
        QToolBar* toolBar = nullptr;
        QScrollBar* scrollBar = nullptr;
        QVBoxLayout* layout = nullptr;
        QAction* saveAsPicture = nullptr;
        QAction* editLabels = nullptr;
        QAction* cut = nullptr;
        QAction* print = nullptr;
        QAction* zoomIn = nullptr;
        QAction* zoomOut = nullptr;
        QAction* toBegin = nullptr;
        QAction* toEnd = nullptr;
        QAction* previous = nullptr;
        QAction* next = nullptr;
        QAction* exportToCsv = nullptr;
        QAction* saveSelected = nullptr;
        QAction* undo = nullptr;
        QAction* zoomInVertical = nullptr;
        QAction* zoomOutVertical = nullptr;
        QAction* printSelected = nullptr;
        QAction* statistics = nullptr;
    };

    // The parts of a window form: both forms name them alike.
    template<typename UiForm>
    static Form formOf(UiForm* ui)
    {
        Form form;
        form.toolBar = ui->mainToolBar;
        form.scrollBar = ui->SB;
        form.layout = ui->verticalLayout;
        form.saveAsPicture = ui->actionSave_as_picture;
        form.editLabels = ui->actionEdit_labels;
        form.cut = ui->actionCut;
        form.print = ui->actionPrint;
        form.zoomIn = ui->actionZoomIn;
        form.zoomOut = ui->actionZoomOut;
        form.toBegin = ui->actionTo_begin;
        form.toEnd = ui->actionTo_end;
        form.previous = ui->actionPrevious;
        form.next = ui->actionNext;
        form.exportToCsv = ui->actionExport_to_CSV;
        form.saveSelected = ui->actionSave_selected;
        form.undo = ui->actionUndo;
        form.zoomInVertical = ui->actionZoomInVertical;
        form.zoomOutVertical = ui->actionZoomOutVertical;
        form.printSelected = ui->actionPrintSelected;
        form.statistics = ui->actionStatistics;
        return form;
    }

    SeriesWindow(QWidget* parent, QWidget* owner, const QString& dataPath);
    // Construction after the form is set up: the plot widget (with the meditation plots when
    // asked), the action states, the switches and the tool bar. extraActions go after
    // Statistics, before the print menu.
    void setupSeries(const Form& form, bool meditation, const QList<QAction*>& extraActions);

    // The upload text's fourth field, when the series has one.
    virtual bool needsFourthField() const { return false; }
    virtual const QVector<LinePlotValue>* fourthField() const { return nullptr; }
    // Fills the statistics dialog's plots from this window's.
    virtual void prepareStatistics(MonStatwindow* dialog) = 0;
    // A hidden copy of the plots for printing the block; the meditation copy needs its plots.
    virtual MultiPlotWidget* makePrintCopy();
    // Asks the session viewer for a new file and saves there; false otherwise.
    virtual bool ownerSaveAs();

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    const Form& form() const { return m_form; }
    MultiPlotWidget* m_plots = nullptr;

protected slots:
    void on_actionUndo_triggered();
    void on_actionSave_selected_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_actionNext_triggered();
    void on_actionPrevious_triggered();
    void on_actionTo_end_triggered();
    void on_actionTo_begin_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomIn_triggered();
    void on_actionPrint_triggered();
    void on_actionCut_triggered();
    void on_actionEdit_labels_triggered();
    void on_actionSave_as_picture_triggered();
    void on_SB_valueChanged(int value);
    void onPlotSelectionChanged();
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_actionPrintSelected_triggered();
    void on_actionStatistics_triggered();

private:
    // Copies the labels of the series into every plot's selected data set, then tells.
    void applyLabels(const QVector<LinePlotValue>& values);
    void markEdited();

    Form m_form;
    PlotNavigation m_navigation;
    QString m_dataPath;
    bool m_selectedOnly = false;
};
