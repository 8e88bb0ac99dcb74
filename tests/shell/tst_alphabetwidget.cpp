#include "shell/alphabetwidget.h"

#include "testsupport.h"

#include <QSignalSpy>

namespace {
// Line height 2 pixels above the pixel size: simple enough to work the cases out by hand.
int lineHeight(int pixelSize)
{
    return pixelSize + 2;
}

QVector<AlphaPosition> letters(int count)
{
    QVector<AlphaPosition> result;
    for (int i = 0; i < count; ++i)
        result.append(AlphaPosition {QChar('A' + i), QRect(), true});
    return result;
}

bool laidOut(const AlphabetWidget& strip)
{
    for (const AlphaPosition& position : strip.letters()) {
        if (position.visible && !position.rect.isNull())
            return true;
    }
    return false;
}

QVector<int> hidden(const QVector<AlphaPosition>& positions)
{
    QVector<int> result;
    for (int i = 0; i < positions.size(); ++i) {
        if (!positions.at(i).visible)
            result.append(i);
    }
    return result;
}
} // namespace

class TestAlphabetWidget : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QVector<int>>("hiddenLetters");
        // 10 letters of 14 pixels need 140.
        QTest::newRow("fits") << 10 << 200 << 12 << 12 << QVector<int>();
        // Bottom minus top is one less than the height: an exact fit is too tall. One letter
        // of ten is less than a quarter: the first goes.
        QTest::newRow("exact fit hides one") << 10 << 140 << 12 << 12 << QVector<int> {0};
        // 30 letters of 14 need 420 in 350: (420 - 350) / 14 + 1 = 6 must go, fewer than a
        // quarter (7), so they go at once, evenly spaced.
        QTest::newRow("hide six of thirty")
            << 30 << 350 << 12 << 12 << QVector<int> {0, 5, 10, 15, 20, 25};
        // The example of five of thirty: needed 30 x 14 = 420, height 364 -> 5 go.
        QTest::newRow("hide five of thirty")
            << 30 << 364 << 12 << 12 << QVector<int> {0, 6, 12, 18, 24};
        // 20 letters of 14 need 280 in 200: 6 would go, a quarter is 5 -> shrink. At 10 pixels
        // (12 high) 240 -> 4 go < 5: hidden at 10 pixels.
        QTest::newRow("shrinks before hiding")
            << 20 << 200 << 12 << 10 << QVector<int> {0, 5, 10, 15};
        // Never below 8 pixels: at 8 (10 high) everything that does not fit goes.
        QTest::newRow("never below eight pixels")
            << 8 << 31 << 12 << 8 << QVector<int> {0, 1, 3, 4, 6};
        QTest::newRow("empty alphabet") << 0 << 10 << 12 << 12 << QVector<int>();
    }

    void layout()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        QFETCH(int, base);
        QFETCH(int, pixelSize);
        QFETCH(QVector<int>, hiddenLetters);
        QVector<AlphaPosition> positions = letters(count);
        const QRect area(0, 5, 20, height);
        QCOMPARE(AlphabetWidget::layoutLetters(positions, area, base, lineHeight), pixelSize);
        QCOMPARE(hidden(positions), hiddenLetters);
        // Visible letters stack from the top, one line each.
        int y = area.top();
        for (const AlphaPosition& position : positions) {
            if (!position.visible)
                continue;
            QCOMPARE(position.rect, QRect(0, y, 20, lineHeight(pixelSize)));
            y += lineHeight(pixelSize);
        }
    }

    void clicksHitVisibleLettersOnly()
    {
        AlphabetWidget strip;
        strip.loadAlphabet(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        strip.resize(20, 120);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip, TestSupport::PatienceMs));
        QTRY_VERIFY(laidOut(strip));
        const QVector<AlphaPosition>& positions = strip.letters();
        QVERIFY(!hidden(positions).isEmpty());
        QSignalSpy clicked(&strip, &AlphabetWidget::letterClicked);
        int visibleIndex = -1;
        for (int i = 0; i < positions.size() && visibleIndex < 0; ++i) {
            if (positions.at(i).visible)
                visibleIndex = i;
        }
        QTest::mouseClick(&strip, Qt::LeftButton, {}, positions.at(visibleIndex).rect.center());
        QTest::mouseClick(&strip, Qt::RightButton, {}, positions.at(visibleIndex).rect.center());
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().value<QChar>(), positions.at(visibleIndex).letter);

        // The hover follows the mouse and leaving removes it.
        QTest::mouseMove(&strip, positions.at(visibleIndex).rect.center());
        QTRY_COMPARE(strip.hoverIndex(), visibleIndex);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&strip, &leave);
        QCOMPARE(strip.hoverIndex(), -1);

        // A new alphabet of the same length is laid out again from the base size.
        strip.resize(20, 600);
        QTRY_VERIFY(hidden(strip.letters()).isEmpty());
        strip.loadAlphabet(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
        QVERIFY(strip.letters().first().rect.isNull());
        QTRY_VERIFY(!strip.letters().first().rect.isNull());
        QCOMPARE(strip.letters().first().letter, QChar('a'));
    }
};

GLIMORA_TEST_MAIN(TestAlphabetWidget)
#include "tst_alphabetwidget.moc"
