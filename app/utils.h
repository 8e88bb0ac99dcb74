#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFileInfoList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QtGlobal>

// Shared free functions of the application core. They keep no state and may run on any
// thread. Folder texts always end with "/".

// The folder of the executable.
QString getExeFilePath();
// The per-user data folder (application-data location of the organisation and the
// executable's name). Not created here.
QString getDataStorageDir();
// The settings file "config.ini" in the data folder.
QString getSettingsFileName();
// Creates the folder and its missing parents; those in the data folder are owner-only.
void makeDirectory(const QString& path);
// The data folder's subfolder of that name, created when missing.
QString checkLocalDirectory(const QString& name);
// A size in bytes as a text with its unit ("10,240 Bytes", "10.00 KB", "1.50 MB", ...).
QString getFileSizeString(qint64 size);
// Short month name "Jan" .. "Dec" for 0..11, translated; empty for other indexes.
QString getMonthName(int month);

// ---- Numbers and dates as windows show them ----------------------------------------------------
// They follow the language in use (the default locale); documents, CSV and the other files keep
// their own formats.

// A real in QString::number's notation with the decimal mark of the language and no grouping:
// 4.27 is "4,27" in German.
QString shownNumber(double value, char format = 'f', int precision = 2);
// A number written with a point ("2.50", "-1.5e+03") with the decimal mark of the language; a
// signed one is one left-to-right piece (leftToRightIsolate).
QString withShownDecimalMark(const QString& number);
// A date with the month's name and a time of day: "Friday, 18 December 2026 10:05:07".
QString shownDateTime(const QDateTime& time);
// The language's short date format with the year in full ("dd.MM.yyyy"); in English the year
// comes first ("yyyy-MM-dd").
QString shownDateFormat();
// A date in that format ("18.12.2026", "2026-12-18").
QString shownDate(const QDate& date);
// What the person dialogs say of a birthday before it goes to the service: empty for none or
// a day up to today, else why it is refused ("The birthday 30.11.2028 is after today.").
QString birthdayProblem(const QDate& birthday, const QDate& today = QDate::currentDate());

// ---- Folders and files ----------------------------------------------------------------------

// The regular files of the folder matching the name filter (a wildcard pattern; all files when
// empty), without hidden files and symbolic links, in the order of the sort flags. Files whose
// full path contains the exclusion text (any case) are left out; an empty one leaves out none.
QFileInfoList listDirectory(const QString& folder, const QString& nameFilter,
    const QString& exclusion = QString(), QDir::SortFlags sort = QDir::Unsorted);
// Deletes the listed files last modified before the time, or all of them for an invalid time.
void clearDirectory(const QString& folder, const QString& nameFilter, const QString& exclusion,
    const QDateTime& time);
// Deletes the oldest listed files until the rest add up to at most maxSize bytes; nothing for
// a limit of 0 or less.
void clearDirectoryMaxSize(const QString& folder, qint64 maxSize, const QString& nameFilter,
    const QString& exclusion = QString());
// The first "<folder><base><n>.<extension>" (n = 0, 1, ...) that does not exist; with nameOnly
// only "<base><n>". The folder ends with a separator; the extension has no dot.
QString findSuitableFileName(const QString& folder, const QString& baseName,
    const QString& extension, bool nameOnly = false);
// Size of the file in bytes; 0 when it cannot be read.
qint64 fileSize(const QString& path);
// The whole content; empty when the file cannot be read.
QByteArray file2ba(const QString& path);
// Base64 (standard alphabet, padded) of the whole content.
QString file2base64(const QString& path);
// Replaces the file's content by the bytes, every step checked (FileWrite::write); false with
// the cause in error when the file could not be written, the earlier content then unchanged.
bool ba2file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// ---- Texts ----------------------------------------------------------------------------------

QString getOSName();
// Lower-case hex MD5 of the text in the local 8-bit encoding, up to its first zero byte.
QString md5(const QString& text);
// True when an e-mail address occurs anywhere in the text.
bool isEmail(const QString& text);
// True when the text, trimmed, is exactly one e-mail address.
bool isEmailAddress(const QString& text);
// Escapes & " ' < > for HTML; with convertSpaces also blanks, tabs and line feeds.
QString htmlSpecialChars(const QString& text, bool convertSpaces = false);
// "hh:mm" (hours as wide as needed), with withSeconds "hh:mm:ss".
QString secondsToTimeString(quint32 seconds, bool withSeconds = false);
// Local "yyyy-MM-dd hh:mm[:ss]" of the start, then " (hh:mm:ss)" of the duration unless it is 0.
QString formatExpTimes(quint32 start, quint32 duration, bool withSeconds = false);
// The local offset from UTC now, "+03:00", "-05:30", "+00:00".
QString getLocalTimeZoneOffset();
// The text as one left-to-right piece inside a paragraph of either direction (numbers with
// units, times, file names): under a right-to-left language wrapped in a left-to-right isolate
// (U+2066 ... U+2069), so that it is neither reversed nor mirrored; otherwise as it is.
QString leftToRightIsolate(const QString& text);
// A text of its own direction (a user's label, a session's title) inside a sentence of
// either direction: wrapped in a first-strong isolate (U+2068 ... U+2069), so that neither
// turns the other round.
QString ownDirectionIsolate(const QString& text);
// A file's path as a message shows it: native separators, one left-to-right piece.
QString shownPath(const QString& path);
// An address ("ws://relay.example:8080/") as one left-to-right piece that a wrapped line never
// breaks: a word joiner (U+2060) stands between its characters.
QString shownAddress(const QString& address);
// " Joules (×10ˉ²)", translated; with html the power in <sup>. The power and its brackets
// read left to right in every language.
QString createEnergySuffix(bool html = false);
// "Energy 4.27 Joules (×10ˉ²)", translated; with asInteger the value rounded to a whole number.
QString createEnergyText(double value, bool asInteger = false, bool html = false);
// The decimals to show the value with: the given ones (2 above 10) or 0 when its fraction
// would not show at that precision.
int calcPrecission(double value, int decimals);
// A readable axis bound at or beyond the value: up or down to a multiple of 10 (of a tenth
// of the leading power of ten from 1000 on) above the limit, to a whole number at or below it.
double normalizeValue(double value, bool up, double limit);

// ---- Bytes, geometry, waiting ---------------------------------------------------------------

// The exclusive or of all bytes; 0 for none.
quint8 computeXorChecksum(const void* data, quint32 length);
// The first crossing of the segment with the top, bottom, left or right edge (in this order)
// of the rectangle, rounded; (0, 0) when it crosses none.
QPoint intersectLineAndRect(const QPoint& p1, const QPoint& p2, const QRect& rect);
// The centre plus the radius in the direction of the angle (degrees), fractions cut off.
QPoint calcPolarPoint(const QPoint& centre, double angle, double radius);
// The same with the angle in radians.
QPoint calcPolarPointRad(const QPoint& centre, double angle, double radius);
QPointF calcPolarPointRadF(const QPointF& centre, double angle, double radius);
// Processes the calling thread's events over and over until the time has passed.
void waitTime(int milliseconds);
// Processes pending events once, sleeps 1 ms and yields (the device loop's turn).
void processEventsAndSleep();
