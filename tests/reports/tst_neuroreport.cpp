/*
 * Tests how a report's paragraphs are chosen from the values of several sessions, and how they
 * become HTML. Helpers start from calm sessions and change one quantity at a time, so that a case
 * shows the effect of a single rule. The chosen ids and the psychodynamics level are compared with
 * a list built here, then the joining of paragraphs is checked with a fixed list of ids. The last
 * case runs the same chain from data files and compares it with the content of a NeuroReport.
 */
#include "document/datafile.h"
#include "reports/neuroreport.h"
#include "reporttestsupport.h"
#include "testsupport.h"

using Sessions = QVector<NeuroReport::SessionValues>;
// Needed to carry the sessions through addColumn() and QFETCH(). It has to stand outside the
// unnamed namespace, because the macro specializes a Qt template.
Q_DECLARE_METATYPE(Sessions)

namespace {

// n sessions of a calm person: every chakra at energy 5, aligned, without asymmetry.
Sessions calm(int n)
{
    NeuroReport::SessionValues session;
    for (auto& chakra : session.chakras)
        chakra = {5, 0, 100};
    return Sessions(n, session);
}

// The signed misalignments of chakra j over the sessions (negative: negative asymmetry).
void misalign(Sessions& sessions, int j, const QVector<double>& misalignments)
{
    // There must be no more values than sessions, here and in the two helpers below; sessions
    // beyond the values keep what they had.
    for (int i = 0; i < misalignments.size(); ++i) {
        const double m = misalignments.at(i);
        sessions[i].chakras[j].align = 100 - qAbs(m);
        // Overwrites the asymmetry, so asymmetries() has to be called after this helper if both
        // set the same chakra.
        sessions[i].chakras[j].asymmetry = m < 0 ? -1 : 0;
    }
}

void asymmetries(Sessions& sessions, int j, const QVector<double>& values)
{
    for (int i = 0; i < values.size(); ++i)
        sessions[i].chakras[j].asymmetry = values.at(i);
}

void energies(Sessions& sessions, int j, const QVector<double>& values)
{
    for (int i = 0; i < values.size(); ++i)
        sessions[i].chakras[j].value = values.at(i);
}

// Every session with the same organ counts and dominations.
void balance(Sessions& sessions, double left, double right)
{
    for (auto& session : sessions) {
        // A count of 2 times half the value gives back the value itself. Halving loses nothing in
        // binary, so limits such as 5.1 are met exactly.
        session.leftDisbalanceOrgansCount = 2;
        session.leftBalanceEnergyDomination = left / 2;
        session.rightDisbalanceOrgansCount = 2;
        session.rightBalanceEnergyDomination = right / 2;
    }
}

// The paragraph ids of a report: the level, per chakra the paragraphs after its title (the
// first jump paragraph where none is given), the dominance and the closing paragraph.
QStringList expected(const QString& level, const QMap<int, QStringList>& chakras,
    const QString& dominance, const QString& closing)
{
    QStringList ids = {"heading.level", "level." + level};
    for (int j = 0; j < NeuroReport::ChakraCount; ++j) {
        const QString prefix = QStringLiteral("chakra%1.").arg(j);
        ids << prefix + "title";
        // A list given for a chakra replaces the default, so it has to name the jump paragraph as
        // well: {2: jump1, lowenergy} gives chakra2.title, chakra2.jump1 and chakra2.lowenergy.
        for (const QString& id : chakras.value(j, {"jump1"}))
            ids << prefix + id;
    }
    ids << "heading.characteristics"
        << "dominance." + dominance << closing;
    return ids;
}

} // namespace

class TestNeuroReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }

    void choice_data()
    {
        QTest::addColumn<Sessions>("sessions");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("level");

        // Two sessions are too few: no paragraphs are chosen and the level is 0.
        QTest::newRow("two sessions") << calm(2) << QStringList() << 0;
        QTest::newRow("calm") << calm(3) << expected("stable", {}, "inhibition", "balanced") << 0;

        Sessions s = calm(3);
        // The level is the largest jump of a chakra, averaged over the seven chakras and rounded.
        // The other six are at 0 here, so 30 / 7 = 4.3 gives 4, and the jump of 40 in the next
        // case gives 5.7 and so 6.
        misalign(s, 0, {10, 40, 20}); // jumps 10 (from the last), 30, 20
        QTest::newRow("largest jump 30")
            << s << expected("stable", {}, "inhibition", "balanced") << 4;
        s = calm(3);
        misalign(s, 0, {10, 50, 20});
        QTest::newRow("largest jump 40")
            << s << expected("stable", {{0, {"jump2"}}}, "inhibition", "balanced") << 6;
        s = calm(3);
        // The jumps are taken between signed values: from 30 to -31 is 61, though the sizes differ
        // by 1. The level is 61 / 7 = 8.7, so 9.
        misalign(s, 1, {30, -31, 30}); // the sign turns with the asymmetry: 61
        asymmetries(s, 1, {0, -1, 0});
        QTest::newRow("jump 61 across the sign")
            << s << expected("stable", {{1, {"jump3"}}}, "inhibition", "balanced") << 9;
        s = calm(3);
        misalign(s, 0, {0, 213.5, 0});
        QTest::newRow("level 30.5 rounds up")
            << s << expected("mobile", {{0, {"jump3"}}}, "inhibition", "balanced") << 31;
        s = calm(3);
        // 213.4 / 7 is just under 30.5 and gives 30, still "stable", while 213.5 / 7 is exactly
        // 30.5 and gives 31, the "mobile" text. Such a jump lies far beyond the usual range, so
        // that one chakra can move the average this much.
        misalign(s, 0, {0, 213.4, 0});
        QTest::newRow("level 30.49 rounds down")
            << s << expected("stable", {{0, {"jump3"}}}, "inhibition", "balanced") << 30;
        s = calm(3);
        // With the same jump in the seven chakras the average is the jump itself, 61.
        for (int j = 0; j < 7; ++j)
            misalign(s, j, {0, 61, 0});
        QTest::newRow("unstable") << s
                                  << expected("unstable",
                                         {{0, {"jump3"}}, {1, {"jump3"}}, {2, {"jump3"}},
                                             {3, {"jump3"}}, {4, {"jump3"}}, {5, {"jump3"}},
                                             {6, {"jump3"}}},
                                         "inhibition", "balanced")
                                  << 61;

        s = calm(3);
        // The paragraph appears below a mean of 3.5: 10.2 / 3 = 3.4 brings it, 10.5 / 3 = 3.5 does
        // not.
        energies(s, 2, {3, 3.2, 4}); // mean 3.4
        energies(s, 3, {3, 3.5, 4}); // mean exactly 3.5
        QTest::newRow("low energy")
            << s << expected("stable", {{2, {"jump1", "lowenergy"}}}, "inhibition", "balanced")
            << 0;

        s = calm(4);
        // Exactly three sessions on one side bring a need, positive for "personal" and negative
        // for "social"; a zero counts for neither, and four on one side bring nothing. The
        // alignment stays at 100, so the sign changes cause no jump.
        asymmetries(s, 3, {1, 1, 0, 1}); // three positive, one exactly 0
        asymmetries(s, 4, {-1, -2, 0, -1}); // three negative
        asymmetries(s, 5, {1, 1, 1, 1}); // four
        QTest::newRow("three sessions leaning one way")
            << s
            << expected("stable", {{3, {"jump1", "personal"}}, {4, {"jump1", "social"}}},
                   "inhibition", "balanced")
            << 0;
        s = calm(6);
        asymmetries(s, 6, {1, -1, 1, -1, 1, -1});
        QTest::newRow("both needs")
            << s
            << expected("stable", {{6, {"jump1", "personal", "social"}}}, "inhibition", "balanced")
            << 0;

        // The larger side decides the dominance, and equal sides count as inhibition. The closing
        // paragraph depends on the size as well: on the left 6 gives "arousal", 5.1 still
        // "easystart" and 2.0 still "balanced", so the limits themselves belong to the lower step.
        const QVector<std::tuple<const char*, double, double, const char*, const char*>> means
            = {{"arousal", 6, 1, "arousal", "arousal"},
                {"left exactly 5.1", 5.1, 1, "arousal", "easystart"},
                {"left exactly 2.0", 2.0, 1, "arousal", "balanced"},
                {"inhibition", 1, 6, "inhibition", "inhibition"},
                {"sedentary", 1, 3, "inhibition", "sedentary"},
                {"equal means", 4, 4, "inhibition", "sedentary"}};
        for (const auto& [name, left, right, dominance, closing] : means) {
            s = calm(3);
            balance(s, left, right);
            QTest::newRow(name) << s << expected("stable", {}, dominance, closing) << 0;
        }
    }

    void choice()
    {
        QFETCH(Sessions, sessions);
        QFETCH(QStringList, ids);
        QFETCH(int, level);
        QCOMPARE(NeuroReport::chooseParagraphs(sessions), ids);
        QCOMPARE(NeuroReport::psychodynamicsLevel(sessions), level);
        // Catches an id that is chosen but has no text, which the comparison of ids alone would
        // miss.
        for (const QString& id : qAsConst(ids))
            QVERIFY2(!NeuroReport::paragraphText(id).isEmpty(), qPrintable(id));
    }

    void fragment()
    {
        const QStringList ids = {"heading.level", "level.stable", "chakra0.title", "chakra0.jump1",
            "chakra0.lowenergy", "chakra1.title", "chakra1.jump2", "heading.characteristics",
            "dominance.inhibition", "balanced"};
        const auto text
            = [](const char* id) { return NeuroReport::paragraphText(QLatin1String(id)); };
        // Headings are bold and followed by an empty line. Paragraphs of the same chakra are
        // joined by a single break, while a new chakra or section starts after a double one.
        QCOMPARE(NeuroReport::fragment(ids),
            "<b>" + text("heading.level") + "</b><br><br>" + text("level.stable") + "<br><br>"
                + text("chakra0.title") + "<br>" + text("chakra0.jump1") + "<br>"
                + text("chakra0.lowenergy") + "<br><br>" + text("chakra1.title") + "<br>"
                + text("chakra1.jump2") + "<br><br>" + "<b>" + text("heading.characteristics")
                + "</b><br><br>" + text("dominance.inhibition") + "<br><br>" + text("balanced"));
        QCOMPARE(text("chakra6.title"), QStringLiteral("The level of intellectual concentration."));
        QVERIFY(text("unknown").isEmpty());
    }

    void reportOfSessions()
    {
        // Owns the files, while the list holds plain pointers to them. Declared first, it is
        // destroyed last, after the list and the report.
        std::vector<std::unique_ptr<DataFile>> files;
        DataFileList list;
        for (int i = 0; i < 3; ++i) {
            files.push_back(
                ReportTest::fullScan(QStringLiteral("Anna"), QDateTime::currentDateTime()));
            list.append(files.back().get());
        }
        NeuroReport report;
        // Two of the three files again fall short of the needed number, so the content is empty.
        report.setDataFileList(list.mid(0, 2));
        QVERIFY(report.content().isEmpty());

        // Clears the first run before the same report gets the longer list.
        report.reset();
        report.setDataFileList(list);
        QVector<NeuroReport::SessionValues> values;
        for (const DataFile* file : qAsConst(list))
            values.append(NeuroReport::sessionValues(file));
        // Repeats the steps through the static functions, so this checks that the report reads its
        // files in the given order and adds nothing of its own.
        QCOMPARE(report.content(), NeuroReport::fragment(NeuroReport::chooseParagraphs(values)));
        QVERIFY(report.content().startsWith(QStringLiteral("<b>The level of psychodynamics</b>")));
        // The fixture's chakras are read, not left at zero.
        QVERIFY(values.first().chakras[0].value != 0 || values.first().chakras[0].align != 0);
    }
};

GLIMORA_TEST_MAIN(TestNeuroReport)
#include "tst_neuroreport.moc"
