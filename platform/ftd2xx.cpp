/*
 * Drives FTDI chips through libftdi and libusb behind a handle-based C interface. Enumeration
 * scans the USB bus into entries; opening scans again, picks a matching entry and turns it into a
 * heap-allocated device whose pointer is the caller's handle. Later calls look that pointer up in
 * the list of open devices before using it, until closing removes and frees it. Bytes from the
 * chip reach the caller either directly in a read or by way of the device's own queue, which a
 * queue query fills and the next read empties first. One global lock serialises the public calls,
 * so the helpers take none themselves.
 */
#include "platform/ftd2xx.h"

#include "app/debuglogger.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <ftdi.h>
#include <libusb.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

namespace {
constexpr quint16 VendorId = 0x0403;
// The product ids that the chip maker's library knows without being told.
constexpr quint16 ProductIds[] = {0x6001, 0x6010, 0x6011, 0x6014, 0x6015};
// The most that one poll takes from the chip; what is beyond it stays for the next poll or read.
constexpr int ChunkSize = 4096;
// The chip sends what it has after this many milliseconds; small, so that a poll of the
// receive queue is short.
constexpr unsigned char LatencyMs = 2;

// An open device. It is created by FT_OpenEx, owned by the list of open devices and deleted by
// FT_Close; its address serves as the handle.
struct Device
{
    ftdi_context* ftdi = nullptr;
    // Bus and address together tell which attached device this is, so that a later scan can
    // recognise it as open.
    quint8 bus = 0;
    quint8 address = 0;
    // Both texts are kept from the scan before opening, so that listing an open device needs no
    // second USB handle.
    QByteArray serial;
    QByteArray description;
    // Taken from the chip, not yet read by the caller.
    QByteArray received;
    // Milliseconds for a whole FT_Read, 0 for no limit; it is applied there and not handed to
    // libftdi.
    quint32 readTimeout = 0;
};

// What one scan found out about an attached device. It holds plain values and no libusb pointer,
// so it stays usable after the scan has released its device list.
struct Entry
{
    quint32 flags = 0;
    quint32 type = FT_DEVICE_UNKNOWN;
    quint32 id = 0;
    quint32 location = 0;
    quint8 bus = 0;
    quint8 address = 0;
    QByteArray serial;
    QByteArray description;
    // Set only when this process has the device open; FT_OpenEx passes over such entries.
    Device* handle = nullptr;
};

// The device list and the open devices are process-wide, as in the chip maker's library.
std::mutex& globalLock()
{
    static std::mutex lock;
    return lock;
}

// The snapshot that FT_CreateDeviceInfoList took last. Opening or closing a device doesn't update
// it, so flags and handles in it are as old as that call.
QVector<Entry>& infoList()
{
    static QVector<Entry> list;
    return list;
}

QVector<Device*>& openDevices()
{
    static QVector<Device*> devices;
    return devices;
}

QString usbError(int code)
{
    return QString::fromUtf8(libusb_strerror(code));
}

// Null when USB cannot be used at all; the reason is logged.
libusb_context* usbContext()
{
    // Both statics are set up on the first call only: a failed initialisation is remembered and
    // not tried again, while the log line is repeated on each call.
    static libusb_context* context = nullptr;
    static const int status = libusb_init(&context);
    if (status != LIBUSB_SUCCESS) {
        LOG.noquote() << QStringLiteral("FTDI devices can't be listed: USB is not accessible (%1)")
                             .arg(usbError(status));
        return nullptr;
    }
    return context;
}

// Tells the chip type from the release number in the USB device descriptor, since several types
// share a product id.
quint32 chipType(quint16 release, quint8 serialIndex)
{
    switch (release) {
    case 0x0200:
        // Release 0x0200 stands for two types, told apart by whether the descriptor names a serial
        // number string.
        return serialIndex == 0 ? FT_DEVICE_BM : FT_DEVICE_AM;
    case 0x0400:
        return FT_DEVICE_BM;
    case 0x0500:
        return FT_DEVICE_2232C;
    case 0x0600:
        return FT_DEVICE_232R;
    case 0x0700:
        return FT_DEVICE_2232H;
    case 0x0800:
        return FT_DEVICE_4232H;
    case 0x0900:
        return FT_DEVICE_232H;
    case 0x1000:
        return FT_DEVICE_X_SERIES;
    default:
        return FT_DEVICE_UNKNOWN;
    }
}

// Empty both when the descriptor has no such string (index 0 means that in USB) and when reading
// it fails.
QByteArray readString(libusb_device_handle* handle, quint8 index)
{
    if (index == 0)
        return QByteArray();
    unsigned char text[256];
    const int length = libusb_get_string_descriptor_ascii(handle, index, text, sizeof(text));
    return length > 0 ? QByteArray(reinterpret_cast<const char*>(text), length) : QByteArray();
}

// Needs the global lock, as it walks the shared list; null when this process hasn't opened the
// device there.
Device* openDeviceAt(quint8 bus, quint8 address)
{
    const QVector<Device*>& devices = openDevices();
    const auto it = std::find_if(devices.cbegin(), devices.cend(),
        [bus, address](const Device* d) { return d->bus == bus && d->address == address; });
    return it == devices.cend() ? nullptr : *it;
}

// The chip maker's devices now attached, under the global lock.
FT_STATUS enumerate(QVector<Entry>& entries)
{
    entries.clear();
    libusb_context* context = usbContext();
    if (!context)
        return FT_OTHER_ERROR;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    // A negative count is a libusb error code, and no list has been allocated then, so there is
    // nothing to free.
    if (count < 0) {
        LOG.noquote()
            << QStringLiteral("FTDI devices can't be listed: %1").arg(usbError(int(count)));
        return FT_OTHER_ERROR;
    }
    // An empty bus is logged but isn't an error: the loop is skipped and the result is FT_OK with
    // no entries.
    if (count == 0)
        LOG.noquote() << QStringLiteral(
            "FTDI devices can't be listed: no USB device is visible here");
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device* usb = list[i];
        libusb_device_descriptor descriptor;
        // Devices of other makers are skipped before anything is opened, so they are never touched
        // beyond their descriptor.
        if (libusb_get_device_descriptor(usb, &descriptor) != LIBUSB_SUCCESS
            || descriptor.idVendor != VendorId
            || std::find(std::begin(ProductIds), std::end(ProductIds), descriptor.idProduct)
                == std::end(ProductIds))
            continue;
        Entry entry;
        entry.bus = libusb_get_bus_number(usb);
        entry.address = libusb_get_device_address(usb);
        // Vendor 0x0403 with product 0x6001 gives 0x04036001; FT_OpenEx splits it again to search
        // for the device.
        entry.id = quint32(descriptor.idVendor) << 16 | descriptor.idProduct;
        // Bus 2 with address 5 gives 0x0205, that is 517.
        entry.location = quint32(entry.bus) << 8 | entry.address;
        entry.type = chipType(descriptor.bcdDevice, descriptor.iSerialNumber);
        // The speed values of libusb ascend, so faster connections than high speed get the flag
        // too.
        if (libusb_get_device_speed(usb) >= LIBUSB_SPEED_HIGH)
            entry.flags |= FT_FLAGS_HISPEED;
        // A device of ours is described from its own record; any other is opened briefly to read
        // its texts.
        if (Device* open = openDeviceAt(entry.bus, entry.address)) {
            entry.flags |= FT_FLAGS_OPENED;
            entry.serial = open->serial;
            entry.description = open->description;
            entry.handle = open;
        } else {
            libusb_device_handle* handle = nullptr;
            const int status = libusb_open(usb, &handle);
            if (status == LIBUSB_SUCCESS) {
                entry.description = readString(handle, descriptor.iProduct);
                entry.serial = readString(handle, descriptor.iSerialNumber);
                libusb_close(handle);
            } else {
                // The entry is still appended, with empty texts, so the caller sees that a device
                // is there.
                LOG.noquote() << QStringLiteral(
                    "FTDI device on bus %1, address %2 can't be read: %3")
                                     .arg(entry.bus)
                                     .arg(entry.address)
                                     .arg(usbError(status));
            }
        }
        entries.append(entry);
    }
    // The 1 also drops the reference to each device, so no libusb_device pointer from this list
    // may be used from here on.
    libusb_free_device_list(list, 1);
    return FT_OK;
}

