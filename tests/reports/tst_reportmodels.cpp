#include "document/analysisparams.h"
#include "document/datafile.h"
#include "document/gmdnode.h"
#include "document/organsparams.h"
#include "reports/comparereportmodel.h"
#include "reports/fullreportmodel.h"
#include "reports/pvcomparereport.h"
#include "reports/pvfullreport.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include "../document/resulttesthelpers.h"

#include <QImage>

#include <memory>

namespace {

// A picture as a view draws it for a report: at three times its logical size.
QPixmap drawn(int width, int height)
{
    QPixmap picture(width * 3, height * 3);
    picture.fill(Qt::darkGreen);
    picture.setDevicePixelRatio(3.0);
    return picture;
}

QPixmap resource(Report& report, const QString& name)
{
    return report.resources().value(QUrl(name)).value<QPixmap>();
}

std::function<bool(const QString&)> allBut(const QStringList& unchecked)
{
    return [unchecked](const QString& box) { return !unchecked.contains(box); };
}

// The full report of the session as the full-scan window asks for it, every section chosen.
void fillFull(PvFullReport& report, DataFile* session, int meridianPictures = 5)
{
    FullReportModel::Choices choices;
    choices.checked = allBut({});
    choices.onlyCenters = true;
    choices.chakrasCaption = QStringLiteral("Nervous centers");
    choices.analysisCaption = QStringLiteral("Summary");
    choices.products = QStringLiteral(
        "<html><body><p>Shop</p><table><tr><td>Herbal tea</td></tr></table></body></html>");
    choices.productPictures.insert(
        QUrl(QStringLiteral("http://shop.example/tea.png")), QImage(4, 4, QImage::Format_RGB32));
    FullReportModel::Pictures pictures;
    pictures.aura = drawn(540, 360);
    pictures.params = drawn(540, 250);
    pictures.doshas = drawn(540, 120);
    pictures.biorhythms = drawn(540, 360);
    for (int i = 0; i < meridianPictures; ++i)
        pictures.meridians.append(drawn(40, 72));
    FullReportModel::fill(report, session, choices, pictures);
}

std::unique_ptr<DataFile> loaded(const QString& path)
{
    auto session = std::make_unique<DataFile>();
    if (!session->load(path))
        qFatal("Fixture %s does not load", qPrintable(path));
    return session;
}

} // namespace

