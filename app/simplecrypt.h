#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Scrambles short texts with a 64-bit key: a keyed exclusive-or chain over a random first
// byte, an integrity block and the (optionally compressed) payload. It keeps texts out of
// plain sight; it is not encryption.
class SimpleCrypt
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error {
        ErrorNoError = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3
    };

    // A scrambler without a key: it refuses to work.
    SimpleCrypt() = default;
    explicit SimpleCrypt(quint64 key);

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptToByteArray(const QByteArray& plain);
    QByteArray decryptToByteArray(const QByteArray& cypher);
    // UTF-8 of the text scrambled, as Base64.
    QString encryptToString(const QString& plain);
    // Empty on any failure (see lastError).
    QString decryptToString(const QString& cypherBase64);

private:
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
