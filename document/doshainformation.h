#pragma once

#include "document/doshainfo.h"

#include <QObject>
#include <QQmlListProperty>
#include <QVector>

// The dosha catalogue: the three doshas (Vata, Pitta, Kapha) in the current language and the
// HTML texts about them. It lives until the program ends.
class DoshaInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<DoshaInfo> doshas READ doshas NOTIFY doshasChanged)

public:
    static DoshaInformation* instance();

    // Rebuilds the three records in the current language; earlier record pointers die.
    Q_INVOKABLE void loadItems();

    QQmlListProperty<DoshaInfo> doshas();
    int doshaCount() const { return m_doshas.size(); }
    // The record of that index, else null.
    DoshaInfo* dosha(int index) const;

    // The general description followed by each dosha's description without values.
    Q_INVOKABLE QString getDoshasDescription() const;
    // The description of one dosha, with the session's energy deviation and deviation when
    // withvalues is set; empty for an index outside the records.
    Q_INVOKABLE QString getDoshaDescriptionStr(
        int index, double energy, double deviation, bool withvalues) const;

signals:
    void doshasChanged();

private:
    DoshaInformation();
    ~DoshaInformation() override;

    QVector<DoshaInfo*> m_doshas;
};