// A handle of ours, under the global lock; null for anything else.
Device* device(FT_HANDLE handle)
{
    auto* d = static_cast<Device*>(handle);
    // The pointer is only compared, not followed, until it is found in the list; a closed handle
    // or null therefore does no harm here.
    return openDevices().contains(d) ? d : nullptr;
}

// Cuts the text to fit and always terminates it: with a size of 16, a text of 20 bytes is stored
// as its first 15 and a zero. The size must be at least 1.
void copyText(char* out, int size, const QByteArray& text)
{
    const int length = std::min<int>(text.size(), size - 1);
    std::memcpy(out, text.constData(), size_t(length));
    out[length] = '\0';
}

// Moves what the chip has sent into the device's queue; false when the device is gone.
bool poll(Device* d)
{
    unsigned char chunk[ChunkSize];
    // Zero bytes is a normal result, meaning that the chip had nothing to send.
    const int count = ftdi_read_data(d->ftdi, chunk, ChunkSize);
    if (count < 0)
        return false;
    d->received.append(reinterpret_cast<const char*>(chunk), count);
    return true;
}
} // namespace

// Replaces the snapshot even when the scan fails; it is then empty and the count is 0, so no stale
// entries remain.
FT_STATUS FT_CreateDeviceInfoList(quint32* count)
{
    std::lock_guard<std::mutex> lock(globalLock());
    QVector<Entry> entries;
    const FT_STATUS status = enumerate(entries);
    infoList() = entries;
    if (count)
        *count = quint32(entries.size());
    return status;
}

