#pragma once

#include <QObject>
#include <QString>

#include "app/ellipse.h"
#include "capture/capturekeys.h"

// How the frame analysis obtains the finger ellipse: fitted (isAuto) or the fixed one, and the
// radius outside which glow is erased before the contour search.
class EllipsePosSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAuto READ isAuto WRITE setIsAuto NOTIFY isAutoChanged)
    Q_PROPERTY(Ellipse* ellipse READ ellipse NOTIFY ellipseChanged)
    Q_PROPERTY(
        unsigned int eraseRadius READ eraseRadius WRITE setEraseRadius NOTIFY eraseRadiusChanged)

public:
    static constexpr unsigned int DefaultEraseRadius = 120;

    explicit EllipsePosSettings(QObject* parent = nullptr);

    bool isAuto() const { return m_isAuto; }
    void setIsAuto(bool isAuto);
    Ellipse* ellipse() const { return m_ellipse; }
    unsigned int eraseRadius() const { return m_eraseRadius; }
    void setEraseRadius(unsigned int radius);

    Q_INVOKABLE void loadFromConfig(
        const QString& section = QLatin1String(CaptureKeys::EllipseSettings));
    Q_INVOKABLE void saveToConfig(
        const QString& section = QLatin1String(CaptureKeys::EllipseSettings)) const;

signals:
    void isAutoChanged();
    void ellipseChanged();
    void eraseRadiusChanged();

private:
    bool m_isAuto = true;
    Ellipse* m_ellipse;
    unsigned int m_eraseRadius = DefaultEraseRadius;
};
