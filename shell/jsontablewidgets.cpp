#include "shell/jsontablewidgets.h"

#include "app/themeicon.h"
#include "app/thememanager.h"
#include "widgets/informationlabel.h"
#include "widgets/pagednavigationwidget.h"
#include "widgets/toolbaractions.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
const QColor WaitColor(80, 171, 194, 128);
const QColor ErrorColor(214, 92, 79, 128);
const int ResizeDelayMs = 50;
const int MinRowHeight = 22;
// Space kept free at each side of the banner.
const int BannerSideSpace = 4;

bool isListRequest(JSONRequest::JSONRequestType type)
{
    return type == JSONRequest::List || type == JSONRequest::ListAppend;
}

// The column header of a list table. While it is hidden (the session tables), a column fitted
// to its contents is as wide as its texts, not as its caption, which nobody sees.
class ListHeader : public QHeaderView
{
public:
    explicit ListHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsClickable(true);
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        return isHidden() ? QSize(0, 0) : QHeaderView::sectionSizeFromContents(logicalIndex);
    }
};
} // namespace

// The selection of a list table, which asks its check before the current row moves. A refused
// move also refuses the selection that the same click or key would set, until the events of
// the moment have been handled.
class CheckedSelectionModel : public QItemSelectionModel
{
public:
    using QItemSelectionModel::QItemSelectionModel;
    using QItemSelectionModel::select;

    std::function<bool(const QModelIndex& next)> check;
    // Told of each row made current through the selection: a click, a key, a call.
    std::function<void(int row)> chosen;

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override
    {
        if (!check || index.row() == currentIndex().row()) {
            QItemSelectionModel::setCurrentIndex(index, command);
            tellChosen();
            return;
        }
        // The check may ask the user: rows that change meanwhile are not chosen blindly.
        const QPersistentModelIndex next(index);
        if (!check(index) || (index.isValid() && !next.isValid())) {
            refuseForNow();
            return;
        }
        QItemSelectionModel::setCurrentIndex(next, command);
        tellChosen();
    }

    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        if (!m_refusing)
            QItemSelectionModel::select(selection, command);
    }

private:
    void tellChosen()
    {
        if (chosen && currentIndex().isValid())
            chosen(currentIndex().row());
    }

    void refuseForNow()
    {
        if (m_refusing)
            return;
        m_refusing = true;
        QTimer::singleShot(0, this, [this] { m_refusing = false; });
    }

    bool m_refusing = false;
};

JSONTableView::JSONTableView(JSONModel* model, QWidget* parent)
    : QTableView(parent)
    , m_model(model)
{
    setHorizontalHeader(new ListHeader(this));
    updateIcon();
    connect(ThemeManager::instance(), &ThemeManager::changed, this, &JSONTableView::updateIcon);

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSortingEnabled(true);
    setAlternatingRowColors(true);
    setIconSize(QSize(16, 16));

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setProperty("showSortIndicator", true);
    verticalHeader()->hide();
    setVerticalSize(qMax(MinRowHeight, fontMetrics().height() + 6));

    m_banner = new InformationLabel(this);
    m_banner->setObjectName(QStringLiteral("LoadingBanner"));
    m_banner->setStyle(InformationLabel::Plain);
    m_banner->setMargins(10);
    m_banner->setTextColor(Qt::white);
    m_banner->setAlignment(Qt::AlignCenter);
    // Service texts are shown as they are, never as markup.
    m_banner->setTextFormat(Qt::PlainText);
    m_banner->hide();

    connect(m_model, &JSONModel::beginLoading, this, &JSONTableView::on_beginLoading);
    connect(m_model, &JSONModel::endLoading, this, &JSONTableView::on_endLoading);
    setModel(m_model);
    QItemSelectionModel* plain = selectionModel();
    m_selection = new CheckedSelectionModel(m_model, this);
    m_selection->chosen = [this](int row) { rememberChoice(row); };
    setSelectionModel(m_selection);
    delete plain;
}

