#pragma once

#include "widgets/lineplotvalue.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

class QDataStream;

// One time series of the line plot: its points, running statistics, bars of block means with
// their labels, and one level of undo for a deleted range. The stored form is the Base64 of
// a data stream holding the point count and the point records.
class LineDataSet
{
public:
    static constexpr int BlockSize = 300;
    static constexpr double NoLow = 1000000.0;
    static constexpr double NoHigh = -1000000.0;

    LineDataSet(const QString& name = QString(), const QColor& color = QColor(),
        const QString& comment = QString());

    // Every point's value in order, missing values included.
    QList<double> getPoints() const;
    // The label of a point; a null text outside the list.
    QString getLabel(int index) const;
    // The number of points with a non-empty label.
    int getNumLabels() const;
    // The sum of the valid values divided by the number of all points, missing ones
    // included; 0 for an empty series.
    double getMiddle() const;
    const LinePlotValue* getLastValue() const;

    void addPoint(const LinePlotValue& point);
    void addValue(double value, int time);
    // Appends count points of the value, one second apart after the last point; none past
    // the largest time.
    void addValues(double value, int count);
    // Labels the point; index -1 labels the last one.
    void addLabel(const QString& text, int index);

    void reset();
    void clearUndo();
    void deletePoint(int index, bool rebuild);
    // Removes the points between the two indexes (inclusive, either order) and keeps them for
    // undo.
    void deletePoints(int from, int to);
    void undo();
    bool canUndo() const { return m_undoPosition != -1 && !m_undoPoints.isEmpty(); }

    void recalcValues();
    void recalcBarValue(int bar);

    void saveToStream(QDataStream& stream) const;
    void saveToString(QString& text) const;
    QString toString() const;
    // The points between the two indexes (either order), limited to this series.
    void saveSelectedToStream(QDataStream& stream, int a, int b) const;
    // A damaged or short stream, or a point with a negative time, leaves the series empty.
    void loadFromStream(QDataStream& stream);
    // An empty text changes nothing.
    void loadFromString(const QString& text);

    QVector<LinePlotValue> points;
    QVector<LinePlotBarValue> bars;
    QString name;
    QColor color;
    QString comment;
    double low = NoLow;
    double high = NoHigh;
    double sum = 0.0;

private:
    void appendBar(int firstIndex);

    int m_undoPosition = 0;
    QVector<LinePlotValue> m_undoPoints;
};

// A data stream of the stored form (Qt 5.15 format, big-endian).
void prepareLineDataStream(QDataStream& stream);
