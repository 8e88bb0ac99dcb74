/*
 * Joins a session list to the viewer beside it through the download source they share. A new
 * current row ends in showCurrent, which either loads the document from its file or queues its
 * download. The source's signals come back with an id: progress and error texts pass a filter that
 * drops them unless that id is the current row's, and a finish without error runs showCurrent
 * again. The Compare action is worked out anew after a selection change, a list load and a
 * successful document load.
 */
#include "shell/explistview.h"

#include "app/appconfig.h"
#include "compare/comparewindow.h"
#include "lists/carditem.h"
#include "lists/cardsjsonmodel.h"
#include "lists/explistmodel.h"
#include "lists/lastexpitem.h"
#include "results/expwindow.h"
#include "results/resultwindowhelpers.h"
#include "results/viewexpwidget.h"
#include "server/contentsourcemanager.h"
#include "server/downloadsource.h"
#include "shell/cardlistwidget.h"
#include "shell/explistcontainer.h"
#include "shell/explistwidget.h"
#include "shell/mainwindow.h"
#include "widgets/layoutstate.h"
#include "widgets/widgethelpers.h"

#include <QAction>

namespace {
const int ViewerMinimumWidth = 480;

DownloadSource* documents()
{
    // Looked up at each use. The source can be null, so both callers test it first.
    return ContentSourceManager::instance()->getDownloadSource(
        ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}
} // namespace

ExpListView::ExpListView(ExpListWidgetBase* list, QWidget* mainWindow, const QString& settingsKey,
    int listWidth, QWidget* parent)
    : QSplitter(parent)
    , m_viewer(nullptr)
    , m_settingsKey(settingsKey)
    , m_list(list)
    , m_mainWindow(mainWindow)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Without a source no progress arrives here, and showCurrent goes straight to queueing.
    if (DownloadSource* source = documents()) {
        connect(source, &DownloadSource::started, this, &ExpListView::expdownloadstarted);
        connect(source, &DownloadSource::downloading, this, &ExpListView::expdownloading);
        connect(source, &DownloadSource::finished, this, &ExpListView::expdownloadfinished);
    }
    // The list must already be set up: its table, table widget and container are used from here
    // on. The connections belong to the selection model the table has now and would be lost if it
    // got another one.
    QItemSelectionModel* selection = list->table->selectionModel();
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
        &ExpListView::currentExpRowChanged);
    connect(
        selection, &QItemSelectionModel::selectionChanged, this, &ExpListView::expSelectionChanged);
    // A loaded page can replace the rows without a selection change, so Compare is also worked out
    // after each list load.
    connect(
        list->tableWidget, &JSONTableWidget::onUpdateList, this, &ExpListView::updateCompareAction);

    m_viewer = new ViewExpWidget(this);
    m_viewer->setObjectName(QStringLiteral("SessionViewer"));
    // The widest result page must not push the window beyond a small screen: below this the
    // page is cut at its end rather than the window growing.
    m_viewer->setMinimumWidth(ViewerMinimumWidth);
    connect(m_viewer, &ViewExpWidget::expDataChanged, this, &ExpListView::onexpDataChanged);

    // The order of adding gives the list index 0 and the viewer index 1, which the stretch factors
    // and sizes below rely on.
    addWidget(list);
    addWidget(m_viewer);
    // The list keeps its width when the window grows or shrinks; the viewer takes the rest.
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    // These sizes serve the first opening. The saved state is applied after them so that it wins
    // where there is one.
    setSizes({listWidth, 1000});
    LayoutState::restoreSplitter(this, AppConfig::instance()->value(settingsKey).toByteArray());
    decorateSplitter(this);
}

ExpListView::~ExpListView()
{
    // Saved here, while the splitter still has its children, under the key the constructor reads.
    AppConfig::instance()->setValue(m_settingsKey, saveState());
}

void ExpListView::updateCompareAction()
{
    QAction* compare = m_list->container->compareAction();
    if (m_list->container->isEmpty()) {
        compare->setEnabled(false);
        return;
    }
    const QVector<QSharedPointer<ExpItem>> selected = m_list->container->getSelectedExpList();
    // The selection itself must be fit to compare before the state of the comparison window
    // counts.
    if (!CompareWindow::enableCompare(selected)) {
        compare->setEnabled(false);
        return;
    }
    // The cast gives null for any other kind of window. Compare is then enabled on the selection
    // alone, as it is while no comparison window exists. With one open, it is disabled when that
    // window already holds the whole selection.
    auto* main = qobject_cast<MainWindow*>(m_mainWindow);
    if (main && main->isCompareWindowCreated())
        compare->setEnabled(!main->getCompareWindow()->allExperimentsExistsInCompare(selected));
    else
        compare->setEnabled(true);
}