// Reads the snapshot without touching USB. Each output pointer may be null when the caller doesn't
// want that value.
FT_STATUS FT_GetDeviceInfoDetail(quint32 index, quint32* flags, quint32* type, quint32* id,
    quint32* location, char* serialNumber, char* description, FT_HANDLE* handle)
{
    std::lock_guard<std::mutex> lock(globalLock());
    const QVector<Entry>& list = infoList();
    if (index >= quint32(list.size()))
        return FT_DEVICE_NOT_FOUND;
    const Entry& entry = list.at(int(index));
    if (flags)
        *flags = entry.flags;
    if (type)
        *type = entry.type;
    if (id)
        *id = entry.id;
    if (location)
        *location = entry.location;
    if (serialNumber)
        copyText(serialNumber, FT_SERIAL_NUMBER_SIZE, entry.serial);
    if (description)
        copyText(description, FT_DESCRIPTION_SIZE, entry.description);
    if (handle)
        *handle = entry.handle;
    return FT_OK;
}

// Scans afresh instead of using the snapshot, so it works without a prior FT_CreateDeviceInfoList
// and leaves that list alone. After the argument check, the handle is null on every failure.
FT_STATUS FT_OpenEx(void* arg, quint32 flags, FT_HANDLE* handle)
{
    if (!arg || !handle || (flags != FT_OPEN_BY_SERIAL_NUMBER && flags != FT_OPEN_BY_DESCRIPTION))
        return FT_INVALID_PARAMETER;
    *handle = nullptr;
    const QByteArray wanted(static_cast<const char*>(arg));
    std::lock_guard<std::mutex> lock(globalLock());
    QVector<Entry> entries;
    const FT_STATUS status = enumerate(entries);
    if (status != FT_OK)
        return status;
    // Devices already open here are left out, so with two devices of the same description a second
    // call opens the other one.
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const Entry& e) {
        return !e.handle
            && (flags == FT_OPEN_BY_SERIAL_NUMBER ? e.serial : e.description) == wanted;
    });
    if (entry == entries.cend())
        return FT_DEVICE_NOT_FOUND;

    // A libftdi context has a libusb context of its own, so the device must be looked up again
    // through it; bus and address lead back to the chosen entry.
    ftdi_context* ftdi = ftdi_new();
    if (!ftdi)
        return FT_INSUFFICIENT_RESOURCES;
    ftdi_device_list* list = nullptr;
    libusb_device* usb = nullptr;
    if (ftdi_usb_find_all(ftdi, &list, int(entry->id >> 16), int(entry->id & 0xFFFF)) > 0) {
        for (ftdi_device_list* item = list; item; item = item->next) {
            if (libusb_get_bus_number(item->dev) == entry->bus
                && libusb_get_device_address(item->dev) == entry->address)
                usb = item->dev;
        }
    }
    // The device may have been unplugged since the scan; no match is then treated like a failed
    // opening.
    const int opened = usb ? ftdi_usb_open_dev(ftdi, usb) : -1;
    // Only after opening may the list go, as it holds the references to the found devices; the
    // open handle keeps its own.
    ftdi_list_free(&list);
    if (opened < 0) {
        // The error text belongs to the context, so it has to be fetched before the context is
        // freed.
        LOG.noquote() << QStringLiteral("FTDI device %1 can't be opened: %2")
                             .arg(QString::fromLatin1(wanted),
                                 usb ? QString::fromUtf8(ftdi_get_error_string(ftdi))
                                     : QStringLiteral("it went away"));
        ftdi_free(ftdi);
        return FT_DEVICE_NOT_OPENED;
    }
    ftdi_set_latency_timer(ftdi, LatencyMs);
    // Drops what was left in the buffers by earlier use, so that the first read starts with new
    // data.
    ftdi_tcioflush(ftdi);

    auto* d = new Device;
    d->ftdi = ftdi;
    d->bus = entry->bus;
    d->address = entry->address;
    d->serial = entry->serial;
    d->description = entry->description;
    // Until FT_SetTimeouts is called, libftdi's default serves as the limit for a whole read.
    d->readTimeout = quint32(ftdi->usb_read_timeout);
    openDevices().append(d);
    *handle = d;
    return FT_OK;
}

