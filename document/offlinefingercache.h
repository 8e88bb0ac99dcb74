#pragma once

#include "app/fingertype.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSharedPointer>
#include <QString>

#include <memory>

class Ellipse;
class QFile;

// The finger pictures of a session measured or edited offline, kept as PNG files in the local
// "cache" folder and joined into (or rebuilt from) the offline data string that offline
// documents store: records introduced by "!expdatasplitter!", each holding the finger, the
// ellipse centre, the Base64 PNG and an extra text joined by "!expdatasplitter_int!".
//
// Each cache names its files with a part of its own ("off_finger_", process, cache, index,
// for a picture taken again "_" and a number, ".png"), so two caches alive at once never delete
// each other's pictures; the "off_" prefix keeps the download caches' cleaning away from them. Used
// from the GUI thread; getFile may run on pool threads while nothing changes the cache.
//
// The session controller keeps a journal of its cache ("off_finger_<process>_<cache>.journal"
// beside the pictures): the session, then every change of the records, each synced as it is
// made. A program that ends without saving or discarding the session leaves journal and
// pictures for the next start, which offers the session to the user. Once the session is
// saved, journal and pictures belong to its document and go with it, after its upload was
// accepted or when the user deletes it.
class OfflineFingerCache
{
public:
    struct FingerCacheRecord
    {
        FingerType::Type fingerType = FingerType::FINGER_1R;
        // Shared by copies of a record; only the centre travels in the offline data string.
        QSharedPointer<Ellipse> ellipse;
        QString extra;

        FingerCacheRecord();
    };

    // The session whose records a journal keeps.
    struct SessionInfo
    {
        qint32 type = 0;
        QString userName;
        qint32 userSex = 0;
        QDate userBirthday;
        QString chipId;
        QDateTime startTime;
    };

    // A journal as read back.
    struct Journal
    {
        QString path;
        SessionInfo session;
        QMap<int, FingerCacheRecord> records;
        // The file name of the document the session was saved as; empty while unsaved.
        QString savedAs;
        // A cache of this program writes it, or of the program that holds the data folder.
        bool live = false;
        // The folder and the name part of its pictures.
        QString picturePrefix;
        // The picture of each record that names its own (else the index's name).
        QMap<int, QString> pictures;
        // Its records check themselves (the form written now), or are in the form of the
        // earlier versions.
        bool checked = true;

        QString pictureFileName(int index) const;
    };

    // What introduces each record of an offline data string.
    static const QString RecordSeparator;

    // Also deletes the pictures that caches of programs no longer running left behind, and any
    // under this cache's own name (a process id used again).
    OfflineFingerCache();
    // Deletes this cache's pictures.
    ~OfflineFingerCache();
    OfflineFingerCache(const OfflineFingerCache&) = delete;
    OfflineFingerCache& operator=(const OfflineFingerCache&) = delete;

    // Deletes this cache's pictures and records.
    void clear();

    // Saves the picture as PNG under a new name and stores a record (a copy of the ellipse
    // values) under index, replacing any (its picture goes). False when the picture or its
    // journal record could not be written, with the cause in error: the cache and its journal
    // then keep what they held under index (record and picture), so no record ever points at a
    // picture that is not there or that another capture wrote.
    bool addFile(int index, FingerType::Type finger, const Ellipse* ellipse, const QImage& picture,
        const QString& extra, QString* error = nullptr);
    // addFile keeping the extra text of the record under index.
    bool replaceFile(int index, FingerType::Type finger, const Ellipse* ellipse,
        const QImage& picture, QString* error = nullptr);
    void removeFile(int index);
    // Sets the finger of every record.
    void changeFingerNum(FingerType::Type finger);

    // False for an unknown index (nothing filled) or, for the picture, a file that does not
    // load.
    bool getFingerImage(int index, QImage& picture) const;
    bool getFingerType(int index, FingerType::Type& finger) const;
    bool getFingerEllipse(int index, Ellipse* ellipse) const;
    bool getFile(int index, FingerType::Type& finger, Ellipse* ellipse, QImage& picture,
        QString& extra) const;

    int count() const { return m_records.size(); }
    // Ascending.
    QList<int> indexes() const { return m_records.keys(); }
    // -1 when empty.
    int maxIndex() const { return m_records.isEmpty() ? -1 : m_records.lastKey(); }
    // The picture of the index; for an index without a record, the name its next one takes.
    QString getFingerFileName(int index) const;

