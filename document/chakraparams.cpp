/*
 * Fills seven fixed chakra records from one document node and derives their two means, then
 * combines a record's numbers with the catalogue texts of ChakraInformation on request. The
 * records are created once and refilled by each load, so pointers to them stay valid as long as
 * this object lives.
 */
#include "document/chakraparams.h"

#include "app/changerule.h"
#include "document/chakrainformation.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"
#include "document/listproperty.h"

ChakraParams::ChakraParams(QObject* parent)
    : ParamsBase(parent)
{
    m_chakras.reserve(Count);
    for (int i = 0; i < Count; ++i)
        m_chakras.append(new ChakraParam(this));
}

void ChakraParams::load(const QString& path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const GMDNode* common = node(GmdNames::childPath(path, GmdNames::Common));
    // Without the node only the loaded flag changes: records and means keep their earlier numbers,
    // so check the flag before using them.
    if (!common) {
        setLoaded(false);
        return;
    }
    double alignSum = 0;
    double valueSum = 0;
    for (int i = 0; i < Count; ++i) {
        ChakraParam* chakra = m_chakras.at(i);
        // The index is part of the value name, so chakra 3 is read from "Align3" and "Asymmetry3".
        const QString index = QString::number(i);
        chakra->setValue(common->doubleValue(QLatin1String(GmdNames::Value) + index, 0));
        chakra->setAlign(common->doubleValue(QStringLiteral("Align") + index, 0));
        chakra->setAsymmetry(common->doubleValue(QStringLiteral("Asymmetry") + index, 0));
        alignSum += chakra->align();
        valueSum += chakra->value();
    }
    // The divisor is fixed, so a chakra read as 0 still pulls the mean down: one alignment of 7
    // and six of 0 give 1.
    setMidAlign(alignSum / Count);
    setMidValue(valueSum / Count);
    emit chakrasChanged();
    // Set last, when records and means are complete.
    setLoaded(true);
}

void ChakraParams::setMidAlign(double midAlign)
{
    ChangeRule::set(this, m_midAlign, midAlign, &ChakraParams::midAlignChanged);
}

QString ChakraParams::midAlignDescription() const
{
    return tr("Alignment");
}

void ChakraParams::setMidValue(double midValue)
{
    ChangeRule::set(this, m_midValue, midValue, &ChakraParams::midValueChanged);
}

QString ChakraParams::midValueDescription() const
{
    return tr("Average energy");
}

QQmlListProperty<ChakraParam> ChakraParams::chakras()
{
    return ListProperty::make(this, &m_chakras);
}

ChakraParam* ChakraParams::chakra(int index) const
{
    return index >= 0 && index < m_chakras.size() ? m_chakras.at(index) : nullptr;
}

QString ChakraParams::description(int index, bool centers) const
{
    const ChakraParam* chakra = this->chakra(index);
    if (!chakra)
        return QString();
    return ChakraInformation::instance()->getChakraDescriptionStr(
        index, chakra->value(), chakra->align(), centers);
}

QString ChakraParams::smallDescription(int index, bool centers) const
{
    const ChakraParam* chakra = this->chakra(index);
    if (!chakra)
        return QString();
    return ChakraInformation::instance()->getChakraSmallDescriptionTableStr(
        index, chakra->value(), chakra->align(), centers);
}
