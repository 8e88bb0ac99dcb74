/*
 * Shows the results of a session on the pages of one stacked widget, building a page only when it
 * is first needed. The constructor sets up the toolbar, captions and view options; makePage() then
 * calls buildPage() once per page, which fills the empty stack widget from its form and runs the
 * matching setup method. Accessors, toolbar slots and the stack's currentChanged signal lead to
 * makePage(), so code outside the setups need not know whether a page exists. Options chosen
 * before a page exists are kept in members and applied by its setup, and the destructor writes
 * them back to the settings.
 */
#include "results/energywindow.h"
#include "app/htmlsafety.h"
#include "ui_energyanalysispage.h"
#include "ui_energyareadiagrampage.h"
#include "ui_energybalancepage.h"
#include "ui_energybiorhythmspage.h"
#include "ui_energychakraspage.h"
#include "ui_energydiagrampage.h"
#include "ui_energydoshaspage.h"
#include "ui_energyfieldpage.h"
#include "ui_energyfingerspage.h"
#include "ui_energyorganspage.h"
#include "ui_energyproductspage.h"
#include "ui_energyvertebraspage.h"
#include "ui_energywindow.h"
#include "ui_energyyinyangpage.h"

#include "app/appconfig.h"
#include "app/utilsgui.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "results/deferredpolish.h"
#include "results/resultkeys.h"
#include "results/resultwindowhelpers.h"
#include "server/accountkeys.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "server/exttextbrowser.h"
#include "server/networkmanager.h"
#include "server/sharebutton.h"
#include "server/userdata.h"
#include "views/auradetailswidget.h"
#include "views/aurawidget.h"
#include "views/balancewidget.h"
#include "views/biorhythmsform.h"
#include "views/chakrawidget.h"
#include "views/diagramwidget.h"
#include "views/doshaswidget.h"
#include "views/energybalanceplot.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"
#include "views/sebcontainerwidget.h"
#include "views/vertebraswidget.h"
#include "views/viewkeys.h"
#include "widgets/custommessageform.h"
#include "widgets/informationlabel.h"
#include "widgets/multiimagepanel.h"
#include "widgets/toolbaractions.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <utility>

using AccountKeys::key;

using ResultWindows::viewSwitch;

namespace {

// The hint the chakra description panel shows while no chakra is hovered.
QString hoverHint()
{
    // The translated text is put in at each call, so the hint follows the translator installed at
    // that moment. reloadChakrasNames() and showChakraDescription() both use it, which keeps the
    // idle panel the same after a view change and after the mouse leaves.
    return QStringLiteral("<p align=\"center\"><span style=\"font-size: 12px; color: "
                          "rgb(98,97,98);\">%1</span></p>")
        .arg(EnergyWindow::tr("Hover over to see description"));
}

// setupYinYang() adds the pictures in this order, so a picture's position here is its index in the
// panel: the lungs are 0 and the liver is 11. Moving an entry changes the index of those after it.
const char* const MeridianPictures[]
    = {"lungs-meridian.png", "intestine-meridian.png", "stomach-meridian.png",
        "spleen-meridian.png", "heart-meridian.png", "small-intestine-meridian.png",
        "urinary-bladder-meridian.png", "kidney-meridian.png", "pericardium-meridian.png",
        "triple-burner-meridian.png", "gallblader-meridian.png", "liver-meridian.png"};

// The values the organ and meridian lists give for each entry.
QString treeLabelSuffix()
{
    // Both words come from the shared "common" translation context, not from the window's own.
    // Untranslated, the suffix reads " (Energy/Balance)" with a leading space, so it can be
    // appended straight to a label.
    return QStringLiteral(" (%1/%2)")
        .arg(QCoreApplication::translate("common", "Energy"),
            QCoreApplication::translate("common", "Balance"));
}

} // namespace

EnergyWindow::EnergyWindow(QWidget* parent, QWidget* owner)
    : ExpWindow(parent, owner)
    , ui(std::make_unique<Ui::EnergyWindow>())
{
    // The form creates the actions and the empty stack pages, so this has to come before the
    // look-up by name below and before anything that touches the stack.
    ui->setupUi(this);
    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    // m_actions is filled in the order of actionTable(), one entry per row. setupIcons() pairs the
    // two by index, so a row must not be skipped here.
    for (const ActionRow& row : actionTable()) {
        auto* action = QObject::findChild<QAction*>(QLatin1String(row.name));
        // Stops a debug build at the row whose name matches no action of the form, and prints that
        // name.
        Q_ASSERT_X(action, "EnergyWindow", row.name);
        m_actions.append(action);
        // Rows with page -1, the report and the export, start something instead of choosing a
        // page. Outside the exclusive group they leave the checked page action as it is.
        if (row.page >= 0)
            m_pageGroup->addAction(action);
    }
    setupIcons();
    // Runs after setupIcons(), so the toolbar is adjusted with the icons already in place.
    correctToolBar(ui->mainToolBar, true);

    m_analysisNote = new InformationLabel(this);
    m_analysisNote->setObjectName(QStringLiteral("AnalysisNoteLabel"));
    m_analysisNote->setStyle(InformationLabel::Information);
    // Plain text keeps angle brackets in a note visible instead of having them read as markup.
    m_analysisNote->setTextFormat(Qt::PlainText);
    m_analysisNote->setWordWrap(true);
    m_analysisNote->hide();
    // Inserting at the stack's own index puts the note directly above the pages: if the stack were
    // at index 1, the note would take 1 and the stack would move to 2. While hidden the note takes
    // no room in the layout.
    ui->verticalLayout->insertWidget(
        ui->verticalLayout->indexOf(ui->stackedWidget), m_analysisNote);

    // Captions of the account; account texts are shown as plain text.
    const UserData* user = UserData::instance();
    const QString view = key(AccountKeys::FunctionView);
    // Without a caption of the account the page keeps the program's own.
    const auto setCaption = [](QAction* action, const QString& caption) {
        if (!caption.isEmpty())
            action->setText(caption);
    };
    setCaption(ui->actionAnalysis, user->getTranslated(view, key(AccountKeys::OptionAnalysisName)));
    // Qt shows a tool tip as rich text when the string looks like markup, so the caption is
    // converted first. Reading it back from the action covers both cases, the account's caption
    // and the program's own.
    ui->actionAnalysis->setToolTip(HtmlSafety::plainToHtml(ui->actionAnalysis->text()));
    setCaption(
        ui->actionVertebras, user->getTranslated(view, key(AccountKeys::OptionVertebrasName)));
    ui->actionVertebras->setToolTip(HtmlSafety::plainToHtml(ui->actionVertebras->text()));

    // The view options the pages will take, as their views read them from the settings.
    AppConfig* config = AppConfig::instance();
    // With no stored setting the number read is 2. The value is needed now, because the toolbar
    // actions show the choice before the fingers' page exists; setupFingers() hands it to the
    // panels later.
    m_fingerPalette = ImagePalette::fromNumber(
        config->intValue(ResultKeys::key(ResultKeys::FullScanPalette), 2),
        ImagePalette::IMAGE_NEW_PALETTE);
    // The returned group is not kept here: the window is its parent and deletes it.
    setupPaletteGroup(ui->actionShowOriginalImage, ui->actionShowOldPalette,
        ui->actionShowNewPalette, m_fingerPalette);
    m_auraPalette = ImagePalette::fromNumber(
        config->intValue(ResultKeys::key(ResultKeys::FullScanPaletteAura), 2),
        ImagePalette::IMAGE_NEW_PALETTE);
    setupPaletteGroup(ui->actionShowOriginalImageAura, ui->actionShowOldPaletteAura,
        ui->actionShowNewPaletteAura, m_auraPalette);
    // The chakra page does not exist yet, so this only reads the stored centers option and names
    // the toolbar action after it. setupChakras() calls it again once there is a view to load.
    updateChakrasView();

    // The report source may be absent, in which case there is nothing to connect and the window
    // works without the notification.
    if (DownloadSource* reports = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::REPORT_DOWNLOAD_SOURCE))
        connect(reports, &DownloadSource::finished, this, &EnergyWindow::reportDownloadFinished);

    // The pages the user opens are styled when first shown.
    m_deferredPolish = new DeferredPolish(ui->stackedWidget);
    // Whatever makes a page current, it is made before it is painted.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
        [this](int index) { makePage(Page(index)); });
}

