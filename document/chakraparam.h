/*
 * Holds three independent numbers with a translated label for each, exposed as properties that QML
 * can bind to. A label is declared CONSTANT, so a binding reads it once and does not follow a
 * later change of language.
 */
#pragma once

#include <QObject>
#include <QString>

// One chakra of a session: its energy value, asymmetry and alignment.
class ChakraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(double asymmetry READ asymmetry WRITE setAsymmetry NOTIFY asymmetryChanged)
    Q_PROPERTY(QString asymmetryDescription READ asymmetryDescription CONSTANT)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    explicit ChakraParam(QObject* parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    QString valueDescription() const;

    double asymmetry() const { return m_asymmetry; }
    void setAsymmetry(double asymmetry);
    QString asymmetryDescription() const;

    double align() const { return m_align; }
    void setAlign(double align);
    QString alignDescription() const;

signals:
    void valueChanged();
    void asymmetryChanged();
    void alignChanged();

private:
    // All three start at 0, the same default that ChakraParams::load passes for a number it looks
    // up in the document.
    double m_value = 0;
    double m_asymmetry = 0;
    double m_align = 0;
};
