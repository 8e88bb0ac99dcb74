#pragma once

#include "app/fingertype.h"
#include "app/imagepaletteoptions.h"
#include "results/expwindow.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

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
class FullReportOptionsDialog;
class InformationLabel;
class MultiImagePanel;
class QAction;
class QActionGroup;
class QLayout;
class QToolButton;
class QTreeWidgetItem;
class SEBContainerWidget;
class VertebrasWidget;

namespace FullReportModel {
struct Pictures;
} // namespace FullReportModel

namespace Ui {
class EnergyAnalysisPage;
class EnergyAreaDiagramPage;
class EnergyBalancePage;
class EnergyBiorhythmsPage;
class EnergyChakrasPage;
class EnergyDiagramPage;
class EnergyDoshasPage;
class EnergyFieldPage;
class EnergyFingersPage;
class EnergyOrgansPage;
class EnergyProductsPage;
class EnergyVertebrasPage;
class EnergyWindow;
class EnergyYinYangPage;
} // namespace Ui

// The result window of full scans: thirteen pages chosen from its tool bar (fingers, energy
// field, chakras, yin-yang meridians, doshas, vertebrae, the two sector diagrams, organ
// balance, organs energy, the summary analysis, biorhythms and the recommended products),
// each drawn by an analysis view fed from the session. A page is offered only when the session
// holds what its view shows and the account may see it. The window also writes pictures, CSV, the
// full report and chakra music, and opens the detail window of a finger.
// A page's widgets and view are made the first time the page is shown or something asks for
// them (an accessor below, a picture, the report, a lookup by name), and then filled from the
// shown session; until then a load only decides from the session whether the page is offered.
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

    // What a session must hold for an action of the tool bar to be offered.
    enum class Need {
        Fingers, // a picture of some finger (an offline session: its offline pictures)
        AllFingers, // the values of every finger
        EnergyField,
        Chakras,
        Diagram,
        Analysis,
        Organs,
        Vertebras, // the organs result with its vertebrae
        Doshas, // the organs result with every dosha
        Birthday, // a valid birthday of the person
        ServiceId, // a session of the service, not one opened from disk
        AnyPage // some page offered
    };
    // One action of the tool bar, as every rule about it reads it: its object name in the
    // form, its icon file, the page it shows (-1 for a command), what the session must hold
    // and the account switches ("view", option) it needs besides (null where there are fewer).
    struct ActionRow
    {
        const char* name;
        const char* icon;
        int page;
        Need need;
        const char* switches[2];
    };
    // The tool bar's actions: the pages' in the order a load opens them, then the commands.
    // The page group, the icons and which actions a load offers (online and offline) are read
    // from it; the form gives the order in the tool bar.
    static const QVector<ActionRow>& actionTable();

    // The pages' actions in the order a load opens them.
    QList<QAction*> pageActions() const;
    // The views of the pages; asking for one makes its page.
    FingersGridWidget* fingersGrid() const;
    AuraWidget* auraWidget() const;
    AuraDetailsWidget* auraDetails() const;
    ChakraWidget* chakraWidget() const;
    DiagramWidget* areaDiagram() const;
    DiagramWidget* energyDiagram() const;
    MultiImagePanel* meridianPictures() const;
    VertebrasWidget* vertebrasWidget() const;
    EnergyBalancePlot* vertebrasBalancePlot() const;
    BalanceWidget* balanceWidget() const;
    SEBContainerWidget* analysisBars() const;
    BiorhythmsForm* biorhythmsForm() const;
    DoshasWidget* doshasWidget() const;
    ExtTextBrowser* productsBrowser() const;
    QToolButton* interpretButton() const;
    // The progress panel of chakra music; null until music was first made.
    CustomMessageForm* chakraMessage() const { return m_chakraMessage; }
    bool productsReportShown() const;

    // Whoever looks into the window by name finds every page made, as the form draws them.
    template<typename T>
    T findChild(const QString& name = QString(),
        Qt::FindChildOptions options = Qt::FindChildrenRecursively) const
    {
        makeAllPages();
        return QObject::findChild<T>(name, options);
    }
    template<typename T>
    QList<T> findChildren(const QString& name = QString(),
        Qt::FindChildOptions options = Qt::FindChildrenRecursively) const
    {
        makeAllPages();
        return QObject::findChildren<T>(name, options);
    }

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

    // Outputs.
    void on_actionExportParameters_triggered();
    void on_actionConclusions_triggered();

    void reportDownloadFinished(int id, bool iserror, const QString& errorstring);
    void clickedOnVertebrasNote(int index);

