#pragma once

#include "app/fingertype.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class Ellipse;

// The finger pictures of a session measured or edited offline, kept as PNG files in the local
// "cache" folder and joined into (or rebuilt from) the offline data string that offline
// documents store: records introduced by "!expdatasplitter!", each holding the finger, the
// ellipse centre, the Base64 PNG and an extra text joined by "!expdatasplitter_int!".
//
// Each cache names its files with a part of its own ("off_finger_", process, cache, index,
// ".png"), so two caches alive at once never delete each other's pictures; the "off_" prefix
// keeps the download caches' cleaning away from them. Used from the GUI thread; getFile may
// run on pool threads while nothing changes the cache.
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

    // Saves the picture as PNG and stores a record (a copy of the ellipse values) under index,
    // replacing any. False when the picture could not be written, with the cause in error: the
    // cache then keeps what it held under index (record and picture), so no record ever points
    // at a picture that is not there.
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

private:
    // Notes why a picture could not be written; false.
    bool writeFailed(const QString& path, const QString& cause);

    QString m_folder;
    // "off_finger_" and this cache's own part.
    QString m_prefix;
    QMap<int, FingerCacheRecord> m_records;
    // Whether pictures of this cache may be in the folder.
    bool m_wroteFiles = false;
    QString m_writeError;
};
