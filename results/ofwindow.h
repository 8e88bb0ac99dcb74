#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class DataFile;
class QPlotWidget;
class QWidget;

// The one-finger result window (the comparison's interface of it).
class OfWindow
{
public:
    // Appends the five value zones of energy or area to the chart's value axis.
    static void setZones(QPlotWidget* chart, bool energy);
    // Writes the chosen properties and sectors of the sessions as CSV; the first session
    // writes the table.
    static void exportToCSV(QWidget* parent, const QString& fileName,
        const QVector<DataFile*>& files, const QStringList& sectorNames);
};
