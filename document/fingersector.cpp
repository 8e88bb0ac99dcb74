#include "document/fingersector.h"

#include "document/gmdnode.h"

#include <QCoreApplication>

FingerSector::FingerSector(QObject* parent)
    : QObject(parent)
{
}

void FingerSector::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

bool FingerSector::exists(const GMDNode* node, int index, const QString& prefix)
{
    return node && node->hasValue(QStringLiteral("Area%1%2").arg(prefix).arg(index));
}

void FingerSector::load(const GMDNode* node, int index, bool useAltNames, const QString& prefix)
{
    const QString suffix = prefix + QString::number(index);
    const QString raw = node->stringValueAlt(QStringLiteral("Name") + suffix,
        QStringLiteral("NameW") + suffix, useAltNames, QString::number(index + 1));
    setName(QCoreApplication::translate("Finger names", raw.toLocal8Bit().constData()));
}
