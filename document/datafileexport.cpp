// The session tables and CSV exports of DataFile.

#include "app/changerule.h"
#include "app/csvfile.h"
#include "app/htmlsafety.h"
#include "app/stringtable.h"
#include "capture/mathhelpers.h"
#include "document/analysisparams.h"
#include "document/auraparams.h"
#include "document/chakrainformation.h"
#include "document/chakraparams.h"
#include "document/datafile.h"
#include "document/fingermeasuretable.h"
#include "document/fingerparams.h"
#include "document/fingerpropertylist.h"
#include "document/organsparams.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

namespace {
// Builds text tables from one or more measurement sessions and writes them, or single values, to
// CSV. The table builders place a session by its position in the list, so a session without
// results leaves its column empty and does not shift the others. Tables of fingers and organs are
// filled by row helpers that advance a row counter passed by reference, so the caller knows where
// to go on. The larger exports build each part in a table of its own and append it below shared
// session headers, which works only while the column offsets of both agree.
constexpr int Decimals = 2;

// Treats rounding noise up to 1e-12 on either side of zero as zero, so a computed balance counts
// as absent even when it is not exactly 0.
bool isZero(double value)
{
    return std::abs(value) <= 1e-12;
}

// A value still at its default shows as "-".
void setOrDash(StringTable& table, int row, int column, double value, double unset)
{
    if (ChangeRule::same(value, unset))
        table.set(row, column, QStringLiteral("-"));
    else
        table.set(row, column, value, Decimals);
}

// Overload for counts: integers need no tolerance, so the default is compared exactly and the
// value is written without decimals.
void setOrDash(StringTable& table, int row, int column, int value, int unset)
{
    if (value == unset)
        table.set(row, column, QStringLiteral("-"));
    else
        table.set(row, column, value);
}

double propertyValue(const QObject* object, const QString& name)
{
    return object->property(name.toLocal8Bit().constData()).toDouble();
}

// Owner is FingerParam or the base that reads the glow measures for it.
template<class T, class Owner>
double meanOf(const QVector<FingerParam*>& fingers, T (Owner::*value)() const)
{
    // The getter is passed as a member pointer, so one template serves each measure. Owner is
    // deduced separately from FingerParam because a getter inherited from a base class has the
    // base in its pointer type.
    double sum = 0;
    for (const FingerParam* finger : fingers)
        sum += (finger->*value)();
    // The list must not be empty, since this divides by its size; createParamsTable checks that
    // before calling.
    return sum / fingers.size();
}
} // namespace