    // The records in ascending index order as an offline data string; empty when there are
    // none. A record whose picture cannot be read refuses the whole string: the result is
    // empty and error says which record (a string without the picture would lose the finger
    // and could not be read back).
    QString getOfflineString(QString* error = nullptr) const;
    // Rebuilds the cache from an offline data string, from record number firstRecord on, as
    // indexes 0, 1, 2 ... False for an empty text (the cache stays as it was), a first record
    // past the end, a record of fewer than four fields or a finger number outside 0..9 (a text that
    // is no number reads as 0) (the records read before stay), or a picture that cannot be written
    // (writeError() then names the file and the cause).
    bool loadFromOffline(const QString& text, int firstRecord);
    // Why the last picture could not be written ("<file>: <cause>"); empty when it could.
    QString writeError() const { return m_writeError; }
    // The file that the last failed write was for: the picture, or the journal when its record
    // could not be written.
    QString failedFileName() const { return m_failedFile; }
    // A journal write failed and could not be cut off again, and the journal could not be
    // written anew either: it may end in a part of that record, which would hide every later
    // change from the next start, so nothing more is written to it (every change that needs it
    // fails) until it can be written anew with what the cache holds. Each change tries again.
    bool journalUnsure() const { return m_journalUnsure; }

    // From now on every change of the records also goes to the journal, the records held now
    // first. False when the journal can't be written, with the cause (then there is none).
    bool startJournal(const SessionInfo& session, QString* error = nullptr);
    bool hasJournal() const { return bool(m_journal); }
    QString journalFileName() const;
    // The session is about to be written as the document (an empty path: its writing failed,
    // it is not): the journal says so first, synced, so that the next start finds the document
    // of a program killed while writing it instead of storing the session once more. True
    // without a journal; false with the cause when the journal can't say it.
    bool noteSaving(const QString& documentPath, QString* error = nullptr);
    // The session was saved as the document: its pictures and journal now belong to the
    // document and go with it (removeSessionFiles); the cache goes on empty, under a name of its
    // own. False when the journal can't name the document, with the cause: journal and pictures
    // then go at once (the document holds every picture).
    bool handOver(const QString& documentPath, QString* error = nullptr);

    // The journals of the cache folder, by name.
    static QStringList journalFiles();
    // False when the file is missing or its header is unreadable. A crash or power cut may leave
    // the last record cut short or the file's end zero bytes: the journal holds the records up
    // to the last whole one (the first whose check fails ends it), and one that no program
    // writes is cut back to it on disk (synced), so that a note appended next is read back.
    static bool readJournal(const QString& path, Journal& journal);
    // A journal of a program that no longer runs that holds no whole header (killed before or
    // while it was written, or its bytes lost): it goes with its pictures. False for any other.
    static bool removeTorn(const QString& path);
    // The offline data string of the journal's records whose pictures are there, in ascending
    // index order; count tells how many made it.
    static QString offlineString(const Journal& journal, int* count = nullptr);
    // Notes in the journal, synced, that its session is (about to be) saved as the document; an
    // empty path takes it back. The note follows the journal's last whole record (the journal is
    // cut back to it first; where it can't be cut, it is written anew with its whole records and
    // the note).
    static bool markSaved(
        const QString& journalPath, const QString& documentPath, QString* error = nullptr);
    // Deletes the journal and its pictures.
    static void removeJournal(const Journal& journal);
    // The session document is gone (its upload was accepted, or the user deleted it): the
    // journals and pictures that belong to it go too.
    static void removeSessionFiles(const QString& documentPath);

private:
    // Notes why a picture could not be written; false.
    bool writeFailed(const QString& path, const QString& cause);
    // A name part that no file of the folder has: pictures of another session are never
    // written over.
    void takeNewPrefix();
    // One change of the records for the journal; true without a journal. cutBack: whether after
    // a failed write the journal holds no part of the entry (it was cut off again, or the
    // journal written anew).
    bool journal(const QByteArray& entry, QString* error, bool* cutBack = nullptr);
    // The journal as it would be written now: the session, the records, the saved note.
    QByteArray currentJournal() const;
    // Replaces a journal that may end in a torn entry by currentJournal; false with the cause.
    bool renewJournal(QString* cause);
    // The name the index's next picture takes; once a picture was kept under it, the next one
    // takes another.
    QString nextPictureFileName(int index) const;
    void pictureKept(int index);
    void closeJournal();

    QString m_folder;
    // "off_finger_" and this cache's own part.
    QString m_prefix;
    std::unique_ptr<QFile> m_journal;
    SessionInfo m_session;
    // The document the journal names (a file name), empty while it names none.
    QString m_savedAs;
    QMap<int, FingerCacheRecord> m_records;
    // The picture file of each record.
    QMap<int, QString> m_pictures;
    // The indexes that had a picture since the cache was last cleared.
    QSet<int> m_pictured;
    int m_pictureNumber = 0;
    QString m_failedFile;
    bool m_journalUnsure = false;
    // Whether pictures of this cache may be in the folder.
    bool m_wroteFiles = false;
    QString m_writeError;
};
