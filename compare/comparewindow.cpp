/*
 * Manages the page where sessions are collected for comparison. Sessions arrive through
 * addToCompare, go into one model holding all types, and reach the table through a proxy that
 * shows only the type chosen in the combo box. Row changes in either model lead to
 * compareNumRowsChanged, which sets the buttons and the hint. While m_loading is set the list must
 * not change, so arriving sessions are queued and applyPendingHandOvers replays them later.
 */
#include "compare/comparewindow.h"

#include "app/thememanager.h"
#include "compare/comparekeys.h"
#include "compare/comparemodel.h"
#include "compare/deletebuttondelegate.h"
#include "document/fingerparam.h"
#include "lists/carditem.h"
#include "lists/compareitem.h"
#include "lists/expitem.h"
#include "lists/exptypesmodel.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "shell/jsontablewidgets.h"
#include "shell/nofocusdelegate.h"
#include "ui_comparewindow.h"
#include "widgets/iconsource.h"
#include "widgets/informationlabel.h"
#include "widgets/toolbaractions.h"
#include "widgets/widgethelpers.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace {
// The types offered when the catalogue shows none, in this order.
constexpr ExperimentTypes::Type FallbackTypes[]
    = {ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
        ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN};
} // namespace

CompareWindow::CompareWindow(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CompareWindow>())
{
    ui->setupUi(this);
    ui->LoadingLabel->hide();
    changeToolButtonsIconsSize(ui->TopViewWidget, largeToolIcons());
    changeToolButtonsIconsSize(ui->EnTopWidget, largeToolIcons());

    setupActions();

    m_compareModel = new CompareModel(this);
    connect(m_compareModel, &QAbstractItemModel::rowsInserted, this,
        &CompareWindow::compareNumRowsChanged);
    connect(m_compareModel, &QAbstractItemModel::rowsRemoved, this,
        &CompareWindow::compareNumRowsChanged);
    // Needs m_compareModel, so it can't run before the model is created.
    updateTableCompare();
    connect(
        ThemeManager::instance(), &ThemeManager::changed, this, &CompareWindow::updateTableCompare);

    m_proxyModel = new QSortFilterProxyModel(this);
    m_proxyModel->setSourceModel(m_compareModel);
    // The type as a number, matched whole, picks the rows of the chosen type.
    m_proxyModel->setFilterKeyColumn(m_compareModel->columnOf(CompareKeys::ColumnType));
    // getCustomData answers this role with the type as an integer, which the filter expression
    // then matches as text.
    m_proxyModel->setFilterRole(m_compareModel->itypeRole());
    m_proxyModel->setDynamicSortFilter(true);
    ui->tableView->setModel(m_proxyModel);
    // Both models are watched. A new filter changes the visible rows without touching the source,
    // and a row of a hidden type changes the source without touching the proxy. The source was
    // also connected before the proxy attached to it, so its signal arrives while the proxy still
    // has the old count; the proxy's own signal then corrects the buttons.
    connect(m_proxyModel, &QAbstractItemModel::rowsInserted, this,
        &CompareWindow::compareNumRowsChanged);
    connect(m_proxyModel, &QAbstractItemModel::rowsRemoved, this,
        &CompareWindow::compareNumRowsChanged);

    showModelColumns(ui->tableView, m_compareModel);
    for (const char* name : {ListKeys::FieldName, ListKeys::RoleCreatedLength})
        ui->tableView->setItemDelegateForColumn(
            m_compareModel->columnOf(name), new NoFocusDelegate(this, false));
    // The delegate goes on the delete column only; clicks there are handled in
    // on_tableView_clicked.
    ui->tableView->setItemDelegateForColumn(m_compareModel->columnOf(CompareKeys::ColumnDelete),
        new DeleteButtonDelegate(CompareKeys::key(CompareKeys::DeleteIcon), this));
    ui->tableView->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    ExpTypesModel* types = ExpTypesModel::instance();
    // Both branches store the type as an int in the entry's data; currentCompareExpType, the
    // filter and the lookup in addToCompare rely on it.
    if (types->rowCount() > 0) {
        for (int row = 0; row < types->rowCount(); ++row) {
            const QModelIndex index = types->index(row, 0);
            ui->ExpTypeComboBox->addItem(index.data(Qt::DecorationRole).value<QIcon>(),
                index.data(Qt::DisplayRole).toString(),
                index.data(ExpTypesModel::TypeRole).toInt());
        }
    } else {
        for (ExperimentTypes::Type type : FallbackTypes)
            ui->ExpTypeComboBox->addItem(
                IconSource::instance()->icon(type), types->getExpName(type), int(type));
    }
    ui->ExpTypeComboBox->setCurrentIndex(0);

    m_emptyFinger = new FingerParam(this);
    setupViews();
    // Sessions a comparison left out, or showed without some of their results, are named
    // above the views.
    m_sessionNotesLabel = new InformationLabel(ui->ViewPage);
    m_sessionNotesLabel->setObjectName(QStringLiteral("SessionNotesLabel"));
    m_sessionNotesLabel->setStyle(InformationLabel::Warning);
    m_sessionNotesLabel->setTextFormat(Qt::RichText);
    m_sessionNotesLabel->hide();
    ui->ViewExperimentsLayout->insertWidget(1, m_sessionNotesLabel);

    m_listHintLabel = new InformationLabel(ui->SelectExperiments);
    m_listHintLabel->setObjectName(QStringLiteral("ListHintLabel"));
    m_listHintLabel->setMaximumWidth(ui->tableView->maximumWidth());
    // Inserting at the table's own index puts the hint directly above it.
    ui->verticalLayout_2->insertWidget(
        ui->verticalLayout_2->indexOf(ui->tableView), m_listHintLabel);
    // Calls made before the label existed returned early, so the text for the empty list is set
    // here.
    updateListHint();

    ui->stackedWidget->setCurrentWidget(ui->SelectExperiments);
    // The list starts empty; compareNumRowsChanged switches the buttons on as rows arrive.
    ui->CompareButton->setEnabled(false);
    ui->ClearAllButton->setEnabled(false);
    updateChakrasView();
}

