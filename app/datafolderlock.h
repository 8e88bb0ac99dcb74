#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

// One data folder serves one running program: a start takes the lock in the folder before it
// writes anything there (the lock of a program that no longer runs is taken over), and a later
// start on the same folder learns which process holds it. The holder also notes the name of its
// single-instance server beside the lock, so that a later start that could not reach it the
// usual way (another temporary folder) can still hand its arguments over.
class DataFolderLock
{
    Q_DECLARE_TR_FUNCTIONS(DataFolderLock)

public:
    enum Result {
        Locked,
        // Another running program holds the folder.
        HeldByOther,
        // The folder can't hold a lock (it can't be written): the program goes on, as it does
        // without its files.
        Unavailable,
    };

    // The lock of the data folder.
    DataFolderLock();
    explicit DataFolderLock(const QString& folder);
    // Gives the folder free again.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result tryLock();
    // While the lock is held: where later starts reach this program.
    bool noteServer(const QString& serverName);

    // After HeldByOther: the process that holds the folder, its host and program name.
    qint64 holderPid() const { return m_holderPid; }
    QString holderHost() const { return m_holderHost; }
    QString holderApplication() const { return m_holderApplication; }
    // The server the holder noted; empty when it noted none.
    QString holderServer() const;
    // For the user: the folder is in use, and by which process.
    QString refusal(bool handedOver) const;

    // The process of the program that holds the data folder now (this program's when it does),
    // 0 when none does and -1 when the lock can't tell. A lock left by a program that no longer
    // runs names nobody, whatever process has its number now.
    static qint64 runningHolder();
    static qint64 runningHolder(const QString& folder);

    QString folder() const { return m_folder; }
    QString lockFileName() const;

private:
    QString serverNoteFileName() const;

    QString m_folder;
    QLockFile m_lock;
    qint64 m_holderPid = 0;
    QString m_holderHost;
    QString m_holderApplication;
};
