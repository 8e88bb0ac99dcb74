/*
 * Drives the transport base class through a tiny subclass, then checks the emulator transport. The
 * base owns the open and close sequence and the stop flag, while the subclass supplies the actual
 * opening and the reading. The fake counts its openings and can refuse them, so a test can tell a
 * real reopen from a call the base settled by itself.
 */
#include "device/zelhardware.h"
#include "device/zelhardwareemulator.h"

#include "testsupport.h"

namespace {
// The smallest transport: opens when allowed, counts its opens, has bytes waiting.
class FakeTransport : public ZelHardware
{
public:
    QString getName() const override { return QStringLiteral("Fake"); }
    bool autoConnect() const override { return true; }
    bool checkConnection() override { return true; }
    qint64 bytesAvailable() const override { return m_pending.size(); }
    bool stopped() const { return stopRequested(); }

    bool allowOpen = true;
    int opens = 0;
    QByteArray m_pending = "left over";

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const QByteArray out = m_pending.left(int(maxSize));
        m_pending.remove(0, out.size());
        std::copy(out.cbegin(), out.cend(), data);
        return out.size();
    }
    bool internalOpenDevice() override
    {
        // Counted before the outcome is known, so refused attempts count too.
        ++opens;
        setSerial(QStringLiteral("S1"));
        setChipID(QStringLiteral("C1"));
        if (!allowOpen)
            setLastError(QStringLiteral("busy"));
        return allowOpen;
    }
};
} // namespace

class TestZelHardware : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose()
    {
        FakeTransport t;
        QVERIFY(t.listDevices());
        QVERIFY(t.items().isEmpty());
        t.stop();
        QVERIFY(t.open(QIODevice::ReadOnly)); // the stop flag is lowered first
        QVERIFY(!t.stopped());
        // The requested ReadOnly is replaced: a command transport needs both directions, and no
        // buffering by QIODevice.
        QCOMPARE(t.openMode(), QIODevice::ReadWrite | QIODevice::Unbuffered);
        // Opening twice fails before internalOpenDevice is reached, hence the count stays at 1.
        QVERIFY(!t.open(QIODevice::ReadWrite));
        QCOMPARE(t.opens, 1);
        QCOMPARE(t.serial(), QStringLiteral("S1"));

        // The base discards waiting input and writes nothing.
        QCOMPARE(t.write("cmd"), qint64(0));
        QCOMPARE(t.bytesAvailable(), qint64(0));

        t.close();
        QVERIFY(!t.isOpen());
        QVERIFY(t.stopped());
        QVERIFY(t.serial().isEmpty());
        QVERIFY(t.chipID().isEmpty());
        QVERIFY(t.lastError().isEmpty());

        // A refused opening must keep its error text, whereas the close above cleared it.
        t.allowOpen = false;
        QVERIFY(!t.open(QIODevice::ReadWrite));
        QCOMPARE(t.lastError(), QStringLiteral("busy"));
        QVERIFY(!t.isOpen());
    }

    void preferredNameReopens()
    {
        FakeTransport t;
        t.setPrefferedName(QStringLiteral("A"));
        QCOMPARE(t.opens, 0); // closed: nothing to reopen
        QVERIFY(t.open(QIODevice::ReadWrite));
        t.setPrefferedName(QStringLiteral("A"));
        QCOMPARE(t.opens, 1);
        // A changed name on an open transport closes and opens it again (1 becomes 2); the same
        // name above left it alone.
        t.setPrefferedName(QStringLiteral("B"));
        QCOMPARE(t.opens, 2);
        QVERIFY(t.isOpen());
    }

    void emulatorTransport()
    {
        ZelHardwareEmulator t;
        QCOMPARE(t.getName(), QStringLiteral("Emulator"));
        QVERIFY(!t.autoConnect());
        QCOMPARE(t.icon(), QStringLiteral("memory.svg"));
        QVERIFY(t.listDevices());
        const QVector<ZelHardwareItem> items = t.items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).id, QStringLiteral("Emulator"));
        QCOMPARE(items.at(0).serial, QStringLiteral("490048000351373135383134"));
        QCOMPARE(items.at(0).info, QStringLiteral("Zel device emulator"));

        QVERIFY(t.open(QIODevice::ReadWrite));
        QCOMPARE(t.write(QByteArray::fromHex("c00000c0")), qint64(4));
        // The reply is 12 bytes long. Asking for 11 yields nothing and uses nothing up, so the
        // next read still gets it whole: three bytes, the eight letters of "emulator" and their
        // XOR, 0x19.
        QCOMPARE(t.read(11), QByteArray());
        QCOMPARE(t.read(12), QByteArray::fromHex("450045656d756c61746f7219"));
        QVERIFY(t.checkConnection());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestZelHardware)
#include "tst_zelhardware.moc"
