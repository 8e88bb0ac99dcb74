/*
 * Tests the serial transport without a serial adapter. Listing tests feed it made-up port
 * descriptions; the others run it over a pseudo-terminal pair made by socat, with the transport on
 * the host path and the test on the camera path. A test first starts socat, then opens the
 * transport on the host path, then opens the camera end, which it reads and writes by hand or
 * hands to a thread that plays a replay script. Timing matters in the read tests, because a read
 * ends by size, by idle time or by a stop.
 */
#include "protocolscript.h"
#include "replaytransport.h"

#include "app/debuglogger.h"
#include "device/zelglimora3.h"
#include "device/zelhardwareserial.h"

#include "testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// A serial transport whose system ports are given by the test.
class ListedSerial : public ZelHardwareSerial
{
public:
    QVector<PortDescription> ports;

protected:
    // Replaces the system's list, so the results don't depend on the ports of the machine running
    // the test.
    QVector<PortDescription> systemPorts() const override { return ports; }
};

// The vendor and product identifiers are left at their defaults; itemText sets them where it needs
// them. openOverPty passes a full path as the name, so the pair is opened by its port name and not
// by the location built here.
ZelHardwareSerial::PortDescription port(const QString& name, const QString& description,
    const QString& manufacturer, const QString& serial = QString())
{
    ZelHardwareSerial::PortDescription p;
    p.portName = name;
    p.systemLocation = QStringLiteral("/dev/") + name;
    p.description = description;
    p.manufacturer = manufacturer;
    p.serialNumber = serial;
    return p;
}

// The camera's end of the pseudo-terminal pair: plain file-descriptor reads and writes.
class PeerEnd
{
public:
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process. A
    // failed open leaves a negative descriptor, which the destructor doesn't close.
    explicit PeerEnd(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY))
    {
    }
    ~PeerEnd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }

    void write(const QByteArray& bytes) const
    {
        qint64 done = 0;
        // A single write may take just a part of the bytes, so the loop goes on from where the
        // last one ended. Empty input writes nothing.
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                return;
            done += n;
        }
    }

    // The next bytes, as soon as that many have arrived (fewer only when they do not come).
    QByteArray read(int size) const
    {
        QByteArray bytes;
        QElapsedTimer timer;
        timer.start();
        pollfd p {m_fd, POLLIN, 0};
        while (bytes.size() < size && timer.elapsed() < TestSupport::PatienceMs
            && ::poll(&p, 1, int(TestSupport::PatienceMs - timer.elapsed())) > 0) {
            char chunk[4096];
            // Asks for no more than is still missing, so surplus bytes stay in the terminal for
            // the next call: with 3 of 4 bytes read, one is requested.
            const ssize_t n
                = ::read(m_fd, chunk, size_t(std::min<int>(sizeof(chunk), size - bytes.size())));
            if (n <= 0)
                break;
            bytes.append(chunk, int(n));
        }
        return bytes;
    }

    // What has arrived or arrives within the poll time (the scripted camera's loop).
    QByteArray poll(int pollMs) const
    {
        QByteArray bytes;
        pollfd p {m_fd, POLLIN, 0};
        // The first round waits up to pollMs; once something has come the wait drops to 0, so the
        // loop drains what is already there and returns without waiting for more.
        while (::poll(&p, 1, pollMs) > 0) {
            char chunk[4096];
            const ssize_t n = ::read(m_fd, chunk, sizeof(chunk));
            if (n <= 0)
                break;
            bytes.append(chunk, int(n));
            pollMs = 0;
        }
        return bytes;
    }

    // The bytes waiting in the input queue of the terminal device at the path.
    static int pending(const QString& path)
    {
        // A second, short-lived descriptor on the same terminal. FIONREAD counts the waiting bytes
        // without taking them, so the transport under test still finds them. Any failure counts as
        // 0.
        const int fd
            = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        int count = 0;
        if (fd >= 0) {
            if (::ioctl(fd, FIONREAD, &count) != 0)
                count = 0;
            ::close(fd);
        }
        return count;
    }

private:
    int m_fd;
};