// Child widgets are deleted by the base destructor after this body has run, so the views can still
// be asked for their state here. What belongs to a page that was never made must come from the
// members or be left as stored.
EnergyWindow::~EnergyWindow()
{
    // Without a chakra view nothing of its group was changed in this window, so the stored
    // settings stand.
    if (m_chakraWidget)
        m_chakraWidget->saveToConfig(ResultKeys::key(ResultKeys::ChakraWidgetGroup));
    AppConfig::instance()->setValue(
        ResultKeys::key(ResultKeys::FullScanPalette), int(m_fingerPalette));
    // The view is asked when there is one, since it holds the palette in use. Otherwise the member
    // has the value read at the start or the one chosen in the toolbar since.
    AppConfig::instance()->setValue(ResultKeys::key(ResultKeys::FullScanPaletteAura),
        int(m_auraWidget ? m_auraWidget->imagePalette() : m_auraPalette));
}

namespace {

QIcon pageIcon(const char* file)
{
    // Set here rather than in the forms: the shared icons parse and draw each picture once for
    // every window that shows it.
    return loadIconFromResource(ResultKeys::key(ResultKeys::IconFolder) + QLatin1String(file));
}

} // namespace

// One row per toolbar action: object name, icon, stack page or -1, the data the page needs, and
// one or two account options, with null in an unused second place. The constructor, setupIcons()
// and the page group all work from it, so a new page action is added here and gets its icon and
// group from that.
const QVector<EnergyWindow::ActionRow>& EnergyWindow::actionTable()
{
    using namespace AccountKeys;
    // A local static is built at the first call and lives until the program ends, so the returned
    // reference stays valid and every window shares the same rows.
    static const QVector<ActionRow> rows {{"actionEnergy_field", "aura.svg", int(Page::EnergyField),
                                              Need::EnergyField, {OptionEfield, nullptr}},
        {"actionChakras", "chakras.svg", int(Page::Chakras), Need::Chakras,
            {OptionChakras, nullptr}},
        {"actionYinYang", "yin-yang.svg", int(Page::YinYang), Need::Organs,
            {OptionYinYang, nullptr}},
        {"actionVertebras", "vertebra.svg", int(Page::Vertebras), Need::Vertebras,
            {OptionVertebras, nullptr}},
        {"actionDoshas", "ayurveda.svg", int(Page::Doshas), Need::Doshas, {OptionDoshas, nullptr}},
        {"actionDiagram", "diagram.svg", int(Page::AreaDiagram), Need::Diagram,
            {OptionDiagram, nullptr}},
        {"actionDiagramI", "diagram.svg", int(Page::EnergyDiagram), Need::Diagram,
            {OptionDiagram, nullptr}},
        {"actionBalance", "balance.svg", int(Page::Balance), Need::Organs,
            {OptionOrgansBalance, nullptr}},
        {"actionAnalysis", "analysis.svg", int(Page::Analysis), Need::Analysis,
            {OptionAnalysis, nullptr}},
        {"actionFingers", "one_finger.svg", int(Page::Fingers), Need::Fingers,
            {OptionFingers, nullptr}},
        // The organs energy page goes with the balance page.
        {"actionScreening", "organs_energy.svg", int(Page::Organs), Need::Organs,
            {OptionOrgansBalance, OptionOrgansEnergy}},
        {"actionBiorhythms", "biorthythms.svg", int(Page::Biorhythms), Need::Birthday,
            {OptionBiorhythms, nullptr}},
        {"actionProducts", "cart.svg", int(Page::Products), Need::ServiceId,
            {OptionProducts, nullptr}},
        {"actionConclusions", "printer.svg", -1, Need::AnyPage, {OptionReport, nullptr}},
        // The exported table holds every finger's values and the results drawn from all of
        // them, beside the fingers' page.
        {"actionExportParameters", "file-delimited.svg", -1, Need::AllFingers,
            {OptionFingers, OptionExportToCsv}}};
    return rows;
}

// Needs m_actions complete, because action i gets the icon of row i. The palette actions are not
// in the table, since they choose a look and not a page, and are listed separately.
void EnergyWindow::setupIcons()
{
    for (int i = 0; i < m_actions.size(); ++i)
        m_actions.at(i)->setIcon(pageIcon(actionTable().at(i).icon));
    // The view options of the fingers' and the energy field's pictures.
    const std::pair<QAction*, const char*> palettes[]
        = {{ui->actionShowOriginalImage, "one_finger_gray.svg"},
            {ui->actionShowOldPalette, "one_finger.svg"},
            {ui->actionShowNewPalette, "one_finger_newp.svg"},
            {ui->actionShowOriginalImageAura, "one_finger_gray.svg"},
            {ui->actionShowOldPaletteAura, "one_finger.svg"},
            {ui->actionShowNewPaletteAura, "one_finger_newp.svg"}};
    // The fingers' and the energy field's groups use the same three pictures, and their tool
    // buttons take the icons over from these actions.
    for (const auto& action : palettes)
        action.first->setIcon(pageIcon(action.second));
}

