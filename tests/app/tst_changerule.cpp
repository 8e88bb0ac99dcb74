/*
 * Checks when assigning a real counts as a change, through an Ellipse setter with its signal and
 * through ChangeRule::assign on an atomic. Each data row gives a start value, a new value and the
 * verdict; a refused change must leave the stored bits alone and emit nothing.
 */
#include "app/changerule.h"
#include "app/ellipse.h"

#include "testsupport.h"

#include <QSignalSpy>

#include <atomic>
#include <cstring>

namespace {
// QCOMPARE on reals is itself fuzzy: this tells whether a field kept its old bits.
bool identical(double a, double b)
{
    // Comparing bytes tells 0.0 from -0.0 and 1.0 from 1.0 + 1e-15, which the row checks rely on.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

class TestChangeRule : public QObject
{
    Q_OBJECT

private slots:
    void realsChangeOnlyBeyondTheRule_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("changes");
        QTest::newRow("same") << 1.5 << 1.5 << false;
        QTest::newRow("1e-15 relative") << 1.0 << 1.0 + 1e-15 << false;
        // The limit is relative: a step of about 0.0001 at 1e9 is still no change.
        QTest::newRow("1e-13 relative, large") << 1e9 << 1e9 * (1 + 1e-13) << false;
        QTest::newRow("1e-11 relative") << 1.0 << 1.0 + 1e-11 << true;
        QTest::newRow("zero to tiny") << 0.0 << 1e-300 << true;
        QTest::newRow("tiny to zero") << 1e-300 << 0.0 << true;
        QTest::newRow("zero to negative zero") << 0.0 << -0.0 << false;
        QTest::newRow("sign") << 0.25 << -0.25 << true;
    }

    void realsChangeOnlyBeyondTheRule()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(bool, changes);
        const double expected = changes ? after : before;

        Ellipse ellipse;
        ellipse.setCx(before);
        // Attached after the first setCx(), so only the second assignment is counted.
        QSignalSpy spy(&ellipse, &Ellipse::cxChanged);
        ellipse.setCx(after);
        QCOMPARE(spy.count(), changes ? 1 : 0);
        QVERIFY(identical(ellipse.cx(), expected));

        // A field another thread reads follows the same rule.
        std::atomic<double> shared {before};
        QCOMPARE(ChangeRule::assign(shared, after), changes);
        QVERIFY(identical(shared.load(), expected));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestChangeRule)
#include "tst_changerule.moc"
