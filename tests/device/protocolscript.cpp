/*
 * Composes the text of replay scripts from camera frames. The frame builders add the check byte
 * with withXor() and make one line per direction, so their results can be joined with + in the
 * order of the conversation. Parameter records are raw bytes instead: they are joined, closed by
 * parameterList() and only then put into a line. script() and fixture() abort the test program
 * when the text can't be read.
 */
#include "protocolscript.h"

#include "replaytransport.h"

#include "app/debuglogger.h"
#include "app/utils.h"

#include "testsupport.h"

#include <QDataStream>
#include <QFile>

#include <functional>

namespace ProtocolScript {

namespace {
// The bytes 01 0a from the host become "> 01 0a" and a line end. Without bytes only the mark is
// left, which the script accepts for the camera but not for the host.
QByteArray line(char direction, const QByteArray& bytes)
{
    return direction + (bytes.isEmpty() ? QByteArray() : ' ' + bytes.toHex(' ')) + '\n';
}

// The name's length is a single byte, so a name can have 255 bytes at most. intRecord("a", 1)
// gives 01 61 01 01 00 00 00.
QByteArray record(const QByteArray& name, quint8 type, const QByteArray& value)
{
    return char(name.size()) + name + char(type) + value;
}

QByteArray littleEndian(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // By default QDataStream writes big-endian and floats as eight bytes; both settings are needed
    // for four-byte little-endian values.
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    write(stream);
    return bytes;
}
} // namespace

QByteArray hostSends(const QByteArray& bytes)
{
    return line('>', bytes);
}

QByteArray cameraSends(const QByteArray& bytes)
{
    return line('<', bytes);
}

QByteArray withXor(const QByteArray& bytes)
{
    return bytes + char(computeXorChecksum(bytes.constData(), quint32(bytes.size())));
}

QByteArray command(quint8 code, quint8 first, quint8 second)
{
    QByteArray frame;
    frame.append(char(code)).append(char(first)).append(char(second));
    return hostSends(withXor(frame));
}

QByteArray acknowledgement(quint8 event)
{
    QByteArray packet;
    packet.append(char(0x45)).append(char(event));
    return cameraSends(withXor(packet));
}

QByteArray response(const QByteArray& body)
{
    return cameraSends(withXor(body));
}

QByteArray exchange(quint8 code, quint8 first, quint8 second, const QByteArray& body)
{
    return command(code, first, second) + acknowledgement()
        + (body.isEmpty() ? QByteArray() : response(body));
}

QByteArray probe(const char* modelId)
{
    // The answer is one line: the acknowledgement 45 00 45, then the model id with a check byte of
    // its own.
    return hostSends(QByteArray::fromHex("c00000c0"))
        + cameraSends(QByteArray::fromHex("450045") + withXor(QByteArray(modelId)));
}

QByteArray intRecord(const QByteArray& name, qint32 value)
{
    return record(name, 1, littleEndian([value](QDataStream& s) { s << value; }));
}

QByteArray floatRecord(const QByteArray& name, float value)
{
    return record(name, 2, littleEndian([value](QDataStream& s) { s << value; }));
}

QByteArray textRecord(const QByteArray& name, const QByteArray& text, quint8 type)
{
    return record(name, type, text + '\0');
}

QByteArray parameterList(const QByteArray& records)
{
    // The 0 stands where the next record's name length would be.
    return withXor(records + '\0');
}

std::shared_ptr<ReplayScript> script(const QByteArray& text)
{
    auto replay = std::make_shared<ReplayScript>();
    QString error;
    if (!replay->parse(text, &error))
        qFatal("%s", qPrintable(error));
    return replay;
}

std::shared_ptr<ReplayScript> fixture(const QString& name)
{
    auto replay = std::make_shared<ReplayScript>();
    QString error;
    if (!replay->load(TestSupport::dataPath(QStringLiteral("device/") + name), &error))
        qFatal("%s", qPrintable(error));
    return replay;
}

QString logText()
{
    QFile file(DebugLogger::instance()->getLogName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace ProtocolScript