void JSONTableView::setVerticalSize(int size)
{
    verticalHeader()->setDefaultSectionSize(size);
}

int JSONTableView::verticalSize() const
{
    return verticalHeader()->defaultSectionSize();
}

void JSONTableView::setMultiSelect(bool multi)
{
    setSelectionMode(
        multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void showModelColumns(QTableView* table, const BaseListModel* model)
{
    QHeaderView* header = table->horizontalHeader();
    header->setStretchLastSection(false);
    for (int column = 0; column < model->columnCount(); ++column) {
        const BaseListModel::ColumnView view = model->columnView(column);
        table->setColumnHidden(column, view == BaseListModel::ColumnView::Hidden);
        switch (view) {
        case BaseListModel::ColumnView::Hidden:
            break;
        case BaseListModel::ColumnView::Stretch:
            header->setSectionResizeMode(column, QHeaderView::Stretch);
            break;
        case BaseListModel::ColumnView::Contents:
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
            break;
        case BaseListModel::ColumnView::Width: {
            const int width = model->columnWidth(column);
            // The style's least section width would widen a narrow column (an icon's).
            header->setMinimumSectionSize(qMin(header->minimumSectionSize(), width));
            header->setSectionResizeMode(column, QHeaderView::Interactive);
            header->resizeSection(column, width);
            break;
        }
        }
    }
    const int sorted = model->openingSortColumn();
    if (sorted >= 0)
        table->sortByColumn(sorted, model->openingSortOrder());
}

void JSONTableView::showModelColumns()
{
    ::showModelColumns(this, m_model);
}

void JSONTableView::enableDragAndDrop(bool enable, QAbstractItemView::DragDropMode mode)
{
    setDragEnabled(enable);
    setDragDropMode(mode);
}

int JSONTableView::currentRow() const
{
    const QModelIndex index = selectionModel() ? selectionModel()->currentIndex() : QModelIndex();
    return index.isValid() ? index.row() : -1;
}

int JSONTableView::currentId() const
{
    const int row = currentRow();
    return row < 0 ? -1 : m_model->getIdByRow(row);
}

QVector<int> JSONTableView::selectedRows() const
{
    QVector<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows(0))
        rows.append(index.row());
    return rows;
}

QVector<int> JSONTableView::selectedIds() const
{
    QVector<int> ids;
    for (int row : selectedRows())
        ids.append(m_model->getIdByRow(row));
    return ids;
}

void JSONTableView::refreshToFirstRow()
{
    m_toFirstRow = true;
    m_model->setPageNum(1, false);
    m_model->refreshData();
}

void JSONTableView::setRowChangeCheck(const std::function<bool(const QModelIndex& next)>& check)
{
    m_selection->check = check;
}

void JSONTableView::afterResize() { }

void JSONTableView::updateIcon()
{
    m_model->setNoThumbIcon(themeIcon(QStringLiteral(":/images/icons/account.svg")));
    viewport()->update();
}

void JSONTableView::setBanner(const QColor& background, const QString& text)
{
    m_banner->setBgColors(background, Qt::transparent);
    m_banner->setText(text);
    centerBanner();
}

void JSONTableView::centerBanner()
{
    // A narrow list wraps the text within its width rather than cutting it at both sides.
    const int room = qMax(0, width() - 2 * BannerSideSpace);
    // A word longer than the room gets a smaller font, down to three quarters of the list's.
    const QMargins margins = m_banner->contentsMargins();
    const int textRoom = room - margins.left() - margins.right() - 2 * m_banner->margin();
    QFont font = this->font();
    const qreal smallest = font.pointSizeF() * 0.75;
    const QStringList words = m_banner->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto longest = [&words](const QFont& shown) {
        const QFontMetrics metrics(shown);
        int width = 0;
        for (const QString& word : words)
            width = qMax(width, metrics.horizontalAdvance(word));
        return width;
    };
    while (smallest > 0 && font.pointSizeF() > smallest && longest(font) > textRoom)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    m_banner->setFont(font);
    const int bannerWidth = qMin(m_banner->sizeHint().width(), room);
    const int bannerHeight
        = qMax(m_banner->sizeHint().height(), m_banner->heightForWidth(bannerWidth));
    m_banner->resize(bannerWidth, bannerHeight);
    m_banner->move((width() - m_banner->width()) / 2, (height() - m_banner->height()) / 2);
}

void JSONTableView::on_beginLoading()
{
    m_inEmptyReload = m_emptyReloadAsked;
    m_emptyReloadAsked = false;

    setBanner(WaitColor, tr("Please wait..."));
    m_banner->show();

    m_rememberedRow = currentRow();
    if (m_rememberedRow >= 0 && m_shownPage > 0)
        m_pageRecords.insert(m_shownPage, m_model->getIdByRow(m_rememberedRow));
    if (m_rememberedRow == -1 || m_toFirstRow) {
        // From the first row on, nothing of the pages before is chosen again.
        if (m_toFirstRow)
            m_pageRecords.clear();
        m_rememberedId = -1;
        m_rememberedRow = -1;
        m_toFirstRow = false;
    } else {
        m_rememberedId = m_model->getIdByRow(m_rememberedRow);
    }
}

void JSONTableView::rememberChoice(int row)
{
    // The latest choice wins: a row chosen while a request is out is the one kept when its
    // answer comes, and the page shown keeps it for a later return.
    m_rememberedId = m_model->getIdByRow(row);
    // With nothing current when the request began (or a reload to the first row), a record
    // that does not come back leaves the first row to choose.
    if (m_rememberedRow >= 0)
        m_rememberedRow = row;
    if (m_shownPage > 0)
        m_pageRecords.insert(m_shownPage, m_rememberedId);
}

void JSONTableView::on_endLoading(
    bool isError, QString errorString, JSONRequest::JSONRequestType rtype)
{
    const bool wasEmptyReload = m_inEmptyReload;
    m_inEmptyReload = false;
    if (isError) {
        setBanner(ErrorColor, errorString);
        m_banner->show();
        return;
    }

    if (m_model->rowCount() < 1) {
        m_rememberedId = -1;
        m_rememberedRow = -1;
        // Another queued request will end here too; an empty page is reloaded only once.
        if (!wasEmptyReload && m_model->queuedRequests() == 0) {
            if (m_model->getPageNum() > m_model->getTotalPages())
                m_model->decPage();
            else if (m_model->getTotalRecords() > 0)
                m_model->refreshData();
            m_emptyReloadAsked = m_model->queuedRequests() > 0;
        }
        m_banner->hide();
        return;
    }

    // A find answered with the page shown reloads nothing: its record is looked up among the
    // rows there, or the click on a letter of that page would change nothing.
    const bool foundHere = rtype == JSONRequest::Find && m_model->queuedRequests() == 0;
    if (!m_model->getFindFieldValue().isEmpty() && (isListRequest(rtype) || foundHere)) {
        const int found = m_model->getIdByFindValue();
        if (found != -1) {
            m_rememberedId = found;
            m_model->setFindFieldValue(QString());
        }
    }

    const int page = m_model->getPageNum();
    const bool pageChanged = page != m_shownPage;
    m_shownPage = page;
    // Back on a page shown before: its record, unless the one current before is here too.
    if (pageChanged && m_pageRecords.contains(page)
        && (m_rememberedId < 0 || m_model->getRowById(m_rememberedId) < 0)
        && m_model->getRowById(m_pageRecords.value(page)) >= 0)
        m_rememberedId = m_pageRecords.value(page);

    int row = m_rememberedRow;
    const int rememberedIdRow = m_rememberedId >= 0 ? m_model->getRowById(m_rememberedId) : -1;
    if (rememberedIdRow >= 0) {
        row = rememberedIdRow;
        m_rememberedRow = row;
    } else if (m_rememberedRow < 0) {
        m_rememberedRow = 0;
        makeRowCurrent(0);
        m_banner->hide();
        return;
    }
    if (row >= m_model->rowCount()) {
        row = m_model->rowCount() - 1;
        m_rememberedRow = row;
    }
    makeRowCurrent(row);
    m_banner->hide();
}

void JSONTableView::makeRowCurrent(int row)
{
    // QTableView::selectRow takes the current column at the viewport's right edge under
    // right-to-left layout, one pixel beyond the last column: the row was selected but never
    // became current, so nothing that follows the current row heard of it.
    int column = 0;
    while (column < m_model->columnCount() && isColumnHidden(column))
        ++column;
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid() || !selectionModel())
        return;
    selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void JSONTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (!isEnabled())
        return;
    centerBanner();
    if (m_resizePending)
        return;
    m_resizePending = true;
    QPointer<JSONTableView> self(this);
    QTimer::singleShot(ResizeDelayMs, m_model, [self] {
        if (self)
            self->adjustPageSize();
    });
}

