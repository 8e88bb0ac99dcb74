#pragma once

#include "document/auraparam.h"
#include "document/paramsbase.h"

#include <QSize>

#include <memory>

// The energy field of a session: the left, front and right projections, read in parallel on
// the global thread pool.
class AuraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(AuraParam* left READ left CONSTANT)
    Q_PROPERTY(AuraParam* front READ front CONSTANT)
    Q_PROPERTY(AuraParam* right READ right CONSTANT)
    Q_PROPERTY(QSize boundSize READ boundSize CONSTANT)
    Q_PROPERTY(bool paletteSupported READ paletteSupported CONSTANT)

public:
    explicit AuraParams(QObject* parent = nullptr);
    ~AuraParams() override;

    // Reads "efieldl", "efieldf" and "efieldr" below the node at path; loaded when all three
    // projections read. A missing path node keeps what the projections held.
    void load(const QString& path, ExperimentTypes::Type type) override;
    void beginLoad(const QString& path, ExperimentTypes::Type type) override;
    void finishLoad() override;

    AuraParam* left() const { return m_left; }
    AuraParam* front() const { return m_front; }
    AuraParam* right() const { return m_right; }
    // The smallest size into which each projection picture fits when centred on its ellipse
    // centre; (-1, -1) until a load succeeded.
    QSize boundSize() const { return m_boundSize; }
    // True when the left projection carries a grey picture.
    bool paletteSupported() const { return m_paletteSupported; }

    // The larger width and the larger height of size and boundSize.
    Q_INVOKABLE QSize expandedTo(const QSize& size) const;

private:
    struct PendingLoad;

    void calcBoundSize();

    std::unique_ptr<PendingLoad> m_pending;
    AuraParam* m_left;
    AuraParam* m_front;
    AuraParam* m_right;
    QSize m_boundSize {-1, -1};
    bool m_paletteSupported = false;
};
