#pragma once

#include "app/experimenttypes.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

class DataFile;

// The journal of a running environment series, "tmpdata.tmp" in the cache folder: a header
// (login, card, person, chip id, start time, session type) in the Qt 5.2 data stream format
// and then one string per data row or label, each a record that checks itself (its form is
// described where it is written) and written by its own append, so that a crash or power cut
// loses at most the row being written and a damaged row is never read as one. The journal is
// deleted once the series is stored as a session document; a journal left over by a crash is
// uploaded at the next start-up for the login that recorded it (one recorded offline is offered at
// start as an offline session). A series start never drops a journal that still waits for its
// upload: that one is kept beside it as "tmpdata_<n>.tmp". The series writes its rows through the
// file it created, so that rows never land in a journal that took the name meanwhile.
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
        // Complete rows only: a row cut short by a crash is left out, and so are the empty
        // rows that zero bytes left by a power cut read as.
        QStringList rows;
        // The file name of the document the series is stored as; empty while it is not.
        QString storedAs;
        // Where the last whole row ends: what follows is torn, or zero bytes.
        qint64 wholeSize = 0;
        // Its header and rows check themselves (the form written now), or are in the form of
        // the earlier versions.
        bool checked = true;
    };

    // The journal of a running series, open for its rows.
    using Journal = std::unique_ptr<QFile>;

    static const QString FileName;

    // Starts a new journal with the header, made so that no other writer can make or replace
    // it meanwhile; a journal left there keeps waiting under a name of its own when it holds
    // rows (else it goes). Null when the header can't be written, with the cause in error.
    static Journal create(const QString& login, int cardId, const QString& userName, int userSex,
        const QDate& userBirthday, const QString& chipId, const QDateTime& startTime,
        ExperimentTypes::Type type, QString* error = nullptr);
    // One row at the end of the journal; false when the write fails (the cause in error). A
    // row that fails half way is cut off again: the rows before stay readable. Where that fails
    // too, the journal is written anew with its whole rows (journal is then the new file) and
    // nothing is appended behind the tear; one that can't be written anew takes nothing more.
    static bool append(QFile& journal, const QString& row, QString* error = nullptr);
    // Notes in the journal, synced, the document its series is about to be stored as (an empty
    // path takes it back): the next start finds that document instead of storing or uploading
    // the series once more. False with the cause when the journal can't take it. A journal
    // named by its path is cut back to its last whole row first, so that the note is read back.
    static bool noteStored(QFile& journal, const QString& documentPath, QString* error = nullptr);
    static bool noteStored(
        const QString& path, const QString& documentPath, QString* error = nullptr);
    // A journal that names the document of its series, read into contents: when that document
    // was written (or went after its upload) the journal is done with, deleted, and the result
    // true. When its writing was cut short (an empty reservation), the journal no longer names
    // it (the reservation goes too) and waits as before; false then, and for any other journal.
    static bool settleStored(const QString& path, Contents& contents);
    // The journal as an offline session record; false without a journal or with a session
    // type outside the known ones.
    static bool getData(DataFile& document, QString& login, int& cardId);
    static bool getData(const QString& path, DataFile& document, QString& login, int& cardId);
    // Start-up: each journal (the current one and the kept ones) recorded under this login
    // is sent to the service and deleted once accepted; one without rows is deleted. For the
    // user, why each journal the service did not take stays, and whose journals of other
    // logins wait for them. Journals recorded offline are left to the offer at start.
    static QStringList upload(const QString& login);
    static void remove();
    // Deletes the series' own journal, found by the file it is whatever name it has now, and
    // closes it.
    static void remove(Journal& journal);
    static bool exists();
    static QString fileName();
    // The journals kept for a later upload, oldest name first.
    static QStringList keptJournals();
    // The current journal and the kept ones.
    static QStringList allJournals();

    // Reads a journal file; false when it is missing or its header is unreadable. The rows end
    // at the first one that fails its check (or, in a journal of the earlier form, that is cut
    // short or holds zero bytes).
    static bool read(const QString& path, Contents& contents);
    // A journal without a whole header (a start killed while writing it, or its end zero bytes
    // from a power cut) holds nothing: it goes, and the result is true. False for any other.
    static bool removeTorn(const QString& path);
    // The session length in seconds: last data row's time minus the first one's (label rows and
    // rows whose time is no number left out); 0 with fewer than two rows or a last time that is
    // not later than the first.
    static int lengthOf(const QStringList& rows);

private:
    // Appends the row; false with the cause.
    static bool write(QFile& journal, const QString& row, QString* cause);
    // Writes the journal anew with its whole rows (and the note of the document, when given)
    // and opens journal on the new file; false with the cause (the journal then takes nothing
    // more until it is written anew).
    static bool renew(QFile& journal, const QString* note, QString* cause);
};
