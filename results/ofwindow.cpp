#include "results/ofwindow.h"

#include "app/colortable.h"
#include "app/csvfile.h"
#include "document/datafile.h"
#include "server/accountkeys.h"
#include "server/userdata.h"
#include "widgets/filedialogs.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotwidget.h"

#include <QCoreApplication>

void OfWindow::setZones(QPlotWidget* chart, bool energy)
{
    auto* axis = chart ? dynamic_cast<QPlotNumericAxis*>(chart->getYAxis()) : nullptr;
    if (!axis)
        return;
    struct Zone
    {
        const char* name;
        QColor color;
        double energyFrom;
        double energyTo;
        double areaFrom;
        double areaTo;
    };
    using namespace ZoneColors;
    const Zone zones[] = {{"Very low", ZRed, 0, 2, -3, -2}, {"Low", ZLightRed, 2, 4, -2, -0.6},
        {"Normal", ZGreen, 4, 6, -0.6, 1}, {"High", ZYellow, 6, 8, 1, 2},
        {"Very high", ZDarkYellow, 8, 10, 2, 3}};
    for (const Zone& zone : zones) {
        QColor background = zone.color;
        background.setAlpha(96);
        axis->zones.append(QPlotTypifiedZone(energy ? zone.energyFrom : zone.areaFrom,
            energy ? zone.energyTo : zone.areaTo,
            QPlotZoneType(
                QCoreApplication::translate("OfWindow", zone.name), background, Qt::white)));
    }
}

void OfWindow::exportToCSV(QWidget* parent, const QString& fileName,
    const QVector<DataFile*>& files, const QStringList& sectorNames)
{
    Q_UNUSED(sectorNames)
    if (files.isEmpty())
        return;
    CSVFile csv;
    if (!openCSV(csv, parent, fileName))
        return;
    const bool images
        = UserData::instance()->checkPermission(AccountKeys::key(AccountKeys::FunctionScan),
            AccountKeys::key(AccountKeys::OptionOneFingerNotFinger));
    files.first()->exportOneFingerToCSV(csv, files, QVector<int>(), QStringList(), images);
}
