#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <QVariantMap>
#include <QWebSocketServer>

class QWebSocket;

// A relay service on a local port, as the relay transport and the device end expect it: device
// ends register with their chip id in the query, operators list them, "send" goes to the device
// with a resource id and its "answer" back to the operator that asked, "getparams" is answered
// from the registration, "setparams" is forwarded. Tests can hold answers back.
class FakeRelay : public QObject
{
    Q_OBJECT

public:
    explicit FakeRelay(QObject* parent = nullptr);
    ~FakeRelay() override;

    bool listen();
    QUrl url() const;

    // The "send" requests that operators made so far.
    int sendRequests() const { return m_sendRequests; }
    // Holds the devices' answers back for this long from now, then passes them on in order,
    // as a slow connection would.
    void holdAnswers(int ms);
    // Drops the device's answer to the next "send".
    void dropNextAnswer() { m_dropNextAnswer = true; }
    // Leaves "getparams" unanswered.
    void ignoreGetParams() { m_ignoreGetParams = true; }
    // Answers "send" requests itself with this message instead of forwarding them.
    void answerWith(const QJsonObject& answer) { m_cannedAnswer = answer; }
    // The query items of the device end's connection.
    QVariantMap registration(const QString& device) const { return m_registrations.value(device); }
    QStringList devices() const { return m_devices.keys(); }
    // Closes every connection.
    void disconnectAll();

private:
    void connectClient();
    void receive(QWebSocket* socket, const QString& message);
    void forget(QWebSocket* socket);
    static void send(QWebSocket* socket, const QJsonObject& message);

    QWebSocketServer m_server;
    QMap<QString, QWebSocket*> m_devices;
    QMap<QString, QVariantMap> m_registrations;
    QHash<int, QWebSocket*> m_waitingOperators;
    QList<QWebSocket*> m_sockets;
    int m_nextResource = 1;
    int m_sendRequests = 0;
    bool m_holding = false;
    QList<QPair<QWebSocket*, QJsonObject>> m_heldAnswers;
    bool m_dropNextAnswer = false;
    bool m_ignoreGetParams = false;
    QJsonObject m_cannedAnswer;
};
