/*
 * Paints charts, scales and diagrams in a shown widget and examines where each piece of text
 * lands. Each entry of the two tables holds a function that builds a filled widget; paintedIn()
 * calls it under a given layout direction, records the texts of a paint event and hands them to
 * the test. One test compares a left-to-right and a right-to-left painting of the same view, the
 * other reads a right-to-left painting made with the Arabic catalogue. Layout direction, catalogue
 * and zone names belong to the whole process, so the code that changes them for a painting puts
 * them back.
 */
#include "app/appconfig.h"
#include "app/languagelocale.h"
#include "app/utils.h"
#include "document/analysiszones.h"
#include "document/analysiszoneslist.h"
#include "document/datafile.h"
#include "document/fingerparam.h"
#include "document/fingerparams.h"
#include "reports/fullreportmodel.h"
#include "views/aurawidget.h"
#include "views/chakrawidget.h"
#include "views/fingerpanel.h"
#include "widgets/barchartwidget.h"
#include "widgets/hzonesbarwidget.h"
#include "widgets/imagehistogramwidget.h"
#include "widgets/legendwidget.h"
#include "widgets/lineplot.h"
#include "widgets/lineplot_p.h"

#include "paintedtexts.h"
#include "tests/document/resulttesthelpers.h"
#include "tests/widgets/plottesthelpers.h"
#include "testsupport.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

using PaintedTexts::Recorded;
using Texts = QVector<PaintedTexts::Text>;
// What a view in Arabic must show of its own texts: an empty answer, or what is wrong.
using Check = std::function<QString(const Texts&, QWidget*)>;

