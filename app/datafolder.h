#pragma once

#include <QString>
#include <QStringList>

// The per-user data folder holds people's names, birthdays, notes and pictures: it and
// everything the program makes in it belong to the user alone (folders 0700, files 0600).
namespace DataFolder {

// Whether the path is the data folder or lies in it.
bool contains(const QString& path);
// Makes a folder 0700 or a file 0600 when it lies in the data folder; other paths keep their
// permissions (a document the user saves elsewhere is theirs to share).
void makePrivate(const QString& path);
// makePrivate for the folder and every folder below it (what other code makes as it goes).
void makeFoldersPrivate(const QString& folder);
// Whether the file name is a temporary of one of the program's own saves, left behind when a
// crash interrupted it: a save file's "<name>.XXXXXX" (also nested, and with ".lock") behind
// one of the program's own file types, or the data folder's write probe.
bool isOwnTemporary(const QString& fileName);
// Start-up, before anything is written: takes group and other permissions off every folder
// and file below the data folder (links are left alone) and deletes the temporaries of
// interrupted saves; the web cache, which the toolkit keeps, is only tightened. A data folder
// that is itself a link is left alone. Runs once per run, when no save of the program can be in
// progress. Returns the deleted paths.
QStringList prepare();

} // namespace DataFolder
