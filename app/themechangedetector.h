#pragma once

#include <QObject>

// Tells whether the desktop uses a dark look. The X11 desktop offers no such setting, so the
// look is always light here and never changes.
class ThemeChangeDetector : public QObject
{
    Q_OBJECT

public:
    explicit ThemeChangeDetector(QObject* parent = nullptr);

    bool dark() const;

signals:
    void changed(bool dark);
};
