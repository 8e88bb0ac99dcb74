#pragma once

#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"
#include "results/expwindow.h"

#include <QPointer>
#include <QString>
#include <QVector>

class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BiorhythmsForm;
class ChakraWidget;
class CustomMessageForm;
class DataFile;
class DeferredPolish;
class DiagramWidget;
class DoshasWidget;
class EnergyBalancePlot;
class ExtTextBrowser;
class FingerPanel;
class FingersGridWidget;
class MultiImagePanel;
class QAction;
class QActionGroup;
class QLayout;
class QToolButton;
class QTreeWidgetItem;
class Report;
class SEBContainerWidget;
class VertebrasWidget;

namespace Ui {
class EnergyWindow;
}

// The result window of full scans: thirteen pages chosen from its tool bar (fingers, energy
// field, chakras, yin-yang meridians, doshas, vertebrae, the two sector diagrams, organ
// balance, organs energy, the summary analysis, biorhythms and the recommended products),
// each drawn by an analysis view fed from the session. A page is shown only when its view
// loaded the session and the account may see it. The window also writes pictures, CSV, the
// full report and chakra music, and opens the detail window of a finger.
class EnergyWindow : public ExpWindow
{
    Q_OBJECT

public:
    EnergyWindow(QWidget* parent, QWidget* owner);
    ~EnergyWindow() override;

    bool loadFile(DataFile* file) override;
    QToolBar* getToolbarWidget() const override;

    // Reads the chakra view's options from the settings again (after the settings dialog).
    void updateChakrasView();

    // Asks for the sections and the file and writes the sessions' results as CSV; the first
    // session writes the table. Tells the user when the file could not be written.
    static void exportToCSV(QWidget* parent, const QString& chakraCaption, bool nervousCentres,
        const QString& fileName, const QVector<DataFile*>& files);

    // The HTML text an information button of the window shows; empty for other names.
    QString informationText(const QString& buttonName) const;
    // The written texts among them (not the chakra and dosha catalogues').
    static QString pageInformation(const QString& buttonName);

    // The pages' actions in the order a load opens them.
    QList<QAction*> pageActions() const;
    FingersGridWidget* fingersGrid() const { return m_fingersGrid; }
    AuraWidget* auraWidget() const { return m_auraWidget; }
    AuraDetailsWidget* auraDetails() const { return m_auraDetails; }
    ChakraWidget* chakraWidget() const { return m_chakraWidget; }
    DiagramWidget* areaDiagram() const { return m_areaDiagram; }
    DiagramWidget* energyDiagram() const { return m_energyDiagram; }
    MultiImagePanel* meridianPictures() const { return m_meridianPictures; }
    VertebrasWidget* vertebrasWidget() const { return m_vertebrasWidget; }
    EnergyBalancePlot* vertebrasBalancePlot() const { return m_vertebrasBalancePlot; }
    BalanceWidget* balanceWidget() const { return m_balanceWidget; }
    SEBContainerWidget* analysisBars() const { return m_analysisBars; }
    BiorhythmsForm* biorhythmsForm() const { return m_biorhythmsForm; }
    DoshasWidget* doshasWidget() const { return m_doshasWidget; }
    ExtTextBrowser* productsBrowser() const { return m_productsBrowser; }
    QToolButton* interpretButton() const { return m_interpretButton; }
    // The progress panel of chakra music; null until music was first made.
    CustomMessageForm* chakraMessage() const { return m_chakraMessage; }
    bool productsReportShown() const { return m_productsReportShown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void fingerPanelClicked(FingerType::Type finger);
    void onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger);
    void onYinYangFingerPanelClicked(FingerType::Type finger);
    void onVertebrasFingerPanelClicked(FingerType::Type finger);
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnAuraSector(FingerType::Type finger, int sector);
    void onClickOnDiagram(const QString& name, double value, FingerType::Type finger, int sector);

    // Pages.
    void on_actionFingers_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionYinYang_triggered();
    void on_actionDoshas_triggered();
    void on_actionVertebras_triggered();
    void on_actionDiagram_triggered();
    void on_actionDiagramI_triggered();
    void on_actionBalance_triggered();
    void on_actionScreening_triggered();
    void on_actionAnalysis_triggered();
    void on_actionBiorhythms_triggered();
    void on_actionProducts_triggered();

    // View options.
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_actionShowOriginalImageAura_triggered();
    void on_actionShowOldPaletteAura_triggered();
    void on_actionShowNewPaletteAura_triggered();
    void on_BalancedChakrasButton_clicked();
    void on_OptimalHealthStatusButton_clicked();
    void on_OptimalEnergyStatusButton_clicked();
    void on_ShowHealthStatusButton_clicked();

    // Organ, yin-yang and vertebra pages.
    void on_ScreenTreeWidget_itemSelectionChanged();
    void on_YinYangListWidget_itemSelectionChanged();