// Plays a replay script as the camera on the peer end, in a thread of its own. A joined
// std::thread, so that ThreadSanitizer sees the thread's last use of the script ordered before
// the test lets it go (a QThread's wait is made inside Qt, where it does not look).
class ScriptedCamera
{
public:
    // The peer is held by reference and used by the thread, so it must outlive this object:
    // declare it first.
    ScriptedCamera(const PeerEnd& peer, std::shared_ptr<ReplayScript> script)
        : m_peer(peer)
        , m_script(std::move(script))
    {
    }
    ~ScriptedCamera()
    {
        // The flag must be raised before the join, or the loop in run() would not end. A camera
        // that was not started has no thread to join.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    ScriptedCamera(const ScriptedCamera&) = delete;
    ScriptedCamera& operator=(const ScriptedCamera&) = delete;

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }

private:
    void run()
    {
        while (!m_stop) {
            // The short poll lets the loop look at the stop flag again about every 20 ms while the
            // host is silent.
            const QByteArray written = m_peer.poll(20);
            if (!written.isEmpty())
                m_script->write(written);
            // Asked in every round, not just after a write, so an answer that becomes available
            // later is sent too.
            const QByteArray answer = m_script->read(m_script->available());
            if (!answer.isEmpty())
                m_peer.write(answer);
        }
    }

    const PeerEnd& m_peer;
    std::shared_ptr<ReplayScript> m_script;
    // Atomic because the test's thread sets it while the camera's thread reads it.
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};
} // namespace