// Fixed row layout, counted from t: 0 to 8 analysis values, 9 and 10 finger means, 11 empty, 12
// the energy field heading, and from 13 one group of rows per projection. Column 0 holds the
// captions and session k of the list, counted from 1, has column k.
void DataFile::createParamsTable(const DataFileList& list, StringTable& table, bool title)
{
    // With a title in row 0 all other rows move down by one; the other table builders use t in the
    // same way.
    const int t = title ? 1 : 0;
    if (title)
        table.set(0, 0, tr("Parameters"));
    // Captions are written when the first session with loaded results turns up, not up front, so a
    // list without such results leaves those rows without captions.
    bool analysisCaptions = false;
    bool fingerCaptions = false;
    for (int k = 1; k <= list.size(); ++k) {
        const DataFile* file = list.at(k - 1);
        const AnalysisParams* analysis = file->analysisParams();
        if (analysis->loaded()) {
            if (!analysisCaptions) {
                analysisCaptions = true;
                table.set(t, 0, QCoreApplication::translate("AnalysisParams", "Stress"));
                table.set(t + 1, 0, QCoreApplication::translate("AnalysisParams", "Energy"));
                table.set(
                    t + 2, 0, QCoreApplication::translate("AnalysisParams", "Organs balance"));
                table.set(t + 3, 0, QCoreApplication::translate("AnalysisParams", "Balance left"));
                table.set(t + 4, 0, QCoreApplication::translate("AnalysisParams", "Balance right"));
                table.set(t + 5, 0,
                    QCoreApplication::translate("AnalysisParams", "Left disbalance organs count"));
                table.set(t + 6, 0,
                    QCoreApplication::translate("AnalysisParams", "Right disbalance organs count"));
                table.set(t + 7, 0,
                    QCoreApplication::translate("AnalysisParams", "Left energy domination"));
                table.set(t + 8, 0,
                    QCoreApplication::translate("AnalysisParams", "Right energy domination"));
            }
            table.set(t, k, analysis->stress(), Decimals);
            table.set(t + 1, k, analysis->energy(), Decimals);
            // The organs balance is preferred; when it is zero the total balance is shown under
            // its own caption, and when both are zero a dash.
            if (!isZero(analysis->organsBalance())) {
                table.set(t + 2, k, analysis->organsBalance(), Decimals);
            } else if (!isZero(analysis->organsTotalBalance())) {
                table.set(t + 2, k, analysis->organsTotalBalance(), Decimals);
                table.set(t + 2, 0,
                    QCoreApplication::translate("AnalysisParams", "Organs disbalance, %"));
            } else {
                table.set(t + 2, k, QStringLiteral("-"));
            }
            // 100, 20 and 4 are the values' defaults: the document had none.
            setOrDash(table, t + 3, k, analysis->leftBalance(), 100.0);
            setOrDash(table, t + 4, k, analysis->rightBalance(), 100.0);
            setOrDash(table, t + 5, k, analysis->leftDisbalanceOrgansCount(), 20);
            setOrDash(table, t + 6, k, analysis->rightDisbalanceOrgansCount(), 20);
            setOrDash(table, t + 7, k, analysis->leftBalanceEnergyDomination(), 4.0);
            setOrDash(table, t + 8, k, analysis->rightBalanceEnergyDomination(), 4.0);
        }

        const FingerParams* fingers = file->fingerParams();
        // The check for an empty list protects meanOf, which divides by the number of fingers.
        if (fingers->loaded() && !fingers->fingerList().isEmpty()) {
            if (!fingerCaptions) {
                fingerCaptions = true;
                table.set(t + 9, 0, FingerMeasureTable::caption(FingerMeasure::CoeffEntropy));
                table.set(t + 10, 0, FingerMeasureTable::caption(FingerMeasure::OuterFormCoeff));
            }
            table.set(
                t + 9, k, meanOf(fingers->fingerList(), &FingerParam::coeffEntropy), Decimals);
            table.set(
                t + 10, k, meanOf(fingers->fingerList(), &FingerParam::outerFormCoeff), Decimals);
        }
    }

    table.set(t + 12, 0, tr("Energy field"));
    // Pairs each caption with the getter of its projection, so one loop fills all three groups.
    // QT_TR_NOOP only marks the text for translation; the tr call in the loop does the
    // translating.
    const struct
    {
        const char* caption;
        AuraParam* (AuraParams::*projection)() const;
    } projections[] = {{QT_TR_NOOP("Left"), &AuraParams::left},
        {QT_TR_NOOP("Front"), &AuraParams::front}, {QT_TR_NOOP("Right"), &AuraParams::right}};
    for (int p = 0; p < 3; ++p) {
        // Each group takes three rows and leaves one empty. With a title (t = 1) the groups start
        // at rows 14, 18 and 22.
        const int row = t + 13 + 4 * p;
        table.set(row, 0, tr(projections[p].caption));
        table.set(row + 1, 0, tr("Area"));
        table.set(row + 2, 0, tr("Energy"));
        for (int k = 1; k <= list.size(); ++k) {
            const AuraParams* aura = list.at(k - 1)->auraParams();
            if (!aura->loaded())
                continue;
            const AuraParam* projection = (aura->*projections[p].projection)();
            table.set(row + 1, k, projection->area());
            table.set(row + 2, k, projection->energy(), Decimals);
        }
    }
}

