#include "app/blockingcall.h"
#include "server/keychainpasswordstore.h"

#include "testsupport.h"

#include <QTimer>

// The desktop keyring as the login sees it. A process of its own: the keyring is asked once
// per process until it has shown itself missing.
class TestKeychainPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    // No test reaches a desktop keyring: the session bus leads nowhere, so the keyring
    // answers, late, that it is not there.
    void initTestCase()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/glimora-test-bus");
    }

    // The answer is awaited in a local event loop, as a blocking call: what must not run inside
    // one (a frame of the session, another blocking action) waits for its end.
    void theKeyringIsAwaitedAsABlockingCall()
    {
        bool waitedInside = false;
        QTimer::singleShot(0, [&waitedInside] { waitedInside = BlockingCall::isRunning(); });
        KeychainPasswordStore keyring;
        QCOMPARE(keyring.read(QStringLiteral("bob")), QString());
        QVERIFY(waitedInside);
        QVERIFY(!BlockingCall::isRunning());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestKeychainPasswordStore)
#include "tst_keychainpasswordstore.moc"
