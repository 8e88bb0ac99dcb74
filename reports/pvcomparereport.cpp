/*
 * Lays out several sessions side by side: their names and times, then an aura and a chakra picture
 * for each, two to a row. prepareReport() writes only picture names into the HTML, numbered by the
 * session's place in the list, so the pictures must be registered in the same order. The zone
 * ranges and the biorhythm flag come from the static helpers of PvFullReport, which work on any
 * Report.
 */
#include "reports/pvcomparereport.h"

#include "app/utils.h"
#include "reports/pvfullreport.h"
#include "reports/reportkeys.h"

#include <QStringList>

using ReportKeys::key;

PvCompareReport::PvCompareReport(QObject* parent)
    : Report(parent)
{
    setSettingsName(key(ReportKeys::PvEnergyCompareReport));
    setTemplateName(ReportKeys::PvCompareTemplate);
}

void PvCompareReport::prepareReport()
{
    // Comes before the base step, which formats the creation time: the comparison is dated by its
    // making, not by its first session.
    setCreatedTime(QDateTime::currentDateTime());
    Report::prepareReport();
    PvFullReport::setZoneRanges(this);

    const DataFileList sessions = dataFileList();
    QStringList names;
    QString auraList;
    QString chakraList;
    const QString rowStart = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"540\"><tr>");
    const QString rowEnd = QStringLiteral("</tr></table>");
    for (int i = 0; i < sessions.size(); ++i) {
        const DataFile* session = sessions.at(i);
        // The time keeps its order after a name in Arabic letters.
        names.append(htmlSpecialChars(session->userName()) + QLatin1Char(' ')
            + leftToRightIsolate(
                session->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        // Two pictures per row, each row a table of its own.
        if (i % 2 == 0) {
            // The row before is closed only when there is one. With three sessions, 0 and 1 share
            // a row, 2 closes it and opens the next, and the code after the loop closes that one.
            if (i > 0) {
                auraList += rowEnd;
                chakraList += rowEnd;
            }
            auraList += rowStart;
            chakraList += rowStart;
        }
        auraList += QStringLiteral("<td><p align=\"center\"><img src=\"aura%1.png\" width=\"180\" "
                                   "height=\"360\" border=\"0\" /></p></td>")
                        .arg(i);
        chakraList += QStringLiteral("<td><p align=\"center\"><img src=\"chakras%1.png\" "
                                     "width=\"240\" height=\"160\" border=\"0\" /></p></td>")
                          .arg(i);
    }
    // Without sessions no row was opened, so no closing tags may be added.
    if (!sessions.isEmpty()) {
        auraList += rowEnd;
        chakraList += rowEnd;
    }

    // The names were escaped one by one above and are joined by markup, so they go in as a value
    // that content() does not escape again.
    setReportValue(key(ReportKeys::Names), names.join(QStringLiteral("<br />")));
    setReportValue(key(ReportKeys::AuraList), auraList);
    setReportValue(key(ReportKeys::ChakraList), chakraList);

    // The biorhythm page follows the last session's person; without sessions there is none.
    PvFullReport::setBiorhythms(
        this, sessions.isEmpty() ? QDate() : sessions.last()->userBirthday());
}
