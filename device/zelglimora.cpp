/*
 * Drives the camera with command exchanges over the transport and turns its raw frame into a
 * picture. Opening asks for the frame sizes, checks them and reads the parameters. The sizes stay
 * in m_imageSizeCommand, from which each transfer computes its crop and scale, so a successful
 * open has to come first. A scan starts a capture and then transfers the frame, while a scan from
 * the buffer goes straight to the transfer. Answers and notifications arrive on one byte stream,
 * so each has to be read in its turn.
 */
#include "device/zelglimora.h"

#include "app/debuglogger.h"
#include "device/getdevicestatecommand.h"
#include "device/setdischargeenergycommand.h"
#include "device/setvideocameraparameterscommand.h"
#include "device/startcommand.h"
#include "device/zelhardware.h"

#include <QThread>

#include <cstring>

namespace {
const char* const BlackLevel = "blacklevel";
const char* const Gain = "gain";
const char* const Voltage = "voltage";
const char* const Frequency = "frequency";
// The first generation's state is polled every this many seconds.
constexpr int StatePollSeconds = 5;
} // namespace

ZelGlimora::ZelGlimora(QObject* parent)
    : ZelDevice(parent)
{
    setType(DeviceType::GLIMORA);
    addParameter(DeviceParameter::Integer, QLatin1String(BlackLevel), tr("Black level [0..255]"), 0,
        0, 255, false);
    addParameter(
        DeviceParameter::Integer, QLatin1String(Gain), tr("Gain [0..255]"), 0, 0, 255, false);
    addParameter(DeviceParameter::Integer, QLatin1String(Voltage), tr("Discharge energy [0..255]"),
        0, 0, 255, false);
    // Read-only: internalWriteParams has no command for it, and its value comes from the camera's
    // state.
    addParameter(DeviceParameter::Integer, QLatin1String(Frequency), tr("Frequency, x100 Hz"), 5, 5,
        100, true);
}

bool ZelGlimora::haveFan() const
{
    return false;
}

int ZelGlimora::fanTimeout() const
{
    return 0;
}

bool ZelGlimora::setFan(bool on)
{
    // Without a fan there is nothing to switch, and the request counts as done.
    Q_UNUSED(on)
    return true;
}

bool ZelGlimora::keepsLastPicture() const
{
    // A transfer with CaptureFromBuffer fetches that picture without a new discharge.
    return true;
}

uchar ZelGlimora::byteParameter(const char* name) const
{
    const DeviceParameter* p = findParam(QLatin1String(name));
    // The three parameters written to the camera range from 0 to 255, so the mask takes nothing
    // from them. An unknown name gives 0.
    return p ? uchar(p->value().toInt() & 0xFF) : 0;
}

// Writes the command, waits for the acknowledgement and, if the command expects a response, reads
// and parses it. The parsed values stay in the command object, where the caller picks them up
// after a true result. A failure at any step ends the exchange without a retry.
bool ZelGlimora::sendCommand(ZelCommand& command) const
{
    if (!hardware())
        return false;
    uchar frame[ZelCommand::FrameSize];
    int length = 0;
    command.prepareCommand(frame, length);
    LOG.noquote() << QStringLiteral("Sending %1 %2")
                         .arg(command.getCommandName(), dumpBuffer(frame, size_t(length)));
    if (hardware()->write(reinterpret_cast<const char*>(frame), length) <= 0)
        return false;
    if (!receiveNotification(Acknowledge))
        return false;
    // A command without a response block is finished with its acknowledgement. Reading on would
    // take bytes that belong to the next notification.
    const int size = command.getResponseSize();
    if (size == 0)
        return true;
    const QByteArray response = readFromHardware(size);
    if (response.isEmpty())
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(response.constData());
    LOG.noquote()
        << QStringLiteral("Read response: %1").arg(dumpBuffer(bytes, size_t(response.size())));
    if (!command.parseResponse(bytes, response.size()))
        return false;
    LOG.noquote() << command.debugPrint();
    return true;
}

// Reads byte by byte, so that nothing after the packet is consumed. When a read brings nothing the
// result is false, and the buffer may then be partly filled.
bool ZelGlimora::receivePacketWithMarkerDetection(uchar* buffer, int length, uchar marker) const
{
    if (length <= 0)
        return true;
    if (!hardware())
        return false;
    QByteArray noise;
    int filled = 0;
    while (filled < length) {
        char byte = 0;
        if (hardware()->read(&byte, 1) != 1)
            return false;
        // The marker is looked for only until the packet has begun; later bytes of the same value
        // are data. With marker 0x45 the bytes 00 7F 45 60 25 give two noise bytes and the packet
        // 45 60 25.
        if (filled == 0 && uchar(byte) != marker) {
            noise.append(byte);
            continue;
        }
        buffer[filled++] = uchar(byte);
    }
    if (!noise.isEmpty()) {
        LOG.noquote() << QStringLiteral("Noise bytes: %1")
                             .arg(dumpBuffer(reinterpret_cast<const uchar*>(noise.constData()),
                                 size_t(noise.size())));
    }
    return true;
}

