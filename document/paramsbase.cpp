#include "document/paramsbase.h"

#include "document/datafile.h"

ParamsBase::ParamsBase(QObject* parent)
    : QObject(parent)
    , m_dataFile(qobject_cast<DataFile*>(parent))
{
}

void ParamsBase::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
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

GMDNode* ParamsBase::node(const QString& path) const
{
    return m_dataFile ? m_dataFile->path(path) : nullptr;
}
