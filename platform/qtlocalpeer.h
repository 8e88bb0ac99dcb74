#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// The wire of the single-instance application: the first process of an id listens on a local
// socket that only its own user can reach; later processes connect and hand over a text.
class QtLocalPeer : public QObject
{
    Q_OBJECT

public:
    explicit QtLocalPeer(const QString& appId, QObject* parent = nullptr);
    ~QtLocalPeer() override;

    // True when another process of the same id and user listens already.
    bool isClient();
    // Sends the text to the listening process; true when it acknowledged within the time-out.
    bool sendMessage(const QString& message, int timeout);
    // The same to the server of that name (one that another process noted for its later
    // starts).
    static bool sendTo(const QString& socketName, const QString& message, int timeout);
    QString applicationId() const { return m_id; }
    QString socketName() const { return m_socketName; }

signals:
    void messageReceived(const QString& message);

private:
    void receiveConnection();

    QString m_id;
    QString m_socketName;
    std::unique_ptr<QLockFile> m_lockFile;
    QLocalServer* m_server = nullptr;
    bool m_checked = false;
    bool m_isClient = false;
};