namespace {

// Where the texts of a right-to-left painting belong: where the left-to-right one has them
// (charts whose values stand at fixed places, the body's sides), or mirrored with the whole
// widget.
enum class Placement { Kept, Mirrored };

// The letters of a text, whatever the order of its runs.
QString lettersOf(const QString& text)
{
    // Two runs count as the same text if they have the same characters: "12 L" and "L 12" both
    // become "12L". The callers compare the position too, so different texts that share their
    // letters are told apart by place.
    QString letters = text;
    letters.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(letters.begin(), letters.end());
    return letters;
}

// A shown widget and what records its next paint event.
struct Shown
{
    std::unique_ptr<QWidget> widget;
    // Holds a plain pointer to the recorded widget and must not be called once that widget is
    // gone.
    std::function<Texts()> record;
};

template<typename W>
Shown shownWith(std::unique_ptr<Recorded<W>> widget)
{
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object at its
    // address, so the recorder's pointer stays good for as long as the Shown owns the widget.
    Recorded<W>* recorded = widget.get();
    return {std::move(widget), [recorded] { return recorded->paintedTexts(); }};
}

const DataFile& fullScan()
{
    // Loaded at the first call and kept to the end of the program, so views may hold pointers into
    // it. While the file name is empty a later call tries again; initTestCase() makes such a
    // failure visible.
    static DataFile file;
    if (file.fileName().isEmpty())
        file.load(ResultTest::fixture(QStringLiteral("fullscan")));
    return file;
}

// The same step is used for all zones of the bar. The zones stay in the list they come from; the
// bar is given pointers.
void addZones(HZonesBarWidget& bar, const AnalysisZones* zones, double step)
{
    for (const AnalysisZone* zone : zones->zoneList())
        bar.addZone(zone, step);
}

// The views of the analysis pages, each filled as its page fills it; texts in English.
struct ViewCase
{
    const char* name;
    QSize size;
    Placement placement;
    // Called once for each direction, so the two paintings never share a widget or anything it has
    // stored.
    std::function<Shown()> make;
    // Texts that follow the reading direction where the rest keeps its place (a title).
    QStringList leading = {};
};

const QVector<ViewCase>& viewCases()
{
    // Built once and never changed, which lets the tests keep references to its entries. The
    // widgets are only made when a function in it is called.
    static const QVector<ViewCase> cases {
        {"picture histogram", QSize(600, 220), Placement::Kept,
            [] {
                auto widget = std::make_unique<Recorded<ImageHistogramWidget>>();
                std::array<int, 256> counts {};
                // A falling slope from 900 at level 0 to 900 - 20 * 39 = 120 at level 39, then a
                // flat 20 up to level 255.
                for (int level = 0; level < 256; ++level)
                    counts[std::size_t(level)] = level < 40 ? 900 - 20 * level : 20;
                QVector<unsigned int> palette;
                for (int level = 0; level < 256; ++level)
                    palette.append(qRgb(level, level, level));
                widget->loadHistogram(palette, counts);
                return shownWith(std::move(widget));
            }},
        {"zone bar", QSize(700, 150), Placement::Mirrored,
            [] {
                auto widget = std::make_unique<Recorded<HZonesBarWidget>>();
                addZones(*widget, AnalysisZonesList::instance()->energy(), 10);
                widget->setTitle(QStringLiteral("Energy"));
                widget->addValue(QStringLiteral("Anna"), 48.5, QString(), QColor());
                // Comes after the zones, the title and the values, since it works on what has been
                // added so far.
                widget->calcAll();
                return shownWith(std::move(widget));
            }},
        {"zone bar of the body's sides", QSize(700, 120), Placement::Kept,
            [] {
                auto widget = std::make_unique<Recorded<HZonesBarWidget>>();
                addZones(*widget, AnalysisZonesList::instance()->organsDisbalanceCount(), 5);
                widget->setTitle(QStringLiteral("Number of organs in disbalance, N"));
                // This is what makes the view's placement Kept, while the zone bar above, without
                // it, mirrors as a whole.
                widget->setKeepSides(true);
                widget->setAbsValues(true);
                widget->setAbsPosZoneValues(true);
                widget->setDrawZoneBars(false);
                widget->setDrawZeroLine(true);
                widget->setPrecission(0);
                // One value on each side of zero, so that a swap of the two sides would show in
                // the positions.
                widget->addDoubleValue(
                    QStringLiteral("Anna"), -3, 5, QString(), QColor(), QColor());
                widget->setLastValueSuffix(QStringLiteral("L"), QStringLiteral("R"));
                widget->calcAll();
                return shownWith(std::move(widget));
            },
            {QStringLiteral("Number of organs")}},
        {"bar chart", QSize(500, 300), Placement::Kept,
            [] {
                auto widget = std::make_unique<Recorded<BarChartWidget>>();
                widget->setPlotName(QStringLiteral("Left energy"));
                widget->addValue(QStringLiteral("Anna"), 12.35);
                widget->addValue(QStringLiteral("Boris"), -3.5);
                return shownWith(std::move(widget));
            }},
        {"legend", QSize(260, 120), Placement::Kept,
            [] {
                auto widget = std::make_unique<LegendWidget>();
                // The legend paints its rows on its viewport and not on itself, so the viewport
                // has to be the recording widget. setViewport() takes ownership of it, which is
                // why it is created with a plain new and why shownWith() can't be used.
                auto* viewport = new Recorded<QWidget>();
                widget->setViewport(viewport);
                widget->addLegendItem(Qt::red, QStringLiteral("Anna"), QStringLiteral("Morning"));
                widget->addLegendItem(Qt::blue, QStringLiteral("Boris"), QString());
                return Shown {std::move(widget), [viewport] { return viewport->paintedTexts(); }};
            }},
        {"chakras", QSize(500, 500), Placement::Kept,
            [] {
                auto widget = std::make_unique<Recorded<ChakraWidget>>();
                widget->load(&fullScan(), QStringLiteral("Anna"));
                widget->prepareAll();
                widget->setShowInfo(false);
                return shownWith(std::move(widget));
            }},
        {"energy field", QSize(700, 400), Placement::Kept,
            [] {
                auto widget = std::make_unique<Recorded<AuraWidget>>();
                widget->load(&fullScan(), QStringLiteral("Anna"));
                widget->prepareAll();
                return shownWith(std::move(widget));
            }},
        {"finger", QSize(300, 260), Placement::Kept,
            [] {
                auto widget = std::make_unique<Recorded<FingerPanel>>();
                // The panel gets a pointer to a finger inside the session that fullScan() keeps
                // alive.
                widget->load(fullScan().fingerParams()->get(FingerType::FINGER_1R));
                widget->setShowSectors(true);
                return shownWith(std::move(widget));
            }},
    };
    return cases;
}

// What the view paints shown in a window of that direction, the application's too (as the
// program has it in a right-to-left language).
Texts paintedIn(const std::function<Shown()>& make, const QSize& size,
    Qt::LayoutDirection direction, const Check& check = {}, QString* found = nullptr)
{
    // The application's direction outlives this call, so the old value is kept and set again at
    // the end.
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    // Set before the widget is built, because a view may look at the application's direction while
    // it is being filled.
    QGuiApplication::setLayoutDirection(direction);
    Shown shown = make();
    shown.widget->setLayoutDirection(direction);
    shown.widget->resize(size);
    shown.widget->show();
    Texts texts;
    // If the window is not exposed in time the list stays empty, and the callers treat an empty
    // list as a failure.
    if (QTest::qWaitForWindowExposed(shown.widget.get()))
        texts = shown.record();
    // Runs while the widget still exists, since a check may read its geometry.
    if (check && found)
        *found = check(texts, shown.widget.get());
    // The widget goes before the direction is put back, so it never sees that change. From here on
    // the recorder in this Shown must not be used.
    shown.widget.reset();
    QGuiApplication::setLayoutDirection(before);
    return texts;
}

QRect mirroredIn(const QRect& box, int width)
{
    // QRect::right() is the last pixel inside, hence the 1. In a width of 700 a box from 10 to 59
    // becomes 640 to 689, with the same 10 pixels left free at the other edge.
    return QRect(width - 1 - box.right(), box.top(), box.width(), box.height());
}

bool near(const QRect& a, const QRect& b)
{
    // Two pixels of play are allowed sideways, for widths that differ a little between the
    // directions; vertically the boxes have to agree exactly, as mirroring never moves a text up
    // or down.
    return qAbs(a.left() - b.left()) <= 2 && qAbs(a.right() - b.right()) <= 2 && a.top() == b.top()
        && a.bottom() == b.bottom();
}

QString describe(const PaintedTexts::Piece& piece)
{
    return QStringLiteral("\"%1\" at %2,%3")
        .arg(piece.text.trimmed())
        .arg(piece.box.left())
        .arg(piece.box.top());
}

QString side(const char* name)
{
    // Context, text and disambiguation together form the key in the catalogue. If one of them
    // differs, translate() returns the untranslated letter.
    return QCoreApplication::translate("SEBContainerWidget", name, "Side");
}

// A text with the power of ten ("(×10ˉ²)") keeps it whole, as one left-to-right run.
QString powerWhole(const Texts& texts, QWidget*)
{
    for (const PaintedTexts::Text& text : texts) {
        QString plain = text.text;
        // The left-to-right mark is invisible but would break up the text searched for.
        plain.remove(QChar(0x200E));
        if (plain.contains(QStringLiteral("(×10ˉ²)")))
            return QString();
    }
    // Reached as well when nothing was painted, so an empty painting does not pass this check.
    return QStringLiteral("no run holds \"(×10ˉ²)\" whole");
}

// The views that mix Arabic words with numbers and units, filled as their pages fill them and
// shown with the Arabic catalogue.
struct ArabicCase
{
    const char* name;
    QSize size;
    std::function<Shown()> make;
    // Receives the recorded texts and the living widget; an empty string means that all is well,
    // otherwise it says what is wrong.
    Check check;
};

const QVector<ArabicCase>& arabicCases()
{
    // The translated texts are fetched inside the functions, so they are looked up when a case
    // runs with the catalogue installed. Fetched outside them, they would be fixed in the language
    // of the first call.
    static const QVector<ArabicCase> cases {
        {"zone bar caption with the energy unit", QSize(700, 150),
            [] {
                auto widget = std::make_unique<Recorded<HZonesBarWidget>>();
                // Asked for anew at each call, because the test reloads the zone list and its
                // names after changing the catalogue.
                const AnalysisZones* zones
                    = AnalysisZonesList::instance()->organsDisbalanceDomination();
                widget->setTitle(zones->name());
                addZones(*widget, zones, 0.5);
                widget->setKeepSides(true);
                widget->setAbsValues(true);
                widget->setAbsPosZoneValues(true);
                widget->addDoubleValue(
                    QStringLiteral("Anna"), -1.25, 0.75, QString(), QColor(), QColor());
                widget->setLastValueSuffix(side("L"), side("R"));
                widget->calcAll();
                return shownWith(std::move(widget));
            },
            powerWhole},
        {"energy field captions", QSize(700, 400),
            [] {
                auto widget = std::make_unique<Recorded<AuraWidget>>();
                widget->load(&fullScan(), QStringLiteral("Anna"));
                widget->prepareAll();
                return shownWith(std::move(widget));
            },
            powerWhole},
        {"organ with its energy and balance", QSize(400, 40),
            [] {
                auto widget = std::make_unique<Recorded<QLabel>>();
                widget->setText(FullReportModel::itemText(
                    QCoreApplication::translate("Organs and systems names", "Urinary system"), 5.75,
                    true, 96));
                return shownWith(std::move(widget));
            },
            [](const Texts& texts, QWidget*) {
                // The percent sign stays behind the balance it belongs to.
                const QString pair = shownNumber(5.75) + QStringLiteral("/96%");
                for (const PaintedTexts::Text& text : texts) {
                    if (text.text.contains(pair))
                        return QString();
                }
                // Nothing matched: the message lists all recorded runs, since the order of the
                // pieces is what has to be seen.
                QStringList runs;
                for (const PaintedTexts::Text& text : texts)
                    runs << QLatin1Char('"') + text.text + QLatin1Char('"');
                return QStringLiteral("no run holds \"%1\": %2").arg(pair, runs.join(' '));
            }},
        {"series plot caption", QSize(600, 250),
            [] {
                auto widget = std::make_unique<Recorded<LinePlotWidget>>();
                widget->addNewPlotData(QStringLiteral("Anna"));
                for (int i = 0; i < 60; ++i)
                    widget->addValue(30 + i % 10, 1000 + i, false);
                widget->setYAxisLabel(QCoreApplication::translate("MultiPlotWidget", "r.u."));
                return shownWith(std::move(widget));
            },
            [](const Texts& texts, QWidget* widget) {
                // The unit's descenders end above the top grid line.
                auto* plot = static_cast<LinePlotWidget*>(widget);
                const QString unit = plot->d()->yAxisLabel;
                const int top = plot->d()->drawRect.top();
                for (const PaintedTexts::Text& text : texts) {
                    // The label may be painted in several runs, so each run is looked for in the
                    // label and not the label in the run. Numbers and names on the plot are
                    // skipped.
                    if (!unit.contains(text.text.trimmed()))
                        continue;
                    // bottom() is the last row inside the box, so a box that ends exactly on the
                    // grid line already touches it.
                    if (text.box.bottom() >= top)
                        return QStringLiteral("\"%1\" reaches %2, the top grid line is at %3")
                            .arg(text.text)
                            .arg(text.box.bottom())
                            .arg(top);
                }
                return QString();
            }},
    };
    return cases;
}

} // namespace

