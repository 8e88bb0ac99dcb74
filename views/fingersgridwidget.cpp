/*
 * Builds a grid of finger panels, fills them from a session file or from an offline text, and
 * joins their pictures for export. Set-up comes first, because the load methods fill panels that
 * already exist and create none. A panel is addressed in two ways that drift apart once panels are
 * removed: by its position in m_panels, and by the index stored on it as a property, which is its
 * record's key in the offline cache. Edits and removals in offline mode go to the cache by that
 * index, and saving reads the cache rather than the panels. Decoding of offline records runs on
 * pool threads, while widgets are touched on the calling thread.
 */
#include "views/fingersgridwidget.h"

#include "app/ellipse.h"
#include "app/filewrite.h"
#include "app/utilsgui.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/offlinefingercache.h"
#include "document/poolhandover.h"
#include "views/fingerpanel.h"
#include "widgets/widgethelpers.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QFutureSynchronizer>
#include <QGridLayout>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QtConcurrent>

namespace {
const char* const IndexProperty = "pindex";
} // namespace

FingersGridWidget::FingersGridWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
    , m_cache(std::make_unique<OfflineFingerCache>())
{
    m_layout->setSpacing(4);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The panels stand for the hands and their fingers: right-to-left layout keeps them where
    // they are.
    setLayoutDirection(Qt::LeftToRight);
}

// Defaulted here rather than in the header: the unique_ptr to the cache needs the complete
// OfflineFingerCache type to delete it, and the header merely forward-declares it.
FingersGridWidget::~FingersGridWidget() = default;

// ---- Building ----------------------------------------------------------------------------

void FingersGridWidget::setupFingersGrid(int columns, const QVector<FingerType::Type>& fingers,
    QObject* receiver, const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
    const FingerPanel::Handler& remove)
{
    // Emptying the list first makes numbering start again: lastIndex() is -1 without panels, so
    // the panel at position i gets index i.
    clear();
    // The ten- and two-finger set-ups turn this on again after calling here, so the flag has to be
    // set after this method returns, not before the call.
    m_recordsByFinger = false;
    columns = qMax(1, columns);
    for (int i = 0; i < fingers.size(); ++i) {
        FingerPanel* panel = addPanel(fingers.at(i), receiver, clicked, edit, remove);
        // Filled row by row: with 5 columns, panel 7 lands on row 1, column 2.
        m_layout->addWidget(panel, i / columns, i % columns);
    }
}

void FingersGridWidget::setupQuorGrid(QObject* receiver, const FingerPanel::Handler& clicked,
    const FingerPanel::Handler& edit, const FingerPanel::Handler& remove)
{
    QVector<FingerType::Type> fingers;
    for (int i = 0; i < FingerType::Count; ++i)
        fingers.append(FingerType::Type(i));
    setupFingersGrid(5, fingers, receiver, clicked, edit, remove);
    m_recordsByFinger = true;
}

void FingersGridWidget::setupTwoFingersGrid(QObject* receiver, const FingerPanel::Handler& clicked,
    const FingerPanel::Handler& edit, const FingerPanel::Handler& remove)
{
    setupFingersGrid(
        2, {FingerType::FINGER_4L, FingerType::FINGER_4R}, receiver, clicked, edit, remove);
    m_recordsByFinger = true;
}

bool FingersGridWidget::setupOneFingersGrid(const DataFile* file, QObject* receiver,
    const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
    const FingerPanel::Handler& remove)
{
    if (!file)
        return false;
    const FingerParams* params = file->fingerParams(false);
    if (!params->loaded() || params->fingerList().isEmpty())
        return false;
    const QVector<FingerParam*>& records = params->fingerList();
    const FingerType::Type finger = records.first()->finger();
    // There are as many panels as records, all starting with the first record's finger. For a
    // one-finger scan, load() then pairs panels and records by position.
    setupFingersGrid(records.size(), QVector<FingerType::Type>(records.size(), finger), receiver,
        clicked, edit, remove);
    return load(file, false);
}