// Three blocks with one row per chakra (energy, alignment, asymmetry) and a last row with one
// overall alignment per session. The block headers are nine rows apart, so ChakraParams::Count may
// be at most 8 before a block runs into the next header.
void DataFile::createChakraTable(const DataFileList& list, StringTable& table, bool title,
    const QString& titleText, bool centers)
{
    const int t = title ? 1 : 0;
    if (title)
        table.set(0, 0, titleText);
    table.set(t, 0, tr("Name"));
    // The name of the measure stands in column 1, above the values of the first session; the
    // header row has no text for the other sessions.
    table.set(t, 1, QCoreApplication::translate("ChakraParam", "Energy"));
    table.set(t + 9, 0, tr("Name"));
    table.set(t + 9, 1, QCoreApplication::translate("ChakraParam", "Alignment"));
    table.set(t + 18, 0, tr("Name"));
    table.set(t + 18, 1, QCoreApplication::translate("ChakraParam", "Asymmetry"));
    table.set(t + 27, 0, QCoreApplication::translate("ChakraParams", "Alignment"));

    const ChakraInformation* catalogue = ChakraInformation::instance();
    for (int i = 0; i < ChakraParams::Count; ++i) {
        const ChakraInfo* info = catalogue->chakra(i);
        // A chakra the catalogue does not know keeps its row with an empty name, so the values
        // written by index below still match their rows.
        const QString name = info ? (centers ? info->nameCenter() : info->name()) : QString();
        // These are the first rows below the three headers at t, t + 9 and t + 18; the value rows
        // further down use the same offsets.
        for (const int block : {1, 10, 19})
            table.set(t + block + i, 0, name);
    }
    for (int k = 1; k <= list.size(); ++k) {
        const ChakraParams* chakras = list.at(k - 1)->chakraParams();
        if (!chakras->loaded())
            continue;
        for (int i = 0; i < ChakraParams::Count; ++i) {
            const ChakraParam* chakra = chakras->chakra(i);
            table.set(t + 1 + i, k, chakra->value(), Decimals);
            table.set(t + 10 + i, k, chakra->align(), Decimals);
            table.set(t + 19 + i, k, chakra->asymmetry(), Decimals);
        }
        table.set(t + 27, k, chakras->midAlign(), Decimals);
    }
}

// Two blocks, values and deviations, with headers five rows apart. That leaves room for four
// doshas; a fifth would land on the second header row.
void DataFile::createDoshasTable(const DataFileList& list, StringTable& table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.set(0, 0, tr("Doshas"));
    table.set(t, 0, tr("Name"));
    table.set(t, 1, tr("Energy deviation"));
    table.set(t + 5, 0, tr("Name"));
    table.set(t + 5, 1, tr("Deviation"));
    for (int k = 1; k <= list.size(); ++k) {
        // There is no check for loaded results here: a session with an empty dosha list writes
        // nothing and its column stays empty.
        const QVector<Dosha*>& doshas = list.at(k - 1)->organsParams()->doshaList();
        for (int i = 0; i < doshas.size(); ++i) {
            const Dosha* dosha = doshas.at(i);
            // Names are written again for each session, so they appear even when the first session
            // has no doshas.
            table.set(t + 1 + i, 0, dosha->name());
            table.set(t + 6 + i, 0, dosha->name());
            table.set(t + 1 + i, k, dosha->value(), Decimals);
            table.set(t + 6 + i, k, dosha->dev(), Decimals);
        }
    }
}

// The upper block holds the yin and yang shares followed by the energy of each meridian, the lower
// block the balance of each meridian. Meridian names come from the first session alone, so the
// sessions must list their meridians in the same order.
void DataFile::createYinYangTable(const DataFileList& list, StringTable& table, bool title)
{
    const int t = title ? 1 : 0;
    if (title)
        table.set(0, 0, tr("Yin Yang"));
    table.set(t, 0, tr("Name"));
    table.set(t, 1, tr("Energy"));
    for (int k = 1; k <= list.size(); ++k) {
        const QVector<System*>& meridians = list.at(k - 1)->organsParams()->meridianList();
        // The first half of the meridians are the yin ones.
        double yin = 0;
        double yang = 0;
        // The sums go by position: of 12 meridians, indexes 0 to 5 add to yin and 6 to 11 to yang.
        // With an odd number the middle one counts as yang, as the division rounds down.
        for (int i = 0; i < meridians.size(); ++i) {
            const System* meridian = meridians.at(i);
            table.set(t + 3 + i, k, meridian->value(), Decimals);
            if (k == 1)
                table.set(t + 3 + i, 0, meridian->name());
            (i < meridians.size() / 2 ? yin : yang) += meridian->value();
        }
        if (k == 1) {
            table.set(t + 1, 0, tr("Yin"));
            table.set(t + 2, 0, tr("Yang"));
        }
        // The sums are complete only after the loop over the meridians, so these two rows are
        // filled after the rows below them.
        table.set(t + 1, k, getPercent(yin, yang), Decimals);
        table.set(t + 2, k, getPercent(yang, yin), Decimals);
    }

    // The row count is taken once, after the upper block is complete and before the lower one
    // grows the table. Row m stays empty as a gap, the header is at m + 1 and the values start at
    // m + 2. It also means the table must hold nothing but this part.
    const int m = table.rowCount();
    table.set(m + 1, 0, tr("Name"));
    table.set(m + 1, 1, tr("Balance"));
    for (int k = 1; k <= list.size(); ++k) {
        const QVector<System*>& meridians = list.at(k - 1)->organsParams()->meridianList();
        for (int i = 0; i < meridians.size(); ++i) {
            table.set(m + 2 + i, k, meridians.at(i)->balance(), Decimals);
            if (k == 1)
                table.set(m + 2 + i, 0, meridians.at(i)->name());
        }
    }
}

