/*
 * Finds the journals of sessions that ended without being stored and turns a chosen one into an
 * offline document or deletes it. There are two kinds, finger journals and series journals, each
 * read through its own class. find() clears away empty ones and returns the rest by start time;
 * keep() and discard() then work from the journal's path. A journal names its document before the
 * document is written, and from that name the next find() tells a finished save from one cut
 * short.
 */
#include "capture/interruptedsessions.h"

#include "app/datafolderlock.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "capture/capturekeys.h"
#include "capture/experimenttempfile.h"
#include "capture/offlinedocuments.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace {
QString cacheFolder()
{
    return checkLocalDirectory(QLatin1String(CaptureKeys::CacheFolder));
}

// Label rows are no samples: three samples and one label give 3, and a journal of labels alone
// gives 0.
int dataRows(const QStringList& rows)
{
    const QString label = QLatin1String(CaptureKeys::LabelRowPrefix);
    return int(std::count_if(rows.cbegin(), rows.cend(),
        [&label](const QString& row) { return !row.startsWith(label); }));
}

// The document under a name taken for it alone, noted in its journal first; the path, or empty
// with the cause. noted: whether the journal names it.
QString store(DataFile& document, const OfflineDocuments::Note& note, bool* noted, QString* error)
{
    QString failed;
    QString cause;
    const QString path = OfflineDocuments::save(document, note, noted, &failed, &cause);
    // The cause is filled in only on failure, and a caller that doesn't want it passes null.
    if (path.isEmpty() && error)
        *error = QStringLiteral("%1: %2").arg(shownPath(failed), cause);
    return path;
}
} // namespace

QList<InterruptedSessions::Session> InterruptedSessions::find()
{
    QList<Session> sessions;
    const QString folder = cacheFolder();
    // The documents that journals name: their reservations stay.
    QSet<QString> named;
    for (const QString& path : OfflineFingerCache::journalFiles()) {
        OfflineFingerCache::Journal journal;
        if (!OfflineFingerCache::readJournal(path, journal)) {
            // Killed before its header was whole: it holds no finger. Any other stays as it is.
            if (!OfflineFingerCache::removeTorn(path))
                LOG.noquote() << QStringLiteral(
                    "The session journal %1 is left as it is: its header does not read")
                                     .arg(path);
            continue;
        }
        // A live journal is neither offered nor deleted, and its saved name isn't looked at.
        if (journal.live)
            continue;
        // A name here means that a save was begun. A written document leaves the journal in place,
        // a document that is gone takes the journal with it, and in any other state the session
        // goes on to be offered again.
        if (!journal.savedAs.isEmpty()) {
            const OfflineDocuments::State stored
                = OfflineDocuments::state(folder + journal.savedAs);
            // Pictures of a stored session go with its document.
            if (stored == OfflineDocuments::State::Written)
                continue;
            if (stored == OfflineDocuments::State::Gone) {
                OfflineFingerCache::removeJournal(journal);
                continue;
            }
            // Its writing was cut short: offered again, once the journal no longer names it.
            if (OfflineFingerCache::markSaved(path, QString()))
                journal.savedAs.clear();
            else
                named.insert(journal.savedAs);
        }
        int fingers = 0;
        // Only the count is wanted here; keep() builds the string again from the journal.
        OfflineFingerCache::offlineString(journal, &fingers);
        if (fingers == 0) {
            OfflineFingerCache::removeJournal(journal);
            continue;
        }
        Session session;
        session.journal = path;
        session.type = ExperimentTypes::Type(journal.session.type);
        session.userName = journal.session.userName;
        session.startTime = journal.session.startTime;
        session.count = fingers;
        sessions.append(session);
    }
    for (const QString& path : ExperimentTempFile::allJournals()) {
        ExperimentTempFile::Contents contents;
        if (!ExperimentTempFile::read(path, contents)) {
            // Killed before its header was whole: it holds no row. Any other stays as it is.
            if (!ExperimentTempFile::removeTorn(path))
                LOG.noquote() << QStringLiteral(
                    "The series journal %1 is left as it is: its header does not read")
                                     .arg(path);
            continue;
        }
        if (ExperimentTempFile::settleStored(path, contents))
            continue;
        // Stands before the login test on purpose: the document named by an account's journal must
        // be spared by the clean-up below too, although the journal itself isn't offered.
        if (!contents.storedAs.isEmpty())
            named.insert(contents.storedAs);
        // A journal of an account waits for its login.
        if (!contents.login.isEmpty())
            continue;
        const int rows = dataRows(contents.rows);
        // With no samples there is nothing to keep, so the journal goes without a question.
        if (rows == 0) {
            QFile::remove(path);
            continue;
        }
        Session session;
        session.journal = path;
        session.series = true;
        session.type = ExperimentTypes::Type(contents.type);
        session.userName = contents.userName;
        session.startTime = contents.startTime;
        session.count = rows;
        sessions.append(session);
    }
    // A kill between taking a document's name and writing it left an empty file; while
    // another program of the folder runs, one may be its save under way.
    const qint64 holder = DataFolderLock::runningHolder();
    // The clean-up runs when no holder is reported or when the holder is this very process. Both
    // loops must be finished by now: a name missing from the set would let the file of a journal
    // still in use be removed.
    if (holder <= 0 || holder == QCoreApplication::applicationPid()) {
        for (const QString& path : OfflineDocuments::removeReservations(named))
            LOG.noquote() << QStringLiteral("Removed %1, left by an interrupted save").arg(path);
    }
    // Oldest first; with equal start times the finger sessions stay ahead of the series, as they
    // were added.
    std::stable_sort(sessions.begin(), sessions.end(),
        [](const Session& a, const Session& b) { return a.startTime < b.startTime; });
    return sessions;
}

