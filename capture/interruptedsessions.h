#pragma once

#include "app/experimenttypes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// The sessions that a program ended without storing, found in the cache folder for the offer
// at start: offline full, stress and one-finger sessions whose journal was neither saved nor
// discarded, and environment series recorded offline whose journal was never stored. Kept,
// each becomes an offline session "off_<n>.gmd" like any other, uploaded later from the upload
// page; discarded, its journal goes. A session whose journal names a document that was
// written is done with, one whose document is still the empty file its name was taken with is
// offered again: a session is never stored twice. Looking for them also takes away what holds
// nothing: a finger journal without a finger or without a whole header, one whose saved
// document is gone, a series journal whose document was written, and the empty files of
// documents no journal names. A journal whose end a crash or power cut tore is cut back to its
// last whole record before anything is noted in it, so that the note is read back and the
// session is offered once.
//
// Called at start, before any session runs: a series journal of this program's own running
// series would look interrupted too.
class InterruptedSessions
{
    Q_DECLARE_TR_FUNCTIONS(InterruptedSessions)

public:
    struct Session
    {
        QString journal;
        bool series = false;
        ExperimentTypes::Type type = ExperimentTypes::UNKNOWN_SCAN;
        QString userName;
        QDateTime startTime;
        // Fingers with their pictures, or data rows.
        int count = 0;
    };

    // Oldest first.
    static QList<Session> find();
    // What the user is asked about the session.
    static QString question(const Session& session);
    // Stores the session as an offline session document, named in its journal before it is
    // written; its journal then goes (a finger session's journal and pictures go with the
    // document). False with the cause in error; the journal then stays.
    static bool keep(const Session& session, QString* documentPath, QString* error);
    static void discard(const Session& session);
};