// Called after the page's own setup, so that buttons created by the setup are found along with
// those of the form. It goes by the end of the object name: a button named to this pattern in a
// form gets its icon without further code.
void EnergyWindow::setupPageButtons(QWidget* page)
{
    // Every page's "Save as picture" and information buttons.
    const QList<QToolButton*> buttons = page->QObject::findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        const QString name = button->objectName();
        // "ChakraSaveAsPictureButton" matches, while "EnergyFieldSaveAllPicturesButton" and
        // "ProductsSaveAsPDFButton" do not; those two get other icons in their page setups.
        if (name.endsWith(QLatin1String("SaveAsPictureButton"))) {
            button->setIcon(pageIcon("image-outline.svg"));
        } else if (name.endsWith(QLatin1String("InfoButton"))) {
            button->setIcon(pageIcon("information_white.svg"));
            // The name is copied into the connection and the text looked up at the click, so the
            // information is the one that applies then and nothing is read while the page is being
            // made.
            connect(button, &QToolButton::clicked, this,
                [this, page, name] { showQuickInfo(page, informationText(name)); });
        }
    }
}

// ---- Making the pages ------------------------------------------------------------------------

void EnergyWindow::makePage(Page page) const
{
    // The stack reports index -1 when it has no current page, so the number is checked before it
    // is used as an array index. The m_made mark makes repeated calls free, which the accessors
    // depend on.
    if (int(page) < 0 || int(page) >= PageCount || m_made[int(page)])
        return;
    // Making a page changes nothing a caller sees but the time it takes.
    const_cast<EnergyWindow*>(this)->buildPage(page);
}

// For callers that need every page at once. Pages already made are passed over, so it can follow
// normal use of the window.
void EnergyWindow::makeAllPages() const
{
    for (int page = 0; page < PageCount; ++page)
        makePage(Page(page));
}

void EnergyWindow::buildPage(Page page)
{
    // Marked first: the page's own steps reach its form through the accessors.
    m_made[int(page)] = true;
    // The values of Page are the stack's indices, so the order of the enumeration and of the pages
    // in the window's form must agree.
    QWidget* widget = ui->stackedWidget->widget(int(page));
    // The cases share one order: create the form object, fill the existing stack widget with it,
    // then run the setup. The setups read the form through its member, so it has to be stored
    // before they run.
    switch (page) {
    case Page::Fingers:
        m_fingersPage = std::make_unique<Ui::EnergyFingersPage>();
        m_fingersPage->setupUi(widget);
        setupFingers();
        break;
    case Page::EnergyField:
        m_energyFieldPage = std::make_unique<Ui::EnergyFieldPage>();
        m_energyFieldPage->setupUi(widget);
        setupEnergyField();
        break;
    case Page::Chakras:
        m_chakrasPage = std::make_unique<Ui::EnergyChakrasPage>();
        m_chakrasPage->setupUi(widget);
        setupChakras();
        break;
    case Page::YinYang:
        m_yinYangPage = std::make_unique<Ui::EnergyYinYangPage>();
        m_yinYangPage->setupUi(widget);
        setupYinYang();
        break;
    case Page::Doshas:
        m_doshasPage = std::make_unique<Ui::EnergyDoshasPage>();
        m_doshasPage->setupUi(widget);
        setupDoshas();
        break;
    case Page::Vertebras:
        m_vertebrasPage = std::make_unique<Ui::EnergyVertebrasPage>();
        m_vertebrasPage->setupUi(widget);
        setupVertebras();
        break;
    case Page::AreaDiagram:
        m_areaDiagramPage = std::make_unique<Ui::EnergyAreaDiagramPage>();
        m_areaDiagramPage->setupUi(widget);
        setupAreaDiagram();
        break;
    case Page::EnergyDiagram:
        m_energyDiagramPage = std::make_unique<Ui::EnergyDiagramPage>();
        m_energyDiagramPage->setupUi(widget);
        setupEnergyDiagram();
        break;
    case Page::Balance:
        m_balancePage = std::make_unique<Ui::EnergyBalancePage>();
        m_balancePage->setupUi(widget);
        setupBalance();
        break;
    case Page::Organs:
        m_organsPage = std::make_unique<Ui::EnergyOrgansPage>();
        m_organsPage->setupUi(widget);
        setupOrgans();
        break;
    case Page::Analysis:
        m_analysisPage = std::make_unique<Ui::EnergyAnalysisPage>();
        m_analysisPage->setupUi(widget);
        setupAnalysis();
        break;
    case Page::Biorhythms:
        m_biorhythmsPage = std::make_unique<Ui::EnergyBiorhythmsPage>();
        m_biorhythmsPage->setupUi(widget);
        setupBiorhythms();
        break;
    case Page::Products:
        m_productsPage = std::make_unique<Ui::EnergyProductsPage>();
        m_productsPage->setupUi(widget);
        setupProducts();
        break;
    }
    // Comes after the setup, when the buttons have their names and the views have been added.
    setupPageButtons(widget);
    // A page made while hidden is styled when it shows, as one made with the window.
    m_deferredPolish->watch(widget);
    // A page made after the online contents were shown has missed that moment, so it loads its own
    // part here. This is last because the form and its views must be complete by then.
    if (m_onlineShown)
        loadPage(page);
}

// Brings the widgets of the stack to their final look without showing them, for uses that need
// sizes or pictures of hidden pages. It does not make missing pages; makeAllPages() has to come
// first where those count.
void EnergyWindow::stylePages()
{
    // The filters must go first. With them in place the polish events sent by the loop below would
    // be held back again.
    m_deferredPolish->polishAll();
    // The widgets of pages made while hidden are styled when first shown, or here.
    const QList<QWidget*> widgets = ui->stackedWidget->QObject::findChildren<QWidget*>();
    // Does nothing for widgets that are already polished, so calling this method repeatedly costs
    // little.
    for (QWidget* widget : widgets)
        widget->ensurePolished();
}

// This and the following accessors make the page on first use, so the form they return exists even
// if the user never opened the page. They are const because making a page counts as filling a
// cache. Code that must not cause a page to be made, such as the destructor, reads the member
// directly.
Ui::EnergyFingersPage* EnergyWindow::fingersPage() const
{
    makePage(Page::Fingers);
    return m_fingersPage.get();
}

