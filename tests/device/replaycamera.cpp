/*
 * Implements the camera model as short exchanges on hardware(): a command is written, then a reply
 * of known length is read. A short or different reply makes the operation fail.
 */
#include "replaycamera.h"

#include "device/zelhardware.h"

ReplayCamera::ReplayCamera(bool keepsPicture, QObject* parent)
    : ZelDevice(parent)
    , m_keepsPicture(keepsPicture)
{
    setType(DeviceType::GLIMORA2);
    addParameter(
        DeviceParameter::Integer, QStringLiteral("gain"), QStringLiteral("Gain"), 0, 0, 255, false);
}

bool ReplayCamera::internalOpen()
{
    setChipId(QStringLiteral("ABCDEF01"));
    setImageSize(QSize(Width, Height));
    return readParams();
}

bool ReplayCamera::readParams()
{
    hardware()->write("P");
    const QByteArray value = hardware()->read(1);
    if (value.size() != 1)
        return false;
    // Without uchar a gain of 200 would become -56 where char is signed.
    setParameter(QStringLiteral("gain"), int(uchar(value.at(0))));
    emit parametersChanged();
    return true;
}

bool ReplayCamera::makeScan(QByteArray& frame, bool& compressed, bool fromBuffer)
{
    compressed = false;
    hardware()->write(fromBuffer ? "B" : "S");
    frame = hardware()->read(Width * Height);
    // A picture is complete with 4 * 2 = 8 bytes; fewer count as a failed scan.
    return frame.size() == Width * Height;
}

bool ReplayCamera::internalWriteParams(const QStringList& names)
{
    Q_UNUSED(names)
    QByteArray command("W");
    // The names can be ignored, because "gain" is the one parameter this protocol writes.
    command += char(findParam(QStringLiteral("gain"))->value().toInt());
    hardware()->write(command);
    return hardware()->read(1) == QByteArray(1, '\x06');
}
