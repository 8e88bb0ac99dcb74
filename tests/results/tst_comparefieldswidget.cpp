/*
 * Fills a CompareFieldsWidget with sets taken from one session and checks what it lays out, shows
 * and saves. A test builds its own panel and AuraWidget, while the loaded DataFile is shared by
 * them and must be there before sets are added, which initTestCase sees to. Sets go in through
 * addSets, which loads a field into the aura before the panel is told of it. The results are read
 * back through child widgets found by object name, through the panel's accessors and through the
 * pixels of its pictures.
 */
#include "document/datafile.h"
#include "results/comparefieldswidget.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "views/aurawidget.h"
#include "views/chakrawidget.h"
#include "widgets/multiimagepanel.h"

#include <QGridLayout>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

// The side-by-side panel: where the sets go, the saved grids, the start page, the projection
// buttons, the nervous-centres switch and sets without an energy field.
class TestCompareFieldsWidget : public QObject
{
    Q_OBJECT

private:
    // Loaded once in initTestCase and lent to the panels as a raw pointer. It outlives them, since
    // they are locals of the tests.
    std::unique_ptr<DataFile> m_session;

    // Adds count sets, before and after in turn, each with its energy field unless listed.
    static void addSets(CompareFieldsWidget& panel, AuraWidget& aura, const DataFile* file,
        int count, const QVector<int>& withoutField = {})
    {
        // Odd indexes are the "after" sets, so a count of 3 gives before, after, before. A set
        // listed in withoutField is not loaded into the aura, so from there on the aura's index
        // lags behind the panel's.
        for (int i = 0; i < count; ++i) {
            const bool after = i % 2 == 1;
            const bool field = !withoutField.contains(i);
            // A failing QVERIFY returns from this helper only: the test is marked as failed but
            // its body goes on with fewer sets.
            if (field)
                QVERIFY(aura.load(file, QStringLiteral("set %1").arg(i), after));
            panel.add(file, field ? &aura : nullptr, false, after);
        }
    }

    static QToolButton* button(const CompareFieldsWidget& panel, const char* name)
    {
        // The name has to match the form's object name. An unknown one gives null, and the callers
        // use the result without a check.
        return panel.findChild<QToolButton*>(QLatin1String(name));
    }

    static QWidget* currentPage(const CompareFieldsWidget& panel)
    {
        return panel.findChild<QStackedWidget*>(QStringLiteral("CompareStackedWidget"))
            ->currentWidget();
    }

    static bool allWhite(const QImage& image, const QRect& rect)
    {
        // Every seventh pixel in both directions is enough to find a drawing: a 500 x 700 cell
        // takes 72 x 100 samples instead of 350000. QRect's right() and bottom() are inclusive,
        // hence the <=. The rectangle must lie inside the image.
        for (int y = rect.top(); y <= rect.bottom(); y += 7) {
            for (int x = rect.left(); x <= rect.right(); x += 7) {
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        ResultsTest::tolerateWindowNoise();
        ResultsTest::useFullAccount();
        m_session = std::make_unique<DataFile>();
        QVERIFY(m_session->load(TestSupport::dataPath(QStringLiteral("document/beforeafter.gmd"))));
    }

    // Three sets to a row; the saved grid has only the columns in use and white empty cells.
    void grid_data()
    {
        QTest::addColumn<int>("sets");
        QTest::addColumn<QSize>("fields");
        QTest::addColumn<QSize>("chakras");
        // The sizes follow from cells of 500 x 700 and 600 x 600 with a gap of 8. Three fields are
        // 3 * 500 + 2 * 8 = 1516 wide, and the fourth set opens a second row, 2 * 700 + 8 = 1408
        // high.
        QTest::newRow("one") << 1 << QSize(500, 700) << QSize(600, 600);
        QTest::newRow("two") << 2 << QSize(1008, 700) << QSize(1208, 600);
        QTest::newRow("three") << 3 << QSize(1516, 700) << QSize(1816, 600);
        QTest::newRow("four") << 4 << QSize(1516, 1408) << QSize(1816, 1208);
    }

    void grid()
    {
        QFETCH(int, sets);
        QFETCH(QSize, fields);
        QFETCH(QSize, chakras);
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), sets);
        panel.prepareAll();
        QCOMPARE(panel.count(), sets);
        auto* fieldGrid
            = panel.findChild<QGridLayout*>(QStringLiteral("CompareEfieldsProjGridLayout"));
        auto* chakraGrid
            = panel.findChild<QGridLayout*>(QStringLiteral("CompareEfieldsChakraLayout"));
        for (int i = 0; i < sets; ++i) {
            // Row i / 3 and column i % 3 put set 3 at row 1, column 0.
            QCOMPARE(fieldGrid->itemAtPosition(i / 3, i % 3)->widget(), panel.picturePanel(i));
            QCOMPARE(chakraGrid->itemAtPosition(i / 3, i % 3)->widget(), panel.chakraView(i));
            QCOMPARE(panel.picturePanel(i)->count(), 3);
        }
        const QImage fieldPicture = panel.gridPicture(false);
        const QImage chakraPicture = panel.gridPicture(true);
        QCOMPARE(fieldPicture.size(), fields);
        QCOMPARE(chakraPicture.size(), chakras);
        // The right size alone would also pass for a blank picture, so the first cell must hold
        // something drawn.
        QVERIFY(!allWhite(fieldPicture, QRect(0, 0, 500, 700)));
        QVERIFY(!allWhite(chakraPicture, QRect(0, 0, 600, 600)));
        if (sets == 4) {
            // Cells without a set: column 1 of the second row starts at 500 + 8 = 508 and 700 + 8
            // = 708. The chakra check takes column 2, at 2 * (600 + 8) = 1216 and 608.
            QVERIFY(allWhite(fieldPicture, QRect(508, 708, 500, 700)));
            QVERIFY(allWhite(chakraPicture, QRect(1216, 608, 600, 600)));
        }
        const QString path = TestSupport::homePath() + QStringLiteral("/grid.png");
        // The flag chooses the chakra grid here as it does in gridPicture, so the file must have
        // the chakra size.
        QVERIFY(panel.saveAsPicture(path, true));
        QCOMPARE(QImage(path).size(), chakras);
    }

