#pragma once

#include <QtGlobal>

// The FTDI D2XX calls that the FTDI camera transport uses, written over libftdi1 and libusb.
// Handles, status codes and the behaviour follow the D2XX conventions: a status of FT_OK is
// success, a read waits until the count has arrived or the read time-out has passed and
// returns what came, the receive queue counts the bytes already taken from the chip.
// Only devices with the chip maker's own vendor and product ids are seen. A device that this
// program may not access is listed without serial number and description; the reason is
// logged. All calls may come from any thread; the device list is shared by all.

using FT_HANDLE = void*;
using FT_STATUS = quint32;

constexpr FT_STATUS FT_OK = 0;
constexpr FT_STATUS FT_INVALID_HANDLE = 1;
constexpr FT_STATUS FT_DEVICE_NOT_FOUND = 2;
constexpr FT_STATUS FT_DEVICE_NOT_OPENED = 3;
constexpr FT_STATUS FT_IO_ERROR = 4;
constexpr FT_STATUS FT_INSUFFICIENT_RESOURCES = 5;
constexpr FT_STATUS FT_INVALID_PARAMETER = 6;
constexpr FT_STATUS FT_INVALID_BAUD_RATE = 7;
constexpr FT_STATUS FT_EEPROM_READ_FAILED = 11;
constexpr FT_STATUS FT_OTHER_ERROR = 18;

// FT_OpenEx: what the first argument names.
constexpr quint32 FT_OPEN_BY_SERIAL_NUMBER = 1;
constexpr quint32 FT_OPEN_BY_DESCRIPTION = 2;

// FT_SetFlowControl.
constexpr quint16 FT_FLOW_NONE = 0x0000;
constexpr quint16 FT_FLOW_RTS_CTS = 0x0100;
constexpr quint16 FT_FLOW_DTR_DSR = 0x0200;
constexpr quint16 FT_FLOW_XON_XOFF = 0x0400;

// FT_GetDeviceInfoDetail: flags and chip types.
constexpr quint32 FT_FLAGS_OPENED = 1;
constexpr quint32 FT_FLAGS_HISPEED = 2;
constexpr quint32 FT_DEVICE_BM = 0;
constexpr quint32 FT_DEVICE_AM = 1;
constexpr quint32 FT_DEVICE_UNKNOWN = 3;
constexpr quint32 FT_DEVICE_2232C = 4;
constexpr quint32 FT_DEVICE_232R = 5;
constexpr quint32 FT_DEVICE_2232H = 6;
constexpr quint32 FT_DEVICE_4232H = 7;
constexpr quint32 FT_DEVICE_232H = 8;
constexpr quint32 FT_DEVICE_X_SERIES = 9;

// Sizes of the text buffers that FT_GetDeviceInfoDetail fills (terminating zero included).
constexpr int FT_SERIAL_NUMBER_SIZE = 16;
constexpr int FT_DESCRIPTION_SIZE = 64;

// Builds the device list that FT_GetDeviceInfoDetail reads; count = number of devices.
FT_STATUS FT_CreateDeviceInfoList(quint32* count);
// One entry of the last list. The buffers take FT_SERIAL_NUMBER_SIZE and FT_DESCRIPTION_SIZE
// bytes; id is vendor id << 16 | product id; location is bus << 8 | device address; the handle
// is the one this process opened the device with, else null.
FT_STATUS FT_GetDeviceInfoDetail(quint32 index, quint32* flags, quint32* type, quint32* id,
    quint32* location, char* serialNumber, char* description, FT_HANDLE* handle);
// Opens the device by its serial number or description (a zero-terminated text).
FT_STATUS FT_OpenEx(void* arg, quint32 flags, FT_HANDLE* handle);
FT_STATUS FT_SetBaudRate(FT_HANDLE handle, quint32 baudRate);
FT_STATUS FT_SetFlowControl(FT_HANDLE handle, quint16 flowControl, quint8 xon, quint8 xoff);
// Milliseconds; 0 waits without limit.
FT_STATUS FT_SetTimeouts(FT_HANDLE handle, quint32 readTimeout, quint32 writeTimeout);
FT_STATUS FT_Read(FT_HANDLE handle, void* buffer, quint32 count, quint32* received);
FT_STATUS FT_Write(FT_HANDLE handle, const void* buffer, quint32 count, quint32* written);
FT_STATUS FT_GetQueueStatus(FT_HANDLE handle, quint32* receiveQueue);
// Fails when the device is no longer reachable.
FT_STATUS FT_GetStatus(
    FT_HANDLE handle, quint32* receiveQueue, quint32* transmitQueue, quint32* events);
// One 16-bit word of the configuration EEPROM at a word offset.
FT_STATUS FT_ReadEE(FT_HANDLE handle, quint32 wordOffset, quint16* value);
FT_STATUS FT_Close(FT_HANDLE handle);
