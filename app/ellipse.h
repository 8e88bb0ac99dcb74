#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The ellipse fitted to the glow of one finger picture, in picture pixels. Each value
// signals only a real change (fuzzy comparison), one value at a time in the order cx, cy,
// axisA, axisB, theta.
class Ellipse : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cx READ cx WRITE setCx NOTIFY cxChanged)
    Q_PROPERTY(double cy READ cy WRITE setCy NOTIFY cyChanged)
    Q_PROPERTY(double axisA READ axisA WRITE setAxisA NOTIFY axisAChanged)
    Q_PROPERTY(double axisB READ axisB WRITE setAxisB NOTIFY axisBChanged)
    Q_PROPERTY(double theta READ theta WRITE setTheta NOTIFY thetaChanged)

public:
    explicit Ellipse(QObject* parent = nullptr);

    double cx() const { return m_cx; }
    double cy() const { return m_cy; }
    double axisA() const { return m_axisA; }
    double axisB() const { return m_axisB; }
    // Rotation of the axes in radians.
    double theta() const { return m_theta; }

    Q_INVOKABLE void setCx(double value);
    Q_INVOKABLE void setCy(double value);
    Q_INVOKABLE void setAxisA(double value);
    Q_INVOKABLE void setAxisB(double value);
    Q_INVOKABLE void setTheta(double value);

    Q_INVOKABLE void set(double cx, double cy, double axisA, double axisB, double theta);
    Q_INVOKABLE void assign(const Ellipse* other);
    Q_INVOKABLE void reset();

    // True when either semi-axis is 0 or less.
    Q_INVOKABLE bool isNull() const;
    // True when the centre lies outside a picture of w x h pixels.
    Q_INVOKABLE bool notIn(int w, int h) const;
    // The smaller semi-axis.
    Q_INVOKABLE double radius() const;

    // The five values with six decimals and "." as decimal mark, joined by the splitter.
    Q_INVOKABLE QString toString(const QString& splitter = QStringLiteral("|")) const;
    // Applies the five values of such a text; a text of any other number of non-empty parts
    // changes nothing.
    Q_INVOKABLE void fromString(
        const QString& string, const QString& splitter = QStringLiteral("|"));

signals:
    void cxChanged();
    void cyChanged();
    void axisAChanged();
    void axisBChanged();
    void thetaChanged();

private:
    double m_cx = 0.0;
    double m_cy = 0.0;
    double m_axisA = 0.0;
    double m_axisB = 0.0;
    double m_theta = 0.0;
};

Q_DECLARE_METATYPE(const Ellipse*)
