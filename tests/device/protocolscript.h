#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <memory>

class ReplayScript;

// Builds the lines of a replay script (see ReplayScript) from the cameras' byte formats, so
// that a test reads as the conversation it plays and check bytes are never worked out by hand.
namespace ProtocolScript {

// "> ..." and "< ..." lines.
QByteArray hostSends(const QByteArray& bytes);
QByteArray cameraSends(const QByteArray& bytes);
QByteArray withXor(const QByteArray& bytes);

// The four-byte protocol: a command frame, an acknowledgement, a response block.
QByteArray command(quint8 code, quint8 first = 0, quint8 second = 0);
QByteArray acknowledgement(quint8 event = 0x00);
QByteArray response(const QByteArray& body);
// A whole exchange: frame, acknowledgement and, when given, the response.
QByteArray exchange(
    quint8 code, quint8 first, quint8 second, const QByteArray& body = QByteArray());

// The identification request and the answer with the model id.
QByteArray probe(const char* modelId);

// Third-generation parameter records and the list the camera sends after 0xC1.
QByteArray intRecord(const QByteArray& name, qint32 value);
QByteArray floatRecord(const QByteArray& name, float value);
QByteArray textRecord(const QByteArray& name, const QByteArray& text, quint8 type = 3);
// The records, the terminating 0 and the check byte (the XOR of both).
QByteArray parameterList(const QByteArray& records);

// A parsed script; the test fails hard when the text does not parse.
std::shared_ptr<ReplayScript> script(const QByteArray& text);
std::shared_ptr<ReplayScript> fixture(const QString& name);

// The debug log as written so far.
QString logText();

} // namespace ProtocolScript
