/*
 * Holds the settings in memory and carries them to and from an INI file. load() copies the file's
 * keys into a QSettings object that never writes; the typed getters read it through value(), the
 * typed setters go through setValue(). setValue() and remove() call changed(), which queues
 * queuedSync() and with it sync() and write() on the store's thread. write() has a second
 * QSettings produce the text in a scratch file, checks it and replaces the settings file. Until
 * load() has run, reads give the defaults and changes are dropped.
 */
#include "app/appconfig.h"

#include "app/debuglogger.h"
#include "app/filewrite.h"
#include "app/jsontext.h"
#include "app/utilsgui.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>

#include <mutex>

namespace {
AppConfig* s_instance = nullptr;

// The values in memory are kept by the toolkit's settings object in a format that reads
// nothing (its file, "config.ini.memory", is never there) and refuses every write: whatever
// the toolkit decides to write (when it is destroyed, for one) reaches no file.
bool readNothing(QIODevice&, QSettings::SettingsMap&)
{
    return true;
}

bool refuseWrite(QIODevice&, const QSettings::SettingsMap&)
{
    // QSettings records this as an access error on the object. Nothing here looks at the status of
    // m_settings; write() asks its own writer instead.
    return false;
}

QSettings::Format memoryFormat()
{
    // Registered once, on the first call: QSettings has a fixed number of custom formats and each
    // registration uses one up.
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("memory"), readNothing, refuseWrite);
    return format;
}

class MemorySettings : public QSettings
{
public:
    explicit MemorySettings(const QString& settingsFile)
        : QSettings(settingsFile + QStringLiteral(".memory"), memoryFormat())
    {
    }

protected:
    // The store writes when it decides to; the toolkit's own attempt after each change would
    // only be refused.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        return QSettings::event(event);
    }
};

// A name beside the settings file that nothing uses ("config.ini.k3Xq9Z"), like the names of
// the toolkit's own save files.
QString scratchName(const QString& path)
{
    // 26 + 26 + 10 = 62 characters, so bounded(62) gives the indexes 0 to 61 and stops short of
    // the closing zero. The number must follow the string.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (;;) {
        QString name = path + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        if (!QFileInfo::exists(name))
            return name;
    }
}

// Whether an INI text the toolkit wrote came out whole: one line for each key ("key=value";
// section lines are "[name]" and names escape "="), the last one ended. A write that failed
// half way lacks keys or ends inside a line.
bool completeIni(const QByteArray& text, int keys)
{
    // Without keys the writer has nothing to save and may leave no file, so an empty text is whole
    // here, but not for one key or more.
    if (keys == 0)
        return text.isEmpty() || text.endsWith('\n');
    if (!text.endsWith('\n'))
        return false;
    int keyLines = 0;
    // The keys "lang" and "device_7/gain" come out as "[General]", "lang=de", an empty line,
    // "[device_7]" and "gain=3": two key lines for two keys. Cut off after "[device_7]", the count
    // is 1 and the text is refused. A second "=" inside a value adds nothing.
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith('[') && line.contains('='))
            ++keyLines;
    }
    return keyLines == keys;
}
} // namespace

AppConfig::AppConfig() = default;

QString AppConfig::currentGroup() const
{
    // Groups opened one inside the other, "a" and then "b", give "a/b". A thread with no open
    // group has no entry.
    const auto it = m_groups.constFind(QThread::currentThreadId());
    if (it == m_groups.constEnd() || it->isEmpty())
        return QString();
    return it->join(QLatin1Char('/'));
}

QString AppConfig::fullKey(const QString& key) const
{
    const QString group = currentGroup();
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

AppConfig::~AppConfig()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    unload();
}

AppConfig* AppConfig::instance()
{
    // The thread of the first call becomes the store's thread, the one in which queued writes run.
    if (!s_instance)
        s_instance = new AppConfig();
    return s_instance;
}

