#include "document/paramsbase.h"

#include "app/changerule.h"
#include "document/datafile.h"

ParamsBase::ParamsBase(QObject* parent)
    : QObject(parent)
    , m_dataFile(qobject_cast<DataFile*>(parent))
{
}

void ParamsBase::setLoaded(bool loaded)
{
    ChangeRule::set(this, m_loaded, loaded, &ParamsBase::loadedChanged);
}

int ParamsBase::getSex() const
{
    return m_dataFile ? m_dataFile->userSex() : 0;
}

int ParamsBase::getAge() const
{
    return m_dataFile ? m_dataFile->age() : 0;
}

void ParamsBase::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(path)
    Q_UNUSED(type)
    m_loaded = true;
}

bool ParamsBase::loadsOnPool() const
{
    // Below this size a document's parts load faster one after the other (measured: a full
    // scan of 122 KB loads in half the time without the pool, one of 1.4 MB faster with it).
    constexpr qlonglong PoolDocumentBytes = 512 * 1024;
    return !m_dataFile || m_dataFile->filesize() >= PoolDocumentBytes;
}

GMDNode* ParamsBase::node(const QString& path) const
{
    return m_dataFile ? m_dataFile->path(path) : nullptr;
}
