/*
 * Holds test results to digests read from a fixture, or collects new ones when the environment
 * variable names a file to write. The constructor settles which of the two applies; check then
 * compares with one map or fills the other, and writeRecorded saves what was collected.
 */
#include "recordeddigests.h"

#include "testsupport.h"

#include <QCryptographicHash>
#include <QFile>

RecordedDigests::RecordedDigests(const QString& fixture, const char* recordVariable)
    : m_recordTo(qEnvironmentVariable(recordVariable))
{
    QFile file(TestSupport::dataPath(fixture));
    if (!m_recordTo.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const int tab = line.indexOf('\t');
        // The first tab ends the name, so the digests may hold tabs themselves. Lines without a
        // tab or with an empty name are skipped.
        if (tab > 0)
            m_recorded.insert(QString::fromUtf8(line.left(tab)), line.mid(tab + 1));
    }
}

void RecordedDigests::verifyReady() const
{
    QVERIFY2(!m_recordTo.isEmpty() || !m_recorded.isEmpty(), "the recorded digests are missing");
}

void RecordedDigests::check(const QString& name, const QByteArray& digests)
{
    if (!m_recordTo.isEmpty()) {
        m_taken.insert(name, digests);
        return;
    }
    QVERIFY2(m_recorded.contains(name), qPrintable(QStringLiteral("no digests for ") + name));
    QCOMPARE(digests, m_recorded.value(name));
}

void RecordedDigests::writeRecorded() const
{
    if (m_recordTo.isEmpty())
        return;
    QFile file(m_recordTo);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // QMap iterates in key order, so the file is sorted by name whatever order the cases ran in.
    for (auto it = m_taken.cbegin(); it != m_taken.cend(); ++it)
        QVERIFY(file.write(it.key().toUtf8() + '\t' + it.value() + '\n') > 0);
    QVERIFY(file.flush());
}

QByteArray RecordedDigests::take(QByteArray& text)
{
    const QByteArray digest
        = QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(16);
    text.clear();
    return digest;
}
