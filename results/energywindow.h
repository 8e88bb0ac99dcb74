#pragma once

#include <QString>
#include <QVector>

class DataFile;
class QWidget;

// The full-scan result window (the comparison's interface of it).
class EnergyWindow
{
public:
    // Asks for the file and writes the sessions' results as CSV; the first session writes the
    // table.
    static void exportToCSV(QWidget* parent, const QString& chakraCaption, bool nervousCentres,
        const QString& fileName, const QVector<DataFile*>& files);
};
