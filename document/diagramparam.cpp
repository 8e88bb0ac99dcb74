#include "document/diagramparam.h"

#include "document/fingernumber.h"
#include "document/gmdnode.h"

#include <QCoreApplication>

namespace {
const char* const EntryValues[] = {"Name", "NameW", "Value", "ValueI", "Finger", "Sector"};
} // namespace

DiagramParam::DiagramParam(QObject* parent)
    : QObject(parent)
{
}

bool DiagramParam::exists(const GMDNode* node, int index)
{
    const QString suffix = QString::number(index);
    for (const char* name : EntryValues) {
        if (node->hasValue(QLatin1String(name) + suffix))
            return true;
    }
    return false;
}

bool DiagramParam::load(const GMDNode* node, int index, bool useAltNames)
{
    const QString suffix = QString::number(index);
    const QString raw = node->stringValueAlt(
        QStringLiteral("Name") + suffix, QStringLiteral("NameW") + suffix, useAltNames);
    if (raw.isEmpty())
        return false;
    m_value = node->doubleValue(QStringLiteral("Value") + suffix, 0);
    m_valueI = node->doubleValue(QStringLiteral("ValueI") + suffix, 0);
    m_finger = FingerNumber::toFinger(node->intValue(QStringLiteral("Finger") + suffix, 0));
    m_sector = node->intValue(QStringLiteral("Sector") + suffix, 0);
    m_name = QCoreApplication::translate("Diagram names", raw.toLocal8Bit().constData());
    return true;
}
