/*
 * Fills both sides of the diagram from a document node and derives a mean of value and of valueI
 * for each side. load() discards the old entries, lets loadSide() build the new ones, announces
 * the lists and then updates the means. The entries are children of this object, and the QML lists
 * read the same vectors that load() refills.
 */
#include "document/diagramparams.h"

#include "app/changerule.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"

namespace {
// The getter is passed in, so one loop serves both value and valueI: entries of 2 and 4 give 3. An
// empty list must return early, or the sum would be divided by zero.
double mean(const QVector<DiagramParam*>& list, double (DiagramParam::*value)() const)
{
    if (list.isEmpty())
        return 0;
    double sum = 0;
    for (const DiagramParam* entry : list)
        sum += (entry->*value)();
    return sum / list.size();
}

} // namespace

DiagramParams::DiagramParams(QObject* parent)
    : ParamsBase(parent)
{
}

void DiagramParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const GMDNode* diagram = node(path);
    if (!diagram) {
        setLoaded(false);
        return;
    }
    const bool alt = useAltNames();
    if (const GMDNode* common = diagram->child(QLatin1String(GmdNames::Common)))
        ChangeRule::set(this, m_hs, common->doubleValue(QStringLiteral("hs"), -100.0),
            &DiagramParams::hsChanged);

    // Entry pointers taken earlier from the lists become invalid here. The vectors are cleared at
    // once because loadSide() only appends.
    qDeleteAll(m_right);
    m_right.clear();
    qDeleteAll(m_left);
    m_left.clear();
    loadSide(diagram->child(QLatin1String(GmdNames::Right)), alt, m_right);
    loadSide(diagram->child(QLatin1String(GmdNames::Left)), alt, m_left);
    // Sent after both sides are refilled, so a handler of either signal can read both lists. The
    // means still belong to the previous load at this point.
    emit leftValuesChanged();
    emit rightValuesChanged();

    ChangeRule::set(
        this, m_leftValue, mean(m_left, &DiagramParam::value), &DiagramParams::leftValueChanged);
    ChangeRule::set(
        this, m_leftValueI, mean(m_left, &DiagramParam::valueI), &DiagramParams::leftValueIChanged);
    ChangeRule::set(
        this, m_rightValue, mean(m_right, &DiagramParam::value), &DiagramParams::rightValueChanged);
    ChangeRule::set(this, m_rightValueI, mean(m_right, &DiagramParam::valueI),
        &DiagramParams::rightValueIChanged);
    // Comes last, so that entries and means are in place once loaded is set.
    setLoaded(true);
}

void DiagramParams::loadSide(const GMDNode* node, bool useAltNames, QVector<DiagramParam*>& list)
{
    if (!node)
        return;
    // "count" is only an upper bound: a damaged count must not drive the loop past what the
    // document holds.
    const int count = node->intValue(QLatin1String(GmdNames::Count), 0);
    // With a count of 1000 and values only at indexes 0 to 2, the loop ends at 3. A missing or
    // negative count loads nothing.
    for (int i = 0; i < count && DiagramParam::exists(node, i); ++i) {
        auto* entry = new DiagramParam(this);
        // Only a named entry joins the list and so counts in the mean; deleting a refused one also
        // detaches it from its parent.
        if (entry->load(node, i, useAltNames))
            list.append(entry);
        else
            delete entry;
    }
}

QQmlListProperty<DiagramParam> DiagramParams::leftValues()
{
    // Given only a count and an access function, the property is read-only for QML. Its data
    // pointer is the member vector itself, not a copy.
    return QQmlListProperty<DiagramParam>(this, &m_left, &leftValueCount, &leftValue);
}

QQmlListProperty<DiagramParam> DiagramParams::rightValues()
{
    return QQmlListProperty<DiagramParam>(this, &m_right, &rightValueCount, &rightValue);
}

int DiagramParams::leftValueCount(QQmlListProperty<DiagramParam>* list)
{
    return ListProperty::count(list);
}

DiagramParam* DiagramParams::leftValue(QQmlListProperty<DiagramParam>* list, int index)
{
    return ListProperty::at(list, index);
}

int DiagramParams::rightValueCount(QQmlListProperty<DiagramParam>* list)
{
    return ListProperty::count(list);
}

DiagramParam* DiagramParams::rightValue(QQmlListProperty<DiagramParam>* list, int index)
{
    return ListProperty::at(list, index);
}
