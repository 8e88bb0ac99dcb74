#pragma once

#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"
#include "results/expwindow.h"

#include <QList>

#include <memory>

class FingerParam;
class FingersGridWidget;
class QAction;
class QActionGroup;
class SEBContainerWidget;

namespace Ui {
class ParametersWindow;
}

// The result window of stress tests: the left and right ring fingers in a palette of the
// user's choice ("Fingers") and the stress and energy bars of the session's analysis
// ("Parameters"), each page shown only when it loaded and the account may see it. The page
// pictures and the session's values as CSV can be saved; a click on a finger opens its
// detail window.
class ParametersWindow : public ExpWindow
{
    Q_OBJECT

public:
    ParametersWindow(QWidget* parent, QWidget* owner);
    // Remembers the palette for the next window.
    ~ParametersWindow() override;

    bool loadFile(DataFile* file) override;
    QToolBar* getToolbarWidget() const override;

    // Shows both fingers in the palette.
    void setCurrentPalette(ImagePaletteOptions palette);

    // The page actions in the order a load opens them.
    QList<QAction*> pageActions() const;
    FingersGridWidget* fingersGrid() const { return m_fingersGrid; }
    SEBContainerWidget* analysisBars() const { return m_bars; }

private slots:
    void on_actionFingers_triggered();
    void on_actionParameters_triggered();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_FingersSaveAsPictureButton_clicked();
    void on_AnalysisSaveAsPictureButton_clicked();
    void fingerPanelClicked(FingerType::Type finger);

private:
    // The session's result of the finger; none for an offline session, whose panels come
    // from its raw data.
    const FingerParam* fingerResult(FingerType::Type finger) const;
    ImagePaletteOptions currentPalette() const;
    void hideOrganBars();

    std::unique_ptr<Ui::ParametersWindow> ui;
    QActionGroup* m_pageGroup;
    SEBContainerWidget* m_bars;
    FingersGridWidget* m_fingersGrid;
};
