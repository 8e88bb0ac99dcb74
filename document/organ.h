#pragma once

#include "document/fingersectorpair.h"

#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVector>

class GMDNode;

// One organ of a session: its sides, value, balance and the finger sectors it projects onto.
class Organ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool showInOrgans READ showInOrgans CONSTANT)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QQmlListProperty<FingerSectorPair> fingersSectors READ fingersSectors NOTIFY
            fingersSectorsChanged)

public:
    explicit Organ(QObject* parent = nullptr);

    // Fills the organ from the values of node named with the index appended; false when it has
    // no name.
    bool load(const GMDNode* node, int index);

    QString name() const { return m_name; }
    // Listed among the organs of the organ view.
    bool showInOrgans() const { return m_showInOrgans; }
    double leftValue() const { return m_leftValue; }
    double rightValue() const { return m_rightValue; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }
    bool isPair() const { return m_isPair; }

    QQmlListProperty<FingerSectorPair> fingersSectors();
    static int fingersSectorCount(QQmlListProperty<FingerSectorPair>* list);
    static FingerSectorPair* fingersSector(QQmlListProperty<FingerSectorPair>* list, int index);
    const QVector<FingerSectorPair*>& fingersSectorList() const { return m_fingersSectors; }

signals:
    void fingersSectorsChanged();

private:
    QString m_name;
    bool m_showInOrgans = false;
    double m_leftValue = 0;
    double m_rightValue = 0;
    double m_value = 0;
    double m_balance = 0;
    bool m_isPair = false;
    QVector<FingerSectorPair*> m_fingersSectors;
};
