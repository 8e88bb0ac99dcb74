#include "results/energywindow.h"

#include "app/csvfile.h"
#include "document/datafile.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "widgets/filedialogs.h"

void EnergyWindow::exportToCSV(QWidget* parent, const QString& chakraCaption, bool nervousCentres,
    const QString& fileName, const QVector<DataFile*>& files)
{
    if (files.isEmpty())
        return;
    CSVFile csv;
    if (!openCSV(csv, parent, fileName))
        return;
    const bool images
        = UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionScan),
            AccountKeys::key(AccountKeys::OptionOneFingerNotFinger));
    files.first()->exportFullScanToCSV(
        csv, files, true, true, chakraCaption, nervousCentres, true, true, true, true, images);
}