void FingersGridWidget::setupOneFingersGridFromOffline(const QString& text, QObject* receiver,
    const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
    const FingerPanel::Handler& remove)
{
    if (text.isEmpty())
        return;
    // Empty parts are skipped, so a separator at the end of the text does not add a panel without
    // a record.
    const int records = text.split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts).size();
    // The finger is a placeholder, and nothing is loaded here. loadFromOfflineString() sets the
    // finger stored in the record when it fills the panel.
    setupFingersGrid(records, QVector<FingerType::Type>(records, FingerType::FINGER_1R), receiver,
        clicked, edit, remove);
}

FingerPanel* FingersGridWidget::addPanel(FingerType::Type finger, QObject* receiver,
    const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
    const FingerPanel::Handler& remove)
{
    FingerPanel* panel = FingerPanel::create(this, finger, receiver, clicked, edit, remove);
    // Taken before the panel joins the list, so the panel itself is not counted. With indexes 0
    // and 2 present the new one gets 3: the gap left by a removed panel is not filled, though a
    // removed largest index is given out again.
    panel->setProperty(IndexProperty, lastIndex() + 1);
    m_panels.append(panel);
    return panel;
}

QScrollArea* FingersGridWidget::makeScrollable()
{
    m_scroll = new QScrollArea();
    m_scroll->setWidgetResizable(true);
    // The scroll area becomes the parent and owner of this grid, so deleting the scroll area
    // deletes the grid too.
    m_scroll->setWidget(this);
    return m_scroll;
}

FingerPanel* FingersGridWidget::addScrollPanel(int row, int column, FingerType::Type finger,
    QObject* receiver, const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
    const FingerPanel::Handler& remove)
{
    FingerPanel* panel = addPanel(finger, receiver, clicked, edit, remove);
    if (!m_scroll)
        return panel;
    // Measured for the first panel and kept until clear(), so that later panels match even if the
    // scroll area changes size. A scroll area 920 wide with spacing 4 gives (920 - 20) / 3 = 300,
    // and a height limit of 300 * 3 / 4 = 225.
    if (m_minPanelWidth < 0)
        m_minPanelWidth = (m_scroll->width() - 5 * m_layout->horizontalSpacing()) / 3;
    const int width = m_minPanelWidth;
    // An empty grid still reports one row and one column.
    const bool empty = m_layout->count() == 0;
    if (row != -1) {
        panel->setMinimumWidth(width);
        panel->setMaximumHeight(width * 3 / 4);
        // The column count covers the whole grid, not this row: when row 0 fills three columns,
        // the first panel added to row 1 goes to column 3.
        m_layout->addWidget(panel, row, empty ? 0 : m_layout->columnCount());
        animateScroll(false);
    } else {
        panel->setMinimumHeight(width * 3 / 4);
        panel->setMaximumWidth(width);
        m_layout->addWidget(panel, empty ? 0 : m_layout->rowCount(), column);
        animateScroll(true);
    }
    return panel;
}

FingerPanel* FingersGridWidget::addToRow(int row, FingerType::Type finger, QObject* receiver,
    const FingerPanel::Handler& clicked, const FingerPanel::Handler& edit,
    const FingerPanel::Handler& remove)
{
    return addScrollPanel(row, -1, finger, receiver, clicked, edit, remove);
}