// The charts, scales and diagrams painted by a shown right-to-left widget in a right-to-left
// application, in its own paint event: every text stands where the left-to-right painting has
// it, or mirrored where the whole view mirrors; none swaps with its neighbours.
class TestPaintDirection : public QObject
{
    Q_OBJECT

private slots:
    // The configuration is loaded before the session, and the session is loaded here once, so a
    // missing fixture stops the run at the start and not in the middle of a case.
    void initTestCase()
    {
        PlotTest::useFixedFont();
        AppConfig::instance()->load(getSettingsFileName());
        // Numbers and units as the Arabic catalogue writes them, in both directions.
        QLocale::setDefault(LanguageLocale::forLanguage(QStringLiteral("ar")));
        QVERIFY(!fullScan().fileName().isEmpty());
    }

    void textsKeepTheirPlaces_data()
    {
        // Rows carry the position in the table and not the entry itself, which would have to be
        // known to Qt's meta-type system.
        QTest::addColumn<int>("index");
        for (int i = 0; i < viewCases().size(); ++i)
            QTest::newRow(viewCases().at(i).name) << i;
    }

    void textsKeepTheirPlaces()
    {
        QFETCH(int, index);
        const ViewCase& view = viewCases().at(index);
        const QVector<PaintedTexts::Piece> leftToRight
            = PaintedTexts::pieces(paintedIn(view.make, view.size, Qt::LeftToRight));
        const QVector<PaintedTexts::Piece> rightToLeft
            = PaintedTexts::pieces(paintedIn(view.make, view.size, Qt::RightToLeft));
        // Without any text the loop below would find nothing moved and the test would pass on an
        // empty painting.
        QVERIFY(!leftToRight.isEmpty());
        QStringList moved;
        for (const PaintedTexts::Piece& piece : leftToRight) {
            // A view that keeps its places can still have a title that follows the reading
            // direction; a piece belongs to it if it contains one of the listed texts.
            const bool leading = std::any_of(view.leading.cbegin(), view.leading.cend(),
                [&piece](const QString& text) { return piece.text.contains(text); });
            // The reference is the left-to-right box, taken over as it is or mirrored in the full
            // width of the view.
            const QRect expected = view.placement == Placement::Kept && !leading
                ? piece.box
                : mirroredIn(piece.box, view.size.width());
            // Looks through all pieces and not for the one at the same position in the list,
            // because the two directions may paint in a different order.
            const bool found = std::any_of(
                rightToLeft.cbegin(), rightToLeft.cend(), [&](const PaintedTexts::Piece& other) {
                    return lettersOf(other.text) == lettersOf(piece.text)
                        && near(other.box, expected);
                });
            if (!found)
                moved << describe(piece);
        }
        // Used only in the message, where it shows next to the missing pieces what was painted
        // instead.
        QStringList drawn;
        for (const PaintedTexts::Piece& piece : rightToLeft)
            drawn << describe(piece);
        QVERIFY2(moved.isEmpty(),
            qPrintable(
                QStringLiteral("Moved: %1\nRight to left: %2")
                    .arg(moved.join(QStringLiteral("; ")), drawn.join(QStringLiteral("; ")))));
    }

