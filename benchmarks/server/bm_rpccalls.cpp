/*
 * Measures blocking JSON-RPC calls over loopback, client and server sharing one process. The
 * server owns a listening socket, an accepting thread and one more thread per connection; the
 * benchmark writes its port into the settings and only then creates the source that sends the
 * calls. The client side is released before the server leaves scope, whose destructor wakes and
 * joins its threads. The count of accepted connections is reported beside the timing.
 */
#include "app/appconfig.h"
#include "app/deployment.h"
#include "app/utils.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"

#include "benchsupport.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A hundred sequential JSON-RPC calls through the program's data source against a small
// HTTP/1.1 server of its own that keeps its connections alive and answers each request with
// one write, as ordinary servers do. What a call costs beyond the server's own time is the
// client's: a request that leaves in two writes waits for the server's delayed acknowledgement.
namespace {

const int CallsPerRound = 100;

// m_mutex guards m_sockets and m_connections, which the accepting thread fills and the destructor
// walks; the two atomics are used without it.
class KeepAliveServer
{
public:
    KeepAliveServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, and getsockname below reads back which one, so
        // parallel runs do not collide.
        address.sin_port = 0;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listener, 16);
        socklen_t length = sizeof(address);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }

    ~KeepAliveServer()
    {
        // Set before the shutdown that wakes accept, so that the loop returns instead of serving a
        // further connection.
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        // Joined before m_mutex is taken: acceptLoop may still need that lock to record a last
        // connection, and holding it here would deadlock. Afterwards neither vector can grow.
        m_acceptor.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        // The shutdown makes a blocked recv in serve return; without it the joins below could wait
        // forever on an idle connection.
        for (int socket : m_sockets)
            ::shutdown(socket, SHUT_RDWR);
        for (std::thread& thread : m_connections)
            thread.join();
    }

    int port() const { return m_port; }
    int connections() const { return m_accepted; }

private:
    void acceptLoop()
    {
        for (;;) {
            const int socket = ::accept(m_listener, nullptr, nullptr);
            if (socket < 0 || m_stopping) {
                if (socket >= 0)
                    ::close(socket);
                return;
            }
            ++m_accepted;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sockets.push_back(socket);
            m_connections.emplace_back([this, socket] { serve(socket); });
        }
    }

    // Reads requests one after the other on the connection until the client closes it.
    static void serve(int socket)
    {
        QByteArray buffer;
        char chunk[16384];
        for (;;) {
            const int headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                const QByteArray head = buffer.left(headerEnd).toLower();
                const int at = head.indexOf("content-length:");
                const int length = at < 0
                    ? 0
                    : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
                // A request may arrive in pieces or together with the next one. With the header
                // ending at 120 and a length of 57, 120 + 4 + 57 = 181 bytes are needed: fewer
                // lead to another recv, and bytes past 181 stay buffered for the next turn.
                if (buffer.size() >= headerEnd + 4 + length) {
                    const QJsonObject request
                        = QJsonDocument::fromJson(buffer.mid(headerEnd + 4, length)).object();
                    buffer.remove(0, headerEnd + 4 + length);
                    const QJsonObject answer {{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                        {QStringLiteral("id"), request.value(QStringLiteral("id"))},
                        {QStringLiteral("result"), QJsonObject {{QStringLiteral("errorcode"), 0}}}};
                    const QByteArray body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
                    const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                             "Content-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n"
                        + body;
                    // MSG_NOSIGNAL turns a connection the client has closed into an error return;
                    // a SIGPIPE would end the whole benchmark.
                    if (::send(socket, reply.constData(), reply.size(), MSG_NOSIGNAL) < 0)
                        break;
                    continue;
                }
            }
            const ssize_t got = ::recv(socket, chunk, sizeof(chunk), 0);
            if (got <= 0)
                break;
            buffer.append(chunk, static_cast<int>(got));
        }
        ::close(socket);
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping {false};
    std::atomic<int> m_accepted {0};
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_connections;
};

void BM_SequentialCallsOnOneConnection(benchmark::State& state)
{
    KeepAliveServer server;
    AppConfig::instance()->load(getSettingsFileName());
    AppConfig::instance()->setValue(QLatin1String(Deployment::KeyServiceHost),
        QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    std::unique_ptr<ContentSource> source(ContentSourceManager::instance()->createSource());
    const QJsonObject params {{QStringLiteral("expid"), 1},
        {QStringLiteral("comments"),
            QStringLiteral("A comment of a few words, as a session call carries.")}};

    int failed = 0;
    for (auto _ : state) {
        for (int i = 0; i < CallsPerRound; ++i) {
            if (source->sendBlockingRequest(QStringLiteral("exp_updateExpComments"), params).type()
                != QJsonRpcMessage::Response)
                ++failed;
        }
    }
    source.reset();
    NetworkManager::free();
    ContentSourceManager::free();
    AppConfig::free();

    // Rate and invert together give seconds per call: 10 iterations are 1000 calls, and if they
    // take 0.5 s the rate of 2000 per second is shown as 0.5 ms. UseRealTime bases this on wall
    // time, so waiting for the network counts.
    state.counters["call"]
        = benchmark::Counter(static_cast<double>(state.iterations() * CallsPerRound),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["connections"] = server.connections();
    if (failed > 0)
        state.SkipWithError("calls failed");
}
BENCHMARK(BM_SequentialCallsOnOneConnection)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

GLIMORA_BENCHMARK_MAIN()
