/*
 * Checks the texts and records that two singleton catalogues, one for chakras and one for doshas,
 * hand out, comparing generated HTML with literal strings. Every test method asks instance() for
 * its catalogue, apart from the picture suffix test, which calls a static function. Record tests
 * read fields and reload the data, description tests pass an index, two numbers and a flag, and
 * the script test reads both catalogues through a QJSEngine. The catalogues are shared by all
 * tests in the process, so a test that reloads or frees one has to leave it usable for those that
 * follow.
 */
#include "document/chakrainformation.h"
#include "document/doshainformation.h"

#include "testsupport.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <QSignalSpy>

namespace {
// Matches only the "<br />" spelling; the general descriptions also use "<br>" and "<br/>", so
// their tests write the spacer out by hand.
const QString Spacer = QStringLiteral("<span>&nbsp;</span><br />");
// The two leading spaces are part of the expected output and separate the number from the unit.
// fromUtf8 is there for the non-ASCII multiplication sign.
const QString HtmlEnergyUnit = QString::fromUtf8("  Joules (×10<sup>-2</sup>)");
} // namespace

// Qt Test runs the private slots in declaration order and treats a slot ending in _data as the row
// source of its namesake, not as a test.
class TestDescriptions : public QObject
{
    Q_OBJECT

private slots:
    void chakraRecords()
    {
        ChakraInformation* catalogue = ChakraInformation::instance();
        // The second round repeats the checks after loadItems(), so a reload that appended would
        // be caught by a count of 14 instead of 7. Records are fetched again in each round and no
        // pointer is kept across the reload.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(catalogue->chakraCount(), 7);
            for (int i = 0; i < 7; ++i) {
                const ChakraInfo* chakra = catalogue->chakra(i);
                QCOMPARE(chakra->number(), i + 1);
                QCOMPARE(
                    chakra->nameCenter(), QStringLiteral("Nervous system center %1").arg(i + 1));
                // Five chakras control a sense organ, the last two a feeling.
                QCOMPARE(chakra->feelings().isEmpty(), i < 5);
                // With the check above, exactly one of the two fields is filled per record: the
                // organ for indexes 0 to 4, the feeling for 5 and 6.
                QCOMPARE(chakra->feelingsOrgan().isEmpty(), i >= 5);
            }
            QCOMPARE(catalogue->chakra(3)->physicalAspects(),
                catalogue->chakra(3)->physicalAspectsCenter());
            QCOMPARE(catalogue->chakra(0)->color(), QColor(0xd3, 0x11, 0x45));
            QCOMPARE(catalogue->chakra(6)->altColor(), QColor(138, 18, 232));
            // Index 7 is one past the end and has to give null, which callers can test for.
            QVERIFY(!catalogue->chakra(7));
            catalogue->loadItems();
        }
        // The local pointer is not used after free(); instance() has to supply a usable object
        // again, as the later tests depend on it.
        ChakraInformation::free();
        QVERIFY(ChakraInformation::instance() != nullptr);
    }

    void chakraDescription()
    {
        const ChakraInformation* catalogue = ChakraInformation::instance();
        // Energy is shown with one decimal, 12.34 becoming 12.3, while alignment loses its
        // fraction: -7.9 gives -7, where rounding would give -8.
        const QString text = catalogue->getChakraDescriptionStr(0, 12.34, -7.9, false);
        QVERIFY2(text.startsWith(QStringLiteral("<b>Number of chakra:</b> 1<br />"
                                                "<b>Name of chakra:</b> Muladhara<br />"
                                                "<b>Energy: </b>12.3")
                     + HtmlEnergyUnit + QStringLiteral("<br /><b>Alignment: </b>-7%<br />") + Spacer
                     + QStringLiteral("<b>Color:</b> red<br />")),
            qPrintable(text));
        // Index 0 has an empty feelings field, so a second occurrence would mean that the empty
        // field got a line as well.
        QCOMPARE(text.count(QStringLiteral("Controlled feeling")), 1);
        QVERIFY(text.contains(QStringLiteral("<b>Controlled feeling:</b> sense of smell<br />")));
        // Matching the very end also proves that no line break follows the last entry.
        QVERIFY(text.endsWith(QStringLiteral(
            "<b>An effect from working with chakra:</b> strengthening of the immunity")));

        // Index 5 has a filled feelings field, so the missing "Controlled feeling" line below is
        // due to the flag and not to empty data.
        const QString centre = catalogue->getChakraDescriptionStr(5, 3.0, 10.2, true);
        QVERIFY(centre.startsWith(QStringLiteral("<b>Nervous system center 6</b><br />")));
        for (const char* line : {"Number of chakra", "Color", "Projection", "Key words", "Element",
                 "Controlled feeling", "Functional", "An effect"})
            QVERIFY2(!centre.contains(QLatin1String(line)), line);
        QVERIFY(centre.contains(QStringLiteral("<b>Alignment: </b>10%<br />")));
        QVERIFY(centre.contains(QStringLiteral("<b>Physical aspects:</b>")));
        QVERIFY(centre.contains(QStringLiteral("<b>Psychological aspects:</b>")));

        // These are the nearest invalid indexes on either side of 0 to 6; both functions answer
        // with an empty string.
        for (const int index : {-1, 7}) {
            QVERIFY(catalogue->getChakraDescriptionStr(index, 1, 1, false).isEmpty());
            QVERIFY(catalogue->getChakraSmallDescriptionTableStr(index, 1, 1, true).isEmpty());
        }
    }

    void chakraSmallTable()
    {
        const ChakraInformation* catalogue = ChakraInformation::instance();
        // Here 4.56 is rounded up to 4.6 but 20.7 is cut to 20, so the two numbers follow
        // different rules. The picture name uses the one-based number.
        QCOMPARE(catalogue->getChakraSmallDescriptionTableStr(0, 4.56, 20.7, false),
            QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>"
                           "<td width=\"70\"><img src=\":/images/chakra_1.png\" align=\"left\" "
                           "width=\"64\" height=\"64\"></td>"
                           "<td><p style=\"font-size:12px\"><b>Number of chakra:</b> 1<br />"
                           "<b>Name of chakra:</b> Muladhara</p></td>"
                           "<td><p style=\"font-size:12px\"><b>Energy: </b>4.6")
                + HtmlEnergyUnit
                + QStringLiteral("<br /><b>Alignment: </b>20%</p></td></tr></table>"));
        // With the flag set, the picture cell disappears and heading and values share a single
        // cell.
        QCOMPARE(catalogue->getChakraSmallDescriptionTableStr(1, 4.56, 20.7, true),
            QStringLiteral("<table cellspacing=\"2\" cellpadding=\"0\" border=\"0\"><tr>"
                           "<td><p style=\"font-size:12px\"><b>Nervous system center 2</b><br />"
                           "<b>Energy: </b>4.6")
                + HtmlEnergyUnit
                + QStringLiteral("<br /><b>Alignment: </b>20%</p></td></tr></table>"));
    }

    void chakraPictureSuffix_data()
    {
        // Column names and types must agree with the QFETCH calls in the test. That is why the
        // ratios are cast to qreal: a plain 2 would be an int and not fit the column.
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("2") << qreal(2) << "@2x";
        QTest::newRow("1.75") << qreal(1.75) << "@2x";
        QTest::newRow("1.5") << qreal(1.5) << "@15x";
        QTest::newRow("1.25") << qreal(1.25) << "@15x";
        QTest::newRow("1") << qreal(1) << "";
    }

    void chakraPictureSuffix()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, suffix);
        QCOMPARE(ChakraInformation::pictureSuffix(ratio), suffix);
    }

    void chakrasGeneralDescription()
    {
        const ChakraInformation* catalogue = ChakraInformation::instance();
        const QString centers = catalogue->getChakrasDescription(true);
        QVERIFY(centers.startsWith(
            QStringLiteral("<b>Autonomic Nervous System Centers ANS Centers</b><br>"
                           "<span>&nbsp;</span><br>1. ")));
        for (int i = 1; i <= 7; ++i)
            QVERIFY(centers.contains(
                QStringLiteral("%1. <b>Organs and Systems under control:</b>").arg(i)));
        // Exact counts over the whole text, so both a lost label and a repeated one fail.
        QCOMPARE(centers.count(QStringLiteral("<b>Psychological aspects:</b>")), 6);
        QCOMPARE(centers.count(QStringLiteral("<b>Physical aspects:</b>")), 1);

        const QString chakras = catalogue->getChakrasDescription(false);
        QVERIFY(
            chakras.startsWith(QStringLiteral("Psychosomatic approach. Connection of energetic "
                                              "state of organs with psychological state.<br>")));
        // Each entry begins inside a font tag: joined to the prefix in the loop, the first becomes
        // <font color="#d31145">Chakra 1 - Red.
        const char* headings[] = {"#d31145\">Chakra 1 - Red", "#e87d1d\">Chakra 2 - Orange",
            "#fff353\">Chakra 3 - Yellow", "#00a14b\">Chakra 4 - Green",
            "#0096d6\">Chakra 5 - Light blue", "#004693\">Chakra 6 - Blue",
            "#4516a0\">Chakra 7 - Magenta"};
        // Starting at -1 lets one comparison check presence and order: a missing heading gives
        // indexOf -1, which is not greater, while a match at 0 still passes.
        int last = -1;
        for (const char* heading : headings) {
            const int at
                = chakras.indexOf(QStringLiteral("<font color=\"") + QLatin1String(heading));
            QVERIFY2(at > last, heading);
            last = at;
        }
    }

    void scriptAccess()
    {
        QJSEngine engine;
        // The list type is spelled out because the two pointers have different classes and no
        // common type would be deduced.
        for (QObject* catalogue : std::initializer_list<QObject*> {
                 ChakraInformation::instance(), DoshaInformation::instance()}) {
            // Must come before newQObject(), which otherwise lets the engine take ownership of a
            // parentless object and possibly delete a singleton that later tests use.
            QQmlEngine::setObjectOwnership(catalogue, QQmlEngine::CppOwnership);
            engine.globalObject().setProperty(
                QString::fromLatin1(catalogue->metaObject()->className()),
                engine.newQObject(catalogue));
        }
        // The parentheses around the last comparison matter: + binds tighter than >, so without
        // them the whole joined string would be compared with 0.
        const QJSValue value = engine.evaluate(QStringLiteral(
            "ChakraInformation.chakras.length + ' ' + ChakraInformation.chakras[6].name + ' ' + "
            "DoshaInformation.doshas[1].name + ' ' + DoshaInformation.doshas[1].energyDescription "
            "+ "
            "' ' + (DoshaInformation.getDoshaDescriptionStr(0, 1, 2, false).length > 0)"));
        // Checked first so that a script exception is reported with its own message.
        QVERIFY2(!value.isError(), qPrintable(value.toString()));
        QCOMPARE(value.toString(), QStringLiteral("7 Sahasrara Pitta Energy deviation true"));
    }

    void doshaRecords()
    {
        DoshaInformation* catalogue = DoshaInformation::instance();
        // The spy has to be connected before loadItems(), and the expected count of 1 means one
        // signal per reload, not one per record.
        QSignalSpy changed(catalogue, &DoshaInformation::doshasChanged);
        catalogue->loadItems();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(catalogue->doshaCount(), 3);
        QCOMPARE(catalogue->dosha(0)->name(), QStringLiteral("Vata"));
        QCOMPARE(catalogue->dosha(1)->association(), QStringLiteral("fire and water"));
        QCOMPARE(catalogue->dosha(2)->governs(),
            QStringLiteral("structure and lubrication in the body"));
        QCOMPARE(catalogue->dosha(2)->energy(), 0.0);
        // Read by name through the meta-object; an undeclared property would yield an empty string
        // and fail here.
        QCOMPARE(catalogue->dosha(0)->property("imbalanceDescription").toString(),
            QStringLiteral("Characteristics of imbalance may include"));
        QVERIFY(!catalogue->dosha(3));
    }

    void doshaDescription()
    {
        const DoshaInformation* catalogue = DoshaInformation::instance();
        // Unlike the chakra texts, both numbers keep two decimals, so -12.5 appears as -12.50%.
        // The flag also differs: true adds the block of values.
        QCOMPARE(catalogue->getDoshaDescriptionStr(1, 1.5, -12.5, true),
            QStringLiteral("<b>Pitta</b><br />") + Spacer
                + QStringLiteral("<b>Energy deviation: </b>1.50") + HtmlEnergyUnit
                + QStringLiteral("<br /><b>Deviation: </b>-12.50%<br />") + Spacer
                + QStringLiteral(
                    "<b>Associated with the elements:</b> fire and water<br />"
                    "<b>Governs:</b> digestion, metabolism, and energy production<br />"
                    "<b>Connected with the following organs:</b> small intestine, liver, spleen, "
                    "gallbladder, kidney, heart, pancreas<br />"
                    "<b>Characteristics of imbalance may include:</b> irritability, "
                    "inflammation, acidity, and skin issues<br />"
                    "<b>To balance, Ayurveda recommends:</b> cooling and soothing foods, "
                    "mindfulness, and activities that promote a calm and composed state"));

        const QString plain = catalogue->getDoshaDescriptionStr(0, 1.5, -12.5, false);
        QVERIFY(plain.startsWith(
            QStringLiteral("<b>Vata</b><br />") + Spacer + QStringLiteral("<b>Associated")));
        // Without the values their spacer goes too, leaving one where the text above has two.
        QCOMPARE(plain.count(Spacer), 1);
        QVERIFY(!plain.contains(QStringLiteral("Deviation")));
        QVERIFY(catalogue->getDoshaDescriptionStr(3, 0, 0, true).isEmpty());
        QVERIFY(catalogue->getDoshaDescriptionStr(-1, 0, 0, false).isEmpty());
    }

    void doshasGeneralDescription()
    {
        const QString text = DoshaInformation::instance()->getDoshasDescription();
        QVERIFY(text.startsWith(QStringLiteral("Ayurveda, an ancient system of medicine that "
                                               "originated in India, recognizes three fundamental "
                                               "energies or doshas")));
        // The second break is written "<br/>", so joining Spacer twice would not match.
        const QString twoSpacers
            = QStringLiteral("<span>&nbsp;</span><br /><span>&nbsp;</span><br/><b>");
        int last = -1;
        for (const char* name : {"Vata", "Pitta", "Kapha"}) {
            const int at = text.indexOf(twoSpacers + QLatin1String(name) + QStringLiteral("</b>"));
            QVERIFY2(at > last, name);
            last = at;
        }
        // The ordered search finds the three names; the exact count rules out a further entry with
        // the same lead-in.
        QCOMPARE(text.count(twoSpacers), 3);
    }
};

// Since the Q_OBJECT class is defined in a .cpp file, the generated moc file is included after it
// to supply the meta-object through which Qt Test finds the slots.
GLIMORA_TEST_GUILESS_MAIN(TestDescriptions)
#include "tst_descriptions.moc"