// One session gets energy and balance side by side in columns 2 and 3. Several sessions get one
// column each, from column 2 on, with all energies first and all balances below them.
void DataFile::createOrgansTable(const DataFileList& list, StringTable& table, bool title)
{
    if (list.isEmpty())
        return;
    const int t = title ? 1 : 0;
    if (title)
        table.set(0, 0, tr("Organs and systems"));
    const int r = t;
    table.set(r, 0, tr("System"));
    table.set(r, 1, tr("Organ"));
    table.set(r, 2, tr("Energy"));
    if (list.size() == 1) {
        table.set(r, 3, tr("Balance") + QStringLiteral(", %"));
        const OrgansParams* organs = list.first()->organsParams();
        // Both passes start at the same row, so the counter is reset between them. The column
        // arguments 0 and 1 become table columns 2 and 3, because renderOrgansData adds 2 for the
        // name columns.
        int row = r + 1;
        renderOrgansData(organs, table, 0, row, true);
        row = r + 1;
        renderOrgansData(organs, table, 1, row, false);
        return;
    }
    for (int k = 0; k < list.size(); ++k) {
        const OrgansParams* organs = list.at(k)->organsParams();
        // Each session counts its rows from the top again. The balance header is written for the
        // first session only, so it lines up with the other columns only if the sessions have the
        // same systems and organs.
        int row = r + 1;
        renderOrgansData(organs, table, k, row, true);
        // The balances follow below, after one empty row and their own header.
        ++row;
        if (k == 0) {
            table.set(row, 0, tr("System"));
            table.set(row, 1, tr("Organ"));
            table.set(row, 2, tr("Balance"));
        }
        // Stands outside the condition so that sessions after the first skip the header row as
        // well.
        ++row;
        renderOrgansData(organs, table, k, row, false);
    }
}

// Writes one row per system, followed by one row for each of its organs, and leaves row at the
// first free row. The names go to columns 0 and 1 whatever the column, so repeated passes over the
// same rows must list the same systems and organs.
void DataFile::renderOrgansData(
    const OrgansParams* organs, StringTable& table, int column, int& row, bool energy)
{
    for (const System* system : organs->systemList()) {
        table.set(row, 0, system->name());
        table.set(row, 1, QString());
        table.set(row, column + 2, energy ? system->value() : system->balance(), Decimals);
        ++row;
        for (const Organ* organ : organs->systemOrgans(system)) {
            table.set(row, 0, QString());
            table.set(row, 1, organ->name());
            table.set(row, column + 2, energy ? organ->value() : organ->balance(), Decimals);
            ++row;
        }
    }
}

// For each property there is a header row, the rows of all fingers and an empty row. A one-finger
// session gets its own block with names; other sessions share the names written by the first one
// and add only a value column.
void DataFile::createFingersTable(const DataFileList& list, StringTable& table, bool header,
    const QVector<int>& sectors, const QStringList& properties, bool imagesNotFingers)
{
    if (list.isEmpty())
        return;
    const bool images = imagesNotFingers;
    int firstRow = 0;
    // The title is left out when the series shows pictures, and the table then starts at row 0.
    if (header && !images) {
        table.set(0, 0, tr("Fingers and sectors"));
        firstRow = 1;
    }
    int c = 0;
    for (const DataFile* file : list) {
        const bool oneFinger = file->expType() == ExperimentTypes::ONEFINGER_SCAN;
        const QVector<FingerParam*>& fingers = file->fingerParams()->fingerList();
        int row = firstRow;
        for (const FingerProperty* property : FingerPropertyList::instance()->propertyList()) {
            if (!properties.isEmpty() && !properties.contains(property->propertyName()))
                continue;
            // Sessions that share the name columns need the header once, from the first session; a
            // one-finger block repeats it above its own columns.
            if (c == 0 || oneFinger) {
                table.set(row, c, images ? tr("Image") : tr("Finger"));
                table.set(row, c + 1, tr("Sector"));
                table.set(row, c + 2, property->propertyDescription());
            }
            ++row;
            for (int n = 0; n < fingers.size(); ++n) {
                // One-finger series are numbered from 1 in place of names. For other sessions the
                // null string passed below makes createFingerTable use the finger's own name.
                if (oneFinger)
                    createFingerTable(fingers.at(n), property, table, c, row, sectors,
                        QString::number(n + 1), true, imagesNotFingers);
                else
                    createFingerTable(fingers.at(n), property, table, c, row, sectors, QString(),
                        false, imagesNotFingers);
            }
            ++row;
        }
        // A one-finger block is name, sector, value and an empty column, so blocks start at
        // columns 0, 4, 8. Other sessions move on by one, which puts their values, written at c +
        // 2, in columns 2, 3, 4.
        c += oneFinger ? 4 : 1;
    }
}

