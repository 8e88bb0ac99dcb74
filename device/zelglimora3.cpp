/*
 * Drives the camera with single command bytes and turns the answers into device parameters and
 * image bytes. Opening reads the parameter list; names found in a table get their range and
 * access, and some of them also set the chip id, image size and device type. A scan depends on
 * that image size, because frames arrive without dimensions, so the list must have been read
 * first. Writing sends records of the same layout back, followed by a check byte. After a failed
 * scan an identification request is sent and its answer read before the next attempt.
 */
#include "device/zelglimora3.h"

#include "app/debuglogger.h"
#include "app/utilsgui.h"
#include "device/checksumdevice.h"
#include "device/zelhardware.h"

#include <QDataStream>
#include <QImage>

#include <cstring>

namespace {
const char* const ChipId = "chip_id";
const char* const Width = "width";
const char* const Height = "height";
const char* const DeviceTypeName = "device_type";
const char* const HiVolt = "hi_volt";
const char* const Battery = "battery";
const char* const FanOn = "fan_on";
const char* const FanTimeout = "fan_timeout";
constexpr int OrbelMaxHiVolt = 10000;
// The identification request doubles as the resynchronisation after a failed scan.
constexpr uchar Probe[] = {0xC0, 0x00, 0x00, 0xC0};
constexpr int ProbeAnswerSize = 12;
// A type code other than these two is handled as text, in reading and in writing.
constexpr uchar TypeInteger = 1;
constexpr uchar TypeFloat = 2;
constexpr uchar FormatRaw = 0;
constexpr uchar FormatRunLength = 1;

// How the model marks the parameters it knows. Rows only for the list read at open come first.
struct Recognised
{
    const char* name;
    const char* description;
    int min;
    int max;
    bool readOnly;
    bool atOpenOnly;
};

// The order matters, since recognise() stops at the first row that applies: device_type meets its
// open-only row when the device is opened and its later row on a re-read.
const Recognised RecognisedParameters[] = {
    {ChipId, QT_TRANSLATE_NOOP("DeviceParameter", "Chip ID"), 0, 0, true, true},
    {Width, QT_TRANSLATE_NOOP("DeviceParameter", "Width"), 0, 0, true, true},
    {Height, QT_TRANSLATE_NOOP("DeviceParameter", "Height"), 0, 0, true, true},
    {DeviceTypeName, QT_TRANSLATE_NOOP("DeviceParameter", "Device type"), 0, 0, true, true},
    {HiVolt, QT_TRANSLATE_NOOP("DeviceParameter", "Power level"), 0, 500, false, false},
    {"advance", QT_TRANSLATE_NOOP("DeviceParameter", "Advance"), 20, 5100, false, false},
    {"gain", QT_TRANSLATE_NOOP("DeviceParameter", "Black level"), 0, 255, false, false},
    {"sync", QT_TRANSLATE_NOOP("DeviceParameter", "Sync"), 0, 255, false, false},
    {"freq", QT_TRANSLATE_NOOP("DeviceParameter", "Frequency"), 0, 30, false, false},
    {Battery, QT_TRANSLATE_NOOP("DeviceParameter", "Battery"), 0, 100, true, false},
    {"cable", QT_TRANSLATE_NOOP("DeviceParameter", "Cable"), 0, 1, true, false},
    {"version", QT_TRANSLATE_NOOP("DeviceParameter", "Version"), 0, 0, true, false},
    {DeviceTypeName, QT_TRANSLATE_NOOP("DeviceParameter", "Device type"), 0, 0, true, false},
    {FanOn, QT_TRANSLATE_NOOP("DeviceParameter", "Fan on"), 0, 1, false, false},
    {FanTimeout, QT_TRANSLATE_NOOP("DeviceParameter", "Fan timeout"), 0, 255, false, false},
    {"left_cut", QT_TRANSLATE_NOOP("DeviceParameter", "Left cut"), 0, 512, false, false},
};

QString hexByte(uchar value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

// The comparison is exact, with two accepted spellings for Pixo; any other text, an empty one
// included, gives GLIMORA3.
DeviceType::Type typeFromText(const QString& text)
{
    if (text == QLatin1String("Glimora Pixo") || text == QLatin1String("Glimora pixo"))
        return DeviceType::PIXO;
    if (text == QLatin1String("Glimora Orbel"))
        return DeviceType::ORBEL;
    if (text == QLatin1String("Glimora Quor"))
        return DeviceType::QUOR;
    return DeviceType::GLIMORA3;
}

// Reading and writing must share these settings. QDataStream is big-endian by default and writes a
// float in eight bytes, which would shift everything after the first such value.
void setUpStream(QDataStream& stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
}
} // namespace

ZelGlimora3::ZelGlimora3(QObject* parent)
    : ZelDevice(parent)
{
    setProcessImage(true);
    setType(DeviceType::GLIMORA3);
}

// Reports only that the byte was written; reading the answer is left to the caller.
bool ZelGlimora3::sendCommand(uchar code) const
{
    LOG.noquote() << QStringLiteral("Sending 0x%1").arg(hexByte(code));
    const char byte = char(code);
    return hardware() && hardware()->write(&byte, 1) == 1;
}

bool ZelGlimora3::sendCommand(const uchar* bytes, int length) const
{
    LOG.noquote() << QStringLiteral("Sending %1").arg(dumpBuffer(bytes, size_t(length)));
    return hardware() && hardware()->write(reinterpret_cast<const char*>(bytes), length) == length;
}

// Does not test hardware() for null. Its callers come here after a successful sendCommand(), which
// fails when there is no hardware.
bool ZelGlimora3::readByte(uchar& byte) const
{
    char c = 0;
    if (hardware()->read(&c, 1) != 1)
        return false;
    byte = uchar(c);
    return true;
}

QString ZelGlimora3::readLine(QDataStream& stream)
{
    QByteArray text;
    for (;;) {
        quint8 c = 0;
        stream >> c;
        if (stream.status() != QDataStream::Ok)
            return QString();
        if (c == 0)
            break;
        text.append(char(c));
        // Tested after the append, so 9999 characters followed by a zero are accepted, while the
        // 10000th is refused without looking for the zero. This bounds the memory a stream without
        // a terminator can take.
        if (text.size() >= MaxTextLength)
            return QString();
    }
    return QString::fromLatin1(text);
}

// A record is a length byte, the name, a type byte and the value: four bytes for an integer or a
// float, otherwise zero-terminated text. The bytes 04, "gain", 01, 80 00 00 00 give gain = 128. A
// length of 0 marks the end of the list.
bool ZelGlimora3::readOneParam(DeviceParameter*& out, QIODevice* device)
{
    out = nullptr;
    QDataStream stream(device);
    setUpStream(stream);
    quint8 nameLength = 0;
    stream >> nameLength;
    if (stream.status() != QDataStream::Ok || nameLength == 0)
        return false;
    QByteArray name(nameLength, '\0');
    if (stream.readRawData(name.data(), nameLength) != nameLength)
        return false;
    quint8 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return false;

    auto* parameter = new DeviceParameter(this);
    // The name stops at its first zero byte; a padded name would otherwise keep the zeros in the
    // QString and match no known name.
    parameter->setName(
        QString::fromLatin1(name.constData(), int(qstrnlen(name.constData(), nameLength))));
    // Text records keep the camera's own type code, so a write sends it back unchanged.
    parameter->setTypeCode(type);
    // Read-only until recognise() decides otherwise.
    parameter->setReadOnly(true);
    QVariant value;
    if (type == TypeInteger) {
        qint32 number = 0;
        stream >> number;
        value = number;
    } else if (type == TypeFloat) {
        float number = 0;
        stream >> number;
        value = double(number);
    } else {
        const QString text = readLine(stream);
        if (!text.isEmpty())
            value = text;
    }
    // An empty text leaves the value invalid, so it is treated like a value that broke off.
    if (stream.status() != QDataStream::Ok || !value.isValid()) {
        // The device is already its parent, so without the delete the rejected parameter would
        // live on as a child until the device is destroyed.
        delete parameter;
        return true;
    }
    parameter->setValue(value);
    LOG.noquote() << parameter->toString();
    out = parameter;
    return true;
}

bool ZelGlimora3::readParamsList(bool* badChecksum)
{
    // The old parameters go before anything is sent, so a failure can leave an empty or partial
    // list; internalReadParams() clears what is left.
    clearParameters();
    if (!sendCommand(ReadParametersCommand))
        return false;
    ChecksumDevice records(hardware());
    records.open(QIODevice::ReadWrite);
    for (;;) {
        DeviceParameter* parameter = nullptr;
        if (!readOneParam(parameter, &records))
            break;
        // Gives up without setting badChecksum, which keeps internalReadParams() from trying
        // again.
        if (!parameter)
            return false;
        appendParameter(parameter);
    }
    records.close();
    uchar check = 0;
    // Read straight from the hardware, not through the ChecksumDevice, so the check byte stays out
    // of the sum it is compared with.
    if (!readByte(check)) {
        LOG.noquote() << QStringLiteral("Cant read checksum.");
        return false;
    }
    if (check != records.checksumR()) {
        LOG.noquote() << QStringLiteral("Wrong parameter list checksum 0x%1, the records give 0x%2")
                             .arg(hexByte(check), hexByte(records.checksumR()));
        // Written only on a mismatch, so the caller has to set it to false beforehand.
        if (badChecksum)
            *badChecksum = true;
        return false;
    }
    return true;
}

void ZelGlimora3::recognise(DeviceParameter* parameter, bool atOpen)
{
    const QString name = parameter->name();
    for (const Recognised& row : RecognisedParameters) {
        if ((row.atOpenOnly && !atOpen) || name != QLatin1String(row.name))
            continue;
        parameter->setDescription(QLatin1String(row.description));
        parameter->setMin(row.min);
        parameter->setMax(row.max);
        parameter->setReadOnly(row.readOnly);
        const QVariant value = parameter->value();
        if (row.atOpenOnly && name == QLatin1String(ChipId)) {
            setChipId(value.toString());
        } else if (row.atOpenOnly && name == QLatin1String(Width)) {
            // Width and height arrive as separate parameters, so each keeps the other half of the
            // size and their order in the list does not matter.
            setImageSize(QSize(value.toInt(), imageSize().height()));
        } else if (row.atOpenOnly && name == QLatin1String(Height)) {
            setImageSize(QSize(imageSize().width(), value.toInt()));
        } else if (row.atOpenOnly && name == QLatin1String(DeviceTypeName)) {
            setType(typeFromText(value.toString()));
        } else if (name == QLatin1String(Battery)) {
            m_hasBattery = true;
            // Every list that contains a battery value restarts the age tested by
            // checkAndReadParamsForBattery().
            m_batteryTimer.start();
        }
        return;
    }
    // Lifts the read-only mark from readOneParam(): a parameter without an applicable row can be
    // written, with the type code the camera gave it.
    parameter->setReadOnly(false);
}

bool ZelGlimora3::internalReadParams(bool atOpen)
{
    bool read = false;
    for (int attempt = 0; attempt < ListReadAttempts && !read; ++attempt) {
        bool badChecksum = false;
        read = readParamsList(&badChecksum);
        // Only a wrong check byte earns another attempt. A failed send, an unreadable value or a
        // missing check byte ends the loop at once.
        if (!read && !badChecksum)
            break;
    }
    if (!read) {
        clearParameters();
        return false;
    }
    for (DeviceParameter* parameter : parameters())
        recognise(parameter, atOpen);
    // Done after the loop because device_type may follow hi_volt in the list. It is needed on
    // every read, since recognise() has just set the maximum back to the table's 500.
    if (type() == DeviceType::ORBEL) {
        if (DeviceParameter* hiVolt = findParam(QLatin1String(HiVolt)))
            hiVolt->setMax(OrbelMaxHiVolt);
    }
    emit parametersChanged();
    return true;
}

bool ZelGlimora3::internalOpen()
{
    if (!internalReadParams(true))
        return false;
    // The product is formed in 64 bits: 65536 x 65536 would overflow an int and could slip past
    // the limit. scan() sizes its buffer from these dimensions.
    const QSize size = imageSize();
    if (size.width() <= 0 || size.height() <= 0
        || qint64(size.width()) * size.height() > MaxImageBytes) {
        LOG.noquote()
            << QStringLiteral("Wrong image size: %1x%2").arg(size.width()).arg(size.height());
        return false;
    }
    return true;
}

bool ZelGlimora3::readParams()
{
    return internalReadParams(false);
}

bool ZelGlimora3::calibrated() const
{
    return ZelDevice::calibrated() && type() != DeviceType::ORBEL;
}

bool ZelGlimora3::haveFan() const
{
    return findParam(QLatin1String(FanOn)) != nullptr;
}

int ZelGlimora3::fanTimeout() const
{
    const DeviceParameter* timeout = findParam(QLatin1String(FanTimeout));
    return timeout ? timeout->value().toInt() : 0;
}

// A camera without a fan counts as success and nothing is sent, so callers need not ask haveFan()
// first.
bool ZelGlimora3::setFan(bool on)
{
    if (!haveFan())
        return true;
    return writeParams({{QLatin1String(FanOn), on ? 1 : 0}});
}

void ZelGlimora3::checkAndReadParamsForBattery()
{
    if (!m_hasBattery || m_batteryTimer.elapsed() <= BatteryRefreshMs)
        return;
    // Restarted before the read, so a failing read is not repeated at each scan but waits another
    // BatteryRefreshMs. Its result is ignored and the scan goes ahead.
    m_batteryTimer.restart();
    readParams();
}

// Builds the complete block in memory before the command goes out, so the records can follow it
// directly. With fan_on set to 1 and type code 1, the block is 06, "fan_on", 01, 01 00 00 00, 00.
bool ZelGlimora3::internalWriteParams(const QStringList& names)
{
    LOG.noquote() << QStringLiteral("Start writing parameters...");
    QByteArray block;
    {
        QDataStream stream(&block, QIODevice::WriteOnly);
        setUpStream(stream);
        for (const QString& name : names) {
            // Unknown and read-only names are skipped without an error. If none remain, the block
            // is just the closing zero and is still sent.
            const DeviceParameter* parameter = findParam(name);
            const QByteArray latin = name.toLatin1();
            // A name the length byte cannot carry came from nowhere but a caller.
            if (!parameter || parameter->readOnly() || latin.isEmpty() || latin.size() > 255)
                continue;
            LOG.noquote() << parameter->toString();
            stream << quint8(latin.size());
            stream.writeRawData(latin.constData(), latin.size());
            const quint8 type = quint8(parameter->typeCode());
            stream << type;
            if (type == TypeInteger) {
                stream << qint32(parameter->value().toInt());
            } else if (type == TypeFloat) {
                stream << float(parameter->value().toDouble());
            } else {
                const QByteArray text = parameter->value().toString().toLocal8Bit();
                stream.writeRawData(text.constData(), text.size());
                stream << quint8(0);
            }
        }
        // A name length of zero closes the list, the same mark on which readOneParam() stops.
        stream << quint8(0);
    }
    if (!sendCommand(WriteParametersCommand))
        return false;
    LOG.noquote() << dumpBuffer(
        reinterpret_cast<const uchar*>(block.constData()), size_t(block.size()));
    // The block goes through the ChecksumDevice to be summed, while the check byte itself is
    // written directly to the hardware below.
    ChecksumDevice records(hardware());
    records.open(QIODevice::ReadWrite);
    if (records.write(block) < block.size())
        return false;
    records.close();
    const uchar check = records.checksumW();
    LOG.noquote() << QStringLiteral("Writing checksum 0x%1").arg(hexByte(check));
    const char byte = char(check);
    return hardware()->write(&byte, 1) == 1;
}

// The answer is a count byte, then for each image a format byte and its data. The images are
// stored back to back in out, and compressed ends up telling the format of the last one begun.
bool ZelGlimora3::scan(QByteArray& out, bool& compressed)
{
    checkAndReadParamsForBattery();
    if (!sendCommand(ScanCommand))
        return false;
    LOG.noquote() << QStringLiteral("Start receive image");

    const unsigned int timeout = hardware()->timeout();
    hardware()->setTimeout(ImageCountTimeoutMs);
    uchar count = 0;
    const bool counted = readByte(count);
    // Restored before the result is tested, so no return path leaves the short time-out in force
    // for the image data.
    hardware()->setTimeout(timeout);
    if (!counted)
        return false;
    if (count == 0) {
        LOG.noquote() << QStringLiteral("Wrong number of images");
        return false;
    }
    const qint64 size = qint64(imageSize().width()) * imageSize().height();
    // The limit also keeps the int conversion below in range. At 1000 x 1000, 67 images make
    // 67,000,000 bytes and pass, while 68 exceed the 67,108,864 allowed.
    if (size <= 0 || count * size > MaxScanBytes) {
        LOG.noquote() << QStringLiteral("Wrong number of images: %1 of %2x%3")
                             .arg(count)
                             .arg(imageSize().width())
                             .arg(imageSize().height());
        return false;
    }
    // The zero fill matters for broken images: writeBadImage() gets the full size, with zeros
    // where nothing arrived.
    out = QByteArray(int(count * size), '\0');

    for (int i = 0; i < count; ++i) {
        LOG.noquote() << QStringLiteral("Receive image %1/%2").arg(i).arg(count);
        char* image = out.data() + i * size;
        uchar format = 0;
        if (!readByte(format))
            return false;
        if (format == FormatRaw) {
            compressed = false;
            LOG.noquote() << QStringLiteral("Uncompressed image");
            const QByteArray raw = readFrameFromHardware(size);
            std::memcpy(image, raw.constData(), size_t(raw.size()));
            LOG.noquote() << QStringLiteral("Received bytes %1/%2").arg(raw.size()).arg(size);
            if (raw.size() != size) {
                // fromRawData() does not copy, so the array is valid only while out keeps its
                // buffer, which covers this call.
                writeBadImage(QByteArray::fromRawData(image, int(size)));
                return false;
            }
        } else if (format == FormatRunLength) {
            compressed = true;
            LOG.noquote() << QStringLiteral("Compressed image");
            // The data are pairs of run length and value: 03 FF 02 00 expands to FF FF FF 00 00.
            // The runs must end exactly at the image's size; none continues into the next image.
            qint64 filled = 0;
            while (filled < size) {
                uchar length = 0;
                if (!readByte(length))
                    return false;
                // A run of length zero means the camera ended the image early.
                if (length == 0) {
                    LOG.noquote() << QStringLiteral("Image too small: %1/%2").arg(filled).arg(size);
                    writeBadImage(QByteArray::fromRawData(image, int(size)));
                    return false;
                }
                uchar value = 0;
                if (!readByte(value))
                    return false;
                // Must come before the memset, which would otherwise write past this image. With
                // 98 of 100 bytes filled, a run of 2 completes the image and a run of 3 is
                // refused.
                if (filled + length > size) {
                    LOG.noquote() << QStringLiteral("To many image bytes %1/%2")
                                         .arg(filled + length)
                                         .arg(size);
                    return false;
                }
                std::memset(image + filled, value, length);
                filled += length;
            }
        } else {
            LOG.noquote() << QStringLiteral("Wrong image format: %1").arg(format);
            return false;
        }
    }
    return true;
}

bool ZelGlimora3::makeScan(QByteArray& frame, bool& compressed, bool fromBuffer)
{
    Q_UNUSED(fromBuffer)
    for (int attempt = 0; attempt < ScanAttempts; ++attempt) {
        if (scan(frame, compressed))
            return true;
        LOG.noquote()
            << QStringLiteral("Try to make scan again %1/%2").arg(attempt).arg(ScanAttempts);
        // Sent after the last failed attempt too, so the next call also starts behind a probe. A
        // missing or short answer ends the attempts early.
        if (!sendCommand(Probe, int(sizeof(Probe))))
            return false;
        if (readFromHardware(ProbeAnswerSize).size() < ProbeAnswerSize) {
            LOG.noquote() << QStringLiteral("Cant read answer.");
            return false;
        }
    }
    return false;
}

void ZelGlimora3::writeBadImage(const QByteArray& bytes) const
{
    const QSize size = imageSize();
    if (bytes.size() < qint64(size.width()) * size.height())
        return;
    // The explicit line length is needed because QImage otherwise assumes lines padded to four
    // bytes: a width of 510 would be read in steps of 512.
    QImage picture(reinterpret_cast<const uchar*>(bytes.constData()), size.width(), size.height(),
        size.width(), QImage::Format_Indexed8);
    // The first image only wraps the caller's bytes; the copy owns its pixels and can take a
    // palette.
    QImage copy = picture.copy();
    createGrayscalePalette(copy);
    DebugLogger::instance()->writeImage(copy, QStringLiteral("bad_"));
}

// Does nothing on a tick; the battery value is refreshed from scan() instead.
void ZelGlimora3::processTicker(int counter)
{
    Q_UNUSED(counter)
}
