#pragma once

#include "document/auraparam.h"
#include "document/paramsbase.h"

// The energy field of a session: three projections read in parallel on the global thread
// pool.
class AuraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(AuraParam* left READ left CONSTANT)
    Q_PROPERTY(AuraParam* front READ front CONSTANT)
    Q_PROPERTY(AuraParam* right READ right CONSTANT)

public:
    explicit AuraParams(QObject* parent = nullptr);

    AuraParam* left() const { return m_left; }
    AuraParam* front() const { return m_front; }
    AuraParam* right() const { return m_right; }

    // Reads "efieldl", "efieldf" and "efieldr" below the node at path; loaded when all three
    // projections read.
    void load(const QString& path, ExperimentTypes::Type type) override;

private:
    AuraParam* m_left;
    AuraParam* m_front;
    AuraParam* m_right;
};
