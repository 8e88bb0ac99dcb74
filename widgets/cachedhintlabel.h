#pragma once

#include <QLabel>

// A label for rich text that several places show alike (the colour legend under the pages of
// a result window): its size hints are measured once per text, font and frame and then shared,
// as laying out an HTML table for every label is slow. Drawing is QLabel's own.
class CachedHintLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct Hints
    {
        QSize size;
        QSize minimum;
    };
    Hints hints() const;
};