    // Outputs.
    void on_actionExportParameters_triggered();
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_DiagramSaveAsPictureButton_clicked();
    void on_DiagramISaveAsPictureButton_clicked();
    void on_BalanceSaveAsPictureButton_clicked();
    void on_DoshasSaveAsPictureButton_clicked();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_BiorhytmsSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_ScreenSaveAsPictureButton_clicked();
    void on_YinYangSaveAsPictureButton_clicked();
    void on_VertebrasSaveAsPictureButton_clicked();
    void on_EnergyFieldSaveAllPicturesButton_clicked();
    void on_actionConclusions_triggered();
    void on_ProductsSaveAsPDFButton_clicked();
    void on_CreateMusicButton_clicked();

    // Information buttons.
    void on_FingersInfoButton_clicked();
    void on_EnergyFieldInfoButton_clicked();
    void on_ChakraInfoButton_clicked();
    void on_YinYangInfoButton_clicked();
    void on_DoshasInfoButton_clicked();
    void on_AnalysisInfoButton_clicked();
    void on_DiagramInfoButton_clicked();
    void on_DiagramIInfoButton_clicked();
    void on_BalanceInfoButton_clicked();
    void on_OrgansEnergyInfoButton_clicked();
    void on_BiorhytmsInfoButton_clicked();

    void reportDownloadFinished(int id, bool iserror, const QString& errorstring);
    void clickedOnVertebrasNote(int index);
    void on_ChakraSimpleViewButton_clicked(bool checked);
    void on_ChakraOnlyCentersButton_clicked(bool checked);

private:
    // Construction steps.
    void setupIcons();
    void setupChakras();
    void setupYinYang();
    void setupVertebras();
    void setupDiagrams();
    void setupFingers();
    void setupEnergyField();
    void setupAnalysis();
    void setupProducts();
    CustomMessageForm* musicMessage();
    QActionGroup* setupPaletteGroup(QAction* original, QAction* oldPalette, QAction* newPalette,
        QToolButton* originalButton, QToolButton* oldButton, QToolButton* newButton, int value);

    // Makes the page current, styled.
    void showPage(QWidget* page);

    // Loading.
    void loadOnline(DataFile* file, const QString& title);
    void loadDiagrams(DataFile* file, const QString& title);
    void loadOrgansTree();
    void loadMeridians();
    void loadProducts(DataFile* file);
    void hideAllPagesButFingers();

    // View options.
    void setCurrentPalette(ImagePaletteOptions palette);
    void setAuraPalette(ImagePaletteOptions palette);
    void reloadChakrasNames();
    void showAddAreaDiagram(bool show);
    void showChakraDescription(ChakraWidget* view, int index);
    void showViewInformation(const QString& title, const QString& text, const QPixmap& icon);

    // Pages of organs, meridians and vertebrae.
    void resetScreenView();
    void resetYinYangView();
    QTreeWidgetItem* addScreenTreeItem(const QString& name, double value, int index,
        bool hasBalance, double balance, QTreeWidgetItem* parent);
    FingerPanel* pagePanel(FingerPanel* (&panels)[FingerType::Count], FingerType::Type finger,
        const char* nameTemplate, QLayout* left, QLayout* right, const char* clickSlot);
    void openPagePanel(const char* nameTemplate, FingerType::Type finger, bool useSignalFinger);
    void viewFinger(FingerType::Type finger, const QVector<int>& sectors) const;
    void viewFinger(FingerType::Type finger, int sector) const;

    // Outputs.
    QString askPictureName(const QString& caption, const QString& suffix);
    QString captionSuffix(const QString& caption, const QString& fallback) const;
    void reportWrite(bool written, const QString& path);
    bool saveGrab(QWidget* widget, const QString& path);
    void getAuraShareContent(QString& title, QString& picture, QString& text);
    void getChakraShareContent(QString& title, QString& picture, QString& text);
    void getAnalysisShareContent(QString& title, QString& picture, QString& text);
    void fillReport(Report& report);
    QString organsTable() const;
    QString conclusions() const;
    void loadReportContent(int id);
    void showErrorInReport(const QString& text);
    void showQuickInfo(QWidget* parent, const QString& html);

    CustomMessageForm* m_chakraMessage = nullptr;
    DeferredPolish* m_deferredPolish = nullptr;
    QActionGroup* m_pageGroup = nullptr;
    AuraDetailsWidget* m_auraDetails = nullptr;
    AuraWidget* m_auraWidget = nullptr;
    ChakraWidget* m_chakraWidget = nullptr;
    DiagramWidget* m_areaDiagram = nullptr;
    DiagramWidget* m_energyDiagram = nullptr;
    MultiImagePanel* m_meridianPictures = nullptr;
    VertebrasWidget* m_vertebrasWidget = nullptr;
    EnergyBalancePlot* m_vertebrasBalancePlot = nullptr;
    BalanceWidget* m_balanceWidget = nullptr;
    SEBContainerWidget* m_analysisBars = nullptr;
    BiorhythmsForm* m_biorhythmsForm = nullptr;
    DoshasWidget* m_doshasWidget = nullptr;
    FingersGridWidget* m_fingersGrid = nullptr;
    ExtTextBrowser* m_productsBrowser = nullptr;
    Ui::EnergyWindow* ui;
    QToolButton* m_interpretButton = nullptr;
    QVector<int> m_expandedScreenItems;
    bool m_productsReportShown = false;
    QString m_chakrasHeaderSuffix;
};
