#include "document/auraparams.h"

#include "document/gmdnode.h"

#include <QtConcurrent>

AuraParams::AuraParams(QObject* parent)
    : ParamsBase(parent)
    , m_left(new AuraParam(this))
    , m_front(new AuraParam(this))
    , m_right(new AuraParam(this))
{
}

void AuraParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const GMDNode* field = node(path);
    if (!field) {
        setLoaded(false);
        return;
    }
    const struct
    {
        AuraParam* projection;
        const char* name;
    } projections[] = {{m_left, "efieldl"}, {m_front, "efieldf"}, {m_right, "efieldr"}};

    QVector<QFuture<bool>> jobs;
    for (const auto& entry : projections) {
        entry.projection->reset();
        const GMDNode* child = field->child(QLatin1String(entry.name));
        AuraParam* projection = entry.projection;
        jobs.append(QtConcurrent::run([projection, child] { return projection->load(child); }));
    }
    bool ok = true;
    for (QFuture<bool>& job : jobs)
        ok = job.result() && ok;
    setLoaded(ok);
}