bool ZelGlimora::receiveNotification(uchar expectedCode) const
{
    Q_UNUSED(expectedCode)
    uchar packet[NotificationSize];
    if (!receivePacketWithMarkerDetection(packet, NotificationSize, Marker))
        return false;
    LOG.noquote()
        << QStringLiteral("Receive inbound command: %1").arg(dumpBuffer(packet, NotificationSize));
    // The third byte is the exclusive or of the first two: 45 60 25 passes, because 0x45 ^ 0x60 =
    // 0x25.
    return packet[2] == (packet[0] ^ packet[1]);
}

bool ZelGlimora::checkAnalogCameraPower() const
{
    GetDeviceStateCommand state;
    if (!sendCommand(state))
        return false;
    // The start command is sent only if the camera reports itself off, which spares a running
    // camera the warm-up wait.
    return state.cameraIsOn() || ensureCameraTurnedOn();
}

bool ZelGlimora::ensureCameraTurnedOn() const
{
    StartCommand start(deviceType(), StartCommand::StartCamera);
    // Two notifications follow this command: sendCommand takes the acknowledgement, and the second
    // one reports the camera's start.
    if (!sendCommand(start) || !receiveNotification(CameraStarted))
        return false;
    // Blocks the calling thread for the whole warm-up of 3 seconds.
    QThread::msleep(CameraWarmUpMs);
    return true;
}

int ZelGlimora::captureMode2StartMode(int captureMode)
{
    switch (captureMode) {
    case CaptureWithDischarge:
        return StartCommand::StartCapture;
    case CaptureFromBuffer:
        return StartCommand::StartTransfer;
    default:
        return StartCommand::StartCamera;
    }
}

// The result tells whether the start command was acknowledged, not whether the capture was
// reported as done. With a discharge two more notifications are awaited, first for the camera and
// then for the capture, and the second is awaited even if the first was missing.
bool ZelGlimora::analogCameraStartAndDigitizeImage(int captureMode) const
{
    StartCommand start(deviceType(), captureMode2StartMode(captureMode));
    const bool started = sendCommand(start);
    // A missing notification costs only what follows it.
    if (started && captureMode != CaptureFromBuffer && !receiveNotification(CameraStarted))
        hardware()->read(DrainSize);
    if (started && captureMode == CaptureWithDischarge && !receiveNotification(CaptureDone))
        hardware()->read(DrainSize);
    return started;
}

// Fetches the raw frame, cuts the borders off and brings the rest to the output size. The output
// buffer is touched only after a complete frame has arrived, so a failed transfer leaves the
// caller's data as it was.
bool ZelGlimora::receiveImageFromAnalogCamera(QByteArray& out) const
{
    StartCommand transfer(deviceType(), StartCommand::StartTransfer);
    if (!sendCommand(transfer))
        return false;
    const qint64 inputWidth = m_imageSizeCommand.inputWidth();
    const qint64 inputHeight = m_imageSizeCommand.inputHeight();
    const qint64 width = m_imageSizeCommand.outputWidth();
    const qint64 height = m_imageSizeCommand.outputHeight();
    const qint64 borders = m_imageSizeCommand.borders();
    const qint64 inputSize = inputWidth * inputHeight;

    LOG.noquote() << QStringLiteral("Start receive image");
    const QByteArray raw = readFrameFromHardware(inputSize);
    if (raw.isEmpty())
        return false;
    // A frame with a zero-filled rest would pass for a picture of a weak glow.
    if (raw.size() < inputSize) {
        LOG.noquote()
            << QStringLiteral("Image transfer ended short: %1/%2").arg(raw.size()).arg(inputSize);
        return false;
    }
    LOG.noquote() << QStringLiteral("End receive image");

    out.resize(int(width * height));
    const qint64 regionWidth = inputWidth - 2 * borders;
    const qint64 regionHeight = inputHeight - 2 * borders;
    const char* source = raw.constData();
    char* target = out.data();
    // Without scaling whole rows can be copied; only the borders are skipped.
    if (width == regionWidth && height == regionHeight) {
        for (qint64 y = 0; y < height; ++y) {
            std::memcpy(
                target + y * width, source + (borders + y) * inputWidth + borders, size_t(width));
        }
        return true;
    }
    for (qint64 y = 0; y < height; ++y) {
        // Picks the nearest lower source row and column without blending. If a region 700 wide
        // goes to an output 350 wide, x = 1 reads column 1 * 700 / 350 = 2 of the region, and the
        // last, x = 349, reads 698, still inside it.
        const char* row = source + (borders + y * regionHeight / height) * inputWidth + borders;
        for (qint64 x = 0; x < width; ++x)
            target[y * width + x] = row[x * regionWidth / width];
    }
    return true;
}

