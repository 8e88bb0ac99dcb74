#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class GMDNode;

// One entry of an organ grouping (body system, meridian, spine segment): its sides, value,
// balance and the organs it includes.
class System : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(double leftValue READ leftValue CONSTANT)
    Q_PROPERTY(double rightValue READ rightValue CONSTANT)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double balance READ balance CONSTANT)
    Q_PROPERTY(bool isPair READ isPair CONSTANT)
    Q_PROPERTY(QVector<int> organs READ organs CONSTANT)

public:
    explicit System(QObject* parent = nullptr);

    // Fills the entry from the values of node named with the index appended; false when the
    // entry has no name.
    virtual bool load(const GMDNode* node, int index);

    QString name() const { return m_name; }
    // The meridian's description (empty for other groups).
    QString description() const { return m_description; }
    void setDescription(const QString& description);
    double leftValue() const { return m_sides.leftValue; }
    double rightValue() const { return m_sides.rightValue; }
    // The mean of the sides measured.
    double value() const { return m_value; }
    void setValue(double value);
    // 100 - disbalance.
    double balance() const { return m_sides.balance; }
    // Both sides were in the document.
    bool isPair() const { return m_sides.isPair; }
    // Indexes into the organ list of the result.
    QVector<int> organs() const { return m_organs; }

    // What systems and organs share, read from "Name", "Left_value", "Right_value" and
    // "Disbalance" with the index appended.
    struct Sides
    {
        QString name; // translated
        double leftValue = 0; // 0 for a side not measured
        double rightValue = 0;
        double value = 0;
        double balance = 0;
        bool isPair = false;
    };
    // False when the entry has no name.
    static bool readSides(const GMDNode* node, int index, Sides& sides);

signals:
    void descriptionChanged();
    void valueChanged();

private:
    QString m_name;
    QString m_description;
    Sides m_sides;
    double m_value = 0;
    QVector<int> m_organs;
};