void JSONTableView::adjustPageSize()
{
    m_resizePending = false;
    const int rowHeight = verticalSize();
    const int rows = rowHeight > 0 ? viewport()->height() / rowHeight : 0;
    if (rows < 1 || viewport()->width() <= 0)
        return;
    m_model->setNumLines(rows);
    afterResize();
}

bool JSONTableView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    // Names and service texts are shown as plain text even when they look like markup.
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
        viewport(), visualRect(index));
    return true;
}

JSONTableWidget::JSONTableWidget(JSONModel* model, JSONTableView* view, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_view(view)
    , m_model(model)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_view);

    connect(m_model, &JSONModel::endLoading, this,
        [this](bool, const QString&, JSONRequest::JSONRequestType type) {
            if (isListRequest(type))
                updateNav();
        });

    m_toolBar = new QToolBar(this);
    m_toolBar->setAutoFillBackground(false);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(toolIconSize());
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setProperty("class", QStringLiteral("notop_border"));

    m_previous
        = new QAction(QIcon(QStringLiteral(":/images/icons/skip-previous.svg")), QString(), this);
    m_previous->setToolTip(tr("Previous"));
    connect(m_previous, &QAction::triggered, m_model, &JSONModel::decPage);
    addActionToToolBar(m_toolBar, m_previous, QStringLiteral("right_border"));

    m_pages = new PagedNavigationWidget(m_toolBar);
    m_pages->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(m_pages, &PagedNavigationWidget::pageSelected, m_model,
        [this](int page) { m_model->setPageNum(page, true); });
    m_toolBar->addWidget(m_pages);

    m_next = new QAction(QIcon(QStringLiteral(":/images/icons/skip-next.svg")), QString(), this);
    m_next->setToolTip(tr("Next"));
    connect(m_next, &QAction::triggered, m_model, &JSONModel::incPage);
    addActionToToolBar(m_toolBar, m_next, QStringLiteral("left_border"));

    m_refresh = new QAction(QIcon(QStringLiteral(":/images/icons/refresh.svg")), QString(), this);
    m_refresh->setToolTip(tr("Refresh"));
    connect(m_refresh, &QAction::triggered, m_model, &JSONModel::refreshData);
    addActionToToolBar(m_toolBar, m_refresh, QStringLiteral("left_border"));

    m_layout->addWidget(m_toolBar);
    updateNav();
}

void JSONTableWidget::updateNav()
{
    m_previous->setEnabled(m_model->getPageNum() > 1);
    m_next->setEnabled(m_model->getPageNum() < m_model->getTotalPages());
    m_refresh->setEnabled(true);
    m_pages->setNavigation(m_model->getTotalPages(), m_model->getPageNum());
    emit onUpdateList();
}

void JSONTableWidget::showRefresh(bool show)
{
    m_refresh->setVisible(show);
}
