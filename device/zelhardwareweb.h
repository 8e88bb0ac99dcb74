#pragma once

#include "device/relaylink.h"
#include "device/zelhardware.h"

#include <QAbstractSocket>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <QVariantMap>

class QTimer;
class QWebSocket;

// A camera attached to another installation, reached through the relay service: every read
// and write of the camera protocol becomes one JSON request over a WebSocket, answered by the
// remote installation's device end. Lives in the device thread; each request blocks it until
// the answer comes, at most waitTime() ms. Answers carry no request reference, so they are
// matched by their order: the answer that a timed-out request still gets is dropped. A listed
// camera's identifier is its chip id, which names it in every request.
class ZelHardwareWeb : public ZelHardware, public RelayLink
{
    Q_OBJECT

public:
    static constexpr const char* Name = "Web";
    static constexpr int RelayPort = 8080;
    static constexpr int DefaultWaitTime = 10000;
    static constexpr int ListInterval = 1000;
    static constexpr int ReconnectDelay = 1000;
    // Received messages are logged up to this length.
    static constexpr int LogLength = 2000;

    // ws://<relay host>:8080/, the relay address of both ends.
    static QUrl relayUrl();

    explicit ZelHardwareWeb(const QUrl& relay = relayUrl(), QObject* parent = nullptr);
    ~ZelHardwareWeb() override;

    QString getName() const override;
    bool autoConnect() const override;
    // The list comes from the relay's last "list" message.
    bool listDevices() override;
    bool checkConnection() override;
    void close() override;
    qint64 bytesAvailable() const override;
    RelayLink* relayLink() override;

    // One "send" request; true when it was answered.
    bool sendDeviceCommand(bool read, const QJsonValue& value, QJsonValue& result);
    bool getDeviceParameters();
    // The remote side's post-processing ("setparams").
    void setDeviceParameters(const QVariantMap& parameters) override;
    // The remote camera's post-processing as "getparams" gave it at open.
    QVariantMap deviceParameters() const override;

    int waitTime() const { return m_waitTime; }
    void setWaitTime(int ms) { m_waitTime = ms; }

public slots:
    void sendListCommand();
    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(const QString& message);
    void connectError(QAbstractSocket::SocketError error);
    void connectToHost() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;
    bool internalOpenDevice() override;

private:
    void sendMessage(const QJsonObject& message);
    // Sends and waits; an answer is expected unless the relay may leave it out.
    bool request(const QJsonObject& message, QJsonValue& result, bool answerExpected = true);
    bool waitResult();
    // Fetches the bytes that the last answer reported as waiting at the camera.
    void fetchPending();

    QWebSocket* m_socket;
    QTimer* m_listTimer;
    QUrl m_relay;
    int m_waitTime = DefaultWaitTime;
    QJsonValue m_lastResult {QJsonValue::Null};
    bool m_waiting = false;
    bool m_answered = false;
    // Answers still to come for requests that stopped waiting for them.
    int m_lateAnswers = 0;
    int m_pendingBytes = 0;
    QByteArray m_readBuffer;
    QVariantMap m_deviceParameters;
};
