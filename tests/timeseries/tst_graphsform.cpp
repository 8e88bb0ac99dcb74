/*
 * Tests the window that shows a running capture's charts in a copy of its own. A helper fills a
 * MultiPlotWidget with one point a second, the form is built from it, and then the same new values
 * go to both, so the copy can be compared with its source. A table-driven test checks how the
 * copy's horizontal zoom depends on the time its series covers. Plots are addressed by index: 0
 * area, 1 intensity, the higher ones derived from these two.
 */
#include "timeseries/graphsform.h"

#include "app/appconfig.h"
#include "timeseries/multiplotwidget.h"
#include "widgets/lineplot.h"

#include "testsupport.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>
#include <QVariantMap>

namespace {
const int T0 = 1700000000;

// The capture screen's live plots: area and intensity shown, a series started at point 5.
void feed(MultiPlotWidget& plots, int from, int to)
{
    // The label and the start mark are set right after the sixth point is added, so both belong to
    // index 5.
    for (int i = from; i < to; ++i) {
        plots.addValues(1000 + (i * 37) % 23, 5 + i % 3, T0 + i, false);
        if (i == 5) {
            plots.addLabel("Start", -1);
            plots.started();
        }
    }
}

const QVector<LinePlotValue>& pointsOf(MultiPlotWidget* plots, int plot)
{
    return *plots->plotAt(plot)->plot->getLastValuesArray();
}
} // namespace

class TestGraphsForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression("propagateSizeHints"));
        AppConfig::instance()->load(TestSupport::homePath() + "/config.ini");
    }

    void continuesTheSeries()
    {
        MultiPlotWidget capture;
        capture.setVisibleAll(false, true);
        capture.setVisiblePlot(0, true, true);
        capture.setVisiblePlot(1, true, true);
        capture.addNewPlotData("live");
        feed(capture, 0, 100);

        QPointer<GraphsForm> form = new GraphsForm(&capture);
        MultiPlotWidget* copy = form->plots();
        QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(pointsOf(copy, 0).size(), 100);
        QCOMPARE(pointsOf(copy, 3).at(5).label, QString("Start"));
        QVERIFY(!copy->plotAt(2)->action->isChecked());
        QCOMPARE(copy->plotAt(4)->state.toMap().value("startindex").toInt(), 5);

        // Both go on with the next points; the copy's entropy matches the source's.
        for (int i = 100; i < 200; ++i) {
            const int area = 1000 + (i * 37) % 23;
            const double intensity = 5 + i % 3;
            capture.addValues(area, intensity, T0 + i, false);
            form->environmentValuesReceived(area, intensity, T0 + i, false);
        }
        QCOMPARE(pointsOf(copy, 4).size(), 200);
        QCOMPARE(pointsOf(copy, 4).at(185).value, pointsOf(&capture, 4).at(185).value);
        // Entropy needs 180 points after the start: 5 + 180 = 185, so index 184 is still missing.
        QVERIFY(pointsOf(copy, 4).at(184).isMissing());
        QVERIFY(!pointsOf(copy, 4).at(185).isMissing());
        QCOMPARE(pointsOf(copy, 2).at(150).time, T0 + 150);

        form->resize(900, 600);
        form->show();
        QToolButton* back = form->backButton();
        QCOMPARE(back->text(), QString("Back"));
        // QRect::right() is x + width - 1, so this expects one free pixel column at the right
        // edge.
        QCOMPARE(back->geometry().right(), form->width() - 2);
        QCOMPARE(back->y(), 0);
        form->resize(700, 500);
        QCOMPARE(back->geometry().right(), form->width() - 2);
        back->click();
        // WA_DeleteOnClose deletes through the event loop, so the pointer clears only after events
        // have run.
        QTRY_VERIFY(form.isNull());
        QCOMPARE(pointsOf(&capture, 0).size(), 200);
    }

    void zoomFollowsTheLength_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("scale");
        QTest::newRow("239 s keeps the zoom") << 239 << 7;
        QTest::newRow("240 s") << 240 << 5;
        QTest::newRow("599 s") << 599 << 5;
        QTest::newRow("600 s") << 600 << 2;
        QTest::newRow("1200 s") << 1200 << 1;
    }

    void zoomFollowsTheLength()
    {
        QFETCH(int, seconds);
        QFETCH(int, scale);
        MultiPlotWidget capture;
        capture.addNewPlotData("live");
        capture.addValues(100, 5, T0, false);
        capture.setScaleX(7);
        GraphsForm form(&capture);
        // This form lives on the stack, so Qt must not delete it on close.
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        // Only two points exist, so the zoom has to follow the time between them and not the
        // number of points.
        form.environmentValuesReceived(100, 5, T0 + seconds, false);
        QCOMPARE(form.plots()->getScaleX(), scale);
    }
};

GLIMORA_TEST_MAIN(TestGraphsForm)
#include "tst_graphsform.moc"
