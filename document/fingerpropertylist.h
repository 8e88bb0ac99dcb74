#pragma once

#include "document/fingerproperty.h"

#include <QObject>
#include <QQmlListProperty>
#include <QStringList>
#include <QVector>

class FingerParam;

// The catalogue of the finger values offered for tables, comparisons, exports and scripts:
// the property name (of FingerParam and FingerSector), its caption in the current language
// and its colour rule, in catalogue order.
class FingerPropertyList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<FingerProperty> properties READ properties NOTIFY propertiesChanged)
    Q_PROPERTY(QStringList propertyNames READ propertyNames NOTIFY propertyNamesChanged)

public:
    static FingerPropertyList* instance();
    static void free();

    // Rebuilds the entries with the captions of the current language. Entries of an earlier
    // build stay children of the catalogue, so pointers to them stay valid.
    Q_INVOKABLE void loadItems();

    QQmlListProperty<FingerProperty> properties();
    static int propertieCount(QQmlListProperty<FingerProperty>* list);
    static FingerProperty* propertie(QQmlListProperty<FingerProperty>* list, int index);
    const QVector<FingerProperty*>& propertyList() const { return m_properties; }
    // The captions of the entries, in catalogue order.
    QStringList propertyNames() const { return m_propertyNames; }

signals:
    void propertiesChanged();
    void propertyNamesChanged();

private:
    FingerPropertyList();
    ~FingerPropertyList() override;

    void append(FingerProperty* property);

    // Its "Description" properties are the captions.
    FingerParam* m_captionSource;
    QVector<FingerProperty*> m_properties;
    QStringList m_propertyNames;
};
