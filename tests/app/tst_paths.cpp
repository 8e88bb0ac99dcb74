/*
 * Checks the path and text helpers from utils.h: where the data folder lies, how folders beneath
 * it are made, and how byte counts and month indices turn into text. The folder tests build on
 * getDataStorageDir(), whose trailing slash lets them append names directly.
 */
#include "app/utils.h"

#include "testsupport.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    // The expected sizes have a comma between thousands and a point before the decimals, so the
    // default locale is fixed here instead of taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void dataFolder()
    {
        const QString data = getDataStorageDir();
        QVERIFY(data.endsWith(QLatin1Char('/')));
        QVERIFY2(data.startsWith(TestSupport::homePath()), qPrintable(data));
        QVERIFY(data.endsWith(QStringLiteral("Serantis/tst_paths/")));
        QCOMPARE(getSettingsFileName(), data + QStringLiteral("config.ini"));
        QVERIFY(getExeFilePath().endsWith(QLatin1Char('/')));
    }

    void localDirectoryIsCreated()
    {
        const QString logs = checkLocalDirectory(QStringLiteral("logs"));
        QCOMPARE(logs, getDataStorageDir() + QStringLiteral("logs/"));
        QVERIFY(QDir(logs).exists());
        makeDirectory(getDataStorageDir() + QStringLiteral("a/b/c"));
        QVERIFY(QDir(getDataStorageDir() + QStringLiteral("a/b/c")).exists());
    }

    void fileSizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << Q_INT64_C(0) << "0 Bytes";
        QTest::newRow("10 KiB is bytes") << Q_INT64_C(10240) << "10,240 Bytes";
        // A unit is kept up to and including 10 * 1024 of it: 10240 is still shown in bytes, while
        // 10241 / 1024 = 10.001 becomes 10.00 KB. The later rows test the same step for MB.
        QTest::newRow("one more is KB") << Q_INT64_C(10241) << "10.00 KB";
        QTest::newRow("10 MiB is KB") << Q_INT64_C(10485760) << "10,240.00 KB";
        QTest::newRow("one more is MB") << Q_INT64_C(10485761) << "10.00 MB";
        QTest::newRow("10 GiB is MB") << Q_INT64_C(10737418240) << "10,240.00 MB";
        QTest::newRow("above is GB") << Q_INT64_C(16106127360) << "15.00 GB";
    }

    void fileSizes()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(getFileSizeString(size), text);
    }

    void monthNames()
    {
        QCOMPARE(getMonthName(0), QStringLiteral("Jan"));
        QCOMPARE(getMonthName(11), QStringLiteral("Dec"));
        // Indices run from 0 to 11; one step outside at either end gives an empty string.
        QCOMPARE(getMonthName(12), QString());
        QCOMPARE(getMonthName(-1), QString());
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