Ui::EnergyFieldPage* EnergyWindow::energyFieldPage() const
{
    makePage(Page::EnergyField);
    return m_energyFieldPage.get();
}

Ui::EnergyChakrasPage* EnergyWindow::chakrasPage() const
{
    makePage(Page::Chakras);
    return m_chakrasPage.get();
}

Ui::EnergyYinYangPage* EnergyWindow::yinYangPage() const
{
    makePage(Page::YinYang);
    return m_yinYangPage.get();
}

Ui::EnergyDoshasPage* EnergyWindow::doshasPage() const
{
    makePage(Page::Doshas);
    return m_doshasPage.get();
}

Ui::EnergyVertebrasPage* EnergyWindow::vertebrasPage() const
{
    makePage(Page::Vertebras);
    return m_vertebrasPage.get();
}

Ui::EnergyAreaDiagramPage* EnergyWindow::areaDiagramPage() const
{
    makePage(Page::AreaDiagram);
    return m_areaDiagramPage.get();
}

Ui::EnergyDiagramPage* EnergyWindow::energyDiagramPage() const
{
    makePage(Page::EnergyDiagram);
    return m_energyDiagramPage.get();
}

Ui::EnergyBalancePage* EnergyWindow::balancePage() const
{
    makePage(Page::Balance);
    return m_balancePage.get();
}

Ui::EnergyOrgansPage* EnergyWindow::organsPage() const
{
    makePage(Page::Organs);
    return m_organsPage.get();
}

Ui::EnergyAnalysisPage* EnergyWindow::analysisPage() const
{
    makePage(Page::Analysis);
    return m_analysisPage.get();
}

Ui::EnergyBiorhythmsPage* EnergyWindow::biorhythmsPage() const
{
    makePage(Page::Biorhythms);
    return m_biorhythmsPage.get();
}

Ui::EnergyProductsPage* EnergyWindow::productsPage() const
{
    makePage(Page::Products);
    return m_productsPage.get();
}

// The view accessors work like the form accessors. Called from within the page's own setup they do
// not recurse, as the page is already marked as made, but return whatever the member holds at that
// point.
FingersGridWidget* EnergyWindow::fingersGrid() const
{
    makePage(Page::Fingers);
    return m_fingersGrid;
}

AuraWidget* EnergyWindow::auraWidget() const
{
    makePage(Page::EnergyField);
    return m_auraWidget;
}

// Making the page fills this pointer only when the account shows the sectors, so a caller has to
// be ready for null, as setAuraPalette() is.
AuraDetailsWidget* EnergyWindow::auraDetails() const
{
    makePage(Page::EnergyField);
    return m_auraDetails;
}

ChakraWidget* EnergyWindow::chakraWidget() const
{
    makePage(Page::Chakras);
    return m_chakraWidget;
}

DiagramWidget* EnergyWindow::areaDiagram() const
{
    makePage(Page::AreaDiagram);
    return m_areaDiagram;
}

DiagramWidget* EnergyWindow::energyDiagram() const
{
    makePage(Page::EnergyDiagram);
    return m_energyDiagram;
}

MultiImagePanel* EnergyWindow::meridianPictures() const
{
    makePage(Page::YinYang);
    return m_meridianPictures;
}

VertebrasWidget* EnergyWindow::vertebrasWidget() const
{
    makePage(Page::Vertebras);
    return m_vertebrasWidget;
}

EnergyBalancePlot* EnergyWindow::vertebrasBalancePlot() const
{
    makePage(Page::Vertebras);
    return m_vertebrasBalancePlot;
}

BalanceWidget* EnergyWindow::balanceWidget() const
{
    makePage(Page::Balance);
    return m_balanceWidget;
}

SEBContainerWidget* EnergyWindow::analysisBars() const
{
    makePage(Page::Analysis);
    return m_analysisBars;
}

BiorhythmsForm* EnergyWindow::biorhythmsForm() const
{
    makePage(Page::Biorhythms);
    return m_biorhythmsForm;
}

DoshasWidget* EnergyWindow::doshasWidget() const
{
    makePage(Page::Doshas);
    return m_doshasWidget;
}

ExtTextBrowser* EnergyWindow::productsBrowser() const
{
    makePage(Page::Products);
    return m_productsBrowser;
}

// The button is created by setupAnalysis() and is not part of the page's form, so it is reached
// here and not through analysisPage().
QToolButton* EnergyWindow::interpretButton() const
{
    makePage(Page::Analysis);
    return m_interpretButton;
}

// The page is made before the flag is read, because setupProducts() sets the flag to false. Made
// later, it would overwrite a value already handed out.
bool EnergyWindow::productsReportShown() const
{
    makePage(Page::Products);
    return m_productsReportShown;
}

// ---- Page setups -----------------------------------------------------------------------------

void EnergyWindow::setupChakras()
{
    // Uses the member and not chakrasPage(): buildPage() has just stored the form, and the setups
    // run only from there.
    Ui::EnergyChakrasPage* form = m_chakrasPage.get();
    const UserData* user = UserData::instance();
    form->CreateMusicButton->setIcon(pageIcon("music.svg"));
    // The tool tip is rich text, so the account's address and site name are escaped before they go
    // into the link. Both are passed in one arg() call; with two calls in a row, a "%2" inside the
    // address would be replaced by the site name.
    form->CreateMusicButton->setToolTip(
        tr("To use individual music you need to have Tandrel (<a href=\"%1\">%2</a>)")
            .arg(user->getFunctionOptionString(
                         key(AccountKeys::FunctionUrls), key(AccountKeys::OptionSite))
                     .toHtmlEscaped(),
                user->getFunctionOptionString(
                        key(AccountKeys::FunctionUrls), key(AccountKeys::OptionSiteName))
                    .toHtmlEscaped()));
    connect(form->CreateMusicButton, &QToolButton::clicked, this, &EnergyWindow::createMusic);
    // The view buttons are connected by clicked, which fires for the user's clicks and not for
    // setChecked(). updateChakrasView() can therefore set their state without running these slots.
    connect(form->BalancedChakrasButton, &QToolButton::clicked, this,
        &EnergyWindow::balancedChakrasClicked);
    connect(form->ChakraSimpleViewButton, &QToolButton::clicked, this,
        &EnergyWindow::chakraSimpleViewClicked);
    connect(form->ChakraOnlyCentersButton, &QToolButton::clicked, this,
        &EnergyWindow::chakraOnlyCentersClicked);
    connect(form->ChakraSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveChakrasPicture);

    // One switch decides three things that belong together: whether the view is created with
    // descriptions, whether hovering is connected, and whether the panel is visible. Without the
    // option the panel would show the hint for good.
    const bool descriptions = viewSwitch(AccountKeys::OptionChakrasDescription);
    m_chakraWidget
        = ChakraWidget::createChakraWidget(form->ChakraContainerWidget, false, descriptions);
    connect(m_chakraWidget, &ChakraWidget::infoRequested, this, &EnergyWindow::showViewInformation);
    if (descriptions)
        connect(m_chakraWidget, &ChakraWidget::mouseOverChakra, this,
            &EnergyWindow::showChakraDescription);
    else
        form->ChakraDescriptionWidget->hide();

    // The share button gets a callback and not the content, so picture and text are taken from the
    // view when they are asked for.
    form->chakrasTopButtonLayout->addWidget(
        new ShareButton(form->chakrasTopButtonLayout->parentWidget(),
            [this](QString& title, QString& picture, QString& text) {
                getChakraShareContent(title, picture, text);
            }));
    // Last, because it needs the view and the form. It loads the stored options into the view,
    // sets the buttons to match, and writes the header and the hover hint.
    updateChakrasView();
}

