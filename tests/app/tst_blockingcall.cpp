/*
 * Holds BlockingCall to its contract: work given to afterCalls() waits while a call object is
 * alive and then runs from the event loop, once per context and method however often it was asked
 * for. Calls nest by scope, so the blocks in the tests decide when the last one ends. The tests
 * read static counters, which init() sets back to zero before each test.
 */
#include "app/blockingcall.h"

#include "testsupport.h"

namespace {
// Counts how often each of its methods ran, also on an object deleted meanwhile.
class Recorder : public QObject
{
public:
    static inline int s_drains = 0;
    static inline int s_refreshes = 0;

    void drain() { ++s_drains; }
    void refresh() { ++s_refreshes; }
};
} // namespace

class TestBlockingCall : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Recorder::s_drains = 0;
        Recorder::s_refreshes = 0;
    }

    void workWaitsForTheLastCallAndRunsOnce()
    {
        Recorder recorder;
        {
            const BlockingCall outer;
            {
                const BlockingCall inner;
                BlockingCall::afterCalls(&recorder, &Recorder::drain);
                BlockingCall::afterCalls(&recorder, &Recorder::refresh);
            }
            // Asked again while the outer call still runs.
            BlockingCall::afterCalls(&recorder, &Recorder::drain);
            // Turning the event loop here shows the work is truly held: had the end of the inner
            // call released it, drain would run now.
            QCoreApplication::processEvents();
            QVERIFY(BlockingCall::isRunning());
            QCOMPARE(Recorder::s_drains, 0);
        }
        QVERIFY(!BlockingCall::isRunning());
        // Queued: nothing runs inside the destructor of the last call.
        QCOMPARE(Recorder::s_drains, 0);
        QTRY_COMPARE(Recorder::s_drains, 1);
        QTRY_COMPARE(Recorder::s_refreshes, 1);
        // drain was asked for twice, so a second run would show up in this extra turn.
        QCoreApplication::processEvents();
        QCOMPARE(Recorder::s_drains, 1);
    }

    void withoutACallWorkRunsAtTheNextTurn()
    {
        Recorder recorder;
        BlockingCall::afterCalls(&recorder, &Recorder::drain);
        QCOMPARE(Recorder::s_drains, 0);
        QTRY_COMPARE(Recorder::s_drains, 1);
    }

    void aDeletedContextIsLeftAlone()
    {
        auto* recorder = new Recorder;
        auto* kept = new Recorder;
        {
            const BlockingCall call;
            BlockingCall::afterCalls(recorder, &Recorder::drain);
            BlockingCall::afterCalls(kept, &Recorder::refresh);
            delete recorder;
        }
        // The refresh of the kept object proves the waiting work was released; without it, a drain
        // count of zero could just mean too early.
        QTRY_COMPARE(Recorder::s_refreshes, 1);
        QCOMPARE(Recorder::s_drains, 0);
        delete kept;
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestBlockingCall)
#include "tst_blockingcall.moc"
