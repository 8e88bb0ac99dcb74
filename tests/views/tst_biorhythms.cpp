#include "views/biorhythmsform.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "widgets/datecombowidget.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include "testsupport.h"

class TestBiorhythms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    void cycleValues_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("period");
        QTest::addColumn<double>("value");
        QTest::newRow("birthday, physical") << 0 << 23 << 0.0;
        QTest::newRow("birthday, intellectual") << 0 << 33 << 0.0;
        QTest::newRow("a week, emotional") << 7 << 28 << 100.0;
        QTest::newRow("a week, physical") << 7 << 23 << 94.2261;
        QTest::newRow("one physical period") << 23 << 23 << 0.0;
        QTest::newRow("a week before, emotional") << -7 << 28 << -100.0;
    }

    void cycleValues()
    {
        QFETCH(int, days);
        QFETCH(int, period);
        QFETCH(double, value);
        QVERIFY(qAbs(BiorhythmsForm::cycleValue(days, period) - value) < 1e-3);
    }

    void spanAndLabels()
    {
        // Start after end: the span runs from the earlier month to the later one.
        const BiorhythmsForm::Span swapped = BiorhythmsForm::span(5, 3, 2024);
        QCOMPARE(swapped.first, QDate(2024, 3, 1));
        QCOMPARE(swapped.last, QDate(2024, 5, 31));
        QCOMPARE(swapped.months, 3);
        const QStringList three = BiorhythmsForm::dayLabels(swapped);
        QCOMPARE(three.size(), 92);
        QCOMPARE(three.mid(0, 4), QStringList({"01", "", "", "04"}));

        const BiorhythmsForm::Span february = BiorhythmsForm::span(2, 2, 2024);
        QCOMPARE(BiorhythmsForm::dayLabels(february).last(), QStringLiteral("29"));

        const QStringList year = BiorhythmsForm::dayLabels(BiorhythmsForm::span(1, 12, 2023));
        QCOMPARE(year.size(), 365);
        QCOMPARE(year.at(12), QStringLiteral("13"));
        QVERIFY(year.at(11).isEmpty());
    }

    void chartNeedsABirthday()
    {
        BiorhythmsForm form;
        QCOMPARE(form.chart()->getPlotsNumber(), 0);
        form.startPicker()->setDate(QDate(2024, 2, 1));
        form.endPicker()->setDate(QDate(2024, 2, 1));
        form.setBirthday(QDate(1990, 5, 17));
        QCOMPARE(form.chart()->getPlotsNumber(), 3);
        const auto* days = dynamic_cast<const QPlotSymbolicAxis*>(form.chart()->getXAxis());
        QVERIFY(days);
        QCOMPARE(days->getMarksNumber(), 29);

        form.setBirthday(QDate());
        QCOMPARE(form.chart()->getPlotsNumber(), 0);
        QVERIFY(form.chart()->getXAxis());
        QVERIFY(form.chart()->getYAxis());
    }
};

GLIMORA_TEST_MAIN(TestBiorhythms)
#include "tst_biorhythms.moc"