// Every mode ends with a transfer; the mode decides what happens before it. The frame in the
// camera's buffer needs neither power check nor start, and a start would replace what is to be
// fetched.
bool ZelGlimora::captureImage(QByteArray& out, int captureMode, bool checkPower) const
{
    if (captureMode != CaptureFromBuffer) {
        // A camera that does not switch on is tried all the same.
        if (checkPower)
            checkAnalogCameraPower();
        if (!analogCameraStartAndDigitizeImage(captureMode))
            return false;
    }
    return receiveImageFromAnalogCamera(out);
}

bool ZelGlimora::makeScan(QByteArray& frame, bool& compressed, bool fromBuffer)
{
    compressed = false;
    const int mode = fromBuffer ? CaptureFromBuffer : CaptureWithDischarge;
    // The power check costs an extra exchange and possibly the warm-up, and is made only for the
    // type GLIMORA.
    return captureImage(frame, mode, type() == DeviceType::GLIMORA);
}

bool ZelGlimora::imageSizeIsSound() const
{
    const qint64 inputWidth = m_imageSizeCommand.inputWidth();
    const qint64 inputHeight = m_imageSizeCommand.inputHeight();
    const qint64 width = m_imageSizeCommand.outputWidth();
    const qint64 height = m_imageSizeCommand.outputHeight();
    const qint64 borders = m_imageSizeCommand.borders();
    // Borders must leave something of the frame: an input 100 wide with borders of 50 leaves 0 and
    // is refused. The products are computed in 64 bits, so large reported sizes cannot overflow
    // before they are compared. That the output sizes are above zero is checked by internalOpen.
    return inputWidth - 2 * borders > 0 && inputHeight - 2 * borders > 0
        && inputWidth * inputHeight <= MaxFrameBytes && width * height <= MaxFrameBytes;
}

bool ZelGlimora::internalOpen()
{
    // The sizes are reset before the query because this member outlives a single exchange and is
    // used again at each open.
    m_imageSizeCommand.resetParams();
    if (sendCommand(m_imageSizeCommand) && m_imageSizeCommand.outputWidth() > 0
        && m_imageSizeCommand.outputHeight() > 0) {
        if (imageSizeIsSound()) {
            // The image size is published only after the check, and the open still fails if the
            // parameters cannot be read.
            setImageSize(
                QSize(m_imageSizeCommand.outputWidth(), m_imageSizeCommand.outputHeight()));
            return readParams();
        }
        LOG.noquote() << QStringLiteral("Wrong image size");
        LOG.noquote() << QStringLiteral("The camera reports nonsense: %1")
                             .arg(m_imageSizeCommand.debugPrint());
        return false;
    }
    LOG.noquote() << QStringLiteral("Wrong image size");
    return false;
}

// One state query supplies all four values. If it fails, the stored parameters stay unchanged and
// no signal is sent.
bool ZelGlimora::readParams()
{
    GetDeviceStateCommand state;
    if (!sendCommand(state))
        return false;
    setParameter(QLatin1String(BlackLevel), state.blackLevel());
    setParameter(QLatin1String(Gain), state.gain());
    setParameter(QLatin1String(Voltage), state.voltageCode());
    setParameter(QLatin1String(Frequency), state.impulseLengthCode());
    emit parametersChanged();
    return true;
}

// The names only select the commands; the values come from the parameter list, which must already
// hold the new ones. A name without a command is passed over and counts as written.
bool ZelGlimora::internalWriteParams(const QStringList& names)
{
    if (names.contains(QLatin1String(Voltage))) {
        SetDischargeEnergyCommand energy;
        energy.setVoltageCode(byteParameter(Voltage));
        if (!sendCommand(energy))
            return false;
    }
    // Gain and black level travel in one command, so a change of either sends the stored value of
    // the other along with it.
    if (names.contains(QLatin1String(BlackLevel)) || names.contains(QLatin1String(Gain))) {
        SetVideoCameraParametersCommand video;
        video.setGain(byteParameter(Gain));
        video.setBlackLevel(byteParameter(BlackLevel));
        return sendCommand(video);
    }
    return true;
}

void ZelGlimora::processTicker(int counter)
{
    // Polls at 0, 5, 10 and so on, and only for the type GLIMORA.
    if (type() != DeviceType::GLIMORA || counter % StatePollSeconds != 0)
        return;
    GetDeviceStateCommand state;
    // The answer reaches the log through sendCommand but not the parameters, and a failed poll has
    // no consequence here.
    sendCommand(state);
}
