#pragma once

#include <QString>
#include <QVector>

// The placement of one captured finger as the placement check needs it: which finger, its
// fitted ellipse and its inner contour length (the finger's size).
struct FingerCheckData
{
    qint32 finger = 0;
    double cx = 0;
    double cy = 0;
    double axisA = 0;
    double axisB = 0;
    double theta = 0;
    double innerContourLength = 0;
};

// Whether the fingers of a full scan (ten records: right thumb .. right little, then the left
// hand) or a stress scan (two records: left ring, right ring) were placed well. A failed check
// appends the indexes of the fingers concerned to list (which the caller passes empty) and sets
// text to the one message for the user.
bool checkFingers(const FingerCheckData* records, int count, QVector<int>& list, QString& text);
// The angle rule alone: two or more fingers outside 240..300 degrees fail it.
bool checkVertical(
    const FingerCheckData* records, bool twoFingers, QVector<int>& list, QString& text);
// "left and right", "left", "right" or nothing.
QString getLRText(bool left, bool right);
