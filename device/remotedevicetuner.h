#pragma once

#include <QAbstractSocket>
#include <QJsonValue>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

class DeviceController;

// The device end of the relay: while a camera is connected it registers the camera with the
// relay service and carries out the byte reads, byte writes and post-processing changes that
// an operator at another installation sends. Reads and writes run in the device thread while
// the camera is idle (DeviceController::readDirect); each step is announced as an event line.
class RemoteDeviceTuner : public QObject
{
    Q_OBJECT

public:
    static constexpr int RetryInterval = 1000;
    // After this many attempts in a row that fail, one line says what failed and what to check.
    static constexpr int FailuresBeforeAdvice = 3;
    static constexpr int LogLength = 2000;
    // The most bytes one read request may ask for.
    static constexpr int MaxReadSize = 16 * 1024 * 1024;

    explicit RemoteDeviceTuner(QObject* parent = nullptr);
    // The relay at another address (tests).
    RemoteDeviceTuner(const QUrl& relay, QObject* parent);
    ~RemoteDeviceTuner() override;

    bool isRegistered() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

public slots:
    void processConnection();
    void connectToHost();
    void onConnected();
    void closed();
    void onTextMessageReceived(const QString& message);
    void connectError(QAbstractSocket::SocketError error);

signals:
    void textEvent(const QString& text);

protected:
    // One event line with the local date and time in front.
    void addEvent(const QString& text);
    void sendAnswer(int resourceId, const QJsonValue& value);

private:
    void attemptFailed();

    QTimer* m_retryTimer;
    QWebSocket m_socket;
    QUrl m_relay;
    DeviceController* m_controller;
    // Attempts that ended without a connection since the last success or camera change, and
    // whether the one now running has failed already (an error and its closing count once).
    int m_failedAttempts = 0;
    bool m_attemptFailed = false;
    QString m_lastError;
};
