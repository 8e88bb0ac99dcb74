/*
 * Declares a catalogue entry whose type, caption and visibility can be bound to and changed one by
 * one.
 */
#pragma once

#include "app/experimenttypes.h"
#include "lists/baseitem.h"

#include <QString>

// An entry of the session-type catalogue: the type, its caption and whether it is offered.
class ExpItemType : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // Type, name and visibility have no defaults, so an entry can't be created half filled.
    ExpItemType(
        ExperimentTypes::Type type, const QString& name, bool visible, QObject* parent = nullptr);

    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type);
    QString name() const { return m_name; }
    void setName(const QString& name);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    void typeChanged();
    void nameChanged();
    void visibleChanged();

private:
    // These members have no initial values here and rely on the constructor. A further constructor
    // has to set them too, or the type and the visible flag would be indeterminate.
    ExperimentTypes::Type m_type;
    QString m_name;
    bool m_visible;
};
