/*
 * Builds the program's value scales from tables in the code and keeps them in one shared object.
 * instance() creates that object on first use, and its constructor calls loadItems(), which passes
 * each scale with its rows to fill(). The tables hold untranslated literals; translation happens
 * inside fill(), so calling loadItems() again after a language change renews the texts. Such a
 * call replaces the zone objects, while the scale objects and the pointers to them stay.
 */
#include "document/analysiszoneslist.h"

#include "app/colortable.h"
#include "app/utils.h"
#include "document/scripttypes.h"

#include <QCoreApplication>

namespace {
AnalysisZonesList* s_instance = nullptr;

// A zone name with the scale's disambiguation text.
struct ZoneName
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, which initialises this
    // struct directly; the two fields must keep this order.
    const char* source;
    const char* comment;
};

// One zone of the catalogue; texts are translated when the scales are built.
struct ZoneRow
{
    // The rows in loadItems() are filled by position, so the field order here is the column order
    // there.
    double min;
    double max;
    double sizek;
    ZoneName name;
    QColor color;
    // Null leaves the zone without a value name, and findZoneNameByValue() then answers with the
    // zone's name.
    const char* valueName = nullptr;
    double subZonePos = 0;
    double subZoneWidth = 0;
    QColor subZoneColor = QColor(Qt::transparent);
};

void fill(AnalysisZones* scale, const QString& name, std::initializer_list<ZoneRow> rows)
{
    // Clearing first makes a repeated load replace the zones instead of appending a second set.
    scale->setName(name);
    scale->clear();
    for (const ZoneRow& row : rows) {
        // The context and the comment must equal those in the QT_TRANSLATE_NOOP macros, or the
        // lookup misses and returns the source text. Value names are marked without a comment and
        // so are looked up without one.
        scale->add(row.min, row.max, row.sizek,
            QCoreApplication::translate("AnalysisZonesList", row.name.source, row.name.comment),
            row.color,
            row.valueName ? QCoreApplication::translate("AnalysisZonesList", row.valueName)
                          : QString(),
            row.subZonePos, row.subZoneWidth, row.subZoneColor);
    }
    // Needs all rows in place, since each share depends on the total of the sizes.
    scale->calc();
}

// Scale names are marked under another context than zone names, so they need their own lookup.
QString scaleName(const char* text)
{
    return QCoreApplication::translate("AnalysisParams", text);
}
} // namespace

AnalysisZonesList::AnalysisZonesList()
    : m_stress(new AnalysisZones(this))
    , m_energy(new AnalysisZones(this))
    , m_organsBalance(new AnalysisZones(this))
    , m_organsDisbalancePercent(new AnalysisZones(this))
    , m_organsDisbalanceCount(new AnalysisZones(this))
    , m_organsDisbalanceDomination(new AnalysisZones(this))
    , m_doshas(new AnalysisZones(this))
{
    // The scales are children of the catalogue and are deleted with it, which is why the
    // destructor has nothing to do.
    ScriptTypes::registerDocumentTypes();
    loadItems();
}

AnalysisZonesList::~AnalysisZonesList() = default;

AnalysisZonesList* AnalysisZonesList::instance()
{
    if (!s_instance)
        s_instance = new AnalysisZonesList();
    return s_instance;
}