    // In Arabic the numbers, units and powers of ten among the words read as they are written:
    // no separator between two left-to-right runs is laid out right to left ("(²ˉ10×)"), and
    // each view's own texts stand clear of its lines.
    void arabicTextsReadAsWritten_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < arabicCases().size(); ++i)
            QTest::newRow(arabicCases().at(i).name) << i;
    }

    void arabicTextsReadAsWritten()
    {
        QFETCH(int, index);
        const ArabicCase& view = arabicCases().at(index);
        QTranslator arabic;
        QVERIFY(arabic.load(QStringLiteral(":/lang/glimora_ar")));
        QCoreApplication::installTranslator(&arabic);
        // The names in the list are made when it is loaded, so it has to be loaded again after the
        // catalogue is installed.
        AnalysisZonesList::instance()->loadItems();
        QString found;
        // Nothing is verified between here and the second loadItems(). A failing QVERIFY returns
        // from the slot at once and would leave the Arabic zone names in place for the cases that
        // follow.
        const Texts texts = paintedIn(view.make, view.size, Qt::RightToLeft, view.check, &found);
        QCoreApplication::removeTranslator(&arabic);
        // Once more without the catalogue, to give the list back its untranslated names.
        AnalysisZonesList::instance()->loadItems();
        QVERIFY(!texts.isEmpty());
        const QStringList turned = PaintedTexts::reorderedSeparators(texts);
        // Two separate verdicts follow: the order of separators, which is checked for every view
        // in the same way, and then the answer of the view's own check.
        QVERIFY2(turned.isEmpty(), qPrintable(turned.join(QStringLiteral("; "))));
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

GLIMORA_TEST_MAIN(TestPaintDirection)
#include "tst_paintdirection.moc"