// What the full and the comparison report print, built from sessions and plain pictures
// without a window: the flags of the chosen sections, the values read from the session, the
// pictures at the template's size, and the conclusions that say the analysis's own count.
class TestReportModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ReportTest::prepare(); }

    void roundHalfUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        QTest::newRow("-0.5") << -0.5 << 0;
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("-0.4") << -0.4 << 0;
        QTest::newRow("-0.6") << -0.6 << -1;
        QTest::newRow("86.6") << 86.6 << 87;
    }

    void roundHalfUp()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(FullReportModel::roundHalfUp(value), rounded);
    }

    // The chakra descriptions follow the view's mode and both chakra boxes.
    void fullReportFlags_data()
    {
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<bool>("centres");
        QTest::addColumn<QStringList>("off");
        QTest::newRow("chakras, all boxes")
            << QStringList() << false << QStringList {"CHAKRASCENTERS"};
        QTest::newRow("centres, all boxes")
            << QStringList() << true << QStringList {"CHAKRASNORMAL"};
        QTest::newRow("no descriptions")
            << QStringList {"ChakraDescrCheck"} << false
            << QStringList {"CHAKRADESCRIPTIONSEXISTS", "CHAKRASCENTERS", "CHAKRASNORMAL"};
        QTest::newRow("no chakras") << QStringList {"ChakraCheck"} << true
                                    << QStringList {"CHAKRASEXISTS", "CHAKRADESCRIPTIONSEXISTS",
                                           "CHAKRASCENTERS", "CHAKRASNORMAL"};
        QTest::newRow("organs boxes")
            << QStringList {"OrgansCheck", "ConclusionsCheck"} << false
            << QStringList {"CHAKRASCENTERS", "PARAMSCONCLUSIONSEXISTS", "PARAMSORGANSEXISTS"};
    }

    void fullReportFlags()
    {
        QFETCH(QStringList, unchecked);
        QFETCH(bool, centres);
        QFETCH(QStringList, off);
        const auto flags = FullReportModel::flags(allBut(unchecked), centres);
        QCOMPARE(flags.size(), 15);
        QStringList actualOff;
        for (const auto& flag : flags) {
            if (!flag.second)
                actualOff << flag.first;
        }
        QCOMPARE(actualOff, off);
        QCOMPARE(flags.first().first, QStringLiteral("ABOUTGLIMORAEXISTS"));
        QCOMPARE(flags.last().first, QStringLiteral("PARAMSORGANSEXISTS"));
    }

    // The whole full report of the fixture session, from the session and the pictures alone.
    void fullReportOfASession()
    {
        auto session
            = ReportTest::fullScan(QStringLiteral("Anna Berg"), QDateTime::currentDateTime());
        PvFullReport report;
        fillFull(report, session.get());
        QCOMPARE(report.reportValue("CHAKRASHEADER").toString(), QStringLiteral("Nervous centers"));
        QCOMPARE(report.reportValue("ANALYSISHEADER").toString(), QStringLiteral("Summary"));
        // The heights the template shows the bars at: the pictures' logical heights.
        QCOMPARE(report.reportValue("PARAMSHEIGHT").toInt(), 250);
        QCOMPARE(report.reportValue("DOSHASHEIGHT").toInt(), 120);
        QCOMPARE(report.reportValue("BALANCELEGEND").toString(),
            QStringLiteral("1. Heart (W)  2. Lungs (W)"));

        // The organ tree as a table: each system, then its organs; a system of one organ with
        // one side has no balance either.
        const QString organs = report.reportValue("ORGANSLIST").toString();
        const QStringList order {"<b>Cardiovascular system (5.75/96%)", "Heart (W) (5.75/96%)",
            "Lungs (W) (5.00/100%)", "<b>Urinary system (4.00)</b>", "Kidney (W) (4.00)"};
        int at = 0;
        for (const QString& entry : order) {
            const int found = organs.indexOf(entry, at);
            QVERIFY2(found >= at, qPrintable(entry + QStringLiteral(" in ") + organs));
            at = found;
        }
        QCOMPARE(organs.count(QStringLiteral("Kidney")), 1);

        // As many meridians as pictures, four to a row.
        const QString meridians = report.reportValue("MERIDIANLIST").toString();
        QCOMPARE(meridians.count(QStringLiteral("<img ")), 5);
        QVERIFY(meridians.contains(QStringLiteral("src=\"meridian4.png\"")));
        QVERIFY(meridians.contains(QStringLiteral("<br />Yin of Lungs (4.44/97%)")));
        QCOMPARE(meridians.count(QStringLiteral("</tr><tr>")), 1);
        QVERIFY(!resource(report, QStringLiteral("meridian4.png")).isNull());
        QVERIFY(resource(report, QStringLiteral("meridian5.png")).isNull());

        // Pictures print at the template's size; the products page's pictures come along.
        for (const char* name : {"aura.png", "params.png", "doshas.png", "biorhythms.png"}) {
            const QPixmap picture = resource(report, QLatin1String(name));
            QVERIFY2(!picture.isNull(), name);
            QCOMPARE(picture.devicePixelRatio(), 1.0);
        }
        QVERIFY(report.resources().contains(QUrl(QStringLiteral("http://shop.example/tea.png"))));

        const QString html = report.content();
        QVERIFY2(!html.contains(QStringLiteral("[%")), qPrintable(html));
        for (const char* shown : {"Summary", "Nervous centers", "1. Heart (W)  2. Lungs (W)",
                 "Herbal tea", "Yin of Lungs", "Urinary system", "Largest imbalance"})
            QVERIFY2(html.contains(QLatin1String(shown)), shown);
        QCOMPARE(html.count(QStringLiteral("Kidney")), 1);

        // A system may name an organ more than once: the table lists it once.
        session->path(QStringLiteral("energy/organs/systems"))
            ->appendValue(QStringLiteral("Organs1"), QStringLiteral("1|1"));
        session->organsParams()->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        QCOMPARE(session->organsParams()
                     ->systemOrgans(session->organsParams()->systemList().at(1))
                     .size(),
            2);
        PvFullReport again;
        fillFull(again, session.get());
        QCOMPARE(again.reportValue("ORGANSLIST").toString().count(QStringLiteral("Kidney")), 1);
    }

    // The conclusions say the number of organs in disbalance that the analysis holds, and name
    // an imbalance, of organs and systems alike, only where that number has one.
    void fullReportConclusions_data()
    {
        QTest::addColumn<bool>("analysis");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<double>("system"); // the cardiovascular system's disbalance
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("heartListed");
        QTest::addColumn<QString>("systemListed");
        // The heart's sides differ by 4.5%, the liver's (not in the organ list) by 8%.
        QTest::newRow("the fixture's 1 and 1")
            << true << 1 << 1 << 4.5
            << "Number of organs in disbalance: 1 on the left side, 1 on the right side." << true
            << "<li>Cardiovascular system (5.75/96%)</li>";
        QTest::newRow("none in disbalance")
            << true << 0 << 0 << 4.5 << "No organ is in disbalance." << false << QString();
        QTest::newRow("on the right only")
            << true << 0 << 2 << 4.5
            << "Number of organs in disbalance: 0 on the left side, 2 on the right side." << true
            << "<li>Cardiovascular system (5.75/96%)</li>";
        QTest::newRow("no analysis")
            << false << 0 << 0 << 4.5
            << "No paired organ or system differs by more than 20% between the left and the "
               "right side."
            << false << QString();
        QTest::newRow("no analysis, a system above 20%")
            << false << 0 << 0 << 30.0 << QString() << false
            << "<li>Cardiovascular system (5.75/70%)</li>";
    }

    void fullReportConclusions()
    {
        QFETCH(bool, analysis);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(double, system);
        QFETCH(QString, said);
        QFETCH(bool, heartListed);
        QFETCH(QString, systemListed);
        auto session = analysis ? loaded(ResultTest::fixture(QStringLiteral("fullscan")))
                                : loaded(ResultTest::fixtureWithout(
                                    QStringLiteral("fullscan"), QStringLiteral("energy/params")));
        session->path(QStringLiteral("energy/organs/systems"))
            ->appendValue(QStringLiteral("Disbalance0"), system);
        session->organsParams()->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
        AnalysisParams* counts = session->analysisParams();
        QCOMPARE(counts->loaded(), analysis);
        if (analysis) {
            counts->setLeftDisbalanceOrgansCount(left);
            counts->setRightDisbalanceOrgansCount(right);
        }
        PvFullReport report;
        fillFull(report, session.get());
        const QString conclusions = report.reportValue("CONCLUSIONS").toString();
        const QString imbalance = conclusions.mid(conclusions.indexOf("Largest imbalance"));
        QVERIFY2(imbalance.contains(said), qPrintable(imbalance));
        QCOMPARE(imbalance.contains("Cardiovascular system"), !systemListed.isEmpty());
        if (!systemListed.isEmpty())
            QVERIFY2(imbalance.contains(systemListed), qPrintable(imbalance));
        if (analysis)
            QCOMPARE(imbalance.contains(QStringLiteral("%1 on the left side, %2 on the right side")
                                            .arg(counts->leftDisbalanceOrgansCount())
                                            .arg(counts->rightDisbalanceOrgansCount())),
                left + right > 0);
        QCOMPARE(imbalance.contains("<li>Heart (W) (5.75/96%)</li>"), heartListed);
        QVERIFY(report.content().contains(said));
    }

    // A session without organs or birthday: empty tables, no meridian pictures, no biorhythms.
    void fullReportWithoutOrgansOrBirthday()
    {
        auto session = loaded(ResultTest::fixtureWithout(
            QStringLiteral("fullscan"), QStringLiteral("energy/organs")));
        session->setUserBirthday(QDate());
        PvFullReport report;
        fillFull(report, session.get(), 12);
        QCOMPARE(report.reportValue("BALANCELEGEND").toString(), QString());
        QVERIFY(!report.reportValue("ORGANSLIST").toString().contains(QStringLiteral("<tr>")));
        QVERIFY(!report.reportValue("MERIDIANLIST").toString().contains(QStringLiteral("<img")));
        QVERIFY(resource(report, QStringLiteral("meridian0.png")).isNull());
        QVERIFY(resource(report, QStringLiteral("biorhythms.png")).isNull());
        QVERIFY(report.reportValue("CONCLUSIONS")
                    .toString()
                    .contains(QStringLiteral(
                        "No organ or system has an energy below the optimal zone.")));
        QVERIFY(!report.content().contains(QStringLiteral("biorhythms.png")));
    }

    // The biorhythm page is the last session's; the chosen sections become the flags.
    void compareReport_data()
    {
        QTest::addColumn<bool>("lastHasBirthday");
        QTest::addColumn<QStringList>("unchecked");
        QTest::newRow("every section, the last with a birthday") << true << QStringList();
        QTest::newRow("only the first with a birthday, no diagrams")
            << false << QStringList {"DiagramCheck", "DiagramRCheck"};
    }

    void compareReport()
    {
        QFETCH(bool, lastHasBirthday);
        QFETCH(QStringList, unchecked);
        std::vector<std::unique_ptr<DataFile>> sessions;
        DataFileList list;
        for (int i = 0; i < 3; ++i) {
            sessions.push_back(ReportTest::fullScan(
                QStringLiteral("Person %1").arg(i), QDateTime::currentDateTime()));
            list.append(sessions.back().get());
        }
        if (!lastHasBirthday)
            list.last()->setUserBirthday(QDate());
        QCOMPARE(CompareReportModel::biorhythmsBirthday(list), list.last()->userBirthday());
        QVERIFY(!CompareReportModel::biorhythmsBirthday({}).isValid());

        CompareReportModel::Pictures pictures;
        for (int i = 0; i < 3; ++i) {
            pictures.auras.append(drawn(180, 360));
            pictures.chakras.append(drawn(240, 160));
        }
        pictures.params = drawn(540, 210);
        pictures.paramsHeight = 210;
        pictures.biorhythms = drawn(540, 360);
        PvCompareReport report;
        CompareReportModel::fill(report, list, allBut(unchecked), pictures);

        QCOMPARE(report.dataFileList(), list);
        QCOMPARE(report.reportValue("PARAMSHEIGHT").toInt(), 210);
        for (const char* name : {"aura0.png", "aura2.png", "chakras2.png", "params.png"}) {
            const QPixmap picture = resource(report, QLatin1String(name));
            QVERIFY2(!picture.isNull(), name);
            QCOMPARE(picture.devicePixelRatio(), 1.0);
        }
        QVERIFY(resource(report, QStringLiteral("aura3.png")).isNull());
        QCOMPARE(!resource(report, QStringLiteral("biorhythms.png")).isNull(), lastHasBirthday);
        const QStringList flags {"ABOUTGLIMORAEXISTS", "ANALYSISEXISTS", "ENERGYFIELDEXISTS",
            "DIAGRAMEXISTS", "DIAGRAMREXISTS", "BALANCEEXISTS", "CHAKRASEXISTS", "DOSHASEXISTS"};
        for (const QString& flag : flags)
            QCOMPARE(report.reportFlag(flag),
                !flag.startsWith(QStringLiteral("DIAGRAM")) || unchecked.isEmpty());
        const QString html = report.content();
        QVERIFY(html.contains(QStringLiteral("src=\"aura2.png\"")));
        QVERIFY(html.contains(QStringLiteral("Person 2")));
        QCOMPARE(html.contains(QStringLiteral("biorhythms.png")), lastHasBirthday);
    }
};

GLIMORA_TEST_MAIN(TestReportModels)
#include "tst_reportmodels.moc"
