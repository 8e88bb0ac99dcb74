/*
 * Checks the stored format of SimpleCrypt and how it reports errors. Fixed outputs pin the exact
 * bytes, data-driven round trips cover each pairing of compression and protection mode, and
 * damaged, foreign or keyless input must return an empty result with the matching lastError().
 * Tests that expect a warning announce it with ignoreMessage() before the call that logs it.
 */
#include "app/simplecrypt.h"

#include "testsupport.h"

#include <cstdlib>

namespace {
// The literals in knownOutputForFixedKey() hold for this key only, so a new key means working them
// out again.
const quint64 Key = Q_UINT64_C(0x0c2ad4a4acb9f023);
} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void knownOutputForFixedKey()
    {
        // Bytes worked out independently of this code: version 3, checksum flag, then the
        // chain over the random byte (the first rand() after srand(1): 0x67), the CRC of
        // the payload and the payload.
        SimpleCrypt crypt(Key);
        // Without compression the expected bytes depend on the key, the random byte and the text
        // alone.
        crypt.setCompressionMode(SimpleCrypt::CompressionNever);
        std::srand(1);
        const QString text = QStringLiteral("Glimora ✓");
        QCOMPARE(crypt.encryptToString(text), QStringLiteral("AwJER3ecVOmuzZwNlNripQ=="));
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
        QCOMPARE(crypt.decryptToString(QStringLiteral("AwJER3ecVOmuzZwNlNripQ==")), text);

        // The first encryption has used up random numbers, so the seed is set again to get the
        // same random byte. With no payload, five bytes remain: version, flags, the random byte
        // and two of CRC.
        std::srand(1);
        QCOMPARE(crypt.encryptToByteArray(QByteArray()).toHex(), QByteArray("030244b40d"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("text");
        // 23 characters repeated 20 times make 460, enough for the automatic mode (0) to choose
        // compression; the short and empty texts stay uncompressed in that mode.
        const QString longText = QString(QStringLiteral("login|||hash|||glimora ")).repeated(20);
        for (int compression = 0; compression < 3; ++compression) {
            for (int protection = 0; protection < 3; ++protection) {
                const QByteArray row
                    = QByteArray::number(compression) + '/' + QByteArray::number(protection);
                QTest::newRow(row + " short") << compression << protection << "pässword";
                QTest::newRow(row + " long") << compression << protection << longText;
                QTest::newRow(row + " empty") << compression << protection << QString();
            }
        }
    }

    void roundTrip()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(QString, text);
        SimpleCrypt crypt(Key);
        crypt.setCompressionMode(static_cast<SimpleCrypt::CompressionMode>(compression));
        crypt.setIntegrityProtectionMode(
            static_cast<SimpleCrypt::IntegrityProtectionMode>(protection));
        const QString first = crypt.encryptToString(text);
        const QString second = crypt.encryptToString(text);
        QVERIFY(!first.isEmpty());
        // The reader keeps its default modes, so this passes only if decryption takes compression
        // and protection from the flags byte and not from its own settings.
        SimpleCrypt reader(Key);
        QCOMPARE(reader.decryptToString(first), text);
        QCOMPARE(reader.decryptToString(second), text);
        QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);

        const QByteArray bytes = QByteArray::fromBase64(first.toLatin1());
        QCOMPARE(bytes.at(0), char(3));
        const char flags = bytes.at(1);
        QCOMPARE(bool(flags & 2), protection == 1);
        QCOMPARE(bool(flags & 4), protection == 2);
        // The 100 merely separates this test's short texts from its long one; it is not a limit
        // taken from SimpleCrypt.
        const bool compressed = compression == 1 || (compression == 0 && text.size() > 100);
        QCOMPARE(bool(flags & 1), compressed);
    }

    void differentOutputsEachTime()
    {
        SimpleCrypt crypt(Key);
        QSet<QString> outputs;
        for (int i = 0; i < 20; ++i)
            outputs.insert(crypt.encryptToString(QStringLiteral("secret")));
        // A single random byte varies the output, so repeats among twenty are normal and asking
        // for twenty different strings would fail at times.
        QVERIFY(outputs.size() > 1);
    }

    void wrongVersion()
    {
        SimpleCrypt crypt(Key);
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        QCOMPARE(crypt.decryptToByteArray(QByteArray()), QByteArray());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
        // The literal is split because a hex escape takes every hex digit that follows, and a, b
        // and c are hex digits.
        QCOMPARE(crypt.decryptToByteArray(QByteArray("\x02\x02"
                                                     "abc")),
            QByteArray());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);
    }

    void integrityFailures_data()
    {
        // There is no row for unprotected text, as it carries nothing that could reveal a wrong
        // key or a changed byte.
        QTest::addColumn<int>("protection");
        QTest::newRow("checksum") << int(SimpleCrypt::ProtectionChecksum);
        QTest::newRow("hash") << int(SimpleCrypt::ProtectionHash);
    }

    void integrityFailures()
    {
        QFETCH(int, protection);
        SimpleCrypt crypt(Key);
        crypt.setIntegrityProtectionMode(
            static_cast<SimpleCrypt::IntegrityProtectionMode>(protection));
        const QByteArray cypher = crypt.encryptToByteArray("user|||0123456789abcdef|||glimora");

        SimpleCrypt other(Key + 1);
        other.setIntegrityProtectionMode(
            static_cast<SimpleCrypt::IntegrityProtectionMode>(protection));
        QCOMPARE(other.decryptToByteArray(cypher), QByteArray());
        QCOMPARE(other.lastError(), SimpleCrypt::ErrorIntegrityFailed);

        // Starts behind the version and flags bytes. Position 2 is the random byte, which must be
        // covered as well as the checksum or hash and the payload.
        for (int pos = 2; pos < cypher.size(); ++pos) {
            QByteArray damaged = cypher;
            damaged[pos] = static_cast<char>(damaged.at(pos) ^ 0x10);
            QCOMPARE(crypt.decryptToByteArray(damaged), QByteArray());
            QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
        }
        // Three bytes end right after the random byte, leaving no room for a checksum or hash.
        QCOMPARE(crypt.decryptToByteArray(cypher.left(3)), QByteArray());
        QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
    }

    void keys()
    {
        SimpleCrypt zero(0);
        const QByteArray cypher = zero.encryptToByteArray("x");
        // Two header bytes, the random byte, two bytes of checksum (the default protection) and
        // one of payload. A key of 0 counts as set, unlike the default constructor below.
        QCOMPARE(cypher.size(), 2 + 1 + 2 + 1);
        QCOMPARE(zero.decryptToByteArray(cypher), QByteArray("x"));

        SimpleCrypt none;
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QCOMPARE(none.encryptToString(QStringLiteral("x")), QString());
        QCOMPARE(none.lastError(), SimpleCrypt::ErrorNoKeySet);
        QTest::ignoreMessage(QtWarningMsg, "No key set.");
        QCOMPARE(none.decryptToByteArray(cypher), QByteArray());
        QCOMPARE(none.lastError(), SimpleCrypt::ErrorNoKeySet);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
