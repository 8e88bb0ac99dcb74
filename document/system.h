#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class GMDNode;

// One entry of an organ grouping (body system, meridian, spine segment): its balance and the
// organs it includes.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(QVector<int> organs READ organs CONSTANT)

public:
    explicit System(QObject* parent = nullptr);

    QString name() const { return m_name; }
    double value() const { return m_value; }
    void setValue(double value);
    double balance() const { return m_balance; }
    // Indexes into the organ list of the result.
    QVector<int> organs() const { return m_organs; }

    // Fills the entry from the values of node named with the index appended; false when the
    // entry has no name.
    virtual bool load(const GMDNode* node, int index);

    // The values that systems and organs share, read from the values named "Name",
    // "Left_value", "Right_value" and "Disbalance" with the index appended.
    struct Sides
    {
        QString name; // translated
        double leftValue = 0;
        double rightValue = 0;
        double value = 0; // mean of the sides present
        double balance = 0; // 100 - disbalance
    };
    // False when the entry has no name.
    static bool readSides(const GMDNode* node, int index, Sides& sides);

signals:
    void valueChanged();

private:
    QString m_name;
    double m_value = 0;
    double m_balance = 0;
    QVector<int> m_organs;
};