void AppConfig::free()
{
    // The destructor writes what is still pending. A later instance() makes a new store, which is
    // empty until load() is called.
    delete s_instance;
    s_instance = nullptr;
}

void AppConfig::load(const QString& path)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Pending changes of the earlier file go out first, while m_path still names that file.
    unload();
    m_path = path;
    m_settings = std::make_unique<MemorySettings>(path);
    // Only read from. A missing file has no keys and gives a store that is loaded but empty.
    const QSettings stored(path, QSettings::IniFormat);
    const QStringList keys = stored.allKeys();
    for (const QString& key : keys)
        m_settings->setValue(key, stored.value(key));
    // The copy went straight into m_settings, past setValue() and changed(), so loading causes no
    // write.
    m_dirty = false;
}

void AppConfig::unload()
{
    if (!m_settings)
        return;
    QString error;
    // A failure is only logged here: the caller holds m_mutex, and writeFailed is emitted by
    // sync() after its lock is released. The values are dropped below in either case.
    if (!write(error)) {
        LOG.noquote() << QStringLiteral("Can't write the settings file %1: %2").arg(m_path, error);
    }
    m_settings.reset();
    m_path.clear();
    m_dirty = false;
}

bool AppConfig::isLoaded() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_settings != nullptr;
}

QString AppConfig::fileName() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_path;
}

QVariant AppConfig::value(const QString& key, const QVariant& defaultValue) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings)
        return defaultValue;
    return m_settings->value(fullKey(key), defaultValue);
}

QString AppConfig::stringValue(const QString& key, const QString& defaultValue) const
{
    return value(key, defaultValue).toString();
}

bool AppConfig::boolValue(const QString& key, bool defaultValue) const
{
    // Values read from the file are text: "false", "0" and an empty text give false, other texts
    // true.
    return value(key, defaultValue).toBool();
}

int AppConfig::intValue(const QString& key, int defaultValue) const
{
    // The default stands for an absent key only. A stored text that is no number, such as "abc",
    // gives 0.
    return value(key, defaultValue).toInt();
}

qint64 AppConfig::int64Value(const QString& key, qint64 defaultValue) const
{
    return value(key, defaultValue).toLongLong();
}

unsigned int AppConfig::unsignedIntValue(const QString& key, int defaultValue) const
{
    return value(key, defaultValue).toUInt();
}

double AppConfig::doubleValue(const QString& key, double defaultValue) const
{
    return value(key, defaultValue).toDouble();
}

QColor AppConfig::colorValue(const QString& key, const QColor& defaultcolor) const
{
    const QVariant v = value(key, defaultcolor);
    // The default arrives as a QColor, and so does a colour set as one; a text such as "#ff8800"
    // is parsed below. A text that names no colour gives an invalid colour, not the default.
    if (v.userType() == QMetaType::QColor)
        return v.value<QColor>();
    const QString text = v.toString();
    if (QColor::isValidColor(text))
        return QColor(text);
    return QColor();
}

QPixmap AppConfig::pixmapValue(const QString& key, const QPixmap& defaultPixmap) const
{
    if (!contains(key))
        return defaultPixmap;
    return loadPixmapFromString(stringValue(key));
}

QImage AppConfig::imageValue(const QString& key, const QImage& defaultImage) const
{
    if (!contains(key))
        return defaultImage;
    return loadImageFromString(stringValue(key));
}

QJsonObject AppConfig::jsonValue(const QString& key, const QJsonObject& defaultJSON) const
{
    if (!contains(key))
        return defaultJSON;
    // Undoes setJson(): Base64 first, then the JSON text. The two methods must change together.
    const QByteArray text = value(key).toByteArray();
    if (text.isEmpty())
        return defaultJSON;
    return JsonText::read(QByteArray::fromBase64(text)).object();
}

bool AppConfig::contains(const QString& key) const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_settings && m_settings->contains(fullKey(key));
}

