/*
 * Base of the camera models: it keeps the identity, the post-processing settings and the parameter
 * list, and offers timed reads from the hardware. open() clears the identity, lets internalOpen()
 * do the model's part and then loads the settings stored for that chip id. getImage() takes a
 * frame from makeScan() and runs the post-processing over it in place. The settings are stored per
 * camera, so the chip id must be known before they are loaded or saved.
 */
#include "device/zeldevice.h"

#include "app/appconfig.h"
#include "app/changerule.h"
#include "device/devicekeys.h"
#include "device/zelhardware.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

QString settingsKey(const QString& chipId, const char* key)
{
    return ZelDevice::settingsGroup(chipId) + QLatin1Char('/') + QLatin1String(key);
}
} // namespace

ZelDevice::ZelDevice(QObject* parent)
    : QObject(parent)
{
}

ZelDevice::~ZelDevice()
{
    // The single setters do not save, so changes made through them are stored here at the latest.
    save();
}

QString ZelDevice::settingsGroup(const QString& chipId)
{
    return QLatin1String(DeviceKeys::CameraGroupPrefix) + chipId;
}

void ZelDevice::setChipId(const QString& chipId)
{
    ChangeRule::set(this, m_chipId, chipId, &ZelDevice::chipIdChanged);
}

void ZelDevice::setSerialNumber(const QString& serialNumber)
{
    ChangeRule::set(this, m_serialNumber, serialNumber, &ZelDevice::serialNumberChanged);
}

void ZelDevice::setImageSize(const QSize& size)
{
    ChangeRule::set(this, m_imageSize, size, &ZelDevice::imageSizeChanged);
}

void ZelDevice::setProcessImage(bool on)
{
    ChangeRule::set(this, m_processImage, on, &ZelDevice::processImageChanged);
}

void ZelDevice::setProcessImageBrightness(int brightness)
{
    brightness = std::clamp(brightness, MinBrightness, MaxBrightness);
    ChangeRule::set(
        this, m_processImageBrightness, brightness, &ZelDevice::processImageBrightnessChanged);
}

void ZelDevice::setProcessImageContrast(int contrast)
{
    contrast = std::min(contrast, MaxContrast);
    ChangeRule::set(
        this, m_processImageContrast, contrast, &ZelDevice::processImageContrastChanged);
}

void ZelDevice::setProcessImageLowIntencity(int level)
{
    ChangeRule::set(
        this, m_processImageLowIntencity, level, &ZelDevice::processImageLowIntencityChanged);
}

// The old identity is cleared first, so that nothing of the previous camera stays if the opening
// fails early. loadSettings() builds its keys from the chip id and therefore has to follow
// internalOpen(). The hardware pointer stays set even when the opening fails.
bool ZelDevice::open(ZelHardware* hardware)
{
    m_hardware = hardware;
    setChipId(QString());
    setSerialNumber(QString());
    setImageSize(QSize(-1, -1));
    if (!internalOpen())
        return false;
    loadSettings();
    return true;
}

// The current value serves as the default, so a key missing from the configuration changes
// nothing. Stored numbers are limited again because the configuration may hold values out of
// range; a low level of -5 becomes 0. The members are assigned directly, without going through the
// setters and their change signals.
void ZelDevice::loadSettings()
{
    AppConfig* config = AppConfig::instance();
    m_processImage
        = config->boolValue(settingsKey(m_chipId, DeviceKeys::ProcessImage), m_processImage);
    m_processImageBrightness = std::clamp<int>(
        config->intValue(settingsKey(m_chipId, DeviceKeys::Brightness), m_processImageBrightness),
        MinBrightness, MaxBrightness);
    m_processImageContrast = std::clamp<int>(
        config->intValue(settingsKey(m_chipId, DeviceKeys::Contrast), m_processImageContrast),
        MinContrast, MaxContrast);
    m_processImageLowIntencity = std::max<int>(0,
        config->intValue(
            settingsKey(m_chipId, DeviceKeys::LowIntencity), m_processImageLowIntencity));
}

void ZelDevice::save() const
{
    // Without a chip id the keys would fall into a group that belongs to no camera.
    if (m_chipId.isEmpty())
        return;
    AppConfig* config = AppConfig::instance();
    config->setValue(settingsKey(m_chipId, DeviceKeys::ProcessImage), m_processImage);
    config->setValue(settingsKey(m_chipId, DeviceKeys::Brightness), m_processImageBrightness);
    config->setValue(settingsKey(m_chipId, DeviceKeys::Contrast), m_processImageContrast);
    config->setValue(settingsKey(m_chipId, DeviceKeys::LowIntencity), m_processImageLowIntencity);
}

bool ZelDevice::getImage(QByteArray& frame, bool& compressed, bool fromBuffer)
{
    if (!makeScan(frame, compressed, fromBuffer))
        return false;
    processImage(frame);
    return true;
}