FT_STATUS FT_SetBaudRate(FT_HANDLE handle, quint32 baudRate)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    const int status = ftdi_set_baudrate(d->ftdi, int(baudRate));
    // libftdi returns -1 for a rate that the chip can't produce and other negative values for USB
    // failures.
    if (status == -1)
        return FT_INVALID_BAUD_RATE;
    return status < 0 ? FT_IO_ERROR : FT_OK;
}

// Translates the flow control constants to those of libftdi; xon and xoff matter only for
// FT_FLOW_XON_XOFF. An unknown mode is refused before the chip is addressed.
FT_STATUS FT_SetFlowControl(FT_HANDLE handle, quint16 flowControl, quint8 xon, quint8 xoff)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    int status = 0;
    switch (flowControl) {
    case FT_FLOW_NONE:
        status = ftdi_setflowctrl(d->ftdi, SIO_DISABLE_FLOW_CTRL);
        break;
    case FT_FLOW_RTS_CTS:
        status = ftdi_setflowctrl(d->ftdi, SIO_RTS_CTS_HS);
        break;
    case FT_FLOW_DTR_DSR:
        status = ftdi_setflowctrl(d->ftdi, SIO_DTR_DSR_HS);
        break;
    case FT_FLOW_XON_XOFF:
        status = ftdi_setflowctrl_xonxoff(d->ftdi, xon, xoff);
        break;
    default:
        return FT_INVALID_PARAMETER;
    }
    return status < 0 ? FT_IO_ERROR : FT_OK;
}

FT_STATUS FT_SetTimeouts(FT_HANDLE handle, quint32 readTimeout, quint32 writeTimeout)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    // Takes effect in the loop of FT_Read; the write limit goes to libftdi, whose field is an int,
    // hence the cap at INT_MAX.
    d->readTimeout = readTimeout;
    // libusb takes 0 as no limit too.
    d->ftdi->usb_write_timeout = int(std::min<quint32>(writeTimeout, INT_MAX));
    return FT_OK;
}