void EnergyWindow::setupYinYang()
{
    Ui::EnergyYinYangPage* form = m_yinYangPage.get();
    connect(form->YinYangListWidget, &QListWidget::itemSelectionChanged, this,
        &EnergyWindow::meridianSelectionChanged);
    connect(form->YinYangSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveYinYangPicture);
    m_meridianPictures = new MultiImagePanel(form->YinYangLayout->parentWidget());
    m_meridianPictures->setBgColor(Qt::transparent);
    m_meridianPictures->setCanZoom(true);
    m_meridianPictures->setTransformMode(Qt::SmoothTransformation);
    m_meridianPictures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The index of a picture in the panel comes from this loop, so it has to run over the whole
    // table in order.
    for (const char* name : MeridianPictures)
        m_meridianPictures->addPictureFile(
            ResultKeys::key(ResultKeys::MeridianFolder) + QLatin1String(name));
    // Inserted at 0, the panel pushes the form's own columns to 1 and 2. The stretch factors are
    // set after that, as they belong to positions: 30, 40 and 30 give the panel three tenths of
    // the width that is free to share and the middle column four.
    form->YinYangLayout->insertWidget(0, m_meridianPictures);
    form->YinYangLayout->setStretch(0, 30);
    form->YinYangLayout->setStretch(1, 40);
    form->YinYangLayout->setStretch(2, 30);
    // Appends to the text the form has just set. That is right only because makePage() runs a
    // setup once; a second run would add the suffix twice.
    form->YinYangTreeLabel->setText(form->YinYangTreeLabel->text() + treeLabelSuffix());
}

void EnergyWindow::setupOrgans()
{
    Ui::EnergyOrgansPage* form = m_organsPage.get();
    // Connected by selection and not by click, so moving through the tree with the keyboard
    // updates the page as well.
    connect(form->ScreenTreeWidget, &QTreeWidget::itemSelectionChanged, this,
        &EnergyWindow::organSelectionChanged);
    connect(form->ScreenSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveOrgansPicture);
    form->ScreenTreeLabel->setText(form->ScreenTreeLabel->text() + treeLabelSuffix());
}

void EnergyWindow::setupVertebras()
{
    Ui::EnergyVertebrasPage* form = m_vertebrasPage.get();
    // The caption can come from the account, so the label is set to plain text before it receives
    // it.
    form->VertebrasHeaderLabel->setTextFormat(Qt::PlainText);
    // Taken from the toolbar action, which the constructor has already given the account's caption
    // if there is one. Header and toolbar then agree without a second look-up.
    form->VertebrasHeaderLabel->setText(ui->actionVertebras->text());
    connect(form->VertebrasSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveVertebrasPicture);

    m_vertebrasWidget = new VertebrasWidget(form->VertebrasContainerLayout->parentWidget());
    // The view only reports the click; the window decides what to show for the note.
    connect(m_vertebrasWidget, &VertebrasWidget::clickedOnNote, this,
        &EnergyWindow::clickedOnVertebrasNote);
    form->VertebrasContainerLayout->addWidget(m_vertebrasWidget);

    m_vertebrasBalancePlot
        = new EnergyBalancePlot(form->VertebrasBalanceContainerLayout->parentWidget());
    m_vertebrasBalancePlot->setShowXLabels(false);
    m_vertebrasBalancePlot->showLegend(false);
    m_vertebrasBalancePlot->setXAxisTitle(QString());
    form->VertebrasBalanceContainerLayout->addWidget(m_vertebrasBalancePlot);
}

void EnergyWindow::setupAreaDiagram()
{
    Ui::EnergyAreaDiagramPage* form = m_areaDiagramPage.get();
    connect(form->OptimalHealthStatusButton, &QToolButton::clicked, this,
        &EnergyWindow::optimalAreaClicked);
    connect(form->DiagramSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveAreaDiagramPicture);
    // Both diagram pages use this factory. The first argument is false here and true on the energy
    // page, and the clicks of both arrive in onClickOnDiagram().
    m_areaDiagram = DiagramWidget::createDiagramWidget(
        false, ui->stackedWidget->widget(int(Page::AreaDiagram)), false, 2);
    connect(m_areaDiagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
}

void EnergyWindow::setupEnergyDiagram()
{
    Ui::EnergyDiagramPage* form = m_energyDiagramPage.get();
    connect(form->OptimalEnergyStatusButton, &QToolButton::clicked, this,
        &EnergyWindow::optimalEnergyClicked);
    // Only the energy page has this button: it lays a second diagram over the energy one through
    // showAddAreaDiagram().
    connect(form->ShowHealthStatusButton, &QToolButton::clicked, this,
        &EnergyWindow::areaOverlayClicked);
    connect(form->DiagramISaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveEnergyDiagramPicture);
    m_energyDiagram = DiagramWidget::createDiagramWidget(
        true, ui->stackedWidget->widget(int(Page::EnergyDiagram)), false, 2);
    connect(m_energyDiagram, &DiagramWidget::clickOnDiagram, this, &EnergyWindow::onClickOnDiagram);
}

void EnergyWindow::setupFingers()
{
    Ui::EnergyFingersPage* form = m_fingersPage.get();
    connect(form->FingersSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveFingersPicture);
    m_fingersGrid = new FingersGridWidget(ui->stackedWidget->widget(int(Page::Fingers)));
    // The grid calls back with the finger, so one handler serves the whole grid and no panel needs
    // its own connection.
    m_fingersGrid->setupQuorGrid(
        this, [this](FingerType::Type finger) { fingerPanelClicked(finger); });
    form->FingersTabLayout->addWidget(m_fingersGrid);
    // As default action the toolbar action gives the button its icon, tool tip and checked state,
    // and a click on the button triggers the action. Button and toolbar thus share one path, the
    // on_..._triggered slots, and cannot show different choices.
    form->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    form->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    form->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);
    // Brings the new panels to the palette read from the settings or chosen while the page did not
    // exist. It has to follow the creation of the grid, since without one the method only stores
    // the value.
    setCurrentPalette(m_fingerPalette);
}

