/*
 * Checks how a FingersGridWidget builds its finger panels, numbers them, fills them from a
 * measured session or from offline text, and joins them into one picture. A case first sets the
 * grid up with panels, then loads a fixture session, and compares the whole grid at once through
 * the lists made by indexes() and emptiness(). Two ways of matching run through the cases:
 * ten-finger grids place a record by its finger, one-finger grids by its order. Each case has its
 * own grid and session; only the application configuration is shared.
 */
#include "views/fingersgridwidget.h"

#include "app/appconfig.h"
#include "app/ellipse.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/fingerparams.h"
#include "document/offlinefingercache.h"
#include "views/fingerpanel.h"

#include "../document/resulttesthelpers.h"
#include "testsupport.h"

#include <QGridLayout>

namespace {

// Lists the index of each panel in the order of the grid. Position and index are different things:
// after a removal the positions close up, while the indexes keep the gap.
QVector<int> indexes(const FingersGridWidget& grid)
{
    QVector<int> result;
    for (const FingerPanel* panel : grid.getPanels())
        result.append(grid.indexOf(panel));
    return result;
}

// The flag at position i belongs to the panel that getPanel(i) returns, not to the panel with
// index i.
QVector<bool> emptiness(const FingersGridWidget& grid)
{
    QVector<bool> result;
    for (const FingerPanel* panel : grid.getPanels())
        result.append(panel->isEmptyImage());
    return result;
}

} // namespace

class TestFingersGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    void indexesKeepTheirGaps()
    {
        FingersGridWidget grid;
        grid.setupFingersGrid(4,
            {FingerType::FINGER_1R, FingerType::FINGER_2R, FingerType::FINGER_3R,
                FingerType::FINGER_4R},
            nullptr, nullptr, nullptr, nullptr);
        QCOMPARE(indexes(grid), QVector<int>({0, 1, 2, 3}));
        // Removes by index; the panel behind it moves up to position 2 but keeps its index 3.
        grid.removePanel(grid.findPanelByIndex(2));
        QCOMPARE(indexes(grid), QVector<int>({0, 1, 3}));
        QVERIFY(!grid.findPanelByIndex(2));
        QCOMPARE(grid.lastIndex(), 3);
        grid.addPanel(FingerType::FINGER_5R, nullptr, nullptr, nullptr, nullptr);
        // The new panel takes the last index plus one, 3 + 1 = 4. The freed 2 is not given out
        // again, so an index never comes to mean another panel here.
        QCOMPARE(indexes(grid), QVector<int>({0, 1, 3, 4}));
        QCOMPARE(grid.getPanel(2), grid.findPanelByIndex(3));
        // A position outside the grid, past the end or negative, gives null.
        QVERIFY(!grid.getPanel(4));
        QVERIFY(!grid.getPanel(-1));

        grid.clear();
        QCOMPARE(grid.count(), 0);
        // An empty grid answers -1, so that last index plus one starts at 0.
        QCOMPARE(grid.lastIndex(), -1);
    }

    void currentFingerIgnoresStrangers()
    {
        FingersGridWidget grid;
        grid.setupQuorGrid(nullptr, nullptr);
        QCOMPARE(grid.count(), 10);
        QCOMPARE(grid.getLayout()->columnCount(), 5);
        // The right hand fills the first row of five, so position 5 is the first tile of the left
        // hand.
        QCOMPARE(grid.getPanel(5)->finger(), FingerType::FINGER_1L);
        grid.setCurrentFinger(3);
        // A panel that was never added to this grid.
        FingerPanel stranger;
        grid.setCurrentFinger(-1);
        grid.setCurrentFinger(10);
        grid.setCurrentFinger(&stranger);
        // Positions out of range and a foreign panel are ignored: they neither move the mark nor
        // clear it.
        for (int i = 0; i < grid.count(); ++i)
            QCOMPARE(grid.getPanel(i)->active(), i == 3);
        grid.setCurrentFinger(grid.getPanel(7));
        QVERIFY(grid.getPanel(7)->active());
        // Only one panel is current at a time, so marking the eighth has to unmark the fourth.
        QVERIFY(!grid.getPanel(3)->active());
    }

    // The panels stand for the hands: a right-to-left window keeps the thumbs on the left.
    void handsKeepTheirSidesRightToLeft()
    {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        // The window on the stack is the parent and deletes the grid.
        auto* grid = new FingersGridWidget(&window);
        grid->setupQuorGrid(nullptr, nullptr);
        grid->resize(500, 200);
        // The window is never shown, so the layout has to be run by hand before the geometries
        // mean anything.
        grid->getLayout()->activate();
        for (int row = 0; row < 2; ++row) {
            // The first tile of each row, 0 and 5, is the thumb; the last, 4 and 9, is the little
            // finger.
            const FingerPanel* thumb = grid->getPanel(row * 5);
            const FingerPanel* little = grid->getPanel(row * 5 + 4);
            QVERIFY(thumb->geometry().right() < little->geometry().left());
        }
    }

    void fullScanFillsEveryFinger()
    {
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(QStringLiteral("fullscan"))));
        FingersGridWidget grid;
        grid.setupQuorGrid(nullptr, nullptr);
        QVERIFY(grid.load(&file, false));
        QCOMPARE(emptiness(grid), QVector<bool>(10, false));
        QCOMPARE(grid.getPanel(6)->finger(), FingerType::FINGER_2L);
    }

    // A session measured with fingers missing shows the fingers it has, each on its tile, and
    // empties the tiles of the others, also after a session that had them all.
    void missingFingersStayEmpty()
    {
        FingersGridWidget grid;
        grid.setupQuorGrid(nullptr, nullptr);
        DataFile full;
        QVERIFY(full.load(ResultTest::fixture(QStringLiteral("fullscan"))));
        // Fills all ten tiles first. Without that, an empty tile after the next load would not
        // show that the load cleared it.
        QVERIFY(grid.load(&full, false));

        // The left thumb's entry, empty, comes before the right thumb's record: the right
        // thumb's tile shows the right thumb.
        DataFile file;
        QVERIFY(file.load(ResultTest::fixtureWithout(
            QStringLiteral("fullscan"), QStringLiteral("energy/fingers/L1"))));
        const FingerParams* fingers = file.fingerParams(false);
        // One missing finger is enough to make loaded() false, yet the grid load below succeeds.
        // It can't serve as the test for whether there is anything to show.
        QVERIFY(!fingers->loaded());
        QVERIFY(!fingers->get(FingerType::FINGER_1L));
        // Position 1 in the list, because the entry of the missing left thumb still occupies
        // position 0. Positions in this list are not finger numbers.
        QCOMPARE(fingers->get(FingerType::FINGER_1R), fingers->fingerList().at(1));
        QVERIFY(grid.load(&file, false));
        QVector<bool> empty(10, false);
        // The finger value can be used as a position because the ten-finger grid has finger i at
        // position i.
        empty[FingerType::FINGER_1L] = true;
        QCOMPARE(emptiness(grid), empty);
        QCOMPARE(grid.getPanel(0)->finger(), FingerType::FINGER_1R);

        // A stress scan holds the two ring fingers only.
        DataFile stress;
        QVERIFY(stress.load(ResultTest::fixture(QStringLiteral("stresstest"))));
        // Setting up again replaces the ten panels. One finger is asked for twice, and both of its
        // tiles are filled from the same record.
        grid.setupFingersGrid(4,
            {FingerType::FINGER_4L, FingerType::FINGER_4R, FingerType::FINGER_1R,
                FingerType::FINGER_4L},
            nullptr, nullptr, nullptr, nullptr);
        // The tile without a record stays empty, but that alone does not fail the load.
        QVERIFY(grid.load(&stress, false));
        QCOMPARE(emptiness(grid), QVector<bool>({false, false, true, false}));

        grid.setupTwoFingersGrid(nullptr, nullptr);
        QCOMPARE(grid.getPanel(0)->finger(), FingerType::FINGER_4L);
        QCOMPARE(grid.getPanel(1)->finger(), FingerType::FINGER_4R);
        QVERIFY(grid.load(&stress, false));

        // Nothing to show: the load fails.
        DataFile none;
        QVERIFY(none.load(ResultTest::fixtureWithout(
            QStringLiteral("stresstest"), QStringLiteral("params/fingers"))));
        QVERIFY(!grid.load(&none, false));
        // A session that was never loaded at all fails in the same way.
        DataFile blank;
        QVERIFY(!grid.load(&blank, false));
    }

    void oneFingerPanelsTakeTheRecordsInOrder()
    {
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(QStringLiteral("onefinger"))));
        const int records = file.fingerParams(false)->fingerList().size();
        // With a single record the test could not tell order from coincidence.
        QVERIFY(records > 1);
        FingersGridWidget grid;
        QVERIFY(grid.setupOneFingersGrid(&file, nullptr, nullptr));
        QCOMPARE(grid.count(), records);
        QCOMPARE(grid.getLayout()->columnCount(), records);
        // No load() came before this: setting the grid up from a session also fills it.
        QCOMPARE(emptiness(grid), QVector<bool>(records, false));

        // One panel more than records: it keeps its placeholder and the load reports it.
        FingerPanel* extra
            = grid.addPanel(FingerType::FINGER_1R, nullptr, nullptr, nullptr, nullptr);
        // Unlike in the ten-finger grid, a panel without a record makes the load return false. The
        // panels that do have one are filled all the same, so false does not mean an unchanged
        // grid.
        QVERIFY(!grid.load(&file, false));
        QVERIFY(extra->isEmptyImage());
        QVERIFY(!grid.getPanel(0)->isEmptyImage());
    }

    void offlineTextRoundTrip()
    {
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(QStringLiteral("offline_fullscan"))));
        const QString text = file.offlineDataString();
        QVERIFY(!text.isEmpty());
        FingersGridWidget grid;
        // Empty pieces around the separators are no records and must not be counted.
        const int records
            = text.split(OfflineFingerCache::RecordSeparator, Qt::SkipEmptyParts).size();
        grid.setupOneFingersGridFromOffline(text, nullptr, nullptr);
        QCOMPARE(grid.count(), records);
        grid.setOffline(true);
        QVERIFY(grid.loadFromOfflineString(text, 0));
        QCOMPARE(emptiness(grid), QVector<bool>(records, false));
        // The first record is the left thumb with its ellipse centre.
        QCOMPARE(grid.getPanel(0)->finger(), FingerType::FINGER_1L);
        QCOMPARE(grid.getPanel(0)->ellipse()->cx(), 3.5);
        // Text that is loaded and saved again has to match character for character.
        QCOMPARE(grid.saveToOfflineString(), text);

        // Removing a panel removes its record.
        grid.removePanel(grid.getPanel(0));
        QCOMPARE(grid.offlineCache()->count(), records - 1);

        // An empty text builds nothing, a broken one changes nothing.
        grid.setupOneFingersGridFromOffline(QString(), nullptr, nullptr);
        // The panels left by the removal above are still there; an empty text does not clear the
        // grid.
        QCOMPARE(grid.count(), records - 1);
        const QString kept = grid.saveToOfflineString();
        // A record that can't be read makes the load fail before anything is replaced, so the
        // cache and the text saved from it stay as they were.
        QVERIFY(!grid.loadFromOfflineString(QStringLiteral("!expdatasplitter!1"), 0));
        QCOMPARE(grid.offlineCache()->count(), records - 1);
        QCOMPARE(grid.saveToOfflineString(), kept);
    }

    // A ten-finger grid shows each offline record on its finger's tile, whatever its place in
    // the text; loaded again from a session with fewer fingers, the other tiles are emptied.
    void offlineRecordsFindTheirFingers()
    {
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(QStringLiteral("offline_fullscan"))));
        const QString text = file.offlineDataString();
        FingersGridWidget grid;
        grid.setupQuorGrid(nullptr, nullptr);
        QVERIFY(grid.loadFromOfflineString(text, 0));
        QCOMPARE(emptiness(grid), QVector<bool>(10, false));
        for (int i = 0; i < 10; ++i) {
            FingerPanel* panel = grid.getPanel(i);
            QCOMPARE(int(panel->finger()), i);
            FingerType::Type cached = FingerType::FINGER_1R;
            // The cache is asked by the panel's index, not by the record's place in the text. The
            // second argument is only an output.
            QVERIFY(grid.offlineCache()->getFingerType(grid.indexOf(panel), cached));
            QCOMPARE(cached, panel->finger());
        }
        // Saving keeps the order of the loaded text, not that of the tiles: the left thumb comes
        // first in the text, although its tile is the sixth.
        QCOMPARE(grid.saveToOfflineString(), text);

        // The first three records of the text: the left thumb, the right thumb and the left
        // index finger.
        const QStringList records = text.split(OfflineFingerCache::RecordSeparator);
        QVERIFY(grid.loadFromOfflineString(
            records.mid(0, 4).join(OfflineFingerCache::RecordSeparator), 0));
        // Starts with all tiles empty and then clears the flags of the three fingers that have a
        // record.
        QVector<bool> empty(10, true);
        empty[FingerType::FINGER_1L] = empty[FingerType::FINGER_1R] = empty[FingerType::FINGER_2L]
            = false;
        QCOMPARE(emptiness(grid), empty);
    }

    void exportRowsFollowTheColumns()
    {
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(QStringLiteral("fullscan"))));
        FingersGridWidget grid;
        grid.setupQuorGrid(nullptr, nullptr);
        QVERIFY(grid.load(&file, false));
        // Ten panels: two rows of five, 10 pixels apart; the first panel alone carries its
        // sector list.
        QSize rows[2] = {QSize(0, 0), QSize(0, 0)};
        for (int i = 0; i < 10; ++i) {
            const QSize panel = grid.getPanel(i)->renderToPixmap(i == 0).size();
            QVERIFY(!panel.isEmpty());
            QSize& row = rows[i / 5];
            // The gap goes before each panel but the first of a row, so five panels have 4 * 10 =
            // 40 pixels between them. A row is as high as its highest panel.
            row = QSize(
                row.width() + panel.width() + (i % 5 ? 10 : 0), qMax(row.height(), panel.height()));
        }
        // Makes sure that the sector list really adds height; otherwise the size check below would
        // not notice a missing list.
        QVERIFY(rows[0].height() > rows[1].height());
        const QPixmap all = grid.renderToPixmap(true);
        QCOMPARE(all.size(),
            QSize(
                qMax(rows[0].width(), rows[1].width()), rows[0].height() + 10 + rows[1].height()));
        // An empty file name is refused with false.
        QVERIFY(!grid.saveAsPicture(QString(), true));
        QVERIFY(grid.saveAsPicture(TestSupport::homePath() + QStringLiteral("/grid.png"), false));
    }
};

GLIMORA_TEST_MAIN(TestFingersGrid)
#include "tst_fingersgrid.moc"
