/*
 * Settles which process of an id is the first one, and carries texts from the others to it. The
 * constructor only derives names; the first isClient call probes for a listener or starts one, and
 * its outcome holds for the life of the object. sendTo writes a length and the UTF-8 text, then
 * waits for Ack, while receiveConnection reads the same layout, acknowledges and emits
 * messageReceived. The two sides of this exchange have to change together.
 */
#include "platform/qtlocalpeer.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
const char Ack[] = "ack";

// The user id of the process at the other end of a local socket, -1 when unknown.
qint64 peerUid(qintptr descriptor)
{
    struct ucred cred
    {
    };
    socklen_t len = sizeof(cred);
    // The kernel recorded these credentials when the connection was made; they are not data the
    // peer sends. As a qint64 the result keeps -1 apart from every 32-bit user id.
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return -1;
    return static_cast<qint64>(cred.uid);
}

// The timeout covers the whole wait, not each read: with 5000 ms, if two of four bytes come after
// 1000 ms, the next round waits at most 4000. When the peer disconnects, bytes already buffered
// still count.
bool waitForBytes(QLocalSocket& socket, qint64 count, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (socket.bytesAvailable() < count) {
        const int left = timeout - static_cast<int>(timer.elapsed());
        if (left <= 0 || !socket.waitForReadyRead(left))
            return socket.bytesAvailable() >= count;
    }
    return true;
}
} // namespace

QtLocalPeer::QtLocalPeer(const QString& appId, QObject* parent)
    : QObject(parent)
    , m_id(appId)
{
    // The hash keeps ids apart that look the same once cut to 24 characters and stripped of
    // slashes.
    const QByteArray idHash
        = QCryptographicHash::hash(appId.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString base = QDir::tempPath()
        + QStringLiteral("/qtsingleapp-%1-%2-%3")
              .arg(appId.left(24).remove(QLatin1Char('/')), QString::fromLatin1(idHash))
              .arg(::getuid());
    m_socketName = base;
    m_lockFile = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
}

QtLocalPeer::~QtLocalPeer() = default;

bool QtLocalPeer::isClient()
{
    if (m_checked)
        return m_isClient;

    // The lock makes "is anybody listening, else listen" one step between two starting
    // processes.
    m_lockFile->setStaleLockTime(10000);
    // Without the lock after five seconds the check goes on all the same, and the unlock below is
    // skipped.
    const bool locked = m_lockFile->tryLock(5000);

    QLocalSocket probe;
    probe.connectToServer(m_socketName);
    if (probe.waitForConnected(500)) {
        // The probe sends nothing, so receiveConnection on the other side gets no length and emits
        // no message.
        probe.disconnectFromServer();
        m_isClient = true;
    } else {
        // A crashed process can leave its socket file behind, which would make listen fail.
        // Removing it is right only after the probe found nobody, or a live server would lose its
        // name.
        QLocalServer::removeServer(m_socketName);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        if (m_server->listen(m_socketName)) {
            connect(m_server, &QLocalServer::newConnection, this, &QtLocalPeer::receiveConnection);
        } else {
            qWarning("Single instance: can't listen on %s: %s", qPrintable(m_socketName),
                qPrintable(m_server->errorString()));
        }
        // Also set when listen failed: the process then runs as the first one, but later starts
        // can't reach it.
        m_isClient = false;
    }
    if (locked)
        m_lockFile->unlock();
    m_checked = true;
    return m_isClient;
}

bool QtLocalPeer::sendMessage(const QString& message, int timeout)
{
    if (!isClient())
        return false;
    return sendTo(m_socketName, message, timeout);
}

bool QtLocalPeer::sendTo(const QString& socketName, const QString& message, int timeout)
{
    QLocalSocket socket;
    QElapsedTimer timer;
    timer.start();
    bool connected = false;
    // The running instance may be starting its server just now.
    for (int i = 0; i < 2 && !connected; ++i) {
        socket.connectToServer(socketName);
        connected = socket.waitForConnected(timeout / 2);
        if (!connected)
            QThread::msleep(250);
    }
    if (!connected)
        return false;

    const QByteArray payload = message.toUtf8();
    QByteArray block;
    {
        QDataStream out(&block, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        // The length counts UTF-8 bytes, not characters, in big-endian order: "hi" goes out as 00
        // 00 00 02 68 69.
        out << static_cast<quint32>(payload.size());
    }
    block.append(payload);
    socket.write(block);
    const int left = qMax(100, timeout - static_cast<int>(timer.elapsed()));
    if (!socket.waitForBytesWritten(left))
        return false;
    if (!waitForBytes(socket, qstrlen(Ack), left))
        return false;
    return socket.read(qstrlen(Ack)) == Ack;
}

void QtLocalPeer::receiveConnection()
{
    QLocalSocket* socket = m_server->nextPendingConnection();
    if (!socket)
        return;
    // Only processes of our own user may talk to us.
    if (peerUid(socket->socketDescriptor()) != static_cast<qint64>(::getuid())) {
        socket->abort();
        socket->deleteLater();
        return;
    }

    const int timeout = 5000;
    QString message;
    bool ok = waitForBytes(*socket, 4, timeout);
    if (ok) {
        quint32 size = 0;
        QDataStream in(socket);
        in.setVersion(QDataStream::Qt_5_15);
        in >> size;
        // A command line is small; refuse anything that is plainly not one.
        ok = size <= 16 * 1024 * 1024 && waitForBytes(*socket, size, timeout);
        if (ok)
            message = QString::fromUtf8(socket->read(size));
    }
    if (ok) {
        // The acknowledgement goes out before messageReceived is emitted, so a slow handler does
        // not use up the sender's timeout. An empty text (size 0) is acknowledged and emitted too.
        socket->write(Ack, qstrlen(Ack));
        socket->waitForBytesWritten(1000);
    }
    socket->disconnectFromServer();
    socket->deleteLater();
    if (ok)
        emit messageReceived(message);
}