void EnergyWindow::setupEnergyField()
{
    Ui::EnergyFieldPage* form = m_energyFieldPage.get();
    form->EnergyFieldSaveAllPicturesButton->setIcon(pageIcon("image-multiple-outline.svg"));
    connect(form->EnergyFieldSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveEnergyFieldPicture);
    connect(form->EnergyFieldSaveAllPicturesButton, &QToolButton::clicked, this,
        &EnergyWindow::saveAllPictures);

    // The sectors option decides both whether the details widget is created and whether the user
    // can select in the view. When it is off no address is passed and the factory has nowhere to
    // return a details widget.
    const bool sectors = viewSwitch(AccountKeys::OptionEfieldSectors);
    m_auraWidget = AuraWidget::createAuraWidget(ui->stackedWidget->widget(int(Page::EnergyField)),
        false, sectors, sectors ? &m_auraDetails : nullptr);
    m_auraWidget->setShowTitle(false);
    m_auraWidget->setCanZoom(true);
    m_auraWidget->setCanSelect(sectors);
    connect(m_auraWidget, &AuraWidget::currentSelectionChanged, this,
        &EnergyWindow::currentAuraSelectionChanged);
    connect(m_auraWidget, &AuraWidget::clickedOnSector, this, &EnergyWindow::clickedOnAuraSector);
    // Called once by hand, because the view has not reported a selection yet and the page should
    // still start in a defined state. It comes after the view is created.
    currentAuraSelectionChanged(FingerType::FINGER_1R, -1);

    form->energyFieldTopButtonsLayout->addWidget(
        new ShareButton(form->energyFieldTopButtonsLayout->parentWidget(),
            [this](QString& title, QString& picture, QString& text) {
                getAuraShareContent(title, picture, text);
            }));

    form->ShowOriginalImageButtonAura->setDefaultAction(ui->actionShowOriginalImageAura);
    form->ShowOldPaletteButtonAura->setDefaultAction(ui->actionShowOldPaletteAura);
    form->ShowNewPaletteButtonAura->setDefaultAction(ui->actionShowNewPaletteAura);
    // The palette may have been changed in the toolbar before this page existed, in which case
    // setAuraPalette() could only store it.
    m_auraWidget->setImagePalette(m_auraPalette);
}

void EnergyWindow::setupBalance()
{
    Ui::EnergyBalancePage* form = m_balancePage.get();
    connect(form->BalanceSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveBalancePicture);
    m_balanceWidget = new BalanceWidget(ui->stackedWidget->widget(int(Page::Balance)));
    m_balanceWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Position 1 places the view after the first item of the form's layout and ahead of the rest.
    form->BalanceTabLayout->insertWidget(1, m_balanceWidget);
}

void EnergyWindow::setupAnalysis()
{
    Ui::EnergyAnalysisPage* form = m_analysisPage.get();
    // Set before the text, because this header is an account text and must not be read as markup.
    form->AnalysisHeaderLabel->setTextFormat(Qt::PlainText);
    form->AnalysisHeaderLabel->setText(UserData::instance()->getTranslated(
        key(AccountKeys::FunctionView), key(AccountKeys::OptionAnalysisHeader)));
    connect(form->AnalysisSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveAnalysisPicture);

    m_analysisBars = SEBContainerWidget::createSEBContainerWidget(
        ui->stackedWidget->widget(int(Page::Analysis)), false);
    // Created as a child of the bars' widget, so it is shown, hidden and deleted together with
    // them.
    m_interpretButton = new QToolButton(m_analysisBars);
    m_interpretButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_interpretButton->setText(tr("How to interprete?"));
    m_interpretButton->setIcon(pageIcon("web.svg"));
    // The address is read at the click and not when the page is made, so it is the account's
    // current one. If it is empty the click does nothing.
    connect(m_interpretButton, &QToolButton::clicked, this, [] {
        const QString address = UserData::instance()->getFunctionOptionString(
            key(AccountKeys::FunctionUrls), key(AccountKeys::OptionHelp));
        if (!address.isEmpty())
            QDesktopServices::openUrl(QUrl(address));
    });
    // Puts the button ahead of the layout's last item: with four items it goes to index 3 and the
    // last moves to 4. qMax() turns the -1 of an empty layout into 0. The cast is needed because a
    // widget can be inserted at a position only in a box layout.
    if (auto* bars = qobject_cast<QBoxLayout*>(m_analysisBars->layout()))
        bars->insertWidget(qMax(0, bars->count() - 1), m_interpretButton, 0, Qt::AlignHCenter);

    form->analysisTopButtonLayout->addWidget(
        new ShareButton(form->analysisTopButtonLayout->parentWidget(),
            [this](QString& title, QString& picture, QString& text) {
                getAnalysisShareContent(title, picture, text);
            }));
}

void EnergyWindow::setupBiorhythms()
{
    Ui::EnergyBiorhythmsPage* form = m_biorhythmsPage.get();
    connect(form->BiorhytmsSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveBiorhythmsPicture);
    // Needs no options from the window: the form is created, placed in the page's layout, and
    // reached later through biorhythmsForm().
    m_biorhythmsForm = new BiorhythmsForm(false, ui->stackedWidget->widget(int(Page::Biorhythms)));
    form->BiorhytmsTabLayout->addWidget(m_biorhythmsForm);
}

void EnergyWindow::setupDoshas()
{
    Ui::EnergyDoshasPage* form = m_doshasPage.get();
    connect(form->DoshasSaveAsPictureButton, &QToolButton::clicked, this,
        &EnergyWindow::saveDoshasPicture);
    m_doshasWidget = DoshasWidget::createDoshasContainerWidget(
        ui->stackedWidget->widget(int(Page::Doshas)), false);
    // The same slot serves the chakra view, so information from either view appears in the same
    // kind of window.
    connect(m_doshasWidget, &DoshasWidget::infoRequested, this, &EnergyWindow::showViewInformation);
}