void ZelDevice::processImage(QByteArray& frame) const
{
    if (!m_processImage || frame.isEmpty())
        return;
    // The non-const data() detaches the array, so other holders of the same frame keep the
    // unprocessed bytes.
    auto* data = reinterpret_cast<uchar*>(frame.data());
    if (m_processImageContrast != 0)
        changeBrightnessContrast(data, uint(frame.size()));
    // Runs after the contrast step, so the level is compared with the adjusted pixel values, not
    // with the scanned ones.
    if (m_processImageLowIntencity > 0)
        removeLowIntencity(data, uint(frame.size()));
}

void ZelDevice::changeBrightnessContrast(uchar* data, unsigned int count) const
{
    const double c = std::min(m_processImageContrast, MaxContrast);
    // c = 0 gives a factor of 1; c = 100 gives 355 * 259 / (159 * 255), about 2.27, which spreads
    // the values away from 128.
    const double factor = ((c + 255.0) * 259.0) / ((259.0 - c) * 255.0);
    // The same formula for every pixel value, worked out once per frame.
    std::array<uchar, 256> table;
    for (int p = 0; p < 256; ++p) {
        // With c = 100 and brightness 10, pixel 100 gives -63 + 10 + 128 = 75, and pixel 200 gives
        // 163 + 10 + 128 = 301, limited to 255. Without the clamp the conversion to uchar would
        // wrap bright pixels round to dark ones.
        const int v = int(std::trunc((p - 128) * factor)) + m_processImageBrightness + 128;
        table[size_t(p)] = uchar(std::clamp(v, 0, 255));
    }
    for (unsigned int i = 0; i < count; ++i)
        data[i] = table[data[i]];
}

void ZelDevice::removeLowIntencity(uchar* data, unsigned int count) const
{
    const int level = m_processImageLowIntencity;
    for (unsigned int i = 0; i < count; ++i) {
        // A pixel equal to the level stays: level 10 clears 9 and keeps 10. A level above 255
        // clears the whole frame.
        if (data[i] < level)
            data[i] = 0;
    }
}

void ZelDevice::setBrightnessAndContrast(int brightness, int contrast)
{
    // Switched on first because processImage() does nothing while the setting is off.
    setProcessImage(true);
    setProcessImageBrightness(brightness);
    setProcessImageContrast(contrast);
    save();
}

// Takes over the values it can and passes the names of those that changed to internalWriteParams()
// in one call. Unknown and read-only names are skipped without an error, and if nothing changed
// the result is true and the device is not written to.
bool ZelDevice::writeParams(const QVariantMap& values)
{
    QStringList changed;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        DeviceParameter* p = findParam(it.key());
        if (!p || p->readOnly())
            continue;
        if (p->assignClamped(it.value()))
            changed.append(it.key());
    }
    if (changed.isEmpty())
        return true;
    return internalWriteParams(changed);
}

bool ZelDevice::calibrated() const
{
    return m_type.type() != DeviceType::UNKNOWN;
}

QVariantMap ZelDevice::imageProcessParameters() const
{
    return {
        {QLatin1String(DeviceKeys::ProcessImage), m_processImage},
        {QLatin1String(DeviceKeys::Brightness), m_processImageBrightness},
        {QLatin1String(DeviceKeys::Contrast), m_processImageContrast},
        {QLatin1String(DeviceKeys::LowIntencity), m_processImageLowIntencity},
    };
}

// Tells what the matching setter would keep of a value, without changing the device. The limits
// repeat those of the setters, so both have to be changed together. An unknown name gives an
// invalid QVariant.
QVariant ZelDevice::takenImageProcessValue(const QString& name, const QVariant& value)
{
    if (name == QLatin1String(DeviceKeys::ProcessImage))
        return value.toBool();
    if (name == QLatin1String(DeviceKeys::Brightness))
        return std::clamp(value.toInt(), MinBrightness, MaxBrightness);
    if (name == QLatin1String(DeviceKeys::Contrast))
        return std::min(value.toInt(), MaxContrast);
    if (name == QLatin1String(DeviceKeys::LowIntencity))
        return value.toInt();
    return QVariant();
}

// Names missing from the map leave their settings as they are. The configuration is written once,
// after the last setter.
void ZelDevice::setImageProcessParameters(const QVariantMap& parameters)
{
    const QString processImage = QLatin1String(DeviceKeys::ProcessImage);
    const QString brightness = QLatin1String(DeviceKeys::Brightness);
    const QString contrast = QLatin1String(DeviceKeys::Contrast);
    const QString lowIntencity = QLatin1String(DeviceKeys::LowIntencity);
    if (parameters.contains(processImage))
        setProcessImage(parameters.value(processImage).toBool());
    if (parameters.contains(brightness))
        setProcessImageBrightness(parameters.value(brightness).toInt());
    if (parameters.contains(contrast))
        setProcessImageContrast(parameters.value(contrast).toInt());
    if (parameters.contains(lowIntencity))
        setProcessImageLowIntencity(parameters.value(lowIntencity).toInt());
    save();
}

