#pragma once

#include "document/fingerproperty.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

// The catalogue of displayable finger properties, in catalogue order, with captions in the
// current language.
class FingerPropertyList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerProperty> properties READ properties NOTIFY propertiesChanged)

public:
    static FingerPropertyList* instance();
    static void free();

    // Rebuilds the records in the current language.
    Q_INVOKABLE void loadItems();

    QQmlListProperty<FingerProperty> properties();
    const QVector<FingerProperty*>& propertyList() const { return m_properties; }

signals:
    void propertiesChanged();

private:
    FingerPropertyList();
    ~FingerPropertyList() override;

    QVector<FingerProperty*> m_properties;
};
