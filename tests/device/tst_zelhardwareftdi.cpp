/*
 * Checks what the FTDI transport and the D2XX functions under it do when there is no device to
 * talk to: empty lists, error texts and refused handles. The last tests need no device at all, as
 * they call two static functions that turn raw words into a chip id.
 */
#include "app/debuglogger.h"
#include "device/zelhardwareftdi.h"
#include "platform/ftd2xx.h"

#include "testsupport.h"

#include <QSet>

// The FTDI transport and its D2XX layer without hardware: no test may need a camera.
class TestZelHardwareFTDI : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugLogger::instance()->setLogPath(QStringLiteral("logs")); }

    void listsNoneWithoutDevice()
    {
        // Starts at a value other than zero, so that a call which leaves the count untouched can't
        // pass for an empty list.
        quint32 count = 99;
        QCOMPARE(FT_CreateDeviceInfoList(&count), FT_OK);
        char serial[FT_SERIAL_NUMBER_SIZE];
        char description[FT_DESCRIPTION_SIZE];
        quint32 flags = 0;
        FT_HANDLE handle = nullptr;
        // Indexes start at 0, so the count itself is one past the last device. This holds with or
        // without an adapter attached.
        QCOMPARE(FT_GetDeviceInfoDetail(
                     count, &flags, nullptr, nullptr, nullptr, serial, description, &handle),
            FT_DEVICE_NOT_FOUND);
        if (count > 0)
            QSKIP("an FTDI device is attached to this machine");

        ZelHardwareFTDI ftdi;
        QVERIFY(ftdi.listDevices());
        QVERIFY(ftdi.items().isEmpty());
        QVERIFY(!ftdi.open(QIODevice::ReadWrite));
        QCOMPARE(ftdi.lastError(), QStringLiteral("FTDI Device not found."));
        // With a preferred name the error is a different one: it carries the D2XX status number
        // instead of the general text.
        ftdi.setPrefferedName(QStringLiteral("A50285BI"));
        QVERIFY(!ftdi.open(QIODevice::ReadWrite));
        QCOMPARE(ftdi.lastError(),
            QStringLiteral("FTDI Device open error: %1").arg(FT_DEVICE_NOT_FOUND));
        QVERIFY(!ftdi.isOpen());
    }

    void closedTransport()
    {
        ZelHardwareFTDI ftdi;
        QCOMPARE(ftdi.getName(), QStringLiteral("FTDI"));
        QVERIFY(ftdi.autoConnect());
        QCOMPARE(ftdi.icon(), QStringLiteral("chip.svg"));
        QVERIFY(!ftdi.checkConnection());
        QCOMPARE(ftdi.bytesAvailable(), qint64(0));
        // Kept for the next open.
        QVERIFY(ftdi.setTimeout(5000));
        QCOMPARE(ftdi.timeout(), 5000u);
    }

    void foreignHandlesAreRefused()
    {
        // The address of a local variable is a non-null pointer that no FT_OpenEx returned, so a
        // mere null check would let it through.
        int notAHandle = 0;
        FT_HANDLE bogus = &notAHandle;
        char buffer[4] = {};
        quint32 count = 0;
        quint16 word = 0;
        QCOMPARE(FT_Read(bogus, buffer, 4, &count), FT_INVALID_HANDLE);
        QCOMPARE(FT_Write(nullptr, buffer, 4, &count), FT_INVALID_HANDLE);
        QCOMPARE(FT_GetQueueStatus(bogus, &count), FT_INVALID_HANDLE);
        QCOMPARE(FT_GetStatus(bogus, &count, &count, &count), FT_INVALID_HANDLE);
        QCOMPARE(FT_ReadEE(bogus, 67, &word), FT_INVALID_HANDLE);
        QCOMPARE(FT_SetTimeouts(bogus, 1, 1), FT_INVALID_HANDLE);
        QCOMPARE(FT_Close(bogus), FT_INVALID_HANDLE);
        FT_HANDLE handle = bogus;
        char serial[] = "NOPE";
        // 8 is none of the D2XX open-by flags; the next call has a valid flag but no serial
        // number.
        QCOMPARE(FT_OpenEx(serial, 8, &handle), FT_INVALID_PARAMETER);
        QCOMPARE(FT_OpenEx(nullptr, FT_OPEN_BY_SERIAL_NUMBER, &handle), FT_INVALID_PARAMETER);
    }

    void scrambleIsAPermutation()
    {
        QSet<quint8> seen;
        // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would not
        // end.
        for (int value = 0; value < 256; ++value)
            seen.insert(ZelHardwareFTDI::scrambleBitShift(quint8(value)));
        // 256 inputs with 256 different results: no two bytes collide.
        QCOMPARE(seen.size(), 256);
    }

    // Settings and the service know cameras by this id: it must never change.
    void chipIds_data()
    {
        QTest::addColumn<quint32>("words");
        QTest::addColumn<QString>("chipId");
        QTest::newRow("zero") << 0x00000000u << QStringLiteral("A5C31E69");
        QTest::newRow("all ones") << 0xFFFFFFFFu << QStringLiteral("5A3CE196");
        QTest::newRow("mixed") << 0x12345678u << QStringLiteral("6D885AAF");
        // The id keeps its eight digits: 0xABC is padded to 00000ABC.
        QTest::newRow("leading zeros") << 0x820F9E5Cu << QStringLiteral("00000ABC");
    }

    void chipIds()
    {
        QFETCH(quint32, words);
        QFETCH(QString, chipId);
        // The low half goes first: 0x12345678 is passed as 0x5678, 0x1234.
        QCOMPARE(ZelHardwareFTDI::chipIdFromWords(quint16(words & 0xFFFF), quint16(words >> 16)),
            chipId);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestZelHardwareFTDI)
#include "tst_zelhardwareftdi.moc"
