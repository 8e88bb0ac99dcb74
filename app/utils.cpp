/*
 * Free helper functions for files and folders, text shown to the user, rounding, plane geometry
 * and event processing. Folder functions return paths ending in a slash, so that callers can
 * append a name directly. Numbers, paths and addresses for display pass through
 * leftToRightIsolate(), which may add invisible characters, so such text must not be used as data.
 * listDirectory() chooses the files that both clearing functions delete. The data folder depends
 * on the application's names, which have to be set before the first call.
 */
#include "app/utils.h"

#include "app/datafolder.h"
#include "app/filewrite.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineF>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {
// An empty path becomes "/", the root folder.
QString withSeparator(const QString& path)
{
    if (path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}
} // namespace

// Gives the folder of the program, with a closing slash, not the path of the program file.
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
    if (dir.exists())
        return;
    // The missing levels are noted before they are made, because afterwards they look like the
    // others. Only these become private; folders that existed stay as they are. With "/a" present,
    // "/a/b/c" notes "/a/b/c" and "/a/b".
    QStringList made;
    // cleanPath() drops a closing slash, with which the first step up would give the same folder
    // again.
    for (QString level = QDir::cleanPath(dir.absolutePath());
         !level.isEmpty() && !QFileInfo::exists(level); level = QFileInfo(level).absolutePath()) {
        made.append(level);
        // The root is its own parent; without this the loop could not end there.
        if (level == QFileInfo(level).absolutePath())
            break;
    }
    dir.mkpath(QStringLiteral("."));
    for (const QString& level : qAsConst(made))
        DataFolder::makePrivate(level);
}

// Creates the folder below the data folder when it is missing, so the returned path can be used
// for writing.
QString checkLocalDirectory(const QString& name)
{
    const QString path = withSeparator(getDataStorageDir() + name);
    makeDirectory(path);
    return path;
}

// A unit is used only above ten of it: 10240 is still shown in bytes, 10241 as 10.00 KB, and 5 MB
// as 5120.00 KB, with the separators of the locale.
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

// Months count from 0, unlike QDate::month(): 0 gives "Jan", 11 "Dec", and other values an empty
// text.
QString getMonthName(int month)
{
    // Only marked for translation here; the lookup below happens at each call and so follows the
    // current language.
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

QString shownNumber(double value, char format, int precision)
{
    return withShownDecimalMark(QString::number(value, format, precision));
}

// Expects a number written with a point, as QString::number() gives it. Every point is replaced,
// so the text must not hold others.
QString withShownDecimalMark(const QString& number)
{
    QString text = number;
    const QChar mark = QLocale().decimalPoint();
    if (mark != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), mark);
    // A right-to-left line would move a sign to the number's far end ("5-").
    if (text.contains(QLatin1Char('-')) || text.contains(QLatin1Char('+')))
        return leftToRightIsolate(text);
    return text;
}