void EnergyWindow::setupProducts()
{
    Ui::EnergyProductsPage* form = m_productsPage.get();
    form->ProductsSaveAsPDFButton->setIcon(pageIcon("file-pdf-box.svg"));
    connect(
        form->ProductsSaveAsPDFButton, &QToolButton::clicked, this, &EnergyWindow::saveProductsPDF);
    // No report is shown in a browser that has just been created. This assignment is why
    // productsReportShown() makes the page before it reads the flag.
    m_productsReportShown = false;
    m_productsBrowser = new ExtTextBrowser(
        NetworkManager::getManager(true), form->ProductsLayout->parentWidget());
    m_productsBrowser->addAnimation(QUrl(ResultKeys::key(ResultKeys::LoaderName)),
        ResultKeys::key(ResultKeys::LoaderAnimation));
    // Links in a report open in the user's browser, which keeps the report itself on the page.
    m_productsBrowser->setOpenLinksInBrowser(true);
    form->ProductsLayout->addWidget(m_productsBrowser);
}

// Puts three palette actions into one exclusive group and checks the current one. It is used for
// the fingers and for the energy field, so the two choices are independent of each other.
QActionGroup* EnergyWindow::setupPaletteGroup(
    QAction* original, QAction* oldPalette, QAction* newPalette, ImagePaletteOptions value)
{
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const QList<QAction*> actions {original, oldPalette, newPalette};
    for (QAction* action : actions)
        group->addAction(action);
    // The position in the list is compared with the palette's number, so the order original, old,
    // new must match the numbers: with value 2 the new palette's action is checked. setChecked()
    // does not emit triggered, so the slots that change the palette do not run.
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setChecked(i == value);
    return group;
}

// The message is a child of the chakra view, and asking for that view makes the chakra page if
// needed. Code that only wants to know whether a message exists must test the member, as
// resizeEvent() does.
CustomMessageForm* EnergyWindow::musicMessage()
{
    // Made when the music is first made: most sessions never show it.
    if (!m_chakraMessage)
        m_chakraMessage = new CustomMessageForm(
            CustomMessageForm::WaitMessage, QString(), QString(), chakraWidget());
    return m_chakraMessage;
}

QToolBar* EnergyWindow::getToolbarWidget() const
{
    return ui->mainToolBar;
}

// Returns the actions that open a page, in the order of actionTable(). The report, the export and
// the palette actions are not among them.
QList<QAction*> EnergyWindow::pageActions() const
{
    return m_pageGroup->actions();
}

void EnergyWindow::resizeEvent(QResizeEvent* event)
{
    // The base class handles the new size first, so the message is fitted afterwards.
    ExpWindow::resizeEvent(event);
    // The message is not managed by a layout and has to be resized by hand. Before the first music
    // request there is none, and a resize must not create it.
    if (m_chakraMessage)
        m_chakraMessage->resizeToParent();
}

// ---- Pages -----------------------------------------------------------------------------------

void EnergyWindow::showPage(Page page)
{
    // Making the page before it becomes current lets watch() hold the polish of its new widgets,
    // which the next step then releases in one go. A page made current in another way is released
    // first and built second, so its widgets are polished as usual.
    makePage(page);
    QWidget* widget = ui->stackedWidget->widget(int(page));
    // Done while the page is still hidden, so it never appears unstyled. The currentChanged signal
    // of the switch asks for the page and its polish again, and both calls then find nothing left
    // to do.
    m_deferredPolish->polish(widget);
    ui->stackedWidget->setCurrentWidget(widget);
}

// This slot and the others named on_..._triggered are connected by setupUi() through their names,
// which must contain the action's object name exactly. Renaming an action in the form therefore
// means renaming its slot and its row in actionTable().
void EnergyWindow::on_actionFingers_triggered()
{
    showPage(Page::Fingers);
}

void EnergyWindow::on_actionEnergy_field_triggered()
{
    showPage(Page::EnergyField);
}

void EnergyWindow::on_actionChakras_triggered()
{
    showPage(Page::Chakras);
}

void EnergyWindow::on_actionYinYang_triggered()
{
    showPage(Page::YinYang);
}

void EnergyWindow::on_actionDoshas_triggered()
{
    showPage(Page::Doshas);
}

void EnergyWindow::on_actionVertebras_triggered()
{
    showPage(Page::Vertebras);
}

// The two diagram actions have similar names but separate pages: this one opens the area diagram,
// the next one the energy diagram.
void EnergyWindow::on_actionDiagram_triggered()
{
    showPage(Page::AreaDiagram);
}

void EnergyWindow::on_actionDiagramI_triggered()
{
    showPage(Page::EnergyDiagram);
}

void EnergyWindow::on_actionBalance_triggered()
{
    showPage(Page::Balance);
}

// The action's name differs from its page: it opens the organs page, as its row in actionTable()
// says.
void EnergyWindow::on_actionScreening_triggered()
{
    showPage(Page::Organs);
}

void EnergyWindow::on_actionAnalysis_triggered()
{
    showPage(Page::Analysis);
}

void EnergyWindow::on_actionBiorhythms_triggered()
{
    showPage(Page::Biorhythms);
}

void EnergyWindow::on_actionProducts_triggered()
{
    showPage(Page::Products);
}

// ---- View options ----------------------------------------------------------------------------

void EnergyWindow::on_actionShowOriginalImage_triggered()
{
    // Triggered from the toolbar and from the button on the fingers' page alike. The exclusive
    // group has already moved the check mark, so only the pictures are left to change.
    setCurrentPalette(ImagePalette::IMAGE_ORIGINAL);
}

void EnergyWindow::on_actionShowOldPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_OLD_PALETTE);
}

void EnergyWindow::on_actionShowNewPalette_triggered()
{
    setCurrentPalette(ImagePalette::IMAGE_NEW_PALETTE);
}

void EnergyWindow::setCurrentPalette(ImagePaletteOptions palette)
{
    // Stored before the check for the grid, so a choice made without the fingers' page is kept for
    // setupFingers() and for the destructor.
    m_fingerPalette = palette;
    // The member is tested and not the accessor, which would make the whole page just to change a
    // palette.
    if (!m_fingersGrid)
        return;
    for (FingerPanel* panel : m_fingersGrid->getPanels())
        panel->setShowImagePalette(palette);
}

