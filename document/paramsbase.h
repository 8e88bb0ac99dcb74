#pragma once

#include "app/experimenttypes.h"

#include <QObject>
#include <QString>

class DataFile;
class GMDNode;

// Base of the result objects: read-only views of a session document's results, children of
// their session record. The record calls load() with the node path of the result set and
// the session type each time it loads a document.
class ParamsBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)
    Q_PROPERTY(int sex READ getSex CONSTANT)
    Q_PROPERTY(int age READ getAge CONSTANT)

public:
    explicit ParamsBase(QObject* parent = nullptr);

    // True after a load that found its node.
    bool loaded() const { return m_loaded; }
    void setLoaded(bool loaded);

    // The owning record's person sex and age; 0 without a record.
    int getSex() const;
    int getAge() const;

    // The owning record: the parent when it is a DataFile.
    DataFile* dataFile() const { return m_dataFile; }

    // The base version marks the object loaded (without a signal) and reads nothing.
    virtual void load(const QString& path, ExperimentTypes::Type type);
    // load() in two steps, so that a record can read its other results while the jobs of one
    // that loads on the thread pool run: beginLoad starts them, finishLoad waits for them.
    // Results that load in one go do all of it in beginLoad.
    virtual void beginLoad(const QString& path, ExperimentTypes::Type type) { load(path, type); }
    virtual void finishLoad() { }

signals:
    void loadedChanged();

protected:
    // The node at path below the record's top node, or null.
    GMDNode* node(const QString& path) const;
    // Whether a result that can load its parts on the thread pool should: waking the pool and
    // waiting for it costs more than it saves on a small document.
    bool loadsOnPool() const;
    // The "W" variants of values and nodes are read for a person whose sex is not 0.
    bool useAltNames() const { return getSex() != 0; }

private:
    DataFile* m_dataFile = nullptr;
    bool m_loaded = false;
};
