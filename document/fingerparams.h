#pragma once

#include "document/fingerparam.h"
#include "document/paramsbase.h"

#include <QQmlListProperty>
#include <QVector>

#include <memory>

// The finger results of a session, one per finger node, read in parallel on the global
// thread pool. The list order follows the session type (L1, R1, L2, R2 ... R5 for full scans);
// each entry's finger property says which finger it is.
class FingerParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerParam> fingers READ fingers NOTIFY fingersChanged)

public:
    explicit FingerParams(QObject* parent = nullptr);
    ~FingerParams() override;

    // Drops the fingers held and, when the node at path exists, reads the fingers of the
    // session type: L1, R1, L2, R2 ... R5 for full and before/after scans, "fingerL" and
    // "fingerR" for stress scans, every child in digit order for one-finger series. Loaded
    // when every expected finger was found.
    void load(const QString& path, ExperimentTypes::Type type) override;
    void beginLoad(const QString& path, ExperimentTypes::Type type) override;
    void finishLoad() override;

    QQmlListProperty<FingerParam> fingers();
    static int fingerCount(QQmlListProperty<FingerParam>* list);
    static FingerParam* finger(QQmlListProperty<FingerParam>* list, int index);
    const QVector<FingerParam*>& fingerList() const { return m_fingers; }
    // The first finger result of that finger read from the document, or null. The empty entry
    // of a finger node missing from the document is no result of any finger.
    Q_INVOKABLE FingerParam* get(FingerType::Type finger) const;

    // The order of one-finger node names: names with digits by the number the digits form,
    // then names without digits by text.
    static bool digitOrderLess(const QString& a, const QString& b);

signals:
    void fingersChanged();

private:
    struct PendingLoad;

    QVector<FingerParam*> m_fingers;
    // Per entry of m_fingers: whether its node was in the document.
    QVector<char> m_found;
    std::unique_ptr<PendingLoad> m_pending;
};