// Ends the life of all scales and zones, so pointers taken from the catalogue must be dropped
// first. Resetting the pointer lets a later instance() build a new catalogue.
void AnalysisZonesList::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void AnalysisZonesList::loadItems()
{
    using namespace ZoneColors;
    // These are QColor objects because the stress rows derive shades through lighter() and
    // darker().
    const QColor green(ZGreen);
    const QColor darkYellow(ZDarkYellow);
    const QColor red(ZRed);

    // In every table a row's min equals the max of the row before, and the rows ascend as
    // findZoneByValue() needs. The sizes here are not in proportion to the values: 2..3 takes 3/14
    // of the bar, 4..6 only 2/14. The sub-zone 0.5, 0.5 is the upper half of its zone, so 2.2 gets
    // the lighter green and 2.6 the plain one.
    fill(m_stress, scaleName(QT_TRANSLATE_NOOP("AnalysisParams", "Stress")),
        {
            {0, 2, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Stress"), ZYellow},
            {2, 3, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Stress"),
                green.lighter(110), nullptr, 0.5, 0.5, green},
            {3, 4, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Increased", "Stress"),
                green.darker(110), nullptr, 0.5, 0.5, green.darker(120)},
            {4, 6, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Stress"), ZOrange},
            {6, 8, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Very high", "Stress"), ZLightRed},
            {8, 10, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Excessive", "Stress"), red},
        });

    fill(m_energy, scaleName(QT_TRANSLATE_NOOP("AnalysisParams", "Energy")),
        {
            {0, 20, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Energy"), red},
            {20, 40, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Energy"), ZLightRed},
            {40, 60, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Energy"), green},
            {60, 80, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Heightened", "Energy"), ZYellow},
            {80, 100, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Energy"), darkYellow},
        });

    // Sizes 4, 3, 3 match the widths 40, 30, 30, so the bar position is simply value / 100.
    fill(m_organsBalance, scaleName(QT_TRANSLATE_NOOP("AnalysisParams", "Organs balance")),
        {
            {0, 40, 4, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Very low", "Balance"), red},
            {40, 70, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Balance"), darkYellow},
            {70, 100, 3, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Balance"), green},
        });

    // Both sides share the zone names "High" and "Medium"; the value names tell the sides apart,
    // negative values standing for the left hand. The middle zone has none and is reported as
    // "Optimal".
    fill(m_organsDisbalancePercent,
        scaleName(QT_TRANSLATE_NOOP("AnalysisParams", "Organs disbalance, %")),
        {
            {-15, -10, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Balance"), red,
                QT_TRANSLATE_NOOP("AnalysisZonesList", "High dominance of left hand")},
            {-10, -5, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Balance"), darkYellow,
                QT_TRANSLATE_NOOP("AnalysisZonesList", "Medium dominance of left hand")},
            {-5, 5, 2, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Balance"), green},
            {5, 10, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Balance"), darkYellow,
                QT_TRANSLATE_NOOP("AnalysisZonesList", "Medium dominance of right hand")},
            {10, 15, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Balance"), red,
                QT_TRANSLATE_NOOP("AnalysisZonesList", "High dominance of right hand")},
        });

    // Sizes follow the widths 10, 5, 10, 5, 10, which puts 0 at the middle of the bar. Without
    // value names, -7 and 7 both read as "Medium".
    fill(m_organsDisbalanceCount,
        scaleName(QT_TRANSLATE_NOOP("AnalysisParams", "Number of organs in disbalance, N")),
        {
            {-20, -10, 2,
                QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Number of organs in disbalance"),
                red},
            {-10, -5, 1,
                QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Number of organs in disbalance"),
                darkYellow},
            {-5, 5, 2,
                QT_TRANSLATE_NOOP3(
                    "AnalysisZonesList", "Optimal", "Number of organs in disbalance"),
                green},
            {5, 10, 1,
                QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Number of organs in disbalance"),
                darkYellow},
            {10, 20, 2,
                QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Number of organs in disbalance"),
                red},
        });

    // The suffix is joined on after translation, so it is not part of the text to translate. Sizes
    // are the zone widths times ten (1.7 becomes 17), which keeps them whole for calc(); the
    // optimal zone covers 25/80 to 55/80 of the bar.
    fill(m_organsDisbalanceDomination,
        scaleName(QT_TRANSLATE_NOOP("AnalysisParams", "Averaged disbalance energy,"))
            + createEnergySuffix(false),
        {
            {-4, -2.3, 17, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Disbalance energy"),
                red},
            {-2.3, -1.5, 8, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Disbalance energy"),
                darkYellow},
            {-1.5, 1.5, 30, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Disbalance energy"),
                green},
            {1.5, 2.3, 8, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Medium", "Disbalance energy"),
                darkYellow},
            {2.3, 4, 17, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Disbalance energy"), red},
        });

    // This name is translated in the zones' context, so it does not go through scaleName().
    fill(m_doshas, QCoreApplication::translate("AnalysisZonesList", "Doshas"),
        {
            {-5, -3, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Low", "Doshas"), red},
            {-3, -1, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Lowered", "Doshas"), darkYellow},
            {-1, 1, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Optimal", "Doshas"), green},
            {1, 3, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "Heightened", "Doshas"), darkYellow},
            {3, 5, 1, QT_TRANSLATE_NOOP3("AnalysisZonesList", "High", "Doshas"), red},
        });
}