QString InterruptedSessions::question(const Session& session)
{
    const QString started
        = QLocale().toString(session.startTime.toLocalTime(), QLocale::ShortFormat);
    if (session.series)
        return tr("An interrupted environment series of %1 was found (started %2, samples "
                  "recorded: %3). Keep it as an offline session for a later upload, or discard "
                  "it?")
            .arg(session.userName, started)
            .arg(session.count);
    return tr("An interrupted session of %1 was found (started %2, fingers taken: %3). Keep it "
              "as an offline session for a later upload, or discard it?")
        .arg(session.userName, started)
        .arg(session.count);
}

// Reads the journal afresh from its path instead of relying on the session's fields, which serve
// the question. Each failure returns false before the journal is removed, so that the session can
// be offered again.
bool InterruptedSessions::keep(const Session& session, QString* documentPath, QString* error)
{
    DataFile document;
    if (session.series) {
        QString login;
        int cardId = 0;
        // The series fills the document by itself; the login and card number are only demanded by
        // the call and not used afterwards.
        if (!ExperimentTempFile::getData(session.journal, document, login, cardId)) {
            if (error)
                *error = shownPath(session.journal);
            return false;
        }
        // Not looked at afterwards, because a stored series deletes its journal in either case.
        bool noted = false;
        const QString path = store(
            document,
            [&session](const QString& name) {
                return ExperimentTempFile::noteStored(session.journal, name);
            },
            &noted, error);
        if (path.isEmpty())
            return false;
        // Only now is the journal dispensable: removed any earlier, a failed write would lose the
        // samples.
        QFile::remove(session.journal);
        if (documentPath)
            *documentPath = path;
        return true;
    }
    OfflineFingerCache::Journal journal;
    int fingers = 0;
    const QString data = OfflineFingerCache::readJournal(session.journal, journal)
        ? OfflineFingerCache::offlineString(journal, &fingers)
        : QString();
    // A journal that doesn't read leaves the count at 0, so unreadable and empty journals take the
    // same way out.
    if (fingers == 0) {
        if (error)
            *error = shownPath(session.journal);
        return false;
    }
    // Both dates are set to the start of the session, so the document carries the time of the
    // capture and not that of the user's answer.
    const QDateTime created = journal.session.startTime.toUTC();
    document.setCreated(created);
    document.setModified(created);
    document.setIsOffline(true);
    document.setUserName(journal.session.userName);
    document.setUserSex(journal.session.userSex);
    document.setUserBirthday(journal.session.userBirthday);
    document.setChipId(journal.session.chipId);
    document.setExpType(ExperimentTypes::Type(journal.session.type));
    document.setOfflineDataString(data);
    document.setExpLength(0);
    // When the name was noted, the journal stays beside the document: find() passes over it while
    // the document is there and removes it once the document is gone.
    bool noted = false;
    const QString path = store(
        document,
        [&session](
            const QString& name) { return OfflineFingerCache::markSaved(session.journal, name); },
        &noted, error);
    if (path.isEmpty())
        return false;
    // The pictures go with the document; a journal that can't say so would offer the session
    // again, and the document holds every picture.
    if (!noted)
        OfflineFingerCache::removeJournal(journal);
    // Set only on success, so a caller's string is unchanged after a failure.
    if (documentPath)
        *documentPath = path;
    return true;
}

// A series is one file and is simply deleted. A finger session is removed through its cache, which
// needs the journal's contents and not just its path.
void InterruptedSessions::discard(const Session& session)
{
    if (session.series) {
        QFile::remove(session.journal);
        return;
    }
    OfflineFingerCache::Journal journal;
    // If the journal no longer reads, the journal file alone is deleted, which is enough to stop
    // it from being offered again.
    if (OfflineFingerCache::readJournal(session.journal, journal))
        OfflineFingerCache::removeJournal(journal);
    else
        QFile::remove(session.journal);
}