    void nothingToSave()
    {
        CompareFieldsWidget panel;
        QVERIFY(panel.isEmpty());
        QVERIFY(!panel.saveAsPicture(TestSupport::homePath() + QStringLiteral("/none.png"), false));
    }

    // A set without an energy field keeps its place with an empty panel: the next set shows
    // its own pictures, not the ones of the set before.
    void setWithoutField()
    {
        CompareFieldsWidget panel;
        AuraWidget aura;
        // Leaves the panel with three sets and the aura with two, the case where one index used
        // for both would show the wrong pictures.
        addSets(panel, aura, m_session.get(), 3, {1});
        panel.correctAuraData(&aura);
        panel.prepareAll();
        QCOMPARE(panel.picturePanel(0)->count(), 3);
        QCOMPARE(panel.picturePanel(1)->count(), 0);
        QCOMPARE(panel.picturePanel(2)->count(), 3);
        auto* grid = panel.findChild<QGridLayout*>(QStringLiteral("CompareEfieldsProjGridLayout"));
        QCOMPARE(grid->itemAtPosition(0, 2)->widget(), panel.picturePanel(2));
        // The third set is the aura's second one.
        QCOMPARE(aura.count(), 2);
        // The panel's index 2 stands against the aura's index 1, because set 1 was not loaded into
        // the aura.
        QCOMPARE(panel.picturePanel(2)->getImage(0).toImage(),
            aura.getAuraImage(1, 0, true, true, false, 1.0, ImagePalette::IMAGE_NEW_PALETTE)
                .toImage());
    }

