#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class DataFile;

// The offline session documents of the cache folder, "off_<n>.gmd". Each is written under a name
// taken for it alone, an empty file until the document is written into it at once, and the
// journal of its session names it before it is written: a program killed on the way neither
// loses the session nor stores it twice. The next start finds a session whose document is
// written done with, offers one whose document is still an empty reservation again, and
// deletes the reservations that no journal names. The session controller and the offer at
// start store their sessions here.
namespace OfflineDocuments {

enum class State {
    // The document is there.
    Written,
    // Taken, never written: its writing was cut short.
    Reserved,
    // Uploaded and accepted, or deleted by the user.
    Gone,
};

State state(const QString& path);

// Tells the session's journal the name its document is about to be written under (an empty
// name takes it back); whether the journal took it.
using Note = std::function<bool(const QString&)>;

// Writes the document under a new name of the cache folder, noted first; the path. When it
// fails: empty, with the file that could not be written (the folder or the document) and the
// cause. A reservation that the journal still names after a failed write stays for the next
// start. noted: whether the journal names the document.
QString save(DataFile& document, const Note& note, bool* noted, QString* failed, QString* cause);

// Start-up: deletes the empty reservations that none of the named documents (file names) is;
// the deleted paths.
QStringList removeReservations(const QSet<QString>& named);

} // namespace OfflineDocuments
