/*
 * Checks the program's free helper functions one by one: rounding, number and time texts,
 * escaping, checksums, file handling, geometry and waiting for events. Most of the text and number
 * tests are tables, where a slot ending in _data supplies rows to the slot of the same name. File
 * tests work in temporary folders of their own, with modification times set by writeFile(). The
 * default locale is the one piece of shared state that tests change, and they put it back when
 * done.
 */
#include "app/utils.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {
// Without a date the file keeps the time of writing. A QVERIFY that fails in here records the
// failure but returns only from this helper, so the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified = {})
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The bytes must reach the file before its time is set; a buffered write made on closing would
    // put the modification time back to now.
    file.flush();
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Keeps the order of the list, so comparing the names checks the sorting as well as the selection.
QStringList names(const QFileInfoList& files)
{
    QStringList result;
    for (const QFileInfo& info : files)
        result << info.fileName();
    return result;
}
} // namespace

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void normalizeValue_data()
    {
        // "Up" means away from zero, so -37 goes up to -40. The step grows with the number: tens
        // for 37, hundreds for 1234 and thousands for 12345. A value already on a step moves a
        // whole one, as 40 does to 50 or 30.
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("expected");
        QTest::newRow("37 up") << 37.0 << true << 0.0 << 40.0;
        QTest::newRow("40 up moves a step") << 40.0 << true << 0.0 << 50.0;
        QTest::newRow("40 down moves a step") << 40.0 << false << 0.0 << 30.0;
        QTest::newRow("5 up") << 5.0 << true << 0.0 << 10.0;
        QTest::newRow("-37 up") << -37.0 << true << 0.0 << -40.0;
        QTest::newRow("-37 down") << -37.0 << false << 0.0 << -30.0;
        QTest::newRow("1234 up") << 1234.0 << true << 0.0 << 1300.0;
        QTest::newRow("1234 down") << 1234.0 << false << 0.0 << 1200.0;
        QTest::newRow("999 up") << 999.0 << true << 0.0 << 1000.0;
        QTest::newRow("12345 up") << 12345.0 << true << 0.0 << 13000.0;
        QTest::newRow("99999 down") << 99999.0 << false << 0.0 << 99000.0;
        // The limit makes the step finer: with 10, the value 5.2 moves to 6 or 5, where 5 without
        // a limit goes straight to 10.
        QTest::newRow("5.2 up within limit") << 5.2 << true << 10.0 << 6.0;
        QTest::newRow("5.2 down within limit") << 5.2 << false << 10.0 << 5.0;
        QTest::newRow("-5.2 up within limit") << -5.2 << true << 10.0 << -6.0;
        // Zero has no direction away from itself and stays zero even when asked to go up.
        QTest::newRow("zero") << 0.0 << true << 0.0 << 0.0;
    }

    void normalizeValue()
    {
        QFETCH(double, value);
        QFETCH(bool, up);
        QFETCH(double, limit);
        QFETCH(double, expected);
        // The slot has the same name as the function it tests and would hide it, hence the leading
        // colons, here and in the other tests named like their function.
        QCOMPARE(::normalizeValue(value, up, limit), expected);
    }

    void normalizeValueOfNoNumber()
    {
        const double infinity = std::numeric_limits<double>::infinity();
        QCOMPARE(::normalizeValue(infinity, true, 0.0), infinity);
        // NaN is not equal to itself, so it is tested with isnan() instead of being compared.
        QVERIFY(std::isnan(::normalizeValue(std::nan(""), true, 0.0)));
    }

    void calcPrecission_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("expected");
        QTest::newRow("3.5 with 2") << 3.5 << 2 << 2;
        // The fraction counts only if it shows at the given number of decimals: 3.001 is 3.00 with
        // two, so none are needed.
        QTest::newRow("3.001 with 2") << 3.001 << 2 << 0;
        // Above 10 fewer decimals are used, here 2 of the 4 asked for. That also decides the next
        // row: 12.004 is 12.00 with two decimals, so the answer is 0.
        QTest::newRow("12.5 with 4") << 12.5 << 4 << 2;
        QTest::newRow("12.004 with 4") << 12.004 << 4 << 0;
        QTest::newRow("negative") << -3.5 << 1 << 1;
        QTest::newRow("whole number") << 7.0 << 3 << 0;
        QTest::newRow("no decimals asked") << 3.5 << 0 << 0;
        // The whole part is what is compared with 10, so 10.5 still gets all 3 decimals.
        QTest::newRow("10 is not above 10") << 10.5 << 3 << 3;
        QTest::newRow("not a number") << std::nan("") << 2 << 0;
    }

    void calcPrecission()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, expected);
        QCOMPARE(::calcPrecission(value, decimals), expected);
    }

    void secondsToTimeString_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0u << false << "00:00";
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Without the seconds the rest is cut
        // off, not rounded.
        QTest::newRow("3725") << 3725u << false << "01:02";
        QTest::newRow("3725 with seconds") << 3725u << true << "01:02:05";
        // 360000 / 3600 is 100: hours do not wrap into days, and the field grows beyond two
        // digits.
        QTest::newRow("100 hours") << 360000u << true << "100:00:00";
    }

    void secondsToTimeString()
    {
        QFETCH(uint, seconds);
        QFETCH(bool, withSeconds);
        QFETCH(QString, expected);
        QCOMPARE(::secondsToTimeString(seconds, withSeconds), expected);
    }

    void formatExpTimes()
    {
        // The start is built in local time and then turned into seconds since the epoch, so the
        // expected texts hold in whatever time zone the test runs.
        const QDateTime start(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::LocalTime);
        const auto seconds = static_cast<quint32>(start.toSecsSinceEpoch());
        // A length of 0 means that none is known or wanted in the text, so the brackets are left
        // out altogether.
        QCOMPARE(::formatExpTimes(seconds, 0), QStringLiteral("2021-03-04 05:06"));
        QCOMPARE(::formatExpTimes(seconds, 3725, true),
            QStringLiteral("2021-03-04 05:06:07 (01:02:05)"));
        // The length keeps its seconds without those of the start: 47 s is no "(00:00)".
        QCOMPARE(::formatExpTimes(seconds, 47), QStringLiteral("2021-03-04 05:06 (00:00:47)"));
        QCOMPARE(::formatExpTimes(seconds, 1800), QStringLiteral("2021-03-04 05:06 (00:30:00)"));
    }

    void timeZoneOffset()
    {
        const QString offset = getLocalTimeZoneOffset();
        QVERIFY2(QRegularExpression(QStringLiteral("^[+-]\\d\\d:\\d\\d$")).match(offset).hasMatch(),
            qPrintable(offset));
        const int seconds = QDateTime::currentDateTime().offsetFromUtc();
        const int sign = offset.startsWith(QLatin1Char('-')) ? -1 : 1;
        // The sign covers the minutes as well as the hours: "-03:30" gives -(3 * 3600 + 30 * 60) =
        // -12600 seconds.
        QCOMPARE(sign * (offset.mid(1, 2).toInt() * 3600 + offset.mid(4, 2).toInt() * 60), seconds);
    }

    void energyTexts()
    {
        QCOMPARE(createEnergySuffix(false), QStringLiteral(" Joules (×10ˉ²)"));
        QCOMPARE(createEnergySuffix(true), QStringLiteral(" Joules (×10<sup>-2</sup>)"));
        QCOMPARE(
            createEnergyText(4.2674, false, false), QStringLiteral("Energy 4.27 Joules (×10ˉ²)"));
        // The second argument asks for a whole number. Halves go away from zero, 4.5 to 5 and -4.5
        // to -5, not to the nearest even number. The third one chooses the HTML form of the power.
        QCOMPARE(createEnergyText(4.5, true, false), QStringLiteral("Energy 5 Joules (×10ˉ²)"));
        QCOMPARE(createEnergyText(-4.5, true, true),
            QStringLiteral("Energy -5 Joules (×10<sup>-2</sup>)"));
    }

    // Under a right-to-left language the power and its brackets, times and file names are one
    // left-to-right piece (an isolate), so that "(×10ˉ²)" is not shown as "(²ˉ10×)"; left to
    // right nothing is added.
    void leftToRightPieces()
    {
        // A default constructed QLocale is the current default, so this keeps it for the end of
        // the test.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // The two invisible marks that open and close a left-to-right isolate in Unicode.
        const QString lri(QChar(0x2066));
        const QString pdi(QChar(0x2069));
        QCOMPARE(leftToRightIsolate(QStringLiteral("10_00")), lri + QStringLiteral("10_00") + pdi);
        QCOMPARE(createEnergySuffix(false),
            QStringLiteral(" Joules ") + lri + QStringLiteral("(×10ˉ²)") + pdi);
        // A path keeps its "/" where they are; an address is one piece no wrapped line breaks.
        QCOMPARE(shownPath(QStringLiteral("/home/ann/off_1.gmd")),
            lri + QStringLiteral("/home/ann/off_1.gmd") + pdi);
        const QString address = shownAddress(QStringLiteral("ws://relay.example:8080/"));
        QVERIFY(address.startsWith(lri) && address.endsWith(pdi));
        const QString message
            = QStringLiteral("The relay service at %1 could not be reached.").arg(address);
        const int start = message.indexOf(lri);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, message);
        // Walks through the places where a line may wrap; toNextBoundary() returns -1 after the
        // last. Breaks are allowed up to just behind the opening mark and again from just before
        // the closing one, so none falls within the address.
        for (int at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary())
            QVERIFY(at <= start + 1 || at >= start + address.size() - 1);
        QString plain = address;
        // The address is held together by word joiners (U+2060), which are invisible. With them
        // taken out, the plain address between its two marks must remain.
        plain.remove(QChar(0x2060));
        QCOMPARE(plain, lri + QStringLiteral("ws://relay.example:8080/") + pdi);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(leftToRightIsolate(QStringLiteral("10_00")), QStringLiteral("10_00"));
        QLocale::setDefault(before);
    }

    // Numbers a window shows take the language's decimal mark, and a signed one stays one
    // left-to-right piece under a right-to-left language ("-5", not "5-"); files keep theirs.
    void shownNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale arabic(QLocale::Arabic, QLocale::Libya);
        const QString lri(QChar(0x2066));
        const QString pdi(QChar(0x2069));
        QTest::newRow("English") << english << 3.25 << 'f' << 2 << "3.25";
        QTest::newRow("German") << german << 3.25 << 'f' << 2 << "3,25";
        // The thousands separator is left out, so 12345.5 is shown as "12345,5" and not as
        // "12.345,5".
        QTest::newRow("German, no grouping") << german << 12345.5 << 'f' << 1 << "12345,5";
        // With 'g' the precision counts significant digits, five here, while the exponent keeps
        // its usual form.
        QTest::newRow("German, exponent") << german << 1234567.0 << 'g' << 5 << "1,2346e+06";
        QTest::newRow("Arabic") << arabic << 48.5 << 'f' << 2 << "48,50";
        // Only the signed number is wrapped in the marks; the positive Arabic one above stays
        // bare, as does a negative one in a left-to-right language.
        QTest::newRow("Arabic, negative") << arabic << -0.5 << 'f' << 1 << lri + "-0,5" + pdi;
        QTest::newRow("English, negative") << english << -0.5 << 'f' << 1 << "-0.5";
    }

    void shownNumbers()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(locale);
        const QString shown = shownNumber(value, format, precision);
        // The default locale is restored before the comparison, so a failing row does not pass its
        // locale on to the next.
        QLocale::setDefault(before);
        QCOMPARE(shown, expected);
    }

    void htmlSpecialChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("convertSpaces");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "a<b & c" << false << "a&lt;b &amp; c";
        // An "&" is escaped even where it already begins an entity, so the function must be
        // applied to a text just once.
        QTest::newRow("escaped again") << "&amp;" << false << "&amp;amp;";
        QTest::newRow("quotes") << "\"x' >" << false << "&quot;x&#039; &gt;";
        // Only when asked for are spaces made unbreakable: a tab becomes four of them, and a line
        // break gets a "<br />" in front but stays in the text.
        QTest::newRow("spaces") << "a b\tc\nd" << true
                                << "a&nbsp;b&nbsp;&nbsp;&nbsp;&nbsp;c<br />\nd";
    }

    void htmlSpecialChars()
    {
        QFETCH(QString, text);
        QFETCH(bool, convertSpaces);
        QFETCH(QString, expected);
        QCOMPARE(::htmlSpecialChars(text, convertSpaces), expected);
    }

    void md5AndEmail()
    {
        QCOMPARE(md5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(md5(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
        // The text ends at its first null character for this function, so "abc", a null and "def"
        // give the same sum as "abc" alone.
        QCOMPARE(md5(QStringLiteral("abc") + QChar(0) + QStringLiteral("def")), md5("abc"));
        QCOMPARE(getOSName(), QStringLiteral("linux"));

        QVERIFY(isEmail(QStringLiteral("Some.One+x@Example.ORG")));
        // The address may stand anywhere within the text, so a true answer does not mean that the
        // whole text is an address. A domain without a dot, as in "a@b", is not enough.
        QVERIFY(isEmail(QStringLiteral("mail me: a@b.co please")));
        QVERIFY(!isEmail(QStringLiteral("a@b")));
        QVERIFY(!isEmail(QStringLiteral("plain text")));
    }

    void xorChecksum()
    {
        const quint8 three[] = {0x01, 0x02, 0x03};
        // 1 ^ 2 is 3, and 3 ^ 3 is 0. A single byte is its own checksum, and with length 0 a null
        // pointer is accepted and gives 0.
        QCOMPARE(computeXorChecksum(three, 3), quint8(0x00));
        const quint8 one[] = {0x5a};
        QCOMPARE(computeXorChecksum(one, 1), quint8(0x5a));
        QCOMPARE(computeXorChecksum(nullptr, 0), quint8(0));
        // The high bit must survive: 0x80 ^ 0x01 is 0x81 even though the bytes come from plain
        // chars.
        QCOMPARE(computeXorChecksum("\x80\x01", 2), quint8(0x81));
    }

    void numberedFileNames()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QCOMPARE(findSuitableFileName(folder, QStringLiteral("off_"), QStringLiteral("gmd")),
            folder + QStringLiteral("off_0.gmd"));
        writeFile(folder + QStringLiteral("off_0.gmd"), "x");
        writeFile(folder + QStringLiteral("off_1.gmd"), "x");
        // Number 2 is left free on purpose: the lowest unused number is taken, not the one after
        // the highest.
        writeFile(folder + QStringLiteral("off_3.gmd"), "x");
        QCOMPARE(findSuitableFileName(folder, QStringLiteral("off_"), QStringLiteral("gmd")),
            folder + QStringLiteral("off_2.gmd"));
        // With the last argument true only the bare name is returned, without folder and
        // extension. The number is still looked for among the files in the folder.
        QCOMPARE(findSuitableFileName(folder, QStringLiteral("off_"), QStringLiteral("gmd"), true),
            QStringLiteral("off_2"));
        // Files with another extension do not take up a number, so counting for png starts at 0.
        QCOMPARE(findSuitableFileName(folder, QStringLiteral("off_"), QStringLiteral("png"), true),
            QStringLiteral("off_0"));
    }

    void listAndClearDirectory()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QDateTime now = QDateTime::currentDateTime();
        // Each entry is there for one rule: age, protected prefix, too new, other extension and
        // hidden. The folder and the link below match "*.gmd" by name but are not regular files.
        writeFile(folder + QStringLiteral("a.gmd"), "1234", now.addDays(-20));
        writeFile(folder + QStringLiteral("OFF_b.gmd"), "12", now.addDays(-30));
        writeFile(folder + QStringLiteral("c.gmd"), "123456", now.addDays(-1));
        writeFile(folder + QStringLiteral("d.json"), "1", now.addDays(-40));
        writeFile(folder + QStringLiteral(".hidden.gmd"), "1", now.addDays(-40));
        QVERIFY(QDir(folder).mkdir(QStringLiteral("sub.gmd")));
        QVERIFY(QFile::link(folder + QStringLiteral("a.gmd"), folder + QStringLiteral("link.gmd")));

        // The hidden file, the folder and the link are left out. Sorting by name goes by character
        // code, so the capital "OFF_b.gmd" comes first.
        QCOMPARE(names(listDirectory(folder, QStringLiteral("*.gmd"), QString(), QDir::Name)),
            (QStringList {"OFF_b.gmd", "a.gmd", "c.gmd"}));
        // The third argument names a prefix to skip, and "off_" matches "OFF_b.gmd" regardless of
        // case. QDir::Time puts the newest first, so reversed gives the oldest first. The folder
        // is given here without its closing slash.
        QCOMPARE(names(listDirectory(dir.path(), QStringLiteral("*.gmd"), QStringLiteral("off_"),
                     QDir::Time | QDir::Reversed)),
            (QStringList {"a.gmd", "c.gmd"}));
        QVERIFY(listDirectory(folder + QStringLiteral("missing"), QStringLiteral("*")).isEmpty());

        // Of the files matching the pattern only a.gmd goes, being 20 days old. OFF_b.gmd is older
        // but has the protected prefix, and c.gmd is only one day old.
        clearDirectory(folder, QStringLiteral("*.gmd"), QStringLiteral("off_"), now.addDays(-14));
        QCOMPARE(names(listDirectory(folder, QStringLiteral("*"), QString(), QDir::Name)),
            (QStringList {"OFF_b.gmd", "c.gmd", "d.json"}));
        // An invalid date sets no age limit, so what matches the pattern is removed.
        clearDirectory(folder, QStringLiteral("*.json"), QString(), QDateTime());
        QCOMPARE(names(listDirectory(folder, QStringLiteral("*"), QString(), QDir::Name)),
            (QStringList {"OFF_b.gmd", "c.gmd"}));
        QVERIFY(QFileInfo(folder + QStringLiteral("sub.gmd")).isDir());
    }

    void clearDirectoryToSize()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QDateTime now = QDateTime::currentDateTime();
        writeFile(folder + QStringLiteral("1.gmd"), QByteArray(100, 'x'), now.addDays(-4));
        writeFile(folder + QStringLiteral("off_2.gmd"), QByteArray(100, 'x'), now.addDays(-3));
        writeFile(folder + QStringLiteral("3.gmd"), QByteArray(100, 'x'), now.addDays(-2));
        writeFile(folder + QStringLiteral("4.gmd"), QByteArray(100, 'x'), now.addDays(-1));

        // A limit of 0 or below switches the cleaning off; it does not mean that the folder is to
        // be emptied.
        clearDirectoryMaxSize(folder, 0, QStringLiteral("*.gmd"), QStringLiteral("off_"));
        clearDirectoryMaxSize(folder, -5, QStringLiteral("*.gmd"), QStringLiteral("off_"));
        QCOMPARE(listDirectory(folder, QStringLiteral("*.gmd")).size(), 4);

        // Files with the prefix are neither removed nor counted, which leaves 300 bytes. The
        // oldest go first: without 1.gmd there are 200 and without 3.gmd 100, which fits into 150.
        clearDirectoryMaxSize(folder, 150, QStringLiteral("*.gmd"), QStringLiteral("off_"));
        QCOMPARE(names(listDirectory(folder, QStringLiteral("*.gmd"), QString(), QDir::Name)),
            (QStringList {"4.gmd", "off_2.gmd"}));
        // The one file that counts has exactly 100 bytes. Being equal to the limit is allowed, so
        // nothing is removed.
        clearDirectoryMaxSize(folder, 100, QStringLiteral("*.gmd"), QStringLiteral("off_"));
        QCOMPARE(listDirectory(folder, QStringLiteral("*.gmd")).size(), 2);
    }

    void fileContents()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.bin"));
        // The length is given because the data begins with a null byte, at which a plain string
        // would already end. The eight bytes are three special ones and "hello".
        const QByteArray bytes("\x00\x01\xffhello", 8);
        QVERIFY(ba2file(path, bytes));
        QCOMPARE(file2ba(path), bytes);
        QCOMPARE(fileSize(path), qint64(8));
        QCOMPARE(file2base64(path), QString::fromLatin1(bytes.toBase64()));
        // Writing replaces the old content entirely; were it not cut, six of the former bytes
        // would follow "ab".
        QVERIFY(ba2file(path, QByteArray("ab")));
        QCOMPARE(file2ba(path), QByteArray("ab"));

        // Reading a missing file yields empty values and no error of its own. Writing does not
        // create missing folders and reports false, as it does when the path is a folder.
        const QString missing = dir.filePath(QStringLiteral("no/such/file"));
        QCOMPARE(file2ba(missing), QByteArray());
        QCOMPARE(fileSize(missing), qint64(0));
        QCOMPARE(file2base64(missing), QString());
        QVERIFY(!ba2file(missing, bytes));
        QVERIFY(!ba2file(dir.path(), bytes));
    }

    void intersectLineAndRect_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("expected");
        // The rectangle of the test is (10, 10) to (110, 60).
        QTest::newRow("through top") << QPoint(50, 0) << QPoint(50, 30) << QPoint(50, 10);
        QTest::newRow("through bottom") << QPoint(50, 30) << QPoint(50, 90) << QPoint(50, 60);
        // This line meets the left edge at (10, 22.5) and the top edge at y = 10, two thirds of
        // the way, where x is 26.7. The top edge wins, and x is rounded to 27.
        QTest::newRow("top before left") << QPoint(0, 30) << QPoint(40, 0) << QPoint(27, 10);
        QTest::newRow("through right") << QPoint(60, 30) << QPoint(200, 30) << QPoint(110, 30);
        QTest::newRow("rounded") << QPoint(0, 20) << QPoint(30, 23) << QPoint(10, 21);
        // A line that crosses no edge, whether wholly inside or outside, gives (0, 0).
        QTest::newRow("inside") << QPoint(20, 20) << QPoint(40, 40) << QPoint(0, 0);
        QTest::newRow("outside") << QPoint(0, 0) << QPoint(5, 100) << QPoint(0, 0);
    }

    void intersectLineAndRect()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, expected);
        // QRect takes a width and a height and counts the last pixel in: 10 + 101 - 1 is 110 and
        // 10 + 51 - 1 is 60.
        QCOMPARE(::intersectLineAndRect(from, to, QRect(10, 10, 101, 51)), expected);
    }

    void polarPoints()
    {
        // The offset is cut to a whole number before it is added: 5.9 becomes 5, giving 15 here,
        // and at 180 degrees -5.9 becomes -5, giving 5 and not 4.
        QCOMPARE(calcPolarPoint(QPoint(10, 10), 0, 5.9), QPoint(15, 10));
        // Angles are in degrees and y grows downwards as on the screen, so 90 degrees points down.
        QCOMPARE(calcPolarPoint(QPoint(10, 10), 90, 5), QPoint(10, 15));
        QCOMPARE(calcPolarPoint(QPoint(10, 10), 180, 5.9), QPoint(5, 10));
        QCOMPARE(calcPolarPoint(QPoint(0, 0), 45, 10), QPoint(7, 7));
        QCOMPARE(calcPolarPointRad(QPoint(0, 0), -M_PI / 4, 10), QPoint(7, -7));
        const QPointF point = calcPolarPointRadF(QPointF(1, 1), M_PI / 3, 2);
        // The version with fractions is not cut: 1 + 2 * cos(60°) is 2, and y is 1 + 2 * sin(60°),
        // which is 1 plus the root of 3. Rounding in the last digits calls for a fuzzy comparison.
        QVERIFY(qFuzzyCompare(point.x(), 2.0));
        QVERIFY(qFuzzyCompare(point.y(), 1.0 + std::sqrt(3.0)));
    }

    void waitingProcessesEvents()
    {
        bool fired = false;
        // A timer of 0 ms fires only when events are processed, so the flag shows that the wait
        // did so instead of merely sleeping. It is reset and used again for the second function.
        QTimer::singleShot(0, this, [&fired] { fired = true; });
        waitTime(20);
        QVERIFY(fired);
        fired = false;
        QTimer::singleShot(0, this, [&fired] { fired = true; });
        processEventsAndSleep();
        QVERIFY(fired);
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
