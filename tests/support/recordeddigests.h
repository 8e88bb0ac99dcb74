#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Digests of results recorded in a fixture file of tests/data, one "name<TAB>digests" line
// per case, for tests that hold whole results to what they were when recorded. With the
// environment variable named at construction set to a file, the test records its digests
// into that file instead (only after a change meant to change results).
class RecordedDigests
{
public:
    RecordedDigests(const QString& fixture, const char* recordVariable);

    // In initTestCase: fails when there is nothing recorded and nothing to record.
    void verifyReady() const;
    // Compares the digests of the named case with the recorded ones, or keeps them for
    // recording.
    void check(const QString& name, const QByteArray& digests);
    // In cleanupTestCase: writes the kept digests when recording.
    void writeRecorded() const;

    // A short digest of a text that spells out results; takes the text and leaves it empty.
    static QByteArray take(QByteArray& text);

private:
    QMap<QString, QByteArray> m_recorded;
    QMap<QString, QByteArray> m_taken;
    QString m_recordTo;
};
