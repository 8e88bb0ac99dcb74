#include "app/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace {
QString withSeparator(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}
} // namespace

QString getExeFilePath()
{
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString getDataStorageDir()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString getSettingsFileName()
{
    return getDataStorageDir() + QStringLiteral("config.ini");
}

void makeDirectory(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(QStringLiteral("."));
}

QString checkLocalDirectory(const QString& name)
{
    const QString path = withSeparator(getDataStorageDir() + name);
    makeDirectory(path);
    return path;
}

QString getFileSizeString(qint64 size)
{
    const QLocale locale;
    const double value = static_cast<double>(size);
    if (size > Q_INT64_C(10737418240))
        return locale.toString(value / (1024.0 * 1024.0 * 1024.0), 'f', 2) + QLatin1Char(' ')
            + QCoreApplication::translate("QCoreApplication", "GB");
    if (size > Q_INT64_C(10485760))
        return locale.toString(value / (1024.0 * 1024.0), 'f', 2) + QLatin1Char(' ')
            + QCoreApplication::translate("QCoreApplication", "MB");
    if (size <= 10240)
        return locale.toString(size) + QLatin1Char(' ')
            + QCoreApplication::translate("QCoreApplication", "Bytes");
    return locale.toString(value / 1024.0, 'f', 2) + QLatin1Char(' ')
        + QCoreApplication::translate("QCoreApplication", "KB");
}

QString getMonthName(int month)
{
    static const char* const names[]
        = {QT_TRANSLATE_NOOP("MonthNames", "Jan"), QT_TRANSLATE_NOOP("MonthNames", "Feb"),
            QT_TRANSLATE_NOOP("MonthNames", "Mar"), QT_TRANSLATE_NOOP("MonthNames", "Apr"),
            QT_TRANSLATE_NOOP("MonthNames", "May"), QT_TRANSLATE_NOOP("MonthNames", "Jun"),
            QT_TRANSLATE_NOOP("MonthNames", "Jul"), QT_TRANSLATE_NOOP("MonthNames", "Aug"),
            QT_TRANSLATE_NOOP("MonthNames", "Sep"), QT_TRANSLATE_NOOP("MonthNames", "Oct"),
            QT_TRANSLATE_NOOP("MonthNames", "Nov"), QT_TRANSLATE_NOOP("MonthNames", "Dec")};
    if (month < 0 || month > 11)
        return QString();
    return QCoreApplication::translate("MonthNames", names[month]);
}
