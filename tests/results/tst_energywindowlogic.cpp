/*
 * Calls the static helpers of EnergyWindowLogic, and itemText of FullReportModel, and compares
 * what they return with expected results. Most tests come in pairs: a _data function fills a
 * table, and Qt Test runs the function of the same name once per row. QFETCH finds a column by its
 * name, so the variable and the addColumn string must agree in name and type. The vertebra test
 * works out its expectation from a loaded scan instead, and the last test switches the whole
 * application to Arabic and back around one painted label.
 */
#include "app/colortable.h"
#include "app/languagelocale.h"
#include "document/datafile.h"
#include "document/organ.h"
#include "document/organsparams.h"
#include "paintedtexts.h"
#include "reports/fullreportmodel.h"
#include "results/energywindowlogic.h"
#include "testsupport.h"
#include "views/diagramwidget_p.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTranslator>

#include <algorithm>

namespace {

// Wraps plain numbers as diagram values with an empty text and zeros in the other fields, so that
// a row differs from another by its numbers alone.
QList<DiagramValue> values(const QVector<double>& numbers)
{
    QList<DiagramValue> list;
    for (double number : numbers)
        list.append({QString(), number, 0, 0});
    return list;
}

// Highlights are expected at alpha 64 of 255, about a quarter opaque. QColor's comparison includes
// alpha, so the plain program colours would not match.
QColor withAlpha(QColor color)
{
    color.setAlpha(64);
    return color;
}

} // namespace

// The full-scan window's rules that need no window: highlighted diagram sectors, item texts
// and squares, meridian descriptions, the vertebra balance and error texts.
class TestEnergyWindowLogic : public QObject
{
    Q_OBJECT

private slots:
    // d = energy - scaled area; a sector 90 % of the mean above it is yellow, 90 % below red.
    void energyHighlights_data()
    {
        QTest::addColumn<QVector<double>>("energy");
        QTest::addColumn<QVector<double>>("area");
        QTest::addColumn<QVector<QColor>>("colors");
        const QColor green = withAlpha(ProgramColors::PLightGreen);
        const QColor yellow = withAlpha(ProgramColors::PYellow);
        const QColor red = withAlpha(ProgramColors::PRed);
        // The differences are 2, 2, 2 with mean 2, so each share is 0 and lies within the 90 %
        // limits on both sides.
        QTest::newRow("all alike") << QVector<double> {6, 7, 8} << QVector<double> {4, 5, 6}
                                   << QVector<QColor> {green, green, green};
        // Differences 1, 1, 4, 0: mean 1.5, shares -1/3, -1/3, 5/3, -1.
        QTest::newRow("above and below")
            << QVector<double> {5, 5, 8, 4} << QVector<double> {4, 4, 4, 4}
            << QVector<QColor> {green, green, yellow, red};
        // Differences 1 and -1 cancel out. A share of a zero mean can't be computed, so the
        // expected result is no sectors at all rather than green ones.
        QTest::newRow("mean zero")
            << QVector<double> {5, 3} << QVector<double> {4, 4} << QVector<QColor> {};
        // The third energy, 9, has no area to pair with and is left out: two pairs with difference
        // 1 give two green sectors.
        QTest::newRow("shorter side counts") << QVector<double> {5, 5, 9} << QVector<double> {4, 4}
                                             << QVector<QColor> {green, green};
        QTest::newRow("empty") << QVector<double> {} << QVector<double> {4} << QVector<QColor> {};
    }

    void energyHighlights()
    {
        QFETCH(QVector<double>, energy);
        QFETCH(QVector<double>, area);
        QFETCH(QVector<QColor>, colors);
        const QList<DiagramSector> sectors
            = EnergyWindowLogic::energyHighlights(values(energy), values(area));
        // Sizes are compared first because a failing QCOMPARE leaves the function, which keeps
        // colors.at(j) below within range.
        QCOMPARE(sectors.size(), colors.size());
        for (int j = 0; j < sectors.size(); ++j) {
            QCOMPARE(sectors.at(j).index, j);
            QCOMPARE(sectors.at(j).color, colors.at(j));
        }
    }

