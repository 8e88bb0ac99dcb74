/*
 * Reads the three projections below one document node into their AuraParam objects, on pool
 * threads when loadsOnPool() allows it, and derives one size that holds each picture centred on
 * its ellipse. beginLoad() empties the projections and starts the reading; finishLoad() waits for
 * it, settles the sectors' parents, computes the size and sets the loaded state. load() is the two
 * in sequence. Between the two calls the jobs write into the projections and read the nodes, so
 * both must stay alive and untouched.
 */
#include "document/auraparams.h"

#include "app/ellipse.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/poolhandover.h"

#include <QFutureSynchronizer>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Half of a bound: truncated, and small enough to double for numbers of a damaged document.
int half(double value)
{
    // Twice this limit is 2147483646, which still fits an int.
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    return int(std::trunc(std::max(0.0, std::min(limit, value))));
}
} // namespace

struct AuraParams::PendingLoad
{
    // Each job writes its own element, so the results need no lock; they are read only after the
    // wait.
    QFutureSynchronizer<void> jobs;
    char loaded[3] = {0, 0, 0};
};

AuraParams::AuraParams(QObject* parent)
    : ParamsBase(parent)
    , m_left(new AuraParam(this))
    , m_front(new AuraParam(this))
    , m_right(new AuraParam(this))
{
}

AuraParams::~AuraParams()
{
    // Jobs still running write into the projections, which go with this object.
    if (m_pending)
        m_pending->jobs.waitForFinished();
}

void AuraParams::load(const QString& path, ExperimentTypes::Type type)
{
    beginLoad(path, type);
    finishLoad();
}

// Finishes a load still pending before it starts another, so two sets of jobs never write the same
// projections.
void AuraParams::beginLoad(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    finishLoad();
    const GMDNode* field = node(path);
    if (!field) {
        setLoaded(false);
        return;
    }
    const GMDNode* leftNode = field->child(QLatin1String(GmdNames::EFieldLeft));
    m_paletteSupported = leftNode && leftNode->hasValue(QLatin1String(GmdNames::PictureBw));

    const struct
    {
        AuraParam* projection;
        const GMDNode* node;
    } projections[]
        = {{m_left, leftNode}, {m_front, field->child(QLatin1String(GmdNames::EFieldFront))},
            {m_right, field->child(QLatin1String(GmdNames::EFieldRight))}};

    for (const auto& entry : projections)
        entry.projection->reset();
    // Each projection decodes two pictures: on the pool, one job each. A job touches only its
    // projection and writes its own result.
    m_pending = std::make_unique<PendingLoad>();
    const bool onPool = loadsOnPool();
    if (onPool)
        PoolHandOver::startJobs();
    for (int i = 0; i < 3; ++i) {
        AuraParam* projection = projections[i].projection;
        const GMDNode* child = projections[i].node;
        // The address stays valid when finishLoad() moves the unique_ptr, because the PendingLoad
        // itself does not move.
        char* result = m_pending->loaded + i;
        if (!onPool) {
            *result = projection->load(child);
            continue;
        }
        m_pending->jobs.addFuture(QtConcurrent::run([result, projection, child] {
            PoolHandOver::jobBegins();
            *result = projection->load(child);
            PoolHandOver::jobEnds();
        }));
    }
    if (onPool)
        PoolHandOver::jobsStarted();
}

void AuraParams::finishLoad()
{
    if (!m_pending)
        return;
    // Taking the pointer out first makes a further finishLoad() return at once.
    const std::unique_ptr<PendingLoad> pending = std::move(m_pending);
    pending->jobs.waitForFinished();
    PoolHandOver::collect();
    for (AuraParam* projection : {m_left, m_front, m_right})
        projection->reparent();
    const bool ok = pending->loaded[0] && pending->loaded[1] && pending->loaded[2];
    if (ok)
        calcBoundSize();
    setLoaded(ok);
}

void AuraParams::calcBoundSize()
{
    int width = 0;
    int height = 0;
    for (const AuraParam* projection : {m_left, m_front, m_right}) {
        const QSize size = projection->image().size();
        const double cx = projection->ellipse()->cx();
        const double cy = projection->ellipse()->cy();
        // The longer side from the centre counts twice: width 300 with cx 100 gives max(200, 100)
        // = 200, so 400.
        width = std::max(width, 2 * half(std::max(size.width() - cx, cx)));
        height = std::max(height, 2 * half(std::max(size.height() - cy, cy)));
    }
    m_boundSize = QSize(width, height);
}

QSize AuraParams::expandedTo(const QSize& size) const
{
    return size.expandedTo(m_boundSize);
}
