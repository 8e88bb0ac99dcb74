/*
 * Scrambles bytes by an exclusive-or of each byte with a key byte and the scrambled byte before
 * it, and reverses that. The result is a version byte and a flags byte in the clear, then the
 * scrambled body: one random byte, the integrity block and the payload. The flags tell the decoder
 * what to undo, so its own compression and protection modes play no part. The string variants wrap
 * the byte ones in UTF-8 and Base64. A call in either direction sets m_lastError.
 */
#include "app/simplecrypt.h"

#include <QCryptographicHash>
#include <QtDebug>

#include <cstdlib>

namespace {
const char Version = 3;
const char FlagCompressed = 0x01;
const char FlagChecksum = 0x02;
const char FlagHash = 0x04;
const int HashSize = 20;

QByteArray checksumBytes(const QByteArray& payload)
{
    const quint16 sum = qChecksum(payload.constData(), static_cast<uint>(payload.size()));
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(sum >> 8);
    bytes[1] = static_cast<char>(sum & 0xff);
    return bytes;
}
} // namespace

SimpleCrypt::SimpleCrypt(quint64 key)
{
    m_keyParts.resize(8);
    // Low byte first: key 0x0102030405060708 gives m_keyParts[0] = 0x08 and m_keyParts[7] = 0x01.
    // Texts already scrambled depend on this order.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = static_cast<char>((key >> (8 * i)) & 0xff);
}

QByteArray SimpleCrypt::encryptToByteArray(const QByteArray& plain)
{
    if (m_keyParts.isEmpty()) {
        qWarning("No key set.");
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    QByteArray payload = plain;
    char flags = 0;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(plain, 9);
        flags |= FlagCompressed;
    } else if (m_compressionMode == CompressionAuto) {
        // Short texts tend to grow, as qCompress() puts a 4-byte length before the zlib data; they
        // are then kept raw and the flag stays clear.
        const QByteArray compressed = qCompress(plain, 9);
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= FlagCompressed;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= FlagChecksum;
        integrity = checksumBytes(payload);
    } else if (m_protectionMode == ProtectionHash) {
        flags |= FlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    // The random first byte makes every scrambling of the same text different.
    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    body.append(static_cast<char>(std::rand() & 0xff));
    body.append(integrity);
    body.append(payload);

    char last = 0;
    // last holds the byte just scrambled, so the random first byte carries into the bytes after
    // it. "hello" kept raw with a checksum makes 1 + 2 + 5 = 8 body bytes, 10 with the header.
    for (int pos = 0; pos < body.size(); ++pos) {
        body[pos] = static_cast<char>(body.at(pos) ^ m_keyParts.at(pos % 8) ^ last);
        last = body.at(pos);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    result.append(Version);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::decryptToByteArray(const QByteArray& cypher)
{
    if (m_keyParts.isEmpty()) {
        qWarning("No key set.");
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cypher.isEmpty() || cypher.at(0) != Version) {
        qWarning("Invalid version or not a cyphertext.");
        m_lastError = ErrorUnknownVersion;
        return QByteArray();
    }

    // A lone version byte passes as an empty body without flags and yields an empty payload.
    const char flags = cypher.size() > 1 ? cypher.at(1) : 0;
    QByteArray body = cypher.mid(2);
    char last = 0;
    for (int pos = 0; pos < body.size(); ++pos) {
        // The chain runs over the scrambled bytes, so this one is kept before its place is
        // overwritten.
        const char current = body.at(pos);
        body[pos] = static_cast<char>(current ^ m_keyParts.at(pos % 8) ^ last);
        last = current;
    }
    body.remove(0, 1);

    QByteArray payload;
    if (flags & FlagChecksum) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        payload = body.mid(2);
        if (checksumBytes(payload) != body.left(2)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else if (flags & FlagHash) {
        if (body.size() < HashSize) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        payload = body.mid(HashSize);
        if (QCryptographicHash::hash(payload, QCryptographicHash::Sha1) != body.left(HashSize)) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
    } else {
        payload = body;
    }

    // Unpacked last, because the integrity block was computed over the compressed bytes.
    if (flags & FlagCompressed)
        payload = qUncompress(payload);

    m_lastError = ErrorNoError;
    return payload;
}

QString SimpleCrypt::encryptToString(const QString& plain)
{
    const QByteArray cypher = encryptToByteArray(plain.toUtf8());
    // Even an empty text gives at least 3 bytes, so an empty result here means that no key was
    // set.
    if (cypher.isEmpty())
        return QString();
    return QString::fromLatin1(cypher.toBase64());
}

QString SimpleCrypt::decryptToString(const QString& cypherBase64)
{
    return QString::fromUtf8(decryptToByteArray(QByteArray::fromBase64(cypherBase64.toLatin1())));
}