QStringList AppConfig::childKeys() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings)
        return QStringList();
    // m_settings has a single group for all threads, so it is opened and closed under one lock.
    // Left open, it would shift the full keys that the other methods use.
    m_settings->beginGroup(currentGroup());
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

QStringList AppConfig::childGroups() const
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings)
        return QStringList();
    m_settings->beginGroup(currentGroup());
    const QStringList groups = m_settings->childGroups();
    m_settings->endGroup();
    return groups;
}

void AppConfig::setValue(const QString& key, const QVariant& value)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings)
        return;
    m_settings->setValue(fullKey(key), value);
    changed();
}

void AppConfig::setPixmap(const QString& key, const QPixmap& pix, const char* format, int quality)
{
    setImage(key, pix.toImage(), format, quality);
}

void AppConfig::setImage(const QString& key, const QImage& image, const char* format, int quality)
{
    setValue(key, saveImageToString(image, format, quality));
}

void AppConfig::setJson(const QString& key, const QJsonObject& value)
{
    setValue(key, QJsonDocument(value).toJson(QJsonDocument::Indented).toBase64());
}

void AppConfig::remove(const QString& key)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings)
        return;
    // QSettings removes the keys below this one too: "device_7" takes "device_7/gain" with it.
    m_settings->remove(fullKey(key));
    changed();
}

void AppConfig::beginGroup(const QString& prefix)
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_settings)
        m_groups[QThread::currentThreadId()].append(prefix);
}

void AppConfig::endGroup()
{
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings)
        return;
    auto it = m_groups.find(QThread::currentThreadId());
    if (it == m_groups.end())
        return;
    if (!it->isEmpty())
        it->removeLast();
    // An empty list is erased, so that threads that are done with their groups leave no entries
    // behind.
    if (it->isEmpty())
        m_groups.erase(it);
}

void AppConfig::changed()
{
    m_dirty = true;
    if (m_writeQueued)
        return;
    // One write for all changes of this turn of the event loop, in the store's own thread.
    m_writeQueued = true;
    QMetaObject::invokeMethod(this, &AppConfig::queuedSync, Qt::QueuedConnection);
}

void AppConfig::queuedSync()
{
    {
        const std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // Cleared before the write, so that a change made from now on queues a new one. The lock
        // ends with this block; otherwise sync() would emit its signal with the mutex still held.
        m_writeQueued = false;
    }
    sync();
}

bool AppConfig::sync()
{
    QString error;
    QString path;
    {
        const std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (write(error))
            return true;
        // Copied under the lock; the log line and the signal come after it, so a slot may use the
        // store without holding up other threads.
        path = m_path;
    }
    LOG.noquote() << QStringLiteral("Can't write the settings file %1: %2").arg(path, error);
    emit writeFailed(tr("Can't write the settings file %1: %2").arg(shownPath(path), error));
    return false;
}

bool AppConfig::write(QString& error)
{
    if (!m_settings || !m_dirty)
        return true;
    // The toolkit writes its INI text into a file of its own, which is checked before the
    // settings file is replaced by it.
    const QString scratch = scratchName(m_path);
    const QStringList keys = m_settings->allKeys();
    bool written = false;
    {
        // The block destroys the writer before its file is read back and removed.
        QSettings writer(scratch, QSettings::IniFormat);
        for (const QString& key : keys)
            writer.setValue(key, m_settings->value(key));
        writer.sync();
        written = writer.status() == QSettings::NoError;
    }
    QFile file(scratch);
    // A file that can't be opened gives an empty text, which completeIni() refuses unless there
    // are no keys.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    QFile::remove(scratch);
    if (!written || !completeIni(text, keys.size())) {
        error = tr("the text came out incomplete; the disk may be full");
        return false;
    }
    if (!FileWrite::write(m_path, text, &error))
        return false;
    // Reached only when the settings file has been replaced; after a failure the flag stays set
    // and the next write() tries again.
    m_dirty = false;
    return true;
}
