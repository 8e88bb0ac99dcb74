#include "document/fingerparams.h"

#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"
#include "document/poolhandover.h"

#include <QFutureSynchronizer>
#include <QtConcurrent>

#include <algorithm>

namespace {
QStringList fingerNodeNames(const GMDNode* node, ExperimentTypes::Type type)
{
    QStringList names;
    switch (type) {
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::BA_SCAN:
        for (int i = 1; i <= 5; ++i) {
            names.append(QString::fromLatin1(GmdNames::LeftFingerPattern).arg(i));
            names.append(QString::fromLatin1(GmdNames::RightFingerPattern).arg(i));
        }
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        names = QStringList {
            QLatin1String(GmdNames::StressLeftFinger), QLatin1String(GmdNames::StressRightFinger)};
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        for (int i = 0; i < node->childCount(); ++i)
            names.append(node->childName(i));
        std::sort(names.begin(), names.end(), &FingerParams::digitOrderLess);
        break;
    default:
        break;
    }
    return names;
}

QString digitsOf(const QString& name)
{
    QString digits;
    for (const QChar c : name) {
        if (c.category() == QChar::Number_DecimalDigit)
            digits.append(QChar(QLatin1Char(char('0' + c.digitValue()))));
    }
    return digits;
}
} // namespace

struct FingerParams::PendingLoad
{
    QFutureSynchronizer<void> jobs;
    QVector<char> found;
};

FingerParams::FingerParams(QObject* parent)
    : ParamsBase(parent)
{
}

FingerParams::~FingerParams()
{
    // Jobs still running write into fingers that are about to go.
    if (m_pending)
        m_pending->jobs.waitForFinished();
}

void FingerParams::load(const QString& path, ExperimentTypes::Type type)
{
    beginLoad(path, type);
    finishLoad();
}

void FingerParams::beginLoad(const QString& path, ExperimentTypes::Type type)
{
    finishLoad();
    qDeleteAll(m_fingers);
    m_fingers.clear();
    m_found.clear();

    const GMDNode* fingersNode = node(path);
    if (!fingersNode) {
        setLoaded(false);
        return;
    }
    const QStringList names = fingerNodeNames(fingersNode, type);
    const bool alt = useAltNames();
    // Each finger decodes a picture and computes two colour tables: on the pool, one job per
    // finger, so the wait is about the time of the slowest one. Jobs touch only their own
    // finger and read the document, which nobody changes meanwhile; each writes its own result.
    m_pending = std::make_unique<PendingLoad>();
    m_pending->found.fill(0, names.size());
    const bool onPool = loadsOnPool();
    if (onPool)
        PoolHandOver::startJobs();
    for (int i = 0; i < names.size(); ++i) {
        auto* finger = new FingerParam(this);
        m_fingers.append(finger);
        char* result = m_pending->found.data() + i;
        const QString name = names.at(i);
        if (!onPool) {
            *result = finger->load(fingersNode, name, alt);
            continue;
        }
        m_pending->jobs.addFuture(QtConcurrent::run([result, finger, fingersNode, name, alt] {
            PoolHandOver::jobBegins();
            *result = finger->load(fingersNode, name, alt);
            PoolHandOver::jobEnds();
        }));
    }
    if (onPool)
        PoolHandOver::jobsStarted();
}

void FingerParams::finishLoad()
{
    if (!m_pending)
        return;
    const std::unique_ptr<PendingLoad> pending = std::move(m_pending);
    pending->jobs.waitForFinished();
    PoolHandOver::collect();
    for (FingerParam* finger : qAsConst(m_fingers))
        finger->reparent();
    m_found = pending->found;
    const bool ok = !m_found.contains(0);
    emit fingersChanged();
    setLoaded(ok);
}

QQmlListProperty<FingerParam> FingerParams::fingers()
{
    return QQmlListProperty<FingerParam>(this, &m_fingers, &fingerCount, &finger);
}

int FingerParams::fingerCount(QQmlListProperty<FingerParam>* list)
{
    return ListProperty::count(list);
}

FingerParam* FingerParams::finger(QQmlListProperty<FingerParam>* list, int index)
{
    return ListProperty::at(list, index);
}

FingerParam* FingerParams::get(FingerType::Type finger) const
{
    // A missing node leaves its entry with finger 0: that would be taken for the right thumb.
    for (int i = 0; i < m_fingers.size(); ++i) {
        if (m_found.value(i) && m_fingers.at(i)->finger() == finger)
            return m_fingers.at(i);
    }
    return nullptr;
}

bool FingerParams::digitOrderLess(const QString& a, const QString& b)
{
    // Names with digits come first, by their number, then names without digits by text;
    // ties go by text. Comparing mixed pairs by text instead would not be a consistent order,
    // and sorting with such a rule can run out of the list.
    const auto number = [](const QString& digits) {
        bool ok = false;
        const int value = digits.toInt(&ok, 10);
        return ok ? value : 0;
    };
    const QString digitsA = digitsOf(a);
    const QString digitsB = digitsOf(b);
    if (digitsA.isEmpty() != digitsB.isEmpty())
        return !digitsA.isEmpty();
    if (!digitsA.isEmpty()) {
        const int numberA = number(digitsA);
        const int numberB = number(digitsB);
        if (numberA != numberB)
            return numberA < numberB;
    }
    return a < b;
}
