#pragma once

#include <QFile>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

// The download queue of one kind of cached file (session documents ".gmd", report data
// ".json") with the rules of the local cache: one file per session id in the cache folder,
// one download at a time, newest request first, a size cap taken from the free disk space,
// and a frame check that tells a complete file from an error page or a cut-off transfer.
// Files whose names contain "off_" (the offline sessions) are never deleted here.
class DownloadSource : public QObject
{
    Q_OBJECT

public:
    enum FileFormat { GMD_FORMAT = 0, JSON_FORMAT = 1 };
    Q_ENUM(FileFormat)

    // The cap's ceiling and the free space above which it applies.
    static constexpr qint64 MaxCacheSize = 314572800;
    static constexpr qint64 MaxCacheFreeSpace = 1572863999;

    // Makes sure the folder exists and computes the size cap from its free space.
    DownloadSource(const QString& cacheDir, DownloadSource::FileFormat format,
        const QString& extension, QObject* parent = nullptr);
    ~DownloadSource() override;

    // Credentials for the addresses of later downloads.
    void setLoginPassword(const QString& login, const QString& password);

    QString getCacheDir() const { return m_cacheDir; }
    QString getExtension() const { return m_extension; }
    FileFormat getFormat() const { return m_format; }
    qint64 getSizeCap() const { return m_sizeCap; }

    Q_INVOKABLE QString getTempCacheFileName(int id) const;
    // Whether a complete cached file of the id is there; an incomplete one is deleted.
    Q_INVOKABLE bool exists(int id);
    // The frame check of a file's text by the source's format.
    bool checkIntegrity(const QString& text) const;
    // Queued or being fetched.
    Q_INVOKABLE bool isDownloading(int id);
    Q_INVOKABLE void append(int id);
    Q_INVOKABLE void moveToTop(int id);

    void clearCache();
    void clearOldCache(int days);

    // The cap for a free-space figure: a fifth of it, at most MaxCacheSize; 0 (no trimming)
    // when the free space is unknown.
    static qint64 capForFreeBytes(qint64 freeBytes);
    // Where the free space of a folder comes from (the volume's free bytes); tests put in
    // their own figures. An empty function restores the volume's.
    using FreeSpaceProbe = std::function<qint64(const QString& folder)>;
    static void setFreeSpaceProbe(const FreeSpaceProbe& probe);

signals:
    void added(int id);
    void started(int id);
    void downloading(int id, int percent);
    void finished(int id, bool iserror, const QString& errorstring);

protected slots:
    void startNextDownload();

protected:
    // Fetches currentId() into the open cache file: writeData as bytes come in,
    // reportProgress, and completeDownload at the end.
    virtual void startDownload() = 0;

    int currentId();
    QString login() const { return m_login; }
    QString password() const { return m_password; }
    void writeData(const QByteArray& data);
    void reportProgress(qint64 received, qint64 total);
    // Closes the file, checks it and tells the receivers; then starts the next download.
    void completeDownload(bool failed, const QString& errorString);

private:
    static qint64 freeBytes(const QString& folder);
    QString nameFilter() const;
    void trimCache();
    bool fileIsComplete(const QString& fileName) const;

    QList<int> m_queue;
    QString m_cacheDir;
    qint64 m_sizeCap = 0;
    QString m_extension;
    FileFormat m_format;
    QString m_login;
    QString m_password;
    int m_currentId = -1;
    int m_lastPercent = -1;
    QMutex m_mutex;
    QFile m_cacheFile;
};
