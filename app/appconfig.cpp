#include "app/appconfig.h"

#include "app/utilsgui.h"

#include <QJsonDocument>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

namespace {
AppConfig* s_instance = nullptr;
} // namespace

AppConfig::AppConfig() = default;

QString AppConfig::currentGroup() const
{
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

AppConfig::~AppConfig() = default;

AppConfig* AppConfig::instance()
{
    if (!s_instance)
        s_instance = new AppConfig();
    return s_instance;
}

void AppConfig::free()
{
    delete s_instance;
    s_instance = nullptr;
}

void AppConfig::load(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool AppConfig::isLoaded() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings != nullptr;
}

QString AppConfig::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_settings ? m_settings->fileName() : QString();
}

QVariant AppConfig::value(const QString& key, const QVariant& defaultValue) const
{
    QMutexLocker lock(&m_mutex);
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
    return value(key, defaultValue).toBool();
}

int AppConfig::intValue(const QString& key, int defaultValue) const
{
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
    const QByteArray text = value(key).toByteArray();
    if (text.isEmpty())
        return defaultJSON;
    return QJsonDocument::fromJson(QByteArray::fromBase64(text)).object();
}

bool AppConfig::contains(const QString& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings && m_settings->contains(fullKey(key));
}

QStringList AppConfig::childKeys() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings)
        return QStringList();
    m_settings->beginGroup(currentGroup());
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    return keys;
}

QStringList AppConfig::childGroups() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings)
        return QStringList();
    m_settings->beginGroup(currentGroup());
    const QStringList groups = m_settings->childGroups();
    m_settings->endGroup();
    return groups;
}

void AppConfig::setValue(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_mutex);
    if (m_settings)
        m_settings->setValue(fullKey(key), value);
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
    QMutexLocker lock(&m_mutex);
    if (m_settings)
        m_settings->remove(fullKey(key));
}

void AppConfig::beginGroup(const QString& prefix)
{
    QMutexLocker lock(&m_mutex);
    if (m_settings)
        m_groups[QThread::currentThreadId()].append(prefix);
}

void AppConfig::endGroup()
{
    QMutexLocker lock(&m_mutex);
    if (!m_settings)
        return;
    auto it = m_groups.find(QThread::currentThreadId());
    if (it == m_groups.end())
        return;
    if (!it->isEmpty())
        it->removeLast();
    if (it->isEmpty())
        m_groups.erase(it);
}

void AppConfig::sync()
{
    QMutexLocker lock(&m_mutex);
    if (m_settings)
        m_settings->sync();
}
