/*
 * Reads one numbered entry of a diagram node. exists() tells whether an index is used at all,
 * load() whether its entry has a name, so a caller can end its loop on the first answer and merely
 * skip an entry on the second.
 */
#include "document/diagramparam.h"

#include "document/fingernumber.h"
#include "document/gmdnames.h"
#include "document/gmdnode.h"

#include <QCoreApplication>

namespace {
// Keys without their index: for index 3 the last one is looked up as "Sector3".
const char* const EntryValues[]
    = {GmdNames::Name, GmdNames::Value, "ValueI", GmdNames::Finger, "Sector"};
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
    // An entry may hold nothing but its alternative name, which the table does not list.
    return node->hasValue(GmdNames::alt(QLatin1String(GmdNames::Name)) + suffix);
}

bool DiagramParam::load(const GMDNode* node, int index, bool useAltNames)
{
    const QString suffix = QString::number(index);
    const QString raw = node->stringValueAlt(QLatin1String(GmdNames::Name) + suffix,
        GmdNames::alt(QLatin1String(GmdNames::Name)) + suffix, useAltNames);
    // Tested before any member is written, so a refused entry keeps its earlier values.
    if (raw.isEmpty())
        return false;
    m_value = node->doubleValue(QLatin1String(GmdNames::Value) + suffix, 0);
    m_valueI = node->doubleValue(QStringLiteral("ValueI") + suffix, 0);
    m_finger = FingerNumber::toFinger(node->intValue(QLatin1String(GmdNames::Finger) + suffix, 0));
    m_sector = node->intValue(QStringLiteral("Sector") + suffix, 0);
    // The stored text is the key looked up in the "Diagram names" context; name() returns the
    // result.
    m_name = QCoreApplication::translate("Diagram names", raw.toLocal8Bit().constData());
    return true;
}