CompareWindow::~CompareWindow()
{
    // The window owns these objects through plain pointers and must delete them itself.
    qDeleteAll(m_dataFiles);
    m_dataFiles.clear();
}

bool CompareWindow::canCompare(const ExpItem& exp)
{
    // The same four types as in FallbackTypes: a type added only there could be chosen, but
    // addToCompare would still refuse its sessions.
    switch (exp.exptype()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
    case ExperimentTypes::ONEFINGER_SCAN:
        return true;
    default:
        return false;
    }
}

bool CompareWindow::enableCompare(const QVector<QSharedPointer<ExpItem>>& exps)
{
    // Each session must be of a comparable type and be present in the download source; one that
    // fails, or a missing source, makes the answer false. An empty list gives true, so callers
    // must check for that themselves.
    DownloadSource* documents = ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    for (const QSharedPointer<ExpItem>& exp : exps) {
        if (!exp || !canCompare(*exp) || !documents || !documents->exists(exp->id()))
            return false;
    }
    return true;
}

void CompareWindow::addToCompare(
    const QSharedPointer<CardItem>& card, const QSharedPointer<ExpItem>& exp)
{
    if (!exp)
        return;
    // A running comparison must not see its list change, so the session waits; false marks it as
    // an addition, not an update.
    if (m_loading) {
        m_pendingHandOvers.append({card, exp, false});
        return;
    }
    // A session is listed once; adding it again changes nothing, not even the chosen type.
    if (!canCompare(*exp) || m_compareModel->itemExists(exp->id()))
        return;
    QSharedPointer<CompareItem> item(new CompareItem());
    item->assign(card, exp);
    m_compareModel->appendItem(item);
    // Switches the filter to the new session's type, as the row would otherwise be hidden. If the
    // combo box has no entry for the type, the choice stays as it is.
    if (currentCompareExpType() != int(item->type())) {
        const int entry = findIndexForComboData(*ui->ExpTypeComboBox, int(item->type()));
        if (entry >= 0)
            ui->ExpTypeComboBox->setCurrentIndex(entry);
    }
    // Leaves a results view so that the user sees the list with the new session.
    if (ui->stackedWidget->currentWidget() != ui->SelectExperiments)
        ui->stackedWidget->setCurrentWidget(ui->SelectExperiments);
}

void CompareWindow::updateInCompare(
    const QSharedPointer<CardItem>& card, const QSharedPointer<ExpItem>& exp)
{
    if (!exp)
        return;
    if (m_loading) {
        m_pendingHandOvers.append({card, exp, true});
        return;
    }
    // Only refreshes sessions already listed; an unknown one is not added.
    if (!m_compareModel->itemExists(exp->id()))
        return;
    QSharedPointer<CompareItem> item(new CompareItem());
    item->assign(card, exp);
    m_compareModel->editItem(item);
}

void CompareWindow::applyPendingHandOvers()
{
    // Works on a copy because the calls below may append to m_pendingHandOvers. m_loading must be
    // false by now, or each entry would just be queued again. The order of arrival is kept, so an
    // update that followed the addition of its session still finds it in the list.
    const QVector<PendingHandOver> pending = m_pendingHandOvers;
    m_pendingHandOvers.clear();
    for (const PendingHandOver& handOver : pending) {
        if (handOver.update)
            updateInCompare(handOver.card, handOver.exp);
        else
            addToCompare(handOver.card, handOver.exp);
    }
}