    // The energy caption of the last set follows a corrected energy.
    void correctedEnergy()
    {
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), 2);
        // Changes the aura alone; the panel's caption follows through correctAuraData below. The
        // caption shows whole numbers, so 37.6 becomes 38.
        aura.correctLastAuraData(m_session->fingerParams(true), 37.6);
        panel.correctAuraData(&aura);
        QCOMPARE(
            panel.picturePanel(1)->getBottomText(1), QStringLiteral("Energy 38 Joules (×10ˉ²)"));
        // The first set has to keep its own energy, which shows that the correction reached the
        // last one alone.
        QVERIFY(panel.picturePanel(0)->getBottomText(1) != panel.picturePanel(1)->getBottomText(1));
    }

    void startPage_data()
    {
        QTest::addColumn<bool>("field");
        QTest::newRow("energy field") << true;
        QTest::newRow("chakras only") << false;
    }

    void startPage()
    {
        QFETCH(bool, field);
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), 2);
        panel.setVisibleEfield(field);
        panel.prepareAll();
        // The panel is not on screen, so isVisible() would be false for its children;
        // isVisibleTo() tells what would show if the panel did.
        for (const char* name : {"CompareEFieldProjLeftButton", "CompareEFieldProjFrontButton",
                 "CompareEFieldProjRightButton"})
            QCOMPARE(button(panel, name)->isVisibleTo(&panel), field);
        QCOMPARE(button(panel, "CompareEFieldProjFrontButton")->isChecked(), field);
        QCOMPARE(panel.isChakrasSelected(), !field);
        QCOMPARE(currentPage(panel)->objectName(),
            field ? QStringLiteral("CompareEfieldProjPage") : QStringLiteral("CompareChakrasPage"));
        if (field)
            QCOMPARE(panel.picturePanel(1)->currentIndex(), 1);
        // The choice outlives a reset.
        panel.reset();
        // setVisibleEfield is not called again, so the page seen now comes from the choice made
        // before the reset.
        addSets(panel, aura, m_session.get(), 1);
        panel.prepareAll();
        QCOMPARE(panel.isChakrasSelected(), !field);
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("page");
        // Pictures are numbered left 0, front 1, right 2. The chakra button changes the page and
        // leaves the pictures at the front one.
        QTest::newRow("left") << "CompareEFieldProjLeftButton" << 0 << "CompareEfieldProjPage";
        QTest::newRow("right") << "CompareEFieldProjRightButton" << 2 << "CompareEfieldProjPage";
        QTest::newRow("chakras") << "CompareEFieldChakrasButton" << 1 << "CompareChakrasPage";
    }

    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(int, picture);
        QFETCH(QString, page);
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), 2);
        panel.prepareAll();
        button(panel, qPrintable(name))->click();
        QCOMPARE(currentPage(panel)->objectName(), page);
        // One click has to move the panels of both sets, or different projections would stand side
        // by side.
        QCOMPARE(panel.picturePanel(0)->currentIndex(), picture);
        QCOMPARE(panel.picturePanel(1)->currentIndex(), picture);
    }

    void nervousCentres()
    {
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), 2);
        // There is no prepareAll here: the switch must reach chakra views that are already added,
        // and the button's text with them.
        panel.setOnlyCenters(true);
        QVERIFY(panel.chakraView(0)->onlyCenters());
        QVERIFY(panel.chakraView(1)->onlyCenters());
        QCOMPARE(
            button(panel, "CompareEFieldChakrasButton")->text(), QStringLiteral("Nervous centers"));
        panel.setOnlyCenters(false);
        QVERIFY(!panel.chakraView(1)->onlyCenters());
        QCOMPARE(button(panel, "CompareEFieldChakrasButton")->text(), QStringLiteral("Chakras"));
    }

    // The pictures of one projection get the size of the largest, centred on transparency.
    void picturesOfOneSize()
    {
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), 2);
        // The second set's front picture gives the size to reach. The first set's is replaced by a
        // red one of half that size, which leaves a transparent margin of a quarter on each side.
        const QSize large = panel.picturePanel(1)->getImage(1).size();
        QPixmap small(large / 2);
        small.fill(Qt::red);
        panel.picturePanel(0)->replacePicture(
            1, small, QStringLiteral("top"), QStringLiteral("bottom"));
        panel.prepareAll();
        const QImage centred = panel.picturePanel(0)->getImage(1).toImage();
        QCOMPARE(centred.size(), large);
        // The middle pixel lies inside the red picture and the corner in the margin, so the two
        // checks tell centring from stretching.
        QCOMPARE(centred.pixelColor(large.width() / 2, large.height() / 2), QColor(Qt::red));
        QCOMPARE(centred.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(panel.picturePanel(0)->getTopText(1), QStringLiteral("top"));
        QCOMPARE(panel.picturePanel(0)->getBottomText(1), QStringLiteral("bottom"));
    }

    void resetStartsAgain()
    {
        CompareFieldsWidget panel;
        AuraWidget aura;
        addSets(panel, aura, m_session.get(), 2);
        panel.reset();
        QVERIFY(panel.isEmpty());
        addSets(panel, aura, m_session.get(), 1);
        auto* grid = panel.findChild<QGridLayout*>(QStringLiteral("CompareEfieldsChakraLayout"));
        // The new set must take the first cell again, which it can't if the layout still counts
        // the sets from before the reset.
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), panel.chakraView(0));
        QCOMPARE(panel.count(), 1);
    }
};

GLIMORA_TEST_MAIN(TestCompareFieldsWidget)
#include "tst_comparefieldswidget.moc"
