#pragma once

#include "device/zelhardwareitem.h"

#include <QIODevice>
#include <QVector>
#include <mutex>

#include <atomic>

class RelayLink;

// The byte channel between the device thread and one kind of camera connection. A transport
// is created, used and deleted in the device thread; only stop(), the read-only accessors
// (name, icon, items) and the capability questions (providesChipId, relayLink) are called from
// other threads. Callers tell the kinds of transport apart by these questions, never by name.
class ZelHardware : public QIODevice
{
    Q_OBJECT

public:
    static constexpr unsigned int DefaultTimeout = 2000;

    explicit ZelHardware(QObject* parent = nullptr);
    ~ZelHardware() override;

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    void close() override;

    virtual QString getName() const = 0;
    virtual bool autoConnect() const = 0;
    // Lists the reachable devices into items(); false when the listing itself failed.
    virtual bool listDevices();
    // Whether the opened device is still reachable; asked once a second.
    virtual bool checkConnection() = 0;
    virtual bool setTimeout(unsigned int ms);
    // Whether the connection itself reads the camera's chip id from the hardware (into
    // chipID() at open): a first-generation camera, whose protocol can't tell it, works only
    // over such a transport. The base says no.
    virtual bool providesChipId() const;
    // The operations of a transport to a camera of another installation; null (the base) for
    // a camera attached here.
    virtual RelayLink* relayLink();
    unsigned int timeout() const { return m_timeout; }

    // Reopens at once when the transport is open and the name changes.
    void setPrefferedName(const QString& name);
    QString prefferedName() const { return m_prefferedName; }
    QString lastError() const { return m_lastError; }
    QString serial() const { return m_serial; }
    QString chipID() const { return m_chipId; }
    void setChipID(const QString& chipId);
    QString icon() const { return m_icon; }
    QString deviceDescription() const { return m_deviceDescription; }
    // A copy: the device thread refills the list while dialogs read it.
    QVector<ZelHardwareItem> items() const;

public slots:
    // Ends a wait for the camera; safe from any thread.
    virtual void stop();

protected:
    // Discards waiting input and writes nothing; transports call it before writing a command.
    qint64 writeData(const char* data, qint64 len) override;
    // Opens the device named by prefferedName(); sets the last error on failure.
    virtual bool internalOpenDevice() = 0;

    bool stopRequested() const { return m_stop.load(); }
    void setLastError(const QString& text) { m_lastError = text; }
    void setSerial(const QString& serial) { m_serial = serial; }
    void setIcon(const QString& icon) { m_icon = icon; }
    void appendItem(const ZelHardwareItem& item);
    // Replaces the whole list at once, for transports whose list arrives as a whole.
    void setItems(const QVector<ZelHardwareItem>& items);

private:
    unsigned int m_timeout = DefaultTimeout;
    const QString m_deviceDescription;
    std::atomic<bool> m_stop {false};
    QString m_prefferedName;
    QString m_lastError;
    QString m_serial;
    QString m_chipId;
    QString m_icon;
    mutable std::mutex m_itemsMutex;
    QVector<ZelHardwareItem> m_items;
};