void EnergyWindow::on_actionShowOriginalImageAura_triggered()
{
    setAuraPalette(ImagePalette::IMAGE_ORIGINAL);
}

void EnergyWindow::on_actionShowOldPaletteAura_triggered()
{
    setAuraPalette(ImagePalette::IMAGE_OLD_PALETTE);
}

void EnergyWindow::on_actionShowNewPaletteAura_triggered()
{
    setAuraPalette(ImagePalette::IMAGE_NEW_PALETTE);
}

// Works like setCurrentPalette() for the energy field. The view and the details widget are tested
// separately, since the view can exist without the details when the account hides the sectors.
void EnergyWindow::setAuraPalette(ImagePaletteOptions palette)
{
    m_auraPalette = palette;
    if (m_auraWidget)
        m_auraWidget->setImagePalette(palette);
    if (m_auraDetails)
        m_auraDetails->fingerPanel()->setShowImagePalette(palette);
}

void EnergyWindow::balancedChakrasClicked()
{
    // The button is on the chakra page, so form and view exist whenever this runs and neither is
    // checked.
    m_chakraWidget->setShowBalance(m_chakrasPage->BalancedChakrasButton->isChecked());
}

void EnergyWindow::chakraSimpleViewClicked(bool checked)
{
    // The button reads "Colored view": checked is the coloured, not the simple, view.
    m_chakraWidget->setSimpleView(!checked);
}

void EnergyWindow::chakraOnlyCentersClicked(bool checked)
{
    // The view has to change first, because reloadChakrasNames() asks it which names apply. In the
    // reverse order the captions would stay one click behind.
    m_chakraWidget->setOnlyCenters(checked);
    reloadChakrasNames();
}

bool EnergyWindow::onlyCenters() const
{
    // Once there is a view it is the only source, as the member is not updated after the page is
    // made. Before that the member holds the stored setting.
    return m_chakraWidget ? m_chakraWidget->onlyCenters() : m_onlyCenters;
}

// Brings captions and buttons in line with the stored view options. It runs twice in the life of a
// window that opens the chakra page: in the constructor without a view and in setupChakras() with
// one.
void EnergyWindow::updateChakrasView()
{
    const QString group = ResultKeys::key(ResultKeys::ChakraWidgetGroup);
    if (m_chakraWidget) {
        m_chakraWidget->loadFromConfig(group);
        // Inverted, because the button stands for the coloured view: a view loaded as simple
        // leaves it unchecked. chakraSimpleViewClicked() inverts the other way.
        m_chakrasPage->ChakraSimpleViewButton->setChecked(!m_chakraWidget->simpleView());
        m_chakrasPage->ChakraOnlyCentersButton->setChecked(m_chakraWidget->onlyCenters());
    } else {
        // Read as the chakra view reads it when its page is made.
        AppConfig* config = AppConfig::instance();
        config->beginGroup(group);
        // The default of true applies when nothing was stored, so a first start shows the nervous
        // centers' name in the toolbar.
        m_onlyCenters = config->boolValue(QLatin1String(ViewKeys::OnlyCenters), true);
        // The configuration object is shared by the whole program, so the group is closed at once
        // and later reads are not taken from inside it.
        config->endGroup();
    }
    reloadChakrasNames();
}

void EnergyWindow::reloadChakrasNames()
{
    // The toolbar needs its name even before the page exists, so this part runs unconditionally
    // and only the labels below depend on the form.
    ui->actionChakras->setText(onlyCenters() ? tr("Nervous centers") : tr("Chakras"));
    ui->actionChakras->setToolTip(ui->actionChakras->text());
    if (!m_chakrasPage)
        return;
    m_chakrasPage->ChakrasHeaderLabel->setText(
        ui->actionChakras->text() + QLatin1Char(' ') + m_chakrasHeaderSuffix);
    // A description depends on whether only the centers are shown, so one left from the previous
    // view could be wrong. The panel goes back to the hint until the next hover.
    m_chakrasPage->ChakraDescriptionLabel->setHtml(hoverHint());
}

void EnergyWindow::showChakraDescription(ChakraWidget* view, int index)
{
    // Stays empty when there is no view, no session, no loaded chakra data or no description for
    // the index. Those cases all end in the hover hint, so the panel is never blank.
    QString text;
    if (view && dataFile()) {
        const ChakraParams* chakras = dataFile()->chakraParams(false);
        // The parameters may be missing or not loaded yet, and both are checked before a
        // description is taken. The view's own mode selects the wording, so the text fits what is
        // drawn.
        if (chakras && chakras->loaded())
            text = chakras->smallDescription(index, view->onlyCenters());
    }
    chakrasPage()->ChakraDescriptionLabel->setHtml(text.isEmpty() ? hoverHint() : text);
}

void EnergyWindow::showViewInformation(
    const QString& title, const QString& text, const QPixmap& icon)
{
    // Passes the window as the parent, which a view emitting the signal does not have to know
    // about.
    ResultWindows::showViewInformation(this, title, text, icon);
}

void EnergyWindow::optimalAreaClicked()
{
    // The button's state is read after the click has changed it, so the value is already the
    // wanted one. Button and diagram are made by the same page setup.
    m_areaDiagram->setShowOptimal(m_areaDiagramPage->OptimalHealthStatusButton->isChecked());
}

void EnergyWindow::optimalEnergyClicked()
{
    m_energyDiagram->setShowOptimal(m_energyDiagramPage->OptimalEnergyStatusButton->isChecked());
}

void EnergyWindow::areaOverlayClicked()
{
    // Kept apart from showAddAreaDiagram(), so the overlay can also be switched with a given value
    // and without the button.
    showAddAreaDiagram(m_energyDiagramPage->ShowHealthStatusButton->isChecked());
}

void EnergyWindow::showAddAreaDiagram(bool show)
{
    // Without an energy diagram there is nothing to switch, and the request is dropped, not
    // remembered for a page made later.
    if (!m_energyDiagram)
        return;
    // Diagram 1 is the overlay, and the other settings follow from it so the two drawings stay
    // readable together. With show true the overlay and the selected sectors appear while zones
    // and values disappear; with false it is the other way round. All four are set on every call,
    // so the result does not depend on the earlier state.
    m_energyDiagram->setDiagramVisible(1, show);
    m_energyDiagram->setShowZones(!show);
    m_energyDiagram->setShowValues(!show);
    m_energyDiagram->setShowSelectedSectors(show);
}
