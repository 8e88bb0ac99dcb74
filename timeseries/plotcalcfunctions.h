#pragma once

#include "widgets/lineplot.h"

#include <QVariant>
#include <QVector>

// The derived series of the multi-plot: each function gives the value at index i from the
// area series, the intensity series and the plot's calculation state. They read the series
// only up to i, so the same call serves a live point and a whole stored series. A missing
// value is LinePlotValue::DerivedMissing, and so is every value whose inputs include a missing
// one.
using PlotCalcFunction = LinePlotFunction;

// The sample standard deviation of the n values of the window ending at i; missing for
// i < n, a window longer than the series, a window with a missing value or a window mean not
// above 1e-6.
double calcDevS(const QVector<LinePlotValue>* series, int n, int i);

// area x intensity x 4e-6.
double plotEncalcfunction(const QVector<LinePlotValue>* area,
    const QVector<LinePlotValue>* intensity, QVariant& state, int i);
// calcDevS over 20 area points.
double plotDevcalcfunction(const QVector<LinePlotValue>* area,
    const QVector<LinePlotValue>* intensity, QVariant& state, int i);
// (1 - dev180 / dev20) x 100 of the area, from 180 points after the state's "startindex";
// missing without a start index.
double plotEntropyCalcfunction(const QVector<LinePlotValue>* area,
    const QVector<LinePlotValue>* intensity, QVariant& state, int i);
// The mean of the last 20 area points (of all points so far before the 20th).
double plotMidAreaCalcFunction(const QVector<LinePlotValue>* area,
    const QVector<LinePlotValue>* intensity, QVariant& state, int i);