void ExpListView::updateLoadingExpWithString(int id, const QString& text)
{
    // Several selected sessions may be downloading at once. With session 7 current, progress for
    // session 9 is dropped here, so it cannot cover the document on show.
    if (id == m_list->table->currentId())
        m_viewer->setLoadingProgress(text, tr("Loading..."));
}

void ExpListView::currentExpRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Both indexes can be ignored because the selection model has already moved when it sends this
    // signal, and showCurrent asks the table.
    Q_UNUSED(current)
    Q_UNUSED(previous)
    showCurrent(false);
}

void ExpListView::showCurrent(bool afterOwnDownload)
{
    // Off until the document has loaded. Of the paths below, just the successful load calls
    // updateCompareAction, so a session still waiting for its file leaves the action disabled.
    m_list->container->compareAction()->setEnabled(false);
    const QModelIndex current = m_list->table->currentIndex();
    if (!current.isValid()) {
        m_viewer->setLoadingProgress(QString(), QString());
        return;
    }
    const auto session = m_list->model->getItemByRow(current.row()).objectCast<ExpItem>();
    if (!session)
        return;
    const int id = session->id();
    DownloadSource* source = documents();
    if (source && source->exists(id)) {
        // The viewer is handed a card in every case. It stays blank unless one of the branches
        // below finds the person.
        QSharedPointer<CardItem> card(new CardItem());
        // A per-card list takes the person from the card list's current row, since its own rows
        // belong to that card. A LastExpItem row carries the person's details itself, and they are
        // copied into the blank card.
        if (qobject_cast<ExpListModel*>(m_list->model)) {
            if (auto* perCard = qobject_cast<ExpListWidget*>(m_list);
                perCard && perCard->cardList()) {
                const CardListWidget* cards = perCard->cardList();
                if (const auto known = cards->cardsModel->getItem(cards->cardsTable->currentId())
                                           .objectCast<CardItem>())
                    card = known;
            }
        } else if (const auto withPerson = session.objectCast<LastExpItem>()) {
            card->setName(withPerson->name());
            card->setSex(withPerson->sex());
            card->setBirthday(withPerson->birthday());
        }
        const QString path = ContentSourceManager::instance()->getExpFileName(id);
        if (m_viewer->loadFile(path, card, id, session->comments()))
            updateCompareAction();
        else
            updateLoadingExpWithString(id, tr("Error loading experiment file."));
        return;
    }
    // Breaks a circle: a finished download calls this method, which would queue the same download,
    // which would finish again.
    if (afterOwnDownload) {
        // Fetched and still not there: asking again would only repeat it.
        updateLoadingExpWithString(
            id, tr("Download failed: %1").arg(tr("the document did not arrive complete")));
        return;
    }
    ContentSourceManager::instance()->appendExpToDownloadQueue(id);
    updateLoadingExpWithString(id, QString());
}

void ExpListView::expSelectionChanged(
    const QItemSelection& selected, const QItemSelection& deselected)
{
    // The two arguments hold just the difference, so the loop takes the whole selection from the
    // table instead. It therefore runs after a deselection too.
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    for (int id : m_list->table->selectedIds())
        ContentSourceManager::instance()->appendExpToDownloadQueue(id);
    updateCompareAction();
}

void ExpListView::expdownloadstarted(int id)
{
    updateLoadingExpWithString(id, QString());
}

void ExpListView::expdownloading(int id, int percent)
{
    updateLoadingExpWithString(id, QStringLiteral("%1%").arg(percent));
}

void ExpListView::expdownloadfinished(int id, bool iserror, const QString& errorstring)
{
    if (iserror) {
        updateLoadingExpWithString(id, tr("Download failed: %1").arg(errorstring));
        return;
    }
    // True just when the finished id is the current row's. If 9 finishes while 7 is current, the
    // flag is false and session 7 may still be queued when its file is missing.
    showCurrent(id == m_list->table->currentId());
}

void ExpListView::onexpDataChanged(ExpWindow* sender)
{
    if (!sender)
        return;
    // Empty data means there is nothing to store, so neither the file nor the list is touched.
    const QString data = sender->getUpdatedDataToServer();
    if (data.isEmpty())
        return;
    // The file is written before the list gets the data. A failed write is reported and the list
    // is still updated.
    if (!m_viewer->save())
        ResultWindows::reportUnwritten(this, tr("Error"), {m_viewer->dataFile()->fileName()});
    m_list->container->updateExpData(data);
}
