/*
 * Fills the parameters template with a joined title and one block of HTML that holds a heading and
 * a table for each section the account may view. Report::content() calls prepareReport(), which
 * walks through a list of section descriptions, lets DataFile fill a StringTable for each and
 * turns that into HTML. Only the organs section passes energyCellProcessFunction() along, which
 * gives its number cells a background colour. The chakra heading is read from the report values,
 * so it has to be set before the build.
 */
#include "reports/paramsreport.h"

#include "app/colortable.h"
#include "app/stringtable.h"
#include "app/utils.h"
#include "reports/reportkeys.h"
#include "server/userdata.h"

#include <QLocale>

#include <functional>

using ReportKeys::key;

namespace {

const char TableAttributes[] = " border=\"1\" style=\"border-style:solid\" cellspacing=\"-1\" "
                               "cellpadding=\"3\" width=\"540\"";

} // namespace

ParamsReport::ParamsReport(bool centers, QObject* parent)
    : Report(parent)
    , m_centers(centers)
{
    setSettingsName(key(ReportKeys::ParamsReport));
    setTemplateName(ReportKeys::ParamsTemplate);
    // Headings and tables of numbers: printed without the text engine's table drawing.
    setPlainGrids(true);
}

void ParamsReport::energyCellProcessFunction(
    int row, int column, QString& attributes, QString& text)
{
    // Column positions decide first: a number that happens to stand in the heading row or in the
    // first two columns gets no colour.
    if (row == 0 || column < 2)
        return;
    bool ok = false;
    // The table builder wrote the numbers in the system locale.
    const double value = QLocale::system().toDouble(text, &ok);
    // Text that does not parse as a whole number or decimal, such as an empty cell, keeps the
    // attributes it came with.
    if (!ok)
        return;
    const QColor color = getEnergyColor(value);
    // A fully transparent colour means there is nothing to paint. QColor::name() writes only
    // "#rrggbb" and drops the alpha, so without this test the cell would get an opaque background.
    if (color.alpha() == 0)
        return;
    attributes = QStringLiteral(" bgcolor=\"%1\"").arg(color.name());
}

void ParamsReport::prepareReport()
{
    Report::prepareReport();

    const DataFileList sessions = dataFileList();
    QString title;
    for (const DataFile* session : sessions) {
        if (!title.isEmpty())
            title += QLatin1Char(',');
        // Each title (date, time and name) is one piece: in a right-to-left paragraph the
        // pieces of two titles would mix.
        title += leftToRightIsolate(session->defaultSaveFileName(QString(), QString()));
    }
    setReportText(key(ReportKeys::FullTitle), title);

    const UserData* user = UserData::instance();
    const QString chakrasHeader = reportValue(key(ReportKeys::ChakrasHeader)).toString();
    const bool imagesNotFingers = user->checkPermission(
        key(ReportKeys::FunctionScan), key(ReportKeys::OptionOneFingerNotFinger));

    struct Section
    {
        const char* viewOption;
        QString heading;
        // Adds the pagebreak class to the heading; Report::content() takes it off again when the
        // section comes first after the template's sections mark.
        bool pageBreak;
        std::function<void(StringTable&)> build;
        StringTable::CellCallback callback;
    };
    // The order here is the order in print. The builders capture the locals above by reference, so
    // the list must not outlive this call.
    const QVector<Section> sections = {
        {"efield", tr("Parameters"), false,
            [&](StringTable& t) { DataFile::createParamsTable(sessions, t, false); }, nullptr},
        {"chakras", chakrasHeader, false,
            [&](StringTable& t) {
                DataFile::createChakraTable(sessions, t, false, chakrasHeader, m_centers);
            },
            nullptr},
        {"doshas", tr("Doshas"), false,
            [&](StringTable& t) { DataFile::createDoshasTable(sessions, t, false); }, nullptr},
        {"yin_yang", tr("Yin Yang"), false,
            [&](StringTable& t) { DataFile::createYinYangTable(sessions, t, false); }, nullptr},
        {"organs_energy", tr("Organs and systems"), true,
            [&](StringTable& t) { DataFile::createOrgansTable(sessions, t, false); },
            &ParamsReport::energyCellProcessFunction},
        {"fingers", tr("Fingers and sectors"), false,
            [&](StringTable& t) {
                DataFile::createFingersTable(
                    sessions, t, false, QVector<int>(), QStringList(), imagesNotFingers);
            },
            nullptr},
    };

    QString list;
    for (const Section& section : sections) {
        if (!user->checkPermission(key(ReportKeys::FunctionView), key(section.viewOption)))
            continue;
        // The organs table is wide and long: it starts a page of its own.
        list += QStringLiteral("<p align=\"center\" class=\"%1\">%2</p>")
                    .arg(section.pageBreak ? QStringLiteral("subhead pagebreak")
                                           : QStringLiteral("subhead"),
                        htmlSpecialChars(section.heading));
        StringTable table;
        section.build(table);
        list += table.saveToHTML(QString::fromLatin1(TableAttributes), section.callback);
    }
    // The list is finished markup with its headings already escaped, so it is set as a value:
    // setReportText() would have its tags escaped in content(). When no section is allowed the
    // list is empty and its marker prints nothing.
    setReportValue(key(ReportKeys::ParamsList), list);
}
