#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QWebSocket>

#include <memory>

class ReplayScript;

// The device end of the relay for tests: registers a camera that plays a replay script and
// answers the requests that the relay forwards ("send" reads and writes, "setparams").
class FakeDeviceEnd : public QObject
{
    Q_OBJECT

public:
    FakeDeviceEnd(std::shared_ptr<ReplayScript> script, QObject* parent = nullptr);

    // Registers with the chip id, a login and the post-processing parameters in the query.
    void connectTo(const QUrl& relay, const QString& chipId, const QVariantMap& parameters);
    bool isConnected() const;

    QList<QVariantMap> receivedParameters;

private:
    void receive(const QString& message);

    QWebSocket m_socket;
    std::shared_ptr<ReplayScript> m_script;
};