// Writes the rows of one finger for one property and advances row by the number written. For
// sectors {-1, 2} that is the whole picture and the sector with index 2, or only the whole picture
// if the finger has fewer than three sectors.
void DataFile::createFingerTable(const FingerParam* finger, const FingerProperty* property,
    StringTable& table, int column, int& row, const QVector<int>& sectors, const QString& name,
    bool withNames, bool imagesNotFingers)
{
    // Column 0 means the first session, whose names serve the value columns to its right.
    const bool names = withNames || column == 0;
    const QVector<FingerSector*>& list
        = imagesNotFingers ? finger->statSectorList() : finger->sectorList();
    const bool whole = sectors.isEmpty() || sectors.contains(-1);
    const auto chosen = [&sectors](int s) { return sectors.isEmpty() || sectors.contains(s); };
    // The name goes on the finger's first row; a finger without any row leaves none behind.
    bool anyRow = whole;
    // Looks ahead for a sector that will get a row and stops at the first one; the loop is skipped
    // when the whole picture is listed anyway.
    for (int s = 0; s < list.size() && !anyRow; ++s)
        anyRow = chosen(s);
    if (names && anyRow)
        table.set(row, column, name.isNull() ? finger->name() : name);
    if (whole) {
        if (names)
            table.set(row, column + 1, QCoreApplication::translate("Finger names", "Whole image"));
        // The whole picture is read from the finger and a sector from the sector object, by the
        // same property name, so both need a property of that name to give a real value.
        table.set(row, column + 2, propertyValue(finger, property->propertyName()), Decimals);
        ++row;
    }
    for (int s = 0; s < list.size(); ++s) {
        if (!chosen(s))
            continue;
        const FingerSector* sector = list.at(s);
        if (names)
            table.set(row, column + 1, sector->name());
        table.set(row, column + 2, propertyValue(sector, property->propertyName()), Decimals);
        ++row;
    }
}

// Exports this record only: one header line and one line of values. Without loaded finger results
// nothing is written at all; with fewer than two fingers the header stands alone.
void DataFile::exportSingleStressTestCSV(CSVFile& csv)
{
    const FingerParams* fingers = fingerParams();
    if (!fingers->loaded())
        return;
    const QChar separator = CSVFile::separator();
    csv << tr("Energy L") << separator << tr("Energy R") << separator << tr("Form factor L")
        << separator << tr("Form factor R") << separator
        << QCoreApplication::translate("AnalysisParams", "Stress") << CSVFile::endl();
    // A stress test has a left and a right finger; without both there are no values.
    const QVector<FingerParam*>& list = fingers->fingerList();
    if (list.size() < 2)
        return;
    // The order in the finger list decides the side: the first is left, the second right. The
    // values go straight to the CSV, so the rounding to Decimals used in the tables does not
    // apply.
    csv << list.at(0)->energy() << separator << list.at(1)->energy() << separator
        << list.at(0)->outerFormCoeff() << separator << list.at(1)->outerFormCoeff() << separator
        << analysisParams()->stress() << CSVFile::endl();
}

// One column per session, with the default file name as heading, and row 1 left empty below the
// headings.
void DataFile::exportStressTestToCSV(CSVFile& csv, DataFileList datalist)
{
    StringTable table;
    table.set(0, 0, tr("Parameters"));
    table.set(2, 0, QCoreApplication::translate("AnalysisParams", "Stress"));
    table.set(3, 0, QCoreApplication::translate("AnalysisParams", "Energy"));
    for (int j = 0; j < datalist.size(); ++j) {
        const DataFile* file = datalist.at(j);
        const AnalysisParams* analysis = file->analysisParams();
        // Skipped before the heading is written, so a session without analysis results leaves a
        // fully empty column.
        if (!analysis->loaded())
            continue;
        table.set(0, j + 1, file->defaultSaveFileName());
        table.set(2, j + 1, analysis->stress(), Decimals);
        table.set(3, j + 1, analysis->energy(), Decimals);
    }
    csv << table;
}