QString shownDateTime(const QDateTime& time)
{
    const QLocale locale;
    return locale.toString(time.date(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(time.time(), QStringLiteral("hh:mm:ss"));
}

QString shownDateFormat()
{
    // English short dates put the month first in one country and the day in another: they
    // read year first, as the session times do.
    const QLocale locale;
    if (locale.language() == QLocale::English)
        return QStringLiteral("yyyy-MM-dd");
    // Short formats of some languages write two digits of the year; a birthday needs four.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "dd.MM.yy" becomes "dd.MM.yyyy". Without the check, a format that already has four would end
    // up with eight.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shownDate(const QDate& date)
{
    return QLocale().toString(date, shownDateFormat());
}

// An empty text means no problem. An invalid date also gives one, so a caller that needs a date
// has to check for it separately; today itself is accepted.
QString birthdayProblem(const QDate& birthday, const QDate& today)
{
    if (!birthday.isValid() || birthday <= today)
        return QString();
    return QCoreApplication::translate("common", "The birthday %1 is after today.")
        .arg(shownDate(birthday));
}

QFileInfoList listDirectory(const QString& folder, const QString& nameFilter,
    const QString& exclusion, QDir::SortFlags sort)
{
    QString path = folder;
    // A lone "/" is kept: chopped, it would be an empty path, which QDir takes as the current
    // folder.
    if (path.endsWith(QLatin1Char('/')) && path.size() > 1)
        path.chop(1);
    const QDir dir(path);
    QStringList filters;
    if (!nameFilter.isEmpty())
        filters.append(nameFilter);
    // Subfolders, links and hidden files are left out, so the clearing functions never delete
    // them. An empty filter list matches every name.
    QFileInfoList files = dir.entryInfoList(filters, QDir::Files | QDir::NoSymLinks, sort);
    if (!exclusion.isEmpty()) {
        files.erase(std::remove_if(files.begin(), files.end(),
                        [&exclusion](const QFileInfo& info) {
                            // Compared with folder and name together, ignoring case, so a match in
                            // the folder part excludes a file too.
                            return info.filePath().contains(exclusion, Qt::CaseInsensitive);
                        }),
            files.end());
    }
    return files;
}

void clearDirectory(const QString& folder, const QString& nameFilter, const QString& exclusion,
    const QDateTime& time)
{
    const QFileInfoList files = listDirectory(folder, nameFilter, exclusion, QDir::Unsorted);
    for (const QFileInfo& info : files) {
        // An invalid time sets no age limit and removes every listed file; a valid one spares
        // files changed exactly then or later.
        if (!time.isValid() || info.lastModified() < time)
            QFile::remove(info.filePath());
    }
}

void clearDirectoryMaxSize(
    const QString& folder, qint64 maxSize, const QString& nameFilter, const QString& exclusion)
{
    // Zero or less means no limit, not an empty folder.
    if (maxSize <= 0)
        return;
    // QDir::Time puts the newest first; reversed, the oldest files are the first to go.
    const QFileInfoList files
        = listDirectory(folder, nameFilter, exclusion, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo& info : files)
        total += info.size();
    // With 40, 30 and 50 bytes from oldest to newest and a limit of 90, the total of 120 drops to
    // 80 after one file, and the loop stops.
    for (int i = 0; i < files.size() && total > maxSize; ++i) {
        QFile::remove(files.at(i).filePath());
        // QFileInfo caches the size counted above, so it is still known after the file is gone.
        total -= files.at(i).size();
    }
}

// The folder must end with a slash. Numbers start at 0 and the first free one is taken, gaps
// included. Nothing is created: until the caller writes the file, another call gives the same
// name.
QString findSuitableFileName(
    const QString& folder, const QString& baseName, const QString& extension, bool nameOnly)
{
    for (quint64 n = 0;; ++n) {
        const QString candidate
            = QStringLiteral("%1%2%3.%4").arg(folder, baseName, QString::number(n), extension);
        if (!QFileInfo::exists(candidate))
            return nameOnly ? baseName + QString::number(n) : candidate;
    }
}

// Gives 0 for a file that cannot be opened as well as for an empty one.
qint64 fileSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

// Reads the whole file into memory. An empty result means an empty file or one that could not be
// opened.
QByteArray file2ba(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString file2base64(const QString& path)
{
    return QString::fromLatin1(file2ba(path).toBase64());
}

bool ba2file(const QString& path, const QByteArray& bytes, QString* error)
{
    return FileWrite::write(path, bytes, error);
}

QString getOSName()
{
    return QStringLiteral("linux");
}

QString md5(const QString& text)
{
    QByteArray bytes = text.toLocal8Bit();
    // Only the part before the first null character counts, as with a C string: "ab", a null and
    // "cd" hash like "ab".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

namespace {
// Lists capitals only; both users add the case-insensitive option, without which small letters
// would fail.
const char* const EmailPattern = "[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,16}";
}

bool isEmail(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b%1\\b").arg(QLatin1String(EmailPattern)),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QLatin1String(EmailPattern)),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text.trimmed()).hasMatch();
}

QString htmlSpecialChars(const QString& text, bool convertSpaces)
{
    // Most texts (numbers, names) have nothing to escape.
    const auto special = [convertSpaces](QChar c) {
        return c == QLatin1Char('&') || c == QLatin1Char('"') || c == QLatin1Char('\'')
            || c == QLatin1Char('<') || c == QLatin1Char('>')
            || (convertSpaces
                && (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')));
    };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString result = text;
    // The ampersand goes first; later it would also change the entities made below, turning "&lt;"
    // into "&amp;lt;".
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    result.replace(QLatin1Char('\''), QLatin1String("&#039;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (convertSpaces) {
        // Spaces go before line breaks, because the inserted "<br />" holds a space that must
        // stay.
        result.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
        result.replace(QLatin1Char('\t'), QLatin1String("&nbsp;&nbsp;&nbsp;&nbsp;"));
        result.replace(QLatin1Char('\n'), QLatin1String("<br />\n"));
    }
    return result;
}

// Hours run on past a day: 90061 s gives "25:01:01". Without seconds the rest is cut off, not
// rounded, so 59 s gives "00:00".
QString secondsToTimeString(quint32 seconds, bool withSeconds)
{
    const QLatin1Char zero('0');
    QString text = QStringLiteral("%1:%2")
                       .arg(seconds / 3600, 2, 10, zero)
                       .arg((seconds % 3600) / 60, 2, 10, zero);
    if (withSeconds)
        text += QStringLiteral(":%1").arg(seconds % 60, 2, 10, zero);
    return text;
}

QString formatExpTimes(quint32 start, quint32 duration, bool withSeconds)
{
    // The start is in seconds since the epoch and is shown in local time; withSeconds affects only
    // this part.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime);
    QString text = time.toString(
        withSeconds ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("yyyy-MM-dd hh:mm"));
    // A length reads with its seconds: a series of 47 s is no "00:00".
    if (duration != 0)
        text += QStringLiteral(" (") + secondsToTimeString(duration, true) + QLatin1Char(')');
    return text;
}

QString getLocalTimeZoneOffset()
{
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    // The sign is written separately, so hours and minutes come from the absolute value: -12600 s
    // is 210 minutes, "-03:30". The offset is the one in force now, daylight saving included.
    const int minutes = qAbs(offset) / 60;
    const QLatin1Char zero('0');
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, zero)
        .arg(minutes % 60, 2, 10, zero);
}

QString leftToRightIsolate(const QString& text)
{
    if (QLocale().textDirection() != Qt::RightToLeft)
        return text;
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the surrounding line cannot
    // reorder the text.
    return QChar(0x2066) + text + QChar(0x2069);
}

QString ownDirectionIsolate(const QString& text)
{
    // U+2068 takes the direction from the text's own first strong character; it is added whatever
    // the locale.
    return QChar(0x2068) + text + QChar(0x2069);
}

QString shownPath(const QString& path)
{
    return leftToRightIsolate(QDir::toNativeSeparators(path));
}

QString shownAddress(const QString& address)
{
    QString text;
    text.reserve(2 * address.size());
    for (int i = 0; i < address.size(); ++i) {
        // U+2060, the word joiner, forbids a line break between two characters, so the address
        // stays on one line.
        if (i > 0)
            text += QChar(0x2060);
        text += address.at(i);
    }
    return leftToRightIsolate(text);
}

// Starts with a space so that it can follow a number directly. The number is not scaled here: it
// must already be in hundredths of a joule.
QString createEnergySuffix(bool html)
{
    const QString power = html ? QCoreApplication::translate("common", "×10<sup>-2</sup>")
                               : QCoreApplication::translate("common", "×10ˉ²");
    return QLatin1Char(' ') + QCoreApplication::translate("common", "Joules") + QLatin1Char(' ')
        + leftToRightIsolate(QLatin1Char('(') + power + QLatin1Char(')'));
}

QString createEnergyText(double value, bool asInteger, bool html)
{
    // Whole numbers round halves away from zero: 12.5 becomes 13.
    const QString number = asInteger ? QString::number(std::lround(value)) : shownNumber(value);
    return QCoreApplication::translate("common", "Energy") + QLatin1Char(' ') + number
        + createEnergySuffix(html);
}

// Gives the number of decimals worth showing, 0 when they would all be zeros. With three decimals,
// 3.0004 gives 0 and 10.5 gives 3; from 11 on the argument is ignored, and 12.345 gives 2.
int calcPrecission(double value, int decimals)
{
    const double magnitude = std::fabs(value);
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole;
    if (whole > 10.0)
        return fraction * 100.0 >= 1.0 ? 2 : 0;
    if (decimals > 0 && fraction * std::pow(10.0, decimals) >= 1.0)
        return decimals;
    return 0;
}

double normalizeValue(double value, bool up, double limit)
{
    // The digit count below would never end for an infinite value.
    if (std::isinf(value))
        return value;
    const double magnitude = std::fabs(value);
    const double sign = value < 0.0 ? -1.0 : 1.0;
    // Written as a negation so that NaN also leaves here, still NaN. Up to the limit, whole
    // numbers are precise enough; rounding works on the magnitude, so -2.3 goes up to -3.
    if (!(magnitude > limit))
        return sign * (up ? std::ceil(magnitude) : std::floor(magnitude));

    double step = 10.0;
    const double whole = std::trunc(magnitude);
    if (whole >= 1000.0) {
        int digits = 0;
        for (double rest = whole; rest >= 1.0; rest = std::trunc(rest / 10.0))
            ++digits;
        // Keeps two leading digits: 12345 has five, the step is 1000, and the result is 13000 up
        // or 12000 down.
        step = std::pow(10.0, digits - 2);
    }
    double result = sign * (up ? std::ceil(magnitude / step) : std::floor(magnitude / step)) * step;
    // A value already on a step moves one further, so that the result differs from it: above the
    // limit, 120 gives 130 up and 110 down.
    if (std::fabs(result - value) < 0.0001)
        result += up ? step : -step;
    return result;
}

// With length 0 the result is 0 and the data is not read.
quint8 computeXorChecksum(const void* data, quint32 length)
{
    const auto* bytes = static_cast<const quint8*>(data);
    quint8 sum = 0;
    for (quint32 i = 0; i < length; ++i)
        sum ^= bytes[i];
    return sum;
}

QPoint intersectLineAndRect(const QPoint& p1, const QPoint& p2, const QRect& rect)
{
    const QLineF segment(p1, p2);
    const QLineF edges[] = {
        QLineF(rect.topLeft(), rect.topRight()),
        QLineF(rect.bottomLeft(), rect.bottomRight()),
        QLineF(rect.topLeft(), rect.bottomLeft()),
        QLineF(rect.topRight(), rect.bottomRight()),
    };
    // The edges are tried as top, bottom, left, right, and the first crossing counts, not the one
    // nearest to p1. A segment wholly inside crosses none and gives (0, 0).
    for (const QLineF& edge : edges) {
        QPointF crossing;
        if (segment.intersects(edge, &crossing) == QLineF::BoundedIntersection)
            return crossing.toPoint();
    }
    return QPoint(0, 0);
}

QPoint calcPolarPoint(const QPoint& centre, double angle, double radius)
{
    return calcPolarPointRad(centre, angle * M_PI / 180.0, radius);
}

// The offset is cut towards zero before the centre is added. Where y grows downwards, as in
// widgets, angles run clockwise: a quarter turn points down.
QPoint calcPolarPointRad(const QPoint& centre, double angle, double radius)
{
    return QPoint(centre.x() + static_cast<int>(radius * std::cos(angle)),
        centre.y() + static_cast<int>(radius * std::sin(angle)));
}

QPointF calcPolarPointRadF(const QPointF& centre, double angle, double radius)
{
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
}

// Event handlers run during the wait, so the caller's objects may have changed when it returns.
// With 0 or less no events are processed.
void waitTime(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents();
}

void processEventsAndSleep()
{
    QCoreApplication::processEvents();
    // The short sleep keeps a loop that calls this from taking a whole processor core.
    QThread::msleep(1);
    QThread::yieldCurrentThread();
}
