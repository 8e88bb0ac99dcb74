/*
 * Holds an ellipse as five numbers: centre, two axes and an angle. Each setter passes its field,
 * the new value and the matching signal to ChangeRule, and set(), assign(), reset() and
 * fromString() all work through those setters.
 */
#include "app/ellipse.h"

#include "app/changerule.h"

#include <QStringList>

namespace {
// Scripts and queued calls pass ellipses by these type names.
void registerEllipseTypes()
{
    qRegisterMetaType<Ellipse*>("Ellipse*");
    qRegisterMetaType<const Ellipse*>("const Ellipse*");
}
// Runs when the program or library is loaded, so the names are known before main() starts.
Q_CONSTRUCTOR_FUNCTION(registerEllipseTypes)
} // namespace

Ellipse::Ellipse(QObject* parent)
    : QObject(parent)
{
}

void Ellipse::setCx(double value)
{
    ChangeRule::set(this, m_cx, value, &Ellipse::cxChanged);
}

void Ellipse::setCy(double value)
{
    ChangeRule::set(this, m_cy, value, &Ellipse::cyChanged);
}

void Ellipse::setAxisA(double value)
{
    ChangeRule::set(this, m_axisA, value, &Ellipse::axisAChanged);
}

void Ellipse::setAxisB(double value)
{
    ChangeRule::set(this, m_axisB, value, &Ellipse::axisBChanged);
}

void Ellipse::setTheta(double value)
{
    ChangeRule::set(this, m_theta, value, &Ellipse::thetaChanged);
}

void Ellipse::set(double cx, double cy, double axisA, double axisB, double theta)
{
    setCx(cx);
    setCy(cy);
    setAxisA(axisA);
    setAxisB(axisB);
    setTheta(theta);
}

void Ellipse::assign(const Ellipse* other)
{
    if (!other)
        return;
    set(other->m_cx, other->m_cy, other->m_axisA, other->m_axisB, other->m_theta);
}

void Ellipse::reset()
{
    set(0.0, 0.0, 0.0, 0.0, 0.0);
}

// One axis of zero or less is enough, so a freshly reset ellipse is null.
bool Ellipse::isNull() const
{
    return m_axisA <= 0.0 || m_axisB <= 0.0;
}

// Tests the centre alone, not the outline. With a width of 640, a cx of 0.5 or 640 is outside and
// 639.5 is inside.
bool Ellipse::notIn(int w, int h) const
{
    return m_cx < 1.0 || m_cy < 1.0 || m_cx >= w || m_cy >= h;
}

double Ellipse::radius() const
{
    return qMin(m_axisA, m_axisB);
}

QString Ellipse::toString(const QString& splitter) const
{
    const double values[] = {m_cx, m_cy, m_axisA, m_axisB, m_theta};
    QStringList parts;
    for (double value : values)
        parts.append(QString::number(value, 'f', 6));
    return parts.join(splitter);
}

// Reads what toString() writes with the same splitter. Unless there are exactly five non-empty
// parts the ellipse stays as it was; a part that is not a number becomes 0.
void Ellipse::fromString(const QString& string, const QString& splitter)
{
    const QStringList parts = string.split(splitter, Qt::SkipEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 5)
        return;
    set(parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(),
        parts.at(3).toDouble(), parts.at(4).toDouble());
}