// Three header rows (time, person, note) are followed by the requested parts in the order of the
// parts array. Session i has column i + 2, which leaves columns 0 and 1 for captions.
void DataFile::exportFullScanToCSV(CSVFile& csv, DataFileList datalist, bool parameters,
    bool chakras, QString chakrasName, bool centers, bool doshas, bool organs, bool fingers,
    bool yinYang, bool imagesNotFingers)
{
    StringTable main;
    for (int i = 0; i < datalist.size(); ++i) {
        const DataFile* file = datalist.at(i);
        main.set(
            0, i + 2, file->created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        // The arg overload with three strings fills all places in one pass, so a person's name
        // containing "%2" is not replaced by a later argument.
        main.set(1, i + 2,
            QStringLiteral("%1 (%2) %3")
                .arg(file->userName(), file->userSex() != 0 ? tr("F") : tr("M"),
                    file->userBirthday().toString(QStringLiteral("yyyy-MM-dd"))));
        // One line: the note's line breaks become blanks.
        main.set(2, i + 2,
            HtmlSafety::noteToPlainText(file->comments())
                .trimmed()
                .replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // Each part below one empty row, its values under the session headers.
    const struct
    {
        bool wanted;
        // Shift that brings a part under the session headers. Tables that start their sessions at
        // column 1 move by 1, so the first lands in column 2; the organ and finger tables already
        // start their values at column 2 and stay at 0.
        int column;
        std::function<void(StringTable&)> build;
    } parts[] = {
        {parameters, 1, [&](StringTable& t) { createParamsTable(datalist, t, true); }},
        {chakras, 1,
            [&](StringTable& t) { createChakraTable(datalist, t, true, chakrasName, centers); }},
        {doshas, 1, [&](StringTable& t) { createDoshasTable(datalist, t, true); }},
        {yinYang, 1, [&](StringTable& t) { createYinYangTable(datalist, t, true); }},
        {organs, 0, [&](StringTable& t) { createOrgansTable(datalist, t, true); }},
        {fingers, 0,
            [&](StringTable& t) {
                createFingersTable(
                    datalist, t, true, QVector<int>(), QStringList(), imagesNotFingers);
            }},
    };
    for (const auto& part : parts) {
        if (!part.wanted)
            continue;
        // A fresh table for each part, because the builders count rows from 0 and
        // createYinYangTable places its second block by the table's row count.
        StringTable table;
        part.build(table);
        main.appendRow();
        main.append(table, part.column);
    }
    csv << main;
}

void DataFile::exportOneFingerToCSV(CSVFile& csv, DataFileList datalist, QVector<int> sectors,
    QStringList parameters, bool imagesNotFingers)
{
    StringTable main;
    // File names go above the value columns of the one-finger blocks: sessions 0, 1 and 2 at
    // columns 2, 6 and 10. The step of 4 must match the one in createFingersTable and holds for
    // one-finger sessions only.
    for (int j = 0; j < datalist.size(); ++j)
        main.set(0, 4 * j + 2, datalist.at(j)->defaultSaveFileName());
    StringTable part;
    createFingersTable(datalist, part, true, sectors, parameters, imagesNotFingers);
    main.appendRow();
    main.append(part, 0);
    csv << main;
}

// Gives one entry per finger, so the position in the result is the position in the finger list. An
// empty property name gives an empty list.
QVariantList DataFile::getFingerStatValues(int sector, QString property, bool imagesNotFingers)
{
    QVariantList values;
    if (property.isEmpty())
        return values;
    // Converted once and kept in a variable, since the pointer from constData is valid only as
    // long as the byte array lives.
    const QByteArray name = property.toLocal8Bit();
    const bool images = imagesNotFingers;
    for (const FingerParam* finger : fingerParams()->fingerList()) {
        if (sector == 0) {
            // The variant is passed on as it is; a name the finger does not have gives an invalid
            // variant here, not 0.
            values.append(finger->property(name.constData()));
            continue;
        }
        const QVector<FingerSector*>& list
            = images ? finger->statSectorList() : finger->sectorList();
        // Sectors count from 1, so with 8 sectors the values 1 to 8 read indexes 0 to 7. Negative
        // numbers and 9 or more give 0, which keeps the finger's place in the list.
        if (sector < 0 || sector > list.size())
            values.append(0.0);
        else
            values.append(list.at(sector - 1)->property(name.constData()));
    }
    return values;
}