bool ZelDevice::keepsLastPicture() const
{
    return false;
}

// Hands out the data() of each parameter, in the order they were added, rather than the objects
// owned by the device.
DeviceParameterList ZelDevice::parameterList() const
{
    DeviceParameterList list;
    list.reserve(m_parameters.size());
    for (const DeviceParameter* p : m_parameters)
        list.append(p->data());
    return list;
}

// Compares names exactly, case included. If a name was added twice, the first one is found; null
// means there is none.
DeviceParameter* ZelDevice::findParam(const QString& name) const
{
    const auto it = std::find_if(m_parameters.cbegin(), m_parameters.cend(),
        [&name](const DeviceParameter* p) { return p->name() == name; });
    return it == m_parameters.cend() ? nullptr : *it;
}

// Limits the value and stores it in the local parameter. Unlike writeParams() it takes read-only
// parameters too and does not call internalWriteParams(). An unknown name is ignored.
void ZelDevice::setParameter(const QString& name, const QVariant& value)
{
    if (DeviceParameter* p = findParam(name))
        p->setValue(p->clamped(value));
}

DeviceConnectionInfo ZelDevice::info() const
{
    DeviceConnectionInfo info;
    // Set without a check, so this is meant for a device whose open() has succeeded.
    info.open = true;
    info.type = m_type.type();
    info.chipId = m_chipId;
    info.serialNumber = m_serialNumber;
    info.imageSize = m_imageSize;
    info.haveFan = haveFan();
    info.fanTimeout = fanTimeout();
    info.calibrated = calibrated();
    info.imageProcessParameters = imageProcessParameters();
    return info;
}

// The bytes 0A FF give "[0x0a, 0xff]"; a count of 0 gives "[]".
QString ZelDevice::dumpBuffer(const uchar* data, size_t count) const
{
    QStringList bytes;
    bytes.reserve(int(count));
    for (size_t i = 0; i < count; ++i)
        bytes.append(QStringLiteral("0x%1").arg(data[i], 2, 16, QLatin1Char('0')));
    return QLatin1Char('[') + bytes.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Repeats the read because one call may deliver just a part. It stops at the first result of 0 or
// less and returns what has arrived: for 1000 bytes asked and reads of 600, 300 and 0 the result
// has 900. Callers must compare the size with what they asked for.
QByteArray ZelDevice::readFromHardware(qint64 count) const
{
    QByteArray data;
    if (!m_hardware || count <= 0)
        return data;
    data.resize(int(count));
    qint64 received = 0;
    while (received < count) {
        const qint64 n = m_hardware->read(data.data() + received, count - received);
        if (n <= 0)
            break;
        received += n;
    }
    data.resize(int(received));
    return data;
}

// Lengthens the timeout by the time the bytes need on the line and sets the old one again
// afterwards, also when the data came short. At 1,000,000 baud, for example, 1,000,000 bytes would
// add 10,000 ms.
QByteArray ZelDevice::readFrameFromHardware(qint64 count) const
{
    if (!m_hardware)
        return QByteArray();
    // Ten bits a byte on the line.
    const qint64 transferMs = count * 10 * 1000 / CameraBaudRate;
    const unsigned int timeout = m_hardware->timeout();
    // The sum is formed in 64 bits and capped at UINT_MAX; otherwise the conversion could wrap to
    // a very short timeout.
    m_hardware->setTimeout(unsigned(std::min<qint64>(qint64(timeout) + transferMs, UINT_MAX)));
    const QByteArray data = readFromHardware(count);
    m_hardware->setTimeout(timeout);
    return data;
}

// Pointers obtained from findParam() or addParameter() are invalid after this.
void ZelDevice::clearParameters()
{
    qDeleteAll(m_parameters);
    m_parameters.clear();
}

void ZelDevice::appendParameter(DeviceParameter* parameter)
{
    // The device becomes the owner, so the caller must not delete the parameter.
    parameter->setParent(this);
    m_parameters.append(parameter);
}

// Creates the parameter as a child of the device and lists it at the end. The returned pointer is
// for further set-up and stays owned by the device. The name is not checked for duplicates.
DeviceParameter* ZelDevice::addParameter(DeviceParameter::Type type, const QString& name,
    const QString& description, const QVariant& value, const QVariant& min, const QVariant& max,
    bool readOnly)
{
    auto* p = new DeviceParameter(type, name, description, value, min, max, readOnly, this);
    m_parameters.append(p);
    return p;
}