bool CompareWindow::expIdExistsInCompare(int id) const
{
    return m_compareModel->itemExists(id);
}

bool CompareWindow::allExperimentsExistsInCompare(
    const QVector<QSharedPointer<ExpItem>>& exps) const
{
    // An empty list counts as fully contained and gives true.
    for (const QSharedPointer<ExpItem>& exp : exps) {
        if (!exp || !m_compareModel->itemExists(exp->id()))
            return false;
    }
    return true;
}

int CompareWindow::compareCount() const
{
    return m_compareModel->getCount();
}

BaseListModel* CompareWindow::getModel() const
{
    return m_compareModel;
}

int CompareWindow::currentCompareExpType() const
{
    // With no current entry the data is invalid and this gives 0.
    return ui->ExpTypeComboBox->currentData().toInt();
}

void CompareWindow::on_ExpTypeComboBox_currentIndexChanged(int index)
{
    // The combo fills before the model exists.
    if (!m_proxyModel)
        return;
    const int type = ui->ExpTypeComboBox->itemData(index).toInt();
    // The anchors make the whole number match: for type 2 the expression is "^2$", which accepts 2
    // but neither 12 nor 24.
    m_proxyModel->setFilterRegularExpression(QRegularExpression(QStringLiteral("^%1$").arg(type)));
    updateListHint();
    ui->tableView->setFocus(Qt::OtherFocusReason);
}

void CompareWindow::compareNumRowsChanged(const QModelIndex& parent, int start, int end)
{
    Q_UNUSED(parent)
    Q_UNUSED(start)
    Q_UNUSED(end)
    // The buttons stay off while a comparison runs; its end sets them again.
    if (!m_loading) {
        // Comparing takes two visible rows, that is, two of the chosen type, while clearing
        // concerns the whole list. With three full scans and one stress test listed and the stress
        // test type chosen, Compare is off and Clear all is on.
        ui->CompareButton->setEnabled(m_proxyModel->rowCount() > 1);
        ui->ClearAllButton->setEnabled(compareCount() > 0);
    }
    updateListHint();
    emit compareRowsChanged();
}

void CompareWindow::updateListHint()
{
    // The list is filled from the session lists only, so an empty page says how.
    if (!m_listHintLabel)
        return;
    // Counts the visible rows only, so the hint can appear for one type while other types have
    // plenty of sessions.
    const int rows = m_proxyModel ? m_proxyModel->rowCount() : 0;
    if (rows == 0) {
        m_listHintLabel->setText(tr("To compare sessions, choose two or more sessions of the "
                                    "same type in a session list and press \"Compare\" there. "
                                    "They are listed here, by type."));
    } else if (rows == 1) {
        m_listHintLabel->setText(
            tr("Add at least one more session of this type to compare it with."));
    }
    // From two rows on the hint is hidden, which is why no text is set for that case.
    m_listHintLabel->setVisible(rows < 2);
}

void CompareWindow::on_tableView_clicked(const QModelIndex& index)
{
    // Clicks in other columns do nothing here, and during a comparison no row can be removed.
    if (m_loading || !index.isValid()
        || index.column() != m_compareModel->columnOf(CompareKeys::ColumnDelete))
        return;
    if (!askQuestion(this, tr("Question"), tr("Remove from compare ?")))
        return;
    // The click gives a row of the filtered, sorted view, which must be mapped back first. If the
    // filter hides the first two source rows, visible row 0 may be source row 2, and the unmapped
    // number would remove the wrong session.
    const QModelIndex source = m_proxyModel->mapToSource(index);
    m_compareModel->removeItem(m_compareModel->getIdByRow(source.row()));
}

void CompareWindow::on_ClearAllButton_clicked()
{
    if (m_loading)
        return;
    // Removes the sessions of all types, including those the filter hides.
    m_compareModel->clearItems();
}

void CompareWindow::updateTableCompare()
{
    // Runs once from the constructor and again on each theme change, building a new QIcon from the
    // same resource path before repainting.
    m_compareModel->setNoThumbIcon(QIcon(CompareKeys::key(CompareKeys::AccountIcon)));
    update();
}

QString CompareWindow::getFileName(
    const QString& name, const QString& extension, const QString& suffix) const
{
    // Hours and minutes are joined by an underscore because Windows forbids a colon in file names.
    // The suffix follows the time without a space, so it has to bring its own separator. Two calls
    // within the same minute give the same name unless the name, suffix or extension differs.
    // Passing all texts to one arg call keeps a "%1" inside the name from being replaced.
    return QStringLiteral("%1 %2%3.%4")
        .arg(name, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm")),
            suffix, extension);
}