// Serves the queue first and then the chip, which keeps the bytes in order. The global lock is
// held throughout, so other calls, also for other devices, wait until the read ends.
FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, quint32 count, quint32* received)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    if (!buffer || !received)
        return FT_INVALID_PARAMETER;
    auto* out = static_cast<unsigned char*>(buffer);
    // With 10 bytes wanted and 4 queued, the 4 are copied and removed and the loop asks the chip
    // for 6. If the queue covers the count, the chip isn't asked at all.
    quint32 got = std::min<quint32>(count, quint32(d->received.size()));
    std::memcpy(out, d->received.constData(), got);
    d->received.remove(0, int(got));
    QElapsedTimer timer;
    timer.start();
    FT_STATUS status = FT_OK;
    // Each pass returns at the latest one latency period after the chip fell silent.
    while (got < count && (d->readTimeout == 0 || timer.elapsed() < qint64(d->readTimeout))) {
        const int n
            = ftdi_read_data(d->ftdi, out + got, int(std::min<quint32>(count - got, INT_MAX)));
        // Bytes that came before the failure are still reported through the count, along with the
        // error status.
        if (n < 0) {
            status = FT_IO_ERROR;
            break;
        }
        got += quint32(n);
    }
    *received = got;
    return status;
}

// Returns once libftdi has handed the data over. The count is capped at INT_MAX, so the caller
// must go by the number written and not assume that everything went.
FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, quint32 count, quint32* written)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    if (!buffer || !written)
        return FT_INVALID_PARAMETER;
    *written = 0;
    const int n = ftdi_write_data(
        d->ftdi, static_cast<const unsigned char*>(buffer), int(std::min<quint32>(count, INT_MAX)));
    if (n < 0)
        return FT_IO_ERROR;
    *written = quint32(n);
    return FT_OK;
}

FT_STATUS FT_GetQueueStatus(FT_HANDLE handle, quint32* receiveQueue)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    if (!receiveQueue)
        return FT_INVALID_PARAMETER;
    // Only this call moves data from the chip into the queue. Bytes queued before a failure are
    // still counted and can be read.
    const bool reachable = poll(d);
    *receiveQueue = quint32(d->received.size());
    return reachable ? FT_OK : FT_IO_ERROR;
}

// The modem status is requested just to see whether the device answers; its value is dropped. The
// receive count covers what is queued already and takes nothing new from the chip.
FT_STATUS FT_GetStatus(
    FT_HANDLE handle, quint32* receiveQueue, quint32* transmitQueue, quint32* events)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    unsigned short modem = 0;
    if (ftdi_poll_modem_status(d->ftdi, &modem) < 0)
        return FT_IO_ERROR;
    if (receiveQueue)
        *receiveQueue = quint32(d->received.size());
    if (transmitQueue)
        *transmitQueue = 0;
    if (events)
        *events = 0;
    return FT_OK;
}

FT_STATUS FT_ReadEE(FT_HANDLE handle, quint32 wordOffset, quint16* value)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    if (!value)
        return FT_INVALID_PARAMETER;
    unsigned short word = 0;
    // On failure the caller's value stays as it was.
    if (ftdi_read_eeprom_location(d->ftdi, int(wordOffset), &word) < 0)
        return FT_EEPROM_READ_FAILED;
    *value = word;
    return FT_OK;
}

FT_STATUS FT_Close(FT_HANDLE handle)
{
    std::lock_guard<std::mutex> lock(globalLock());
    Device* d = device(handle);
    if (!d)
        return FT_INVALID_HANDLE;
    // Taken off the list first, so that the handle is no longer accepted; the USB side is then
    // closed before its context and the record are freed.
    openDevices().removeOne(d);
    ftdi_usb_close(d->ftdi);
    ftdi_free(d->ftdi);
    delete d;
    return FT_OK;
}
