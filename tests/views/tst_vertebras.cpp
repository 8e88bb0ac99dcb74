/*
 * Checks how a list of vertebrae is spread over a fixed table of anchors, each a colour and a
 * position on the spine picture. The sequence of anchor indexes is tested first, then the table,
 * then the notes that load builds from both. Positions are fractions of the picture's size, so the
 * last test ties the table to the SVG.
 */
#include "views/vertebraswidget.h"

#include "app/appconfig.h"
#include "app/utils.h"
#include "document/datafile.h"
#include "document/organsparams.h"
#include "views/viewkeys.h"

#include "../document/resulttesthelpers.h"
#include "testsupport.h"

#include <QSvgRenderer>

class TestVertebras : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppConfig::instance()->load(getSettingsFileName()); }

    void anchors_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("anchor");
        // Entries count from 0, so entry 25 is the last of 26 and entry 26 wraps round to anchor
        // 0.
        QTest::newRow("26 use every anchor") << 26 << false << 25 << 25;
        QTest::newRow("a 27th starts again") << 27 << false << 26 << 0;
        QTest::newRow("no skip: entry 22") << 26 << false << 22 << 22;
        QTest::newRow("skip: entry 21") << 25 << true << 21 << 21;
        // Anchor 22 is the one left out: entries up to 21 keep their own index, and from 22 on
        // each moves up by one. That leaves 25 usable anchors, so entry 25 is the first to wrap.
        QTest::newRow("skip: entry 22") << 25 << true << 22 << 23;
        QTest::newRow("skip: entry 24") << 25 << true << 24 << 25;
        QTest::newRow("skip: a 26th starts again") << 26 << true << 25 << 0;
    }

    void anchors()
    {
        QFETCH(int, count);
        QFETCH(bool, skip);
        QFETCH(int, entry);
        QFETCH(int, anchor);
        const QVector<int> sequence = VertebrasWidget::anchorSequence(count, skip);
        QCOMPARE(sequence.size(), count);
        QCOMPARE(sequence.at(entry), anchor);
        if (skip)
            QVERIFY(!sequence.contains(VertebrasWidget::SkippedAnchor));
    }

    void womenSkipAnAnchor()
    {
        const auto& table = VertebrasWidget::anchors();
        QCOMPARE(table.size(), 26);
        // With the skip, entry 22 lands on anchor 23, so the colour and position below belong to
        // table row 23.
        const int anchor = VertebrasWidget::anchorSequence(25, true).at(22);
        QCOMPARE(table.at(anchor).first, QColor(0xcc, 0xdb, 0x00));
        QCOMPARE(table.at(anchor).second, QPointF(181.0 / 190, 505.0 / 632));
        QCOMPARE(table.at(0).second, QPointF(107.0 / 190, 8.5 / 632));
    }

    void loadPlacesOneNotePerEntry()
    {
        DataFile file;
        QVERIFY(file.load(ResultTest::fixture(QStringLiteral("fullscan"))));
        const QVector<System*>& vertebras = file.organsParams()->vertebraList();
        QVERIFY(!vertebras.isEmpty());
        VertebrasWidget widget;
        QVERIFY(widget.load(vertebras, file.userSex() != 0));
        QCOMPARE(widget.notes().size(), vertebras.size());
        QCOMPARE(widget.notes().at(1).text, vertebras.at(1)->name());
        // Entry 1 lies before the skipped anchor, so it gets anchor 1 whichever sex the fixture
        // has.
        QCOMPARE(widget.notes().at(1).position, VertebrasWidget::anchors().at(1).second);

        // An empty list is refused and also clears the notes of the earlier load.
        QVERIFY(!widget.load({}, false));
        QVERIFY(widget.notes().isEmpty());
    }

    void spinePictureMatchesTheAnchors()
    {
        QSvgRenderer picture(QString::fromLatin1(ViewKeys::VertebrasPicture));
        QVERIFY(picture.isValid());
        // These are the divisors of the anchor fractions; a picture of other proportions would
        // shift the notes off their vertebrae.
        QCOMPARE(picture.defaultSize(), QSize(190, 632));
    }
};

GLIMORA_TEST_MAIN(TestVertebras)
#include "tst_vertebras.moc"