    void itemText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("text");
        // The value gets two decimals and the balance none: 3.254 becomes 3.25 and 86.6 becomes
        // 87.
        QTest::newRow("paired") << 3.254 << true << 86.6 << "Lungs (3.25/87%)";
        // An unpaired organ still receives a balance of 86.6 here, to show that it appears neither
        // in the text nor as a second square.
        QTest::newRow("unpaired") << 4.1 << false << 86.6 << "Lungs (4.10)";
        // 86.5 is exact in binary, so this row fixes the direction of a tie: up to 87, where
        // rounding half to even would give 86.
        QTest::newRow("half balance") << 4.5 << true << 86.5 << "Lungs (4.50/87%)";
    }

    void itemText()
    {
        QFETCH(double, value);
        QFETCH(bool, paired);
        QFETCH(double, balance);
        QFETCH(QString, text);
        QCOMPARE(FullReportModel::itemText(QStringLiteral("Lungs"), value, paired, balance), text);
        // The image stays 36 by 16 for unpaired items too. The samples at x 8, 18 and 28 fall in
        // the first square, the gap and the place of the second square.
        const QImage squares = EnergyWindowLogic::itemSquares(value, paired, balance).toImage();
        QCOMPARE(squares.size(), QSize(36, 16));
        QCOMPARE(QColor(squares.pixel(8, 8)), getEnergyColor(value));
        // QColor built straight from a pixel value ignores its alpha and comes out opaque, so the
        // transparency checks have to go through fromRgba.
        QCOMPARE(QColor::fromRgba(squares.pixel(18, 8)).alpha(), 0);
        if (paired)
            QCOMPARE(QColor(squares.pixel(28, 8)), getBalanceColor(balance));
        else
            QCOMPARE(QColor::fromRgba(squares.pixel(28, 8)).alpha(), 0);
    }

    void meridianDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("html");
        // Expected markup for the parts A and B, shared by the rows that end up with two usable
        // parts. It is compared character by character, including the 30 and 70 % widths.
        const QString table = QStringLiteral(
            "<table cellspacing=\"0\" cellpadding=\"5\" border=\"0\"><tr><td width=\"30%\">A</td>"
            "<td width=\"70%\">B</td></tr></table>");
        QTest::newRow("no marker") << "<p>Plain</p>"
                                   << "<p>Plain</p>";
        QTest::newRow("two parts") << "A<!-- sep -->B" << table;
        // Splitting at the marker gives an empty part, A, an empty part and B. Empty parts go
        // before the first two are taken, otherwise the left cell would be blank.
        QTest::newRow("empty parts dropped") << "<!-- sep -->A<!-- sep --><!-- sep -->B" << table;
        QTest::newRow("third part dropped") << "A<!-- sep -->B<!-- sep -->C" << table;
        // One part remains after the empty one is dropped, too few for a table, so the input comes
        // back unchanged with its marker still in it.
        QTest::newRow("one part") << "A<!-- sep -->"
                                  << "A<!-- sep -->";
        QTest::newRow("marker case") << "A<!-- SEP -->B"
                                     << "A<!-- SEP -->B";
    }

    void meridianDescription()
    {
        QFETCH(QString, description);
        QFETCH(QString, html);
        QCOMPARE(EnergyWindowLogic::meridianDescription(description), html);
    }

    // The vertebra's own organs are numbered and drawn strong, the others pale; an organ
    // that is not the vertebra's carries the number the next one of its organs gets.
    void vertebraBalance()
    {
        DataFile session;
        QVERIFY(session.load(TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"))));
        const OrgansParams* organs = session.organsParams();
        // This list sets the order and length of the expected values and labels, so index i below
        // means the same organ in all three.
        const QVector<const Organ*> all = organs->organsForSystem(-1);
        const QVector<const Organ*> mine = organs->organsForVertebras(1);
        // With two or more own organs the number must advance at least once, and the next check
        // makes sure that there are other organs to be drawn pale.
        QVERIFY(mine.size() >= 2);
        QVERIFY(all.size() > mine.size());

        const auto balance = EnergyWindowLogic::vertebraBalance(organs, 1);
        QCOMPARE(balance.values.size(), all.size());
        QCOMPARE(balance.plotLabels.size(), all.size());
        QCOMPARE(balance.legend.size(), mine.size());
        int number = 1;
        // For organs that are own, other, own the labels carry 1, 2, 2: the other organ shows the
        // number already waiting, and only an own organ moves it on after its label is checked.
        for (int i = 0; i < all.size(); ++i) {
            const bool own = mine.contains(all.at(i));
            QCOMPARE(balance.values.at(i).balance, own ? 50.0 : 100.0);
            QCOMPARE(balance.values.at(i).left, all.at(i)->leftValue());
            // Only the start of the label is compared; the figures after the opening bracket are
            // left open.
            QVERIFY(balance.plotLabels.at(i).startsWith(
                QStringLiteral("<b>%1. %2</b> (").arg(number).arg(all.at(i)->name())));
            if (own)
                ++number;
        }
        // The figures belong to the loaded scan: its first own organ has 5.50 on the left and 6.00
        // on the right, written with two decimals.
        QVERIFY(balance.legend.first().contains(QStringLiteral("L/R 5.50/6.00")));

        // A vertebra without organs: everything pale, no legend.
        const auto none = EnergyWindowLogic::vertebraBalance(organs, 99);
        QVERIFY(none.legend.isEmpty());
        for (const EnergyBalanceValue& value : none.values)
            QCOMPARE(value.balance, 100.0);
    }

    void withoutAddressQueries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        // The cut runs from the question mark to the next space, so the server's reply after the
        // address survives.
        QTest::newRow("query") << "Error transferring http://h/tqa/expreport.php?login=a&pass=b "
                                  "- server replied: Not Found"
                               << "Error transferring http://h/tqa/expreport.php - server "
                                  "replied: Not Found";
        // Each address in a text is shortened, and a fragment after # goes the same way as a query
        // after ?.
        QTest::newRow("two addresses") << "https://a/x?k=1 and http://b/y#frag"
                                       << "https://a/x and http://b/y";
        QTest::newRow("no address") << "Connection refused"
                                    << "Connection refused";
        QTest::newRow("question outside an address") << "Why? login=a"
                                                     << "Why? login=a";
    }

    void withoutAddressQueries()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(EnergyWindowLogic::withoutAddressQueries(text), cleaned);
    }

    // In Arabic the reserve's percent sign stays behind its number, as the percentages among
    // the page's other captions are written, also at the end of the label.
    void energyReserveRightToLeft()
    {
        QTranslator arabic;
        // Loaded before anything global is changed, so a failure here leaves the application as it
        // was.
        QVERIFY(arabic.load(QStringLiteral(":/lang/glimora_ar")));
        QCoreApplication::installTranslator(&arabic);
        // A default-constructed QLocale copies the current default, which is put back further
        // down.
        const QLocale before;
        QLocale::setDefault(LanguageLocale::forLanguage(QStringLiteral("ar")));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        PaintedTexts::Recorded<QLabel> label;
        label.setText(EnergyWindowLogic::energyReserveText(13));
        label.resize(300, 30);
        label.show();
        // Painting has to happen while Arabic is active, but the verdict waits until the settings
        // are restored: a failing QVERIFY returns at once and would leave later tests in Arabic.
        // If the window is never exposed, the list stays empty and the final check fails.
        QVector<PaintedTexts::Text> texts;
        if (QTest::qWaitForWindowExposed(&label))
            texts = label.paintedTexts();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(before);
        QCoreApplication::removeTranslator(&arabic);
        // The painted runs are quoted and joined for the failure message, which shows where the
        // text was split.
        QStringList runs;
        for (const PaintedTexts::Text& text : qAsConst(texts))
            runs << QLatin1Char('"') + text.text + QLatin1Char('"');
        // The number and its sign must sit together in one painted run; "13" and "%" in separate
        // runs don't count.
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                     [](const PaintedTexts::Text& text) { return text.text.contains("13%"); }),
            qPrintable(runs.join(QLatin1Char(' '))));
    }
};

GLIMORA_TEST_MAIN(TestEnergyWindowLogic)
#include "tst_energywindowlogic.moc"
