/*
 * Checks the bar chart at two levels. The private chart class is used directly for the arithmetic
 * of the value scale and for the painted caption, and the widget for adding, changing and
 * selecting bars, for its link with a legend and for its pictures. Selection runs both ways: the
 * chart sets the legend's current row, and a row picked in the legend selects the bar.
 */
#include "app/colortable.h"
#include "widgets/barchartwidget.h"
#include "widgets/barchartwidget_p.h"
#include "widgets/legendwidget.h"

#include "paintedtexts.h"
#include "testsupport.h"

#include <QSignalSpy>

class TestBarChartWidget : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<bool>("normalized");
        QTest::addColumn<bool>("fromZero");
        QTest::addColumn<double>("max");
        // The low end is not a column of its own: it is max - range, so a max of 10 with a range
        // of 20 means -10 to 10.
        QTest::addColumn<double>("range");
        QTest::newRow("one bar of 3") << QVector<double> {3} << true << false << 10.0 << 10.0;
        // Tens are the step: 2 goes up to 10 and -13 goes to -10, towards zero, so this bar
        // reaches below the scale.
        QTest::newRow("2 and -13: low end rounded down in magnitude")
            << QVector<double> {2, -13} << true << false << 10.0 << 20.0;
        // By the same rule -3 becomes 0, which leaves 0 to 10.
        QTest::newRow("2 and -3: low end 0")
            << QVector<double> {2, -3} << true << false << 10.0 << 10.0;
        QTest::newRow("all zero") << QVector<double> {0, 0} << true << false << 5.0 << 10.0;
        QTest::newRow("from zero, 4 and 7")
            << QVector<double> {4, 7} << true << true << 10.0 << 10.0;
        // Here the top is held at 0 and -27 is cut to -20, giving -20 to 0.
        QTest::newRow("from zero, all negative")
            << QVector<double> {-14, -27} << true << true << 0.0 << 20.0;
        // Both ends round to 0 and leave no range, so the scale falls back to -5 to 5, as it does
        // for zeros.
        QTest::newRow("from zero, small negatives round to zero")
            << QVector<double> {-4, -7} << true << true << 5.0 << 10.0;
        QTest::newRow("from zero, all zero") << QVector<double> {0} << true << true << 5.0 << 10.0;
        // Without normalizing, the values themselves are the ends: 2 - (-3) = 5.
        QTest::newRow("not normalized") << QVector<double> {2, -3} << false << false << 2.0 << 5.0;
        // Values that leave no range get the near-zero scale instead of a division by zero.
        QTest::newRow("equal values, not normalized")
            << QVector<double> {7, 7} << false << false << 5.0 << 10.0;
        QTest::newRow("whole number at the rounding limit")
            << QVector<double> {1} << true << false << 5.0 << 10.0;
        // The value -1 is not rounded away as -4 is above: the scale runs from -1 to 0.
        QTest::newRow("from zero, equal negative values")
            << QVector<double> {-1} << true << true << 0.0 << 1.0;
    }

    void scale()
    {
        QFETCH(QVector<double>, values);
        QFETCH(bool, normalized);
        QFETCH(bool, fromZero);
        QFETCH(double, max);
        QFETCH(double, range);
        BarChartWidgetPrivate chart;
        chart.setNormalized(normalized);
        chart.setFromZero(fromZero);
        for (double value : values)
            chart.addValue(QStringLiteral("bar"), value, QString());
        const BarChartWidgetPrivate::Scale scale = chart.scale();
        QCOMPARE(scale.max, max);
        QCOMPARE(scale.range, range);
    }

    void barsAndSelection()
    {
        BarChartWidget widget;
        // Changing a value in an empty chart must neither fail nor create a bar.
        widget.changeValue(4, -1);
        QCOMPARE(widget.chart()->getChardDataCount(), 0);
        widget.addValue(QStringLiteral("First"), 1, QStringLiteral("one"));
        widget.addValue(QStringLiteral("Second"), 2);
        const BarChartWidgetPrivate* chart = widget.chart();
        // Adding a bar selects it, so the second one is current now.
        QCOMPARE(chart->getSelectedChartData(), 1);
        QCOMPARE(chart->getBarChartInfo(0)->color, findSuitableColor(0));
        QCOMPARE(chart->getBarChartInfo(1)->color, findSuitableColor(1));
        // Indexes outside the bars give a null pointer, which callers have to check for.
        QVERIFY(!chart->getBarChartInfo(2));
        QVERIFY(!chart->getBarChartInfo(-1));
        // Without an index the change reaches bar 1, the selected one; bar 0 is changed by naming
        // it.
        widget.changeValue(5);
        QCOMPARE(chart->getBarChartInfo(1)->value, 5.0);
        widget.changeValue(6, 0);
        // Index 2 is one past the end and is ignored; the legend's two rows below confirm that no
        // bar was added.
        widget.changeValue(7, 2);
        QCOMPARE(chart->getBarChartInfo(0)->value, 6.0);

        LegendWidget legend;
        widget.setLegendWidget(&legend);
        // The legend was linked after the bars were added; once prepareAll has run it holds their
        // rows and the selection.
        widget.prepareAll();
        QCOMPARE(legend.model()->rowCount(), 2);
        QCOMPARE(legend.currentIndex().row(), 1);
        legend.setCurrentRow(0);
        QCOMPARE(chart->getSelectedChartData(), 0);

        widget.setPlotName(QStringLiteral("Energy"));
        widget.reset();
        QCOMPARE(chart->getChardDataCount(), 0);
        // With no bars left the selection is -1, not 0, and the linked legend is emptied along
        // with the chart.
        QCOMPARE(chart->getSelectedChartData(), -1);
        QCOMPARE(legend.model()->rowCount(), 0);
    }

    void longCaptionGoesOnBelow()
    {
        // A caption wider than its chart, as the German and Russian ones of a narrow window are,
        // goes on over two lines, whole, and the values stand below it.
        BarChartWidgetPrivate chart;
        const QString caption = QStringLiteral("Alignment of the nerve centres");
        chart.setPlotName(caption);
        chart.addValue(QStringLiteral("First"), 3, QString());
        const QRect canvas(0, 0, 120, 300);
        const QVector<PaintedTexts::Text> texts = PaintedTexts::record(canvas.size(),
            [&chart, &canvas](QPainter& painter) { chart.paintTo(painter, canvas, Qt::black); });
        QStringList lines;
        int captionBottom = 0;
        // If no value is painted this stays at -1, and the last check fails because captionBottom
        // is never below 0.
        int valueTop = -1;
        for (const PaintedTexts::Text& text : texts) {
            QVERIFY2(canvas.contains(text.box), qPrintable(text.text));
            // A leading digit marks a value, which works because the caption holds no digits. An
            // empty text would break at(0).
            if (text.text.at(0).isDigit()) {
                valueTop = text.box.top();
            } else {
                lines << text.text.trimmed();
                captionBottom = std::max(captionBottom, text.box.bottom());
            }
        }
        QVERIFY(lines.size() >= 2);
        // Joining the lines with single spaces gives the caption back only if it was split between
        // words and nothing was cut off. Any other text without a leading digit, such as the bar's
        // name, would spoil the match too.
        QCOMPARE(lines.join(QLatin1Char(' ')), caption);
        QVERIFY(valueTop > captionBottom);
    }

    void picture()
    {
        BarChartWidget widget;
        widget.addValue(QStringLiteral("Energy"), 3);
        const QPixmap invalid = widget.getAsPicture(QSize(-1, 10));
        // A negative width makes the size invalid, and the picture falls back to 500 x 500.
        QCOMPARE(invalid.size(), QSize(500, 500));
        const QImage image = widget.getAsPicture(QSize(200, 300)).toImage();
        QCOMPARE(image.size(), QSize(200, 300));
        QCOMPARE(image.pixelColor(0, 0), ProgramColors::POffWhite);
        // Max 10 and min 0: the zero line lies just below the bar area, half a line above the
        // bottom.
        bool zeroLine = false;
        // The exact row depends on the font's line height, so the left edge is searched over the
        // bottom 50 rows.
        for (int y = 250; y < 300; ++y)
            zeroLine = zeroLine || image.pixelColor(0, y) == ProgramColors::PDarkGray;
        QVERIFY(zeroLine);
    }
};

GLIMORA_TEST_MAIN(TestBarChartWidget)
#include "tst_barchartwidget.moc"
