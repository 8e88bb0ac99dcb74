#pragma once

#include <QObject>
#include <QString>

class GMDNode;

// One organ of a session with its energy and balance.
class Organ : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double balance READ balance CONSTANT)

public:
    explicit Organ(QObject* parent = nullptr);

    QString name() const { return m_name; }
    double value() const { return m_value; }
    double balance() const { return m_balance; }

    // Fills the organ from the values of node named with the index appended; false when it has
    // no name.
    bool load(const GMDNode* node, int index);

private:
    QString m_name;
    double m_value = 0;
    double m_balance = 0;
};
