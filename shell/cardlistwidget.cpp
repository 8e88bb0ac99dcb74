/*
 * Joins a toolbar, a filter field, a table and a letter strip over one cards model and one label
 * model. User actions go into the models and results come back by signals: onUpdateList leads to
 * updateCardsNav, which refreshes the letters and the enabled actions, a finished Find clears the
 * filters, and changed labels rebuild the two label menus. The first search, for the login unless
 * another text is given, waits for the table's first resize.
 */
#include "shell/cardlistwidget.h"

#include "app/utils.h"
#include "lists/cardsjsonmodel.h"
#include "lists/labeljsonmodel.h"
#include "lists/listkeys.h"
#include "server/userdata.h"
#include "shell/alphabetwidget.h"
#include "shell/cardeditdialog.h"
#include "shell/cardlabelsdialog.h"
#include "shell/labelmenus.h"
#include "shell/nofocusdelegate.h"
#include "shell/shellkeys.h"
#include "ui_cardlistwidget.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>

#include <memory>

CardListJSONTable::CardListJSONTable(JSONModel* model, const QString& findText, QWidget* parent)
    : JSONTableView(model, parent)
    , m_findText(findText.isEmpty() ? UserData::instance()->login() : findText)
{
    showModelColumns();
    horizontalHeader()->hide();
    setItemDelegateForColumn(
        model->columnOf(ListKeys::FieldName), new LabeledCellDelegate(this, false));
}

void CardListJSONTable::findCard(const QString& text)
{
    jsonModel()->setFindFieldValue(text);
}

void CardListJSONTable::afterResize()
{
    if (!m_findOnFirstResize)
        return;
    // Cleared before the search, so a resize that the search causes cannot start it again.
    m_findOnFirstResize = false;
    if (!m_findText.isEmpty()) {
        findCard(m_findText);
        m_findText.clear();
    }
}

CardListWidget::CardListWidget(bool tools, QWidget* parent)
    : QWidget(parent)
    , labelModel(new LabelJSONModel(this))
    , cardsModel(new CardsJSONModel(this))
    , m_filterMenu(new QMenu(this))
    , m_labelMenu(new QMenu(this))
    , ui(std::make_unique<Ui::CardListWidget>())
    , m_contextMenu(new QMenu(this))
{
    // setupUi also connects the on_..._triggered and on_..._textChanged slots by name, so renaming
    // such a slot breaks the link without a compile error.
    ui->setupUi(this);
    connect(labelModel, &JSONModel::endLoading, this, &CardListWidget::endCardLabelLoading);
    connect(cardsModel, &JSONModel::endLoading, this, &CardListWidget::endCardsLoading);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("CardsToolBar"));
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(toolIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QString right = QStringLiteral("right_border");
    addActionToToolBar(m_toolBar, ui->actionAddCard, right);
    addActionToToolBar(m_toolBar, ui->actionEditCard, right);
    addActionToToolBar(m_toolBar, ui->actionDeleteCard, right);
    if (QToolButton* button = addActionToToolBar(m_toolBar, ui->actionCardLabel, right))
        button->setPopupMode(QToolButton::InstantPopup);
    addSpacerToToolBar(m_toolBar, nullptr, 0);
    if (QToolButton* button
        = addActionToToolBar(m_toolBar, ui->actionFilter, QStringLiteral("left_border")))
        button->setPopupMode(QToolButton::InstantPopup);
    correctToolBar(m_toolBar, false);
    ui->cardsLayout->insertWidget(0, m_toolBar);

    if (tools)
        ui->QFilterEdit->setProperty("class", QStringLiteral("searchedit notop_border"));
    placeSearchGlyph(ui->QFilterEdit);
    fitPlaceholder(ui->QFilterEdit);

    m_contextMenu->addAction(ui->actionEditCard);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(ui->actionDeleteCard);
    if (tools) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, &CardListWidget::showContextMenu);
    } else {
        m_toolBar->hide();
    }

    connect(
        m_filterMenu, &QMenu::aboutToShow, this, &CardListWidget::labelsCardFilterMenuAboutToShow);
    ui->actionFilter->setMenu(m_filterMenu);
    connect(m_labelMenu, &QMenu::aboutToShow, this, &CardListWidget::labelsMenuAboutToShow);
    ui->actionCardLabel->setMenu(m_labelMenu);

    // The login is copied here, so it must be set before this widget is built if the first search
    // is to look for it.
    cardsTable = new CardListJSONTable(cardsModel, UserData::instance()->login(), this);
    cardsTable->setObjectName(QStringLiteral("CardsTable"));
    cardsTable->setShowGrid(false);
    cardsTable->setMultiSelect(true);
    cardsTable->setProperty("class", QStringLiteral("notop_border"));
    m_tableWidget = new JSONTableWidget(cardsModel, cardsTable, this);
    connect(m_tableWidget, &JSONTableWidget::onUpdateList, this, &CardListWidget::updateCardsNav);

    m_alphabet = new AlphabetWidget(this);
    m_alphabet->setObjectName(QStringLiteral("AlphabetStrip"));
    m_alphabet->setFixedWidth(m_alphabet->fontMetrics().averageCharWidth() + 10);
    connect(m_alphabet, &AlphabetWidget::letterClicked, this, &CardListWidget::letterClicked);
    ui->cardsHBoxLayout->addWidget(m_tableWidget);
    ui->cardsHBoxLayout->addWidget(m_alphabet);

    updateCardsNav();
}