class TestZelHardwareSerial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->setLogPath(QStringLiteral("logs"));
        // Empty when socat is not found, which startSocat() tests for.
        m_socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    }

    void cleanupTestCase() { stopSocat(); }

    void init() { DebugLogger::instance()->clear(); }

    // One matching field is enough: the first row matches by description alone, the second by
    // manufacturer alone. The comparison is case-sensitive.
    void listing_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<bool>("listed");
        QTest::newRow("camera's description") << "Zel Camera"
                                              << "Prolific" << true;
        QTest::newRow("FTDI adapter") << "USB Serial Converter"
                                      << "FTDI" << true;
        QTest::newRow("other letter case") << "zel camera"
                                           << "ftdi" << false;
        QTest::newRow("modem") << "Modem"
                               << "Acme" << false;
        QTest::newRow("nothing known") << ""
                                       << "" << false;
    }

    void listing()
    {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(bool, listed);
        ListedSerial serial;
        serial.ports = {port(QStringLiteral("ttyUSB0"), description, manufacturer)};
        QVERIFY(serial.listDevices());
        QCOMPARE(serial.items().size(), listed ? 1 : 0);
    }

    void itemText()
    {
        ListedSerial serial;
        ZelHardwareSerial::PortDescription withIds
            = port(QStringLiteral("ttyUSB1"), QString(), QStringLiteral("FTDI"), "A50285BI");
        withIds.hasVendorIdentifier = true;
        // Printed in hexadecimal without prefix or leading zeros: 0x0403 becomes "403" in the
        // expected text, not the decimal 1027.
        withIds.vendorIdentifier = 0x0403;
        withIds.hasProductIdentifier = true;
        withIds.productIdentifier = 0x6001;
        serial.ports
            = {port(QStringLiteral("ttyS0"), QStringLiteral("Zel Camera"), QString()), withIds};
        QVERIFY(serial.listDevices());
        const QVector<ZelHardwareItem> items = serial.items();
        QCOMPARE(items.size(), 2);
        // Empty strings and identifiers without their has-flag all show as N/A.
        QCOMPARE(items.at(0).info,
            QStringLiteral("Port: ttyS0\n Location: /dev/ttyS0\n Description: Zel Camera\n "
                           "Manufacturer: N/A\n Serial number: N/A\n Vendor Identifier: N/A\n "
                           "Product Identifier: N/A\n"));
        QCOMPARE(items.at(1).name, QStringLiteral("ttyUSB1"));
        QCOMPARE(items.at(1).id, QStringLiteral("ttyUSB1"));
        QCOMPARE(items.at(1).serial, QStringLiteral("A50285BI"));
        QVERIFY(items.at(1).info.contains(
            QStringLiteral(" Description: N/A\n Manufacturer: FTDI\n Serial number: A50285BI\n "
                           "Vendor Identifier: 403\n Product Identifier: 6001\n")));
    }

    void openNeedsAPort()
    {
        // Three failures in turn: no port at all gives no error text, a port without a preferred
        // name asks for a selection, and a preferred name that is not listed is still tried and
        // reports the system's error.
        ListedSerial serial;
        QVERIFY(!serial.open(QIODevice::ReadWrite));
        QVERIFY(serial.lastError().isEmpty());
        serial.ports = {port(QStringLiteral("ttyUSB0"), QString(), QStringLiteral("FTDI"))};
        QVERIFY(!serial.open(QIODevice::ReadWrite));
        QCOMPARE(serial.lastError(), QStringLiteral("Preffered port not selected"));
        serial.setPrefferedName(QStringLiteral("/nonexistent/ttyZ9"));
        QVERIFY(!serial.open(QIODevice::ReadWrite));
        QVERIFY2(serial.lastError().startsWith(
                     QStringLiteral("Failed to open port /nonexistent/ttyZ9, error: ")),
            qPrintable(serial.lastError()));
    }

    void writesReachTheCamera()
    {
        startSocat();
        ListedSerial serial;
        openOverPty(serial);
        QCOMPARE(serial.serial(), QStringLiteral("PTY1"));
        const PeerEnd camera(m_cameraPath);
        QCOMPARE(serial.write(QByteArray::fromHex("c00000c0")), qint64(4));
        QCOMPARE(camera.read(4), QByteArray::fromHex("c00000c0"));

        // A command goes into an empty input channel: what came before it is dropped.
        // No events run meanwhile, as inside an exchange: the bytes wait in the system.
        camera.write("stale bytes");
        QElapsedTimer timer;
        timer.start();
        // Waits until all 11 bytes of "stale bytes" are in the host's queue. Were the command
        // written sooner, some could arrive after the transport has emptied its input and be taken
        // for the answer.
        while (PeerEnd::pending(m_hostPath) < 11 && timer.elapsed() < TestSupport::PatienceMs)
            QThread::yieldCurrentThread();
        QCOMPARE(PeerEnd::pending(m_hostPath), 11);
        serial.write(QByteArray(1, char(0xC1)));
        QCOMPARE(camera.read(1), QByteArray(1, char(0xC1)));
        camera.write("answer");
        // Reading exactly "answer" shows that none of the stale bytes survived the write.
        QCOMPARE(serial.read(6), QByteArray("answer"));
        serial.close();
        QVERIFY(!serial.checkConnection());
        QVERIFY(!serial.isOpen());
    }

    void readFraming_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("all at once") << QByteArray(100, 'a') << QByteArray() << 100 << QByteArray();
        QTest::newRow("60, then silence")
            << QByteArray(60, 'a') << QByteArray() << 60 << QByteArray();
        // The read wants 100 bytes: 60 come at once and 40 of the later 50 complete it, so 10 stay
        // behind for the next read.
        QTest::newRow("60, then 50 within the idle time")
            << QByteArray(60, 'a') << QByteArray(50, 'b') << 100 << QByteArray(10, 'b');
    }

    void readFraming()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, later);
        QFETCH(int, expected);
        QFETCH(QByteArray, left);
        startSocat();
        ListedSerial serial;
        openOverPty(serial);
        // The framing rule is about time: the later bytes come 200 ms after the first, well
        // within an idle time of two seconds even on a loaded machine. (This delay is the
        // scenario, not a wait for a result.)
        const int idle = 2000;
        // The time-out is an idle time, counted from the last byte received, not a limit for the
        // whole read.
        serial.setTimeout(idle);
        const PeerEnd camera(m_cameraPath);
        camera.write(first);
        // The thread uses the camera end by reference, so it must be waited for before that object
        // goes. In rows with no later bytes its write does nothing.
        QScopedPointer<QThread> writer(QThread::create([&camera, later] {
            QThread::msleep(200);
            camera.write(later);
        }));
        writer->start();
        QElapsedTimer timer;
        timer.start();
        const QByteArray data = serial.read(100);
        // Taken before waiting for the writer, so the time that wait takes is not counted as
        // reading time.
        const qint64 elapsed = timer.elapsed();
        writer->wait();
        QCOMPARE(data.size(), expected);
        QCOMPARE(data, (first + later).left(expected));
        // A short frame ends one idle time after its last byte, not earlier.
        if (expected < 100)
            QVERIFY2(elapsed >= idle - ZelHardwareSerial::WaitSlice,
                qPrintable(QString::number(elapsed)));
        // Bytes beyond the requested size must not be lost: the second read gets the 10 that
        // remained.
        if (!left.isEmpty()) {
            QCOMPARE(serial.read(left.size()), left);
        }
    }

    void stopEndsARead()
    {
        startSocat();
        ListedSerial serial;
        openOverPty(serial);
        // The idle time is as long as the test's patience, so a read that ignored the stop would
        // fail the elapsed check below.
        serial.setTimeout(TestSupport::PatienceMs);
        const PeerEnd camera(m_cameraPath);
        camera.write("12345");
        // The stop comes a moment after the read began to wait; on a loaded machine it may
        // come before the read starts, which ends the read the same way. Only a read that the
        // stop does not end runs into the idle time.
        QScopedPointer<QThread> stopper(QThread::create([&serial] {
            QThread::msleep(300);
            serial.stop();
        }));
        stopper->start();
        QElapsedTimer timer;
        timer.start();
        // What had arrived is not handed out by a stopped read.
        QCOMPARE(serial.read(100), QByteArray());
        QVERIFY(timer.elapsed() < TestSupport::PatienceMs);
        // The thread holds a reference to the transport and must be done before the transport is
        // destroyed.
        stopper->wait();
    }

    void thirdGenerationCameraOverThePort()
    {
        startSocat();
        ListedSerial serial;
        openOverPty(serial);
        using namespace ProtocolScript;
        // 60 by 51 is 3060 pixels, which the twelve runs built below fill exactly: 12 times 255.
        const QByteArray list = parameterList(textRecord("chip_id", "A1B2") + intRecord("width", 60)
            + intRecord("height", 51) + floatRecord("advance", 25.0f));
        QByteArray runs;
        // Each pair is a run length and a pixel value, here 255 pixels of value i. The whole image
        // travels in 24 bytes after its two leading ones.
        for (int i = 0; i < 12; ++i)
            runs += QByteArray::fromHex("ff") + char(i);
        auto replay = script(hostSends(QByteArray(1, char(0xC1))) + cameraSends(list)
            + hostSends(QByteArray(1, char(0xC2)))
            + cameraSends(QByteArray::fromHex("0101") + runs));
        const PeerEnd peer(m_cameraPath);
        ScriptedCamera camera(peer, replay);
        // The camera needs its own thread because the model's calls below block this one until
        // their answers come.
        camera.start();
        ZelGlimora3 model;
        QVERIFY(model.open(&serial));
        QCOMPARE(model.imageSize(), QSize(60, 51));
        QByteArray frame;
        bool compressed = false;
        QVERIFY(model.getImage(frame, compressed, false));
        QVERIFY(compressed);
        // The image arrives as runs but is handed out expanded, one byte per pixel.
        QCOMPARE(frame.size(), 60 * 51);
        // The last run covers pixels 2805 to 3059, so pixel 2806 has its value, 11.
        QCOMPARE(frame.at(255 * 11 + 1), char(11));
        QVERIFY2(replay->mismatches().isEmpty(), qPrintable(replay->mismatches().join('\n')));
    }

