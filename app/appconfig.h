#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <mutex>

class QSettings;

// The one store of user settings: a typed layer over the INI file "config.ini" in the data
// folder. Both the GUI thread and the device thread use it, so every call holds one lock, and
// the group opened by beginGroup belongs to the calling thread only: the device thread, which
// addresses its keys in full ("device_<chip id>/key"), never lands in a group the GUI opened.
//
// Changes are written soon after they are made (on the store's next event-loop turn), by sync()
// and when the store is freed. The toolkit's own writer does not notice a flush that fails on a
// full disk and would replace the file with what reached it, so the store lets the toolkit write
// its INI text into a file of its own beside the settings file, checks that text and replaces
// the settings file with a checked write. A write that fails keeps the earlier file and the
// changes in memory, tries again with the next change and says so through writeFailed.
class AppConfig : public QObject
{
    Q_OBJECT

public:
    static AppConfig* instance();
    static void free();

    Q_INVOKABLE void load(const QString& path);
    Q_INVOKABLE bool isLoaded() const;
    Q_INVOKABLE QString fileName() const;

    Q_INVOKABLE QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    Q_INVOKABLE QString stringValue(
        const QString& key, const QString& defaultValue = QString()) const;
    Q_INVOKABLE bool boolValue(const QString& key, bool defaultValue = false) const;
    Q_INVOKABLE int intValue(const QString& key, int defaultValue = 0) const;
    Q_INVOKABLE qint64 int64Value(const QString& key, qint64 defaultValue = 0) const;
    Q_INVOKABLE unsigned int unsignedIntValue(const QString& key, int defaultValue = 0) const;
    Q_INVOKABLE double doubleValue(const QString& key, double defaultValue = 0.0) const;
    Q_INVOKABLE QColor colorValue(const QString& key, const QColor& defaultcolor = QColor()) const;
    Q_INVOKABLE QPixmap pixmapValue(
        const QString& key, const QPixmap& defaultPixmap = QPixmap()) const;
    Q_INVOKABLE QImage imageValue(const QString& key, const QImage& defaultImage = QImage()) const;
    Q_INVOKABLE QJsonObject jsonValue(
        const QString& key, const QJsonObject& defaultJSON = QJsonObject()) const;

    Q_INVOKABLE bool contains(const QString& key) const;
    Q_INVOKABLE QStringList childKeys() const;
    Q_INVOKABLE QStringList childGroups() const;

    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    Q_INVOKABLE void setPixmap(
        const QString& key, const QPixmap& pix, const char* format = nullptr, int quality = -1);
    Q_INVOKABLE void setImage(
        const QString& key, const QImage& image, const char* format = nullptr, int quality = -1);
    Q_INVOKABLE void setJson(const QString& key, const QJsonObject& value);
    Q_INVOKABLE void remove(const QString& key);

    Q_INVOKABLE void beginGroup(const QString& prefix);
    Q_INVOKABLE void endGroup();

    // Writes pending changes to the file now; false (and writeFailed) when they could not be
    // written.
    Q_INVOKABLE bool sync();

signals:
    // A change could not be written; the text names the file and the cause.
    void writeFailed(const QString& message);

private:
    AppConfig();
    ~AppConfig() override;

    // Callers hold m_mutex.
    QString fullKey(const QString& key) const;
    QString currentGroup() const;
    void changed();
    void queuedSync();
    bool write(QString& error);
    void unload();

    // A C++ lock rather than the toolkit's: ThreadSanitizer sees it (Qt is not instrumented).
    mutable std::recursive_mutex m_mutex;
    // The values in memory; the toolkit never writes them to a file of its own accord.
    std::unique_ptr<QSettings> m_settings;
    QString m_path;
    bool m_dirty = false;
    bool m_writeQueued = false;
    QHash<Qt::HANDLE, QStringList> m_groups;
};