CardListWidget::~CardListWidget() = default;

// Searches all descendants by object name and gives null when no action has that name.
QAction* CardListWidget::action(const char* objectName) const
{
    return findChild<QAction*>(QLatin1String(objectName));
}

void CardListWidget::updateCardsNav()
{
    m_alphabet->loadAlphabet(cardsModel->alphabet());
    const bool editable = ShellKeys::canEditDatabase();
    const bool rows = cardsModel->rowCount() > 0;
    ui->actionAddCard->setEnabled(editable);
    // The filter does not depend on rows: one that matches nothing empties the list, and the menu
    // is then needed to lift it.
    ui->actionFilter->setEnabled(editable);
    ui->actionEditCard->setEnabled(editable && rows);
    ui->actionDeleteCard->setEnabled(editable && rows);
    ui->actionCardLabel->setEnabled(editable && rows);
    emit onUpdateCardList();
}

void CardListWidget::on_QFilterEdit_textChanged(const QString& text)
{
    cardsModel->setFilter(text, true);
}

// A click becomes a search: letterMarker turns the letter into the find text for the same findCard
// that the first search uses.
void CardListWidget::letterClicked(QChar letter)
{
    cardsTable->findCard(CardsJSONModel::letterMarker(letter));
}

void CardListWidget::endCardsLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(isError)
    Q_UNUSED(errorString)
    if (rtype != JSONRequest::Find)
        return;
    // The model's filter is cleared before the field, because clearing a filled field fires
    // on_QFilterEdit_textChanged, which sets the filter once more; by then it is already empty.
    cardsModel->setFilter(QString(), false);
    cardsModel->removeLabelFilters(false);
    ui->QFilterEdit->clear();
    cardsTable->setFocus();
}

// A failed request, or one that changes no labels, keeps the menus as they are. The captions go to
// rebuild by position, so their order matters.
void CardListWidget::endCardLabelLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(errorString)
    if (isError || !LabelMenus::changesLabels(rtype))
        return;
    LabelMenus::rebuild(m_filterMenu, m_labelMenu, labelModel->getAllLabels(),
        {tr("All"), tr("No label"), tr("Empty label"), tr("Edit labels...")}, cardsModel,
        cardsTable, this, &CardListWidget::actionEditCardLabelsTriggered);
}

// The state is shown on opening, since the filter may have changed after the menu was built.
void CardListWidget::labelsCardFilterMenuAboutToShow()
{
    LabelMenus::showFilterState(m_filterMenu, cardsModel->getLabelFilter());
}

void CardListWidget::labelsMenuAboutToShow()
{
    LabelMenus::showSelectionState(m_labelMenu, cardsTable, cardsModel);
}

void CardListWidget::actionEditCardLabelsTriggered()
{
    // The dialog works on this widget's own label model, so changes made in it also reach
    // endCardLabelLoading and the menus can be rebuilt while it is still open.
    auto dialog = std::make_unique<cardLabelsDialog>(labelModel, this);
    dialog->exec();
}

void CardListWidget::on_actionAddCard_triggered()
{
    // The id -1 asks for a new card. The result of exec is not needed, as the dialog itself
    // appends to the model.
    auto dialog = std::make_unique<cardEditDialog>(cardsModel, -1, this);
    dialog->exec();
}

void CardListWidget::on_actionEditCard_triggered()
{
    const int id = cardsTable->currentId();
    if (id == -1)
        return;
    auto dialog = std::make_unique<cardEditDialog>(cardsModel, id, this);
    dialog->exec();
}

void CardListWidget::on_actionDeleteCard_triggered()
{
    const int id = cardsTable->currentId();
    if (id == -1)
        return;
    const QString name = cardsModel->getItem(id)->property("name").toString();
    // The question contains markup, so the name is escaped; one such as "A<B" could otherwise be
    // read as a tag. The id was taken before the question, so the answer applies to the card named
    // in it.
    if (askQuestion(
            this, tr("Question"), tr("Delete user <b>%1</b> ?").arg(htmlSpecialChars(name))))
        cardsModel->remove(id);
}

void CardListWidget::prepareContextMenu()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Paste needs the model's own data format on the clipboard and a current row as the target.
    // This is worked out at each opening, since other programs change the clipboard too.
    ui->actionPaste->setEnabled(
        data && data->hasFormat(cardsModel->mimeTypes().value(0)) && cardsTable->currentRow() >= 0);
}

void CardListWidget::showContextMenu(const QPoint& pos)
{
    prepareContextMenu();
    m_contextMenu->exec(mapToGlobal(pos));
}

void CardListWidget::on_actionPaste_triggered()
{
    QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    const QModelIndex current = cardsTable->currentIndex();
    // Tested again, as the clipboard may have changed while the menu was open.
    if (!data || !current.isValid())
        return;
    // Row and column -1 with a valid parent mean, by Qt's model convention, a drop onto that item
    // itself. The data belongs to the clipboard, so it is used before the clear, which keeps the
    // same content from being pasted twice.
    cardsModel->dropMimeData(data, Qt::MoveAction, -1, -1, current);
    clipboard->clear();
}
