#pragma once

#include "app/experimenttypes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class DataFile;

// The journal of a running environment series, "tmpdata.tmp" in the cache folder: a header
// (login, card, person, chip id, start time, session type) in the Qt 5.2 data stream format
// and then one string per data row or label, each written by its own append so that a crash
// loses at most the row being written. The journal is deleted once the series is stored as a
// session document; a journal left over by a crash is uploaded at the next start-up for the
// login that recorded it. A series start never drops a journal that still waits for its
// upload: that one is kept beside it as "tmpdata_<n>.tmp".
class ExperimentTempFile
{
    Q_DECLARE_TR_FUNCTIONS(ExperimentTempFile)

public:
    // What a journal holds.
    struct Contents
    {
        QString login;
        qint32 cardId = 0;
        QString userName;
        qint32 userSex = 0;
        QDate userBirthday;
        QString chipId;
        QDateTime startTime;
        qint32 type = ExperimentTypes::ENVIRONMENT_SCAN;
        // Complete rows only: a row cut short by a crash is left out.
        QStringList rows;
    };

    static const QString FileName;

    // Starts a new journal with the header; a journal left there keeps waiting under a name
    // of its own when it holds rows (else it goes). False when the header can't be written,
    // with the cause in error.
    static bool create(const QString& login, int cardId, const QString& userName, int userSex,
        const QDate& userBirthday, const QString& chipId, const QDateTime& startTime,
        ExperimentTypes::Type type, QString* error = nullptr);
    // One row at the end of the journal; false without a journal or when the write fails (the
    // cause in error). A row that fails half way is cut off again: the rows before stay
    // readable.
    static bool append(const QString& row, QString* error = nullptr);
    // The journal as an offline session record; false without a journal or with a session
    // type outside the known ones.
    static bool getData(DataFile& document, QString& login, int& cardId);
    static bool getData(const QString& path, DataFile& document, QString& login, int& cardId);
    // Start-up: each journal (the current one and the kept ones) recorded under this login
    // is sent to the service and deleted once accepted; one without rows is deleted. For the
    // user, why each journal the service did not take stays.
    static QStringList upload(const QString& login);
    static void remove();
    // Deletes the journal only when it is the one of the series that started then for the
    // card; true when it did.
    static bool removeRecorded(const QDateTime& startTime, int cardId);
    static bool exists();
    static QString fileName();
    // The journals kept for a later upload, oldest name first.
    static QStringList keptJournals();

    // Reads a journal file; false when it is missing or its header is unreadable.
    static bool read(const QString& path, Contents& contents);
    // The session length in seconds: last data row's time minus the first one's (label rows
    // left out); 0 with fewer than two rows.
    static int lengthOf(const QStringList& rows);
};
