// The message a second start hands over: the input is what a process of the same user writes
// to the running instance's socket before it hangs up. The running instance takes the text of
// the declared length when all of it came, nothing otherwise, and goes on listening: a
// well-formed message sent after it still arrives, alone.
#include "fuzzsupport.h"
#include "platform/qtlocalpeer.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocalSocket>

#include <memory>

namespace {
std::unique_ptr<QtLocalPeer> s_peer;
QStringList s_received;

const QString Marker = QStringLiteral("end of input");

QByteArray framed(const QByteArray& payload)
{
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out << quint32(payload.size());
    return block + payload;
}

void send(const QByteArray& bytes)
{
    QLocalSocket socket;
    socket.connectToServer(s_peer->socketName());
    FUZZ_CHECK(socket.waitForConnected(5000));
    socket.write(bytes);
    socket.waitForBytesWritten(5000);
    socket.disconnectFromServer();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::init(argc, argv);
    s_peer = std::make_unique<QtLocalPeer>(
        QStringLiteral("GlimoraFuzz-%1").arg(QCoreApplication::applicationPid()));
    FUZZ_CHECK(!s_peer->isClient());
    QObject::connect(s_peer.get(), &QtLocalPeer::messageReceived,
        [](const QString& message) { s_received.append(message); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);
    s_received.clear();
    send(input);
    send(framed(Marker.toUtf8()));
    // Connections are taken in the order they came: the marker comes last.
    while (!s_received.contains(Marker))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    QStringList expected;
    if (input.size() >= 4) {
        QDataStream in(input);
        quint32 declared = 0;
        in >> declared;
        if (declared <= quint32(input.size() - 4))
            expected.append(QString::fromUtf8(input.mid(4, int(declared))));
    }
    expected.append(Marker);
    FUZZ_CHECK(s_received == expected);
    return 0;
}