private:
    // The pages in the order of the stacked widget.
    enum class Page {
        Fingers,
        EnergyField,
        Chakras,
        YinYang,
        Doshas,
        Vertebras,
        AreaDiagram,
        EnergyDiagram,
        Balance,
        Organs,
        Analysis,
        Biorhythms,
        Products
    };
    static constexpr int PageCount = int(Page::Products) + 1;

    // Making the pages: the form, the view, the buttons, then the shown session.
    void makePage(Page page) const;
    void makeAllPages() const;
    void buildPage(Page page);
    void setupPageButtons(QWidget* page);
    // Styles every page as on screen, for pictures of pages not shown.
    void stylePages();
    Ui::EnergyFingersPage* fingersPage() const;
    Ui::EnergyFieldPage* energyFieldPage() const;
    Ui::EnergyChakrasPage* chakrasPage() const;
    Ui::EnergyYinYangPage* yinYangPage() const;
    Ui::EnergyDoshasPage* doshasPage() const;
    Ui::EnergyVertebrasPage* vertebrasPage() const;
    Ui::EnergyAreaDiagramPage* areaDiagramPage() const;
    Ui::EnergyDiagramPage* energyDiagramPage() const;
    Ui::EnergyBalancePage* balancePage() const;
    Ui::EnergyOrgansPage* organsPage() const;
    Ui::EnergyAnalysisPage* analysisPage() const;
    Ui::EnergyBiorhythmsPage* biorhythmsPage() const;
    Ui::EnergyProductsPage* productsPage() const;

    // Construction steps.
    void setupIcons();
    void setupChakras();
    void setupYinYang();
    void setupVertebras();
    void setupAreaDiagram();
    void setupEnergyDiagram();
    void setupFingers();
    void setupEnergyField();
    void setupBalance();
    void setupOrgans();
    void setupAnalysis();
    void setupBiorhythms();
    void setupDoshas();
    void setupProducts();
    CustomMessageForm* musicMessage();
    QActionGroup* setupPaletteGroup(
        QAction* original, QAction* oldPalette, QAction* newPalette, ImagePaletteOptions value);

    // Makes the page current, styled.
    void showPage(Page page);

    // Loading: which pages the session offers, then what a made page shows of it.
    void offerOnlinePages(DataFile* file);
    void showAnalysisNote(const DataFile* file);
    void loadPage(Page page);
    void loadFingers();
    void loadEnergyField();
    void loadChakras();
    void loadAreaDiagram();
    void loadEnergyDiagram();
    void loadAnalysis();
    void loadOrgansTree();
    void loadMeridians();
    void loadVertebras();
    void loadDoshas();
    void loadProducts();
    void requestProducts(DataFile* file);
    // Whether the session holds what an action needs; AnyPage is the load's last step.
    static bool sessionHolds(const DataFile* file, Need need);
    // Shows each action whose need the test grants and whose switches are on, hides the others:
    // the actions of the session's results, or (afterPages) those that need an offered page.
    void offerActions(bool afterPages, const std::function<bool(Need)>& holds);
    QString sessionTitle() const;

    // View options.
    void setCurrentPalette(ImagePaletteOptions palette);
    void setAuraPalette(ImagePaletteOptions palette);
    bool onlyCenters() const;
    void reloadChakrasNames();
    void showAddAreaDiagram(bool show);
    void showChakraDescription(ChakraWidget* view, int index);
    void showViewInformation(const QString& title, const QString& text, const QPixmap& icon);
    void balancedChakrasClicked();
    void chakraSimpleViewClicked(bool checked);
    void chakraOnlyCentersClicked(bool checked);
    void optimalAreaClicked();
    void optimalEnergyClicked();
    void areaOverlayClicked();

    // Pages of organs, meridians and vertebrae.
    void resetScreenView();
    void resetYinYangView();
    QTreeWidgetItem* addScreenTreeItem(const QString& name, double value, int index,
        bool hasBalance, double balance, QTreeWidgetItem* parent);
    FingerPanel* pagePanel(FingerPanel* (&panels)[FingerType::Count], FingerType::Type finger,
        const char* nameTemplate, QLayout* left, QLayout* right,
        const std::function<void(FingerType::Type)>& clicked);
    void openPagePanel(const char* nameTemplate, FingerType::Type finger, bool useSignalFinger);
    void viewFinger(FingerType::Type finger, const QVector<int>& sectors) const;
    void viewFinger(FingerType::Type finger, int sector) const;
    void organSelectionChanged();
    void meridianSelectionChanged();

    // Outputs.
    QString askPictureName(const QString& caption, const QString& suffix);
    QString captionSuffix(const QString& caption, const QString& fallback) const;
    void reportWrite(bool written, const QString& path);
    bool saveGrab(QWidget* widget, const QString& path);
    void saveEnergyFieldPicture();
    void saveChakrasPicture();
    void saveAreaDiagramPicture();
    void saveEnergyDiagramPicture();
    void saveBalancePicture();
    void saveDoshasPicture();
    void saveAnalysisPicture();
    void saveBiorhythmsPicture();
    void saveFingersPicture();
    void saveOrgansPicture();
    void saveYinYangPicture();
    void saveVertebrasPicture();
    void saveAllPictures();
    void saveProductsPDF();
    void createMusic();
    void getAuraShareContent(QString& title, QString& picture, QString& text);
    void getChakraShareContent(QString& title, QString& picture, QString& text);
    void getAnalysisShareContent(QString& title, QString& picture, QString& text);
    // The pictures of the full report, drawn by the pages' views.
    FullReportModel::Pictures reportPictures();
    // Removes the report's sections of the results the shown session does not have.
    void removeSectionsWithoutResults(FullReportOptionsDialog& dialog) const;
    void loadReportContent(int id);
    void showErrorInReport(const QString& text);
    void showQuickInfo(QWidget* parent, const QString& html);

    CustomMessageForm* m_chakraMessage = nullptr;
    // Above the pages: why the shown session has no results of an analysis.
    InformationLabel* m_analysisNote = nullptr;
    DeferredPolish* m_deferredPolish = nullptr;
    QActionGroup* m_pageGroup = nullptr;
    // The actions of actionTable(), row by row.
    QVector<QAction*> m_actions;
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
    std::unique_ptr<Ui::EnergyWindow> ui;
    std::unique_ptr<Ui::EnergyFingersPage> m_fingersPage;
    std::unique_ptr<Ui::EnergyFieldPage> m_energyFieldPage;
    std::unique_ptr<Ui::EnergyChakrasPage> m_chakrasPage;
    std::unique_ptr<Ui::EnergyYinYangPage> m_yinYangPage;
    std::unique_ptr<Ui::EnergyDoshasPage> m_doshasPage;
    std::unique_ptr<Ui::EnergyVertebrasPage> m_vertebrasPage;
    std::unique_ptr<Ui::EnergyAreaDiagramPage> m_areaDiagramPage;
    std::unique_ptr<Ui::EnergyDiagramPage> m_energyDiagramPage;
    std::unique_ptr<Ui::EnergyBalancePage> m_balancePage;
    std::unique_ptr<Ui::EnergyOrgansPage> m_organsPage;
    std::unique_ptr<Ui::EnergyAnalysisPage> m_analysisPage;
    std::unique_ptr<Ui::EnergyBiorhythmsPage> m_biorhythmsPage;
    std::unique_ptr<Ui::EnergyProductsPage> m_productsPage;
    bool m_made[PageCount] = {};
    // The session the made pages show: an online session fills them, an offline one only
    // the fingers.
    bool m_onlineShown = false;
    QToolButton* m_interpretButton = nullptr;
    QVector<int> m_expandedScreenItems;
    bool m_productsReportShown = false;
    QString m_chakrasHeaderSuffix;
    // The choices of the pages not made yet, as their views will take them.
    ImagePaletteOptions m_fingerPalette = ImagePalette::IMAGE_NEW_PALETTE;
    ImagePaletteOptions m_auraPalette = ImagePalette::IMAGE_NEW_PALETTE;
    bool m_onlyCenters = true;
};