private:
    void startSocat()
    {
        if (m_socat.isEmpty())
            QSKIP("socat is not installed (scripts/install-deps.sh installs it): no "
                  "pseudo-terminal pair for the serial transport");
        // Ends the last pair before its directory is replaced, so each test starts with new
        // terminals and no bytes left from the test before.
        stopSocat();
        m_dir.reset(new QTemporaryDir());
        m_cameraPath = m_dir->filePath(QStringLiteral("camera"));
        m_hostPath = m_dir->filePath(QStringLiteral("host"));
        m_process.reset(new QProcess());
        // Raw mode without echo passes each byte through unchanged. A terminal in its usual mode
        // could translate control bytes or send the host's commands back to it as input.
        m_process->start(m_socat,
            {QStringLiteral("pty,raw,echo=0,link=") + m_cameraPath,
                QStringLiteral("pty,raw,echo=0,link=") + m_hostPath});
        QVERIFY2(m_process->waitForStarted(5000), qPrintable(m_process->errorString()));
        // A started process doesn't mean that the links exist yet, and opening either path too
        // early would fail.
        QTRY_VERIFY(QFile::exists(m_cameraPath) && QFile::exists(m_hostPath));
    }

    // Does nothing without a process, so it can be called before the first start and again at
    // cleanup.
    void stopSocat()
    {
        if (!m_process)
            return;
        m_process->terminate();
        m_process->waitForFinished(5000);
        m_process.reset();
    }

    void openOverPty(ListedSerial& serial)
    {
        // The manufacturer gets the port through the listing filter, and the serial number is what
        // writesReachTheCamera expects back.
        serial.ports
            = {port(m_hostPath, QString(), QStringLiteral("FTDI"), QStringLiteral("PTY1"))};
        // Must be set before opening, since open() fails without a preferred port.
        serial.setPrefferedName(m_hostPath);
        QVERIFY2(serial.open(QIODevice::ReadWrite), qPrintable(serial.lastError()));
    }

    QString m_socat;
    QScopedPointer<QTemporaryDir> m_dir;
    // Declared after the directory, so it is destroyed first and socat ends before its links are
    // removed.
    QScopedPointer<QProcess> m_process;
    QString m_cameraPath;
    QString m_hostPath;
};

GLIMORA_TEST_GUILESS_MAIN(TestZelHardwareSerial)
#include "tst_zelhardwareserial.moc"
