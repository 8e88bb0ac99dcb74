#pragma once

#include <QDebug>
#include <QImage>
#include <QObject>
#include <QQueue>
#include <QString>

#include <mutex>
#include <optional>

// The process-wide text log ("logs/debug.txt"), also the toolkit's message handler. Every
// message opens, appends to and closes the file, so the log is complete on disk at any time.
class DebugLogger : public QObject
{
    Q_OBJECT

public:
    // Streams into a text and writes it as one message when it goes out of scope:
    //     DebugLogger::Helper().stream() << "Opened" << path;
    class Helper
    {
    public:
        Helper();
        ~Helper();
        Helper(const Helper&) = delete;
        Helper& operator=(const Helper&) = delete;

        QDebug& stream() { return *m_stream; }

    private:
        QString m_text;
        std::optional<QDebug> m_stream;
    };

    static constexpr qint64 MaxFileSize = 10485760;
    static constexpr int MaxImages = 200;
    static constexpr int MaxMessageLength = 50000;

    static DebugLogger* instance();
    static void free();

    void setLogPath(const QString& path);
    QString getLogPath() const;
    QString getLogName() const;
    QString getOldLogName() const;

    void beginBuffering();
    void endBuffering();

    bool saveLogArchive(const QString& path);

    static void messageOutput(
        QtMsgType type, const QMessageLogContext& context, const QString& msg);
    // Also hand every message to the handler that was installed before the log's own
    // (the test harness uses this to see warnings that went to the log).
    static void setForwardMessages(bool forward);

public slots:
    void write(const QString& str);
    void writeImage(const QImage& img, const QString& prefix = QString());
    void clear();
    QString lastLogLines(int numlines);

private:
    DebugLogger();
    ~DebugLogger() override;

    void writeLocked(const QString& str);
    void writeToFile(const QString& str);

    QString m_logDirName;
    QString m_logName;
    QString m_oldLogName;
    QString m_lastMessage;
    int m_repeatCount = 1;
    bool m_buffering = false;
    QString m_buffer;

    // Saved pictures, oldest first (guarded by m_picturesMutex).
    void prunePictures(const QString& dir);
    std::mutex m_picturesMutex;
    QString m_picturesDir;
    QQueue<QString> m_pictures;
};

// How code writes the log, one message per statement: LOG << "Device" << name << "opened";
// (QDebug's spacing and quoting) or LOG.noquote() << text; for a text as it stands. A message
// written before the log exists or after it is freed is dropped.
#define LOG DebugLogger::Helper().stream()
