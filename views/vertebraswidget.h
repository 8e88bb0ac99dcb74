#pragma once

#include "widgets/imagenoteswidget.h"

#include <QColor>
#include <QPair>
#include <QPointF>
#include <QVector>

class System;

// The spine picture with one numbered, coloured note per vertebra entry of a session's organ
// result, placed at fixed anchors along the spine of the picture.
class VertebrasWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    static constexpr int AnchorCount = 26;
    // The anchor women skip (their picture's spine has one lumbar vertebra less).
    static constexpr int SkippedAnchor = 22;

    explicit VertebrasWidget(QWidget* parent = nullptr);

    // One note per entry in order, each at the next anchor; with skipAnchor22 anchor 21 is
    // followed by 23; past the last anchor the notes start again at 0. False for no entries.
    bool load(const QVector<System*>& vertebras, bool skipAnchor22);

    // The anchors of count notes in order.
    static QVector<int> anchorSequence(int count, bool skipAnchor22);
    // Colour and position (fractions of the picture) of each anchor.
    static const QVector<QPair<QColor, QPointF>>& anchors();
};