void FingersGridWidget::animateScroll(bool vertical)
{
    if (QWidget* content = m_scroll->widget())
        content->resize(content->sizeHint());
    // Lets the pending layout work and the scroll range update run, so that the maximum read below
    // already includes the new panel.
    QCoreApplication::processEvents();
    QScrollBar* bar = vertical ? m_scroll->verticalScrollBar() : m_scroll->horizontalScrollBar();
    // The bar is the animation's parent, so an animation still running when the bar is destroyed
    // goes with it.
    auto* animation = new QPropertyAnimation(bar, "sliderPosition", bar);
    animation->setDuration(1000);
    animation->setEasingCurve(QEasingCurve::OutSine);
    animation->setStartValue(bar->sliderPosition());
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void FingersGridWidget::clear()
{
    clearLayout(m_layout, false);
    // A panel may be cleared away from one of its own signals (its remove button), so it goes
    // once control is back in the event loop.
    for (FingerPanel* panel : qAsConst(m_panels)) {
        panel->hide();
        panel->deleteLater();
    }
    m_panels.clear();
    // The next addScrollPanel() measures the scroll area again.
    m_minPanelWidth = -1;
    // New panels are numbered from 0 again, so records left in the cache would be taken for
    // theirs.
    m_cache->clear();
}

void FingersGridWidget::removePanel(FingerPanel* panel)
{
    // A panel already removed but still waiting for deletion is no longer listed, so a second call
    // for it does nothing.
    if (!panel || !m_panels.contains(panel))
        return;
    // The record is found by the panel's index, not its list position. The other panels keep their
    // indexes and so still point to their own records.
    if (m_offline)
        m_cache->removeFile(indexOf(panel));
    m_layout->removeWidget(panel);
    m_panels.removeAll(panel);
    panel->hide();
    panel->deleteLater();
}

void FingersGridWidget::resizeOneFingers()
{
    if (!m_scroll)
        return;
    const QMargins margins = m_layout->contentsMargins();
    const int spacing = m_layout->horizontalSpacing();
    const int available = m_scroll->width() - margins.left() - margins.right();
    // Four panels have three gaps between them. With no margins, spacing 4 and a scroll area 1014
    // wide, the width is (1014 - 12 - 2) / 4 = 250 and the height 3 * 250 / 4 = 187, rounded down.
    const int width = (available - 3 * spacing - 2) / 4;
    const int height = 3 * width / 4;
    for (FingerPanel* panel : qAsConst(m_panels))
        panel->setFixedSize(width, height);
    // Room for the horizontal scroll bar under one row of panels.
    m_scroll->setFixedHeight(margins.top() + height + margins.bottom()
        + m_scroll->horizontalScrollBar()->sizeHint().height() + 2 * m_scroll->frameWidth() + 2);
}

// ---- Loading -----------------------------------------------------------------------------

bool FingersGridWidget::load(const DataFile* file, bool after)
{
    if (!file)
        return false;
    const FingerParams* params = file->fingerParams(after);
    const QVector<FingerParam*>& records = params->fingerList();
    if (records.isEmpty())
        return false;
    if (file->expType() == ExperimentTypes::ONEFINGER_SCAN) {
        if (!params->loaded())
            return false;
        // Panels take the records in order.
        const int loaded = qMin(records.size(), m_panels.size());
        for (int k = 0; k < loaded; ++k)
            m_panels.at(k)->load(records.at(k));
        // True when no panel was left without a record. With three panels and two records the
        // first two are still loaded, but the result is false; surplus records are ignored.
        return m_panels.size() <= records.size();
    }
    // A session measured with fingers missing shows the fingers it has, each on its tile; the
    // tiles of the others are empty, with nothing to edit.
    int shown = 0;
    for (FingerPanel* panel : qAsConst(m_panels)) {
        const FingerParam* param = params->get(panel->finger());
        if (!param) {
            panel->setText(tr("No image"));
            panel->setShowEditButton(false);
            continue;
        }
        panel->load(param);
        ++shown;
    }
    return shown > 0;
}

bool FingersGridWidget::loadFromOfflineString(const QString& text, int firstRecord)
{
    // Rebuilt aside, so that a text the cache refuses leaves the records the panels show.
    auto rebuilt = std::make_unique<OfflineFingerCache>();
    const bool loaded = rebuilt->loadFromOffline(text, firstRecord);
    // Copied before the early return, because a rebuilt cache that failed to load is destroyed
    // there together with its error.
    m_offlineWriteError = rebuilt->writeError();
    if (!loaded)
        return false;
    m_cache = std::move(rebuilt);
    // Has to come before the jobs are set up, since they take their record index from the panels.
    if (m_recordsByFinger)
        placeRecordsByFinger();

    // The input and results of decoding one panel's record. A job writes to its own entry alone,
    // so the entries need no lock.
    struct Job
    {
        int index = -1;
        bool found = false;
        FingerType::Type finger = FingerType::FINGER_1R;
        std::unique_ptr<Ellipse> ellipse = std::make_unique<Ellipse>();
        QImage picture;
        QString extra;
        TSpectrum spectrum = {};
    };
    // Sized once and not changed afterwards: the jobs hold pointers to the elements, which a
    // reallocation would leave dangling.
    std::vector<Job> jobs(std::size_t(m_panels.size()));
    const OfflineFingerCache* cache = m_cache.get();
    // Its destructor also waits for the jobs. Being declared after the vector, it is destroyed
    // first, so the entries outlive the jobs even on an early exit.
    QFutureSynchronizer<void> running;
    PoolHandOver::startJobs();
    for (int i = 0; i < m_panels.size(); ++i) {
        Job* job = &jobs[std::size_t(i)];
        // Read here and not inside the job, because the index is a property of a widget and
        // widgets belong to the GUI thread.
        job->index = indexOf(m_panels.at(i));
        running.addFuture(QtConcurrent::run([job, cache] {
            PoolHandOver::jobBegins();
            job->found = cache->getFile(
                job->index, job->finger, job->ellipse.get(), job->picture, job->extra);
            if (job->found)
                job->spectrum = calcImageSpectrum(job->picture);
            PoolHandOver::jobEnds();
        }));
    }
    PoolHandOver::jobsStarted();
    // Blocks until the jobs are done. From here on their entries can be read without locking, and
    // the cache they were reading may be replaced again.
    running.waitForFinished();
    PoolHandOver::collect();

    // A session kept before all its fingers were taken opens with the tiles of the missing
    // ones empty, and nothing to edit there.
    int shown = 0;
    for (int i = 0; i < m_panels.size(); ++i) {
        const Job& job = jobs[std::size_t(i)];
        FingerPanel* panel = m_panels.at(i);
        if (!job.found) {
            panel->setText(tr("No image"));
            panel->setShowEditButton(false);
            continue;
        }
        panel->setFinger(job.finger);
        panel->setEllipse(job.ellipse.get());
        panel->setPicture(job.picture, job.spectrum, false, true);
        ++shown;
    }
    return shown > 0;
}

void FingersGridWidget::placeRecordsByFinger()
{
    // The text holds the records in the order of their indexes, not one per tile: each panel
    // takes the record of its finger as its own, so that an edit replaces that record. A panel
    // without one gets an index of no record.
    const QList<int> records = m_cache->indexes();
    QSet<int> taken;
    // Spare indexes start above the last record, so they cannot match an existing one. Say record
    // 0 is the right ring finger and no other exists: the left ring panel gets spare index 1 and
    // the right ring panel gets 0.
    int spare = records.isEmpty() ? 0 : records.last() + 1;
    for (FingerPanel* panel : qAsConst(m_panels)) {
        int own = -1;
        for (int index : records) {
            FingerType::Type finger = FingerType::FINGER_1R;
            // The taken set stops two panels of the same finger from sharing a record. The finger
            // is compared only after the cache has reported success, as otherwise it still holds
            // its initial value.
            if (!taken.contains(index) && m_cache->getFingerType(index, finger)
                && finger == panel->finger()) {
                own = index;
                break;
            }
        }
        if (own < 0)
            own = spare++;
        else
            taken.insert(own);
        panel->setProperty(IndexProperty, own);
    }
}

QString FingersGridWidget::saveToOfflineString() const
{
    // The text comes from the cache, so a picture set on a panel without replaceOffline() is not
    // in it.
    return m_cache->getOfflineString();
}

void FingersGridWidget::setOffline(bool offline)
{
    m_offline = offline;
    // The cache is emptied whichever way the mode is switched, so the mode has to be set before
    // loadFromOfflineString(). The panels keep showing what they had.
    m_cache->clear();
}

bool FingersGridWidget::replaceOffline(
    FingerPanel* panel, FingerType::Type finger, const Ellipse* ellipse, const QImage& picture)
{
    // Changes the record in the cache; the panel's own picture is not touched here.
    const bool written = m_cache->replaceFile(indexOf(panel), finger, ellipse, picture);
    m_offlineWriteError = m_cache->writeError();
    return written;
}

// ---- State of all panels -----------------------------------------------------------------

void FingersGridWidget::setNoImage()
{
    // Only the panels are reset: the offline cache keeps its records, and saveToOfflineString()
    // still returns them.
    for (FingerPanel* panel : qAsConst(m_panels)) {
        panel->setText(tr("No image"));
        panel->setPanelState(FingerCheck::NO_STATE);
        panel->setShowEditButton(false);
    }
}

void FingersGridWidget::setCurrentFinger(int position)
{
    // Checked before the marks are cleared, so a position outside the list leaves the active panel
    // as it was.
    if (position < 0 || position >= m_panels.size())
        return;
    for (FingerPanel* panel : qAsConst(m_panels))
        panel->setActive(false);
    m_panels.at(position)->setActive(true);
}

void FingersGridWidget::setCurrentFinger(FingerPanel* panel)
{
    // Uses the list position, not the stored index: with indexes 0 and 2 left, the panel of index
    // 2 is at position 1. A panel not in the list gives -1, which is ignored.
    setCurrentFinger(int(m_panels.indexOf(panel)));
}

void FingersGridWidget::setEditing(bool editing)
{
    for (FingerPanel* panel : qAsConst(m_panels))
        panel->setShowEditButton(editing);
}

void FingersGridWidget::setShowFingerName(bool show)
{
    for (FingerPanel* panel : qAsConst(m_panels))
        panel->setShowFingerName(show);
}

// ---- Lookup ------------------------------------------------------------------------------

FingerPanel* FingersGridWidget::getPanel(int position) const
{
    return m_panels.value(position, nullptr);
}

int FingersGridWidget::indexOf(const FingerPanel* panel) const
{
    if (!panel)
        return -1;
    bool ok = false;
    const int index = panel->property(IndexProperty).toInt(&ok);
    // A missing property converts to 0 with ok false, which must not pass for the real index 0.
    return ok ? index : -1;
}

int FingersGridWidget::lastIndex() const
{
    int last = -1;
    for (const FingerPanel* panel : m_panels) {
        bool ok = false;
        const int index = panel->property(IndexProperty).toInt(&ok);
        if (ok)
            last = qMax(last, index);
    }
    return last;
}

FingerPanel* FingersGridWidget::findPanelByIndex(int index) const
{
    for (FingerPanel* panel : m_panels) {
        bool ok = false;
        // The conversion runs first and sets ok, which is then tested; without that test a panel
        // lacking the property would match index 0.
        if (panel->property(IndexProperty).toInt(&ok) == index && ok)
            return panel;
    }
    return nullptr;
}

// ---- Export ------------------------------------------------------------------------------

QVector<QVector<QPixmap>> FingersGridWidget::groupRows(
    const QVector<QPixmap>& pictures, int columns)
{
    columns = qMax(1, columns);
    QVector<QVector<QPixmap>> rows;
    for (int i = 0; i < pictures.size(); ++i) {
        // Starts a new row at each multiple of the column count: seven pictures in five columns
        // make rows of five and two.
        if (i % columns == 0)
            rows.append(QVector<QPixmap>());
        rows.last().append(pictures.at(i));
    }
    return rows;
}

QPixmap FingersGridWidget::renderToPixmap(bool listFirstOnly)
{
    QVector<QPixmap> pictures;
    // Pictures follow the list order, not the layout cells, so after a removal the later ones move
    // up in the export.
    for (int i = 0; i < m_panels.size(); ++i)
        pictures.append(m_panels.at(i)->renderToPixmap(!listFirstOnly || i == 0));
    const int alignment = Qt::AlignLeft | Qt::AlignTop;
    QVector<QPixmap> rows;
    const QVector<QVector<QPixmap>> grouped = groupRows(pictures, m_layout->columnCount());
    // The pictures of a row are joined into one first, then the finished rows are joined together.
    for (const QVector<QPixmap>& row : grouped)
        rows.append(joinPixmaps(row, false, 10, Qt::white, alignment));
    return joinPixmaps(rows, true, 10, Qt::white, alignment);
}

bool FingersGridWidget::saveAsPicture(const QString& path, bool listFirstOnly)
{
    if (path.isEmpty())
        return false;
    return FileWrite::writeImage(renderToPixmap(listFirstOnly).toImage(), path, "PNG");
}
