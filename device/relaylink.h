#pragma once

#include <QVariantMap>

// What a transport to a camera of another installation offers beyond its byte channel: it
// reaches the relay only when asked (a scan for cameras), and the remote side keeps the
// camera's post-processing, which the local model takes at open and hands back whenever it
// changes here. Such a transport returns itself from ZelHardware::relayLink(); the device
// worker calls these in the device thread.
class RelayLink
{
public:
    virtual ~RelayLink() = default;

    // Connects to the relay, which from then on lists its cameras.
    virtual void connectToHost() = 0;
    // The remote camera's post-processing as the opening found it.
    virtual QVariantMap deviceParameters() const = 0;
    // Hands the local model's post-processing to the remote side.
    virtual void setDeviceParameters(const QVariantMap& parameters) = 0;
};
