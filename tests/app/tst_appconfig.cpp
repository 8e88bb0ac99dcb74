/*
 * Checks the settings store against a real ini file: typed reads, JSON, pictures, colours, groups,
 * and when changes reach the disk. init() points the singleton at a new file name and cleanup()
 * frees it, so no test meets the keys of another. Where a value must be proved to have gone
 * through the file, the test frees the store and loads m_path again, or reads the raw text with
 * fileText().
 */
#include "app/appconfig.h"
#include "app/utils.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

class TestAppConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and before each data row, so the rows of typedGetters()
    // get files of their own: config-1.ini, config-2.ini and so on. The file doesn't exist yet
    // when it is loaded.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("config-%1.ini").arg(++m_count));
        AppConfig::instance()->load(m_path);
    }

    // Runs after a failed check too, which leaves its test early, so the singleton can't carry
    // values over.
    void cleanup() { AppConfig::free(); }

    void withoutFileNothingIsStored()
    {
        // Drops the store that init() loaded. The instance made next has had no load(), so it
        // accepts the call but keeps nothing, and the read gives the default 7.
        AppConfig::free();
        AppConfig* config = AppConfig::instance();
        config->setValue(QStringLiteral("a/b"), 1);
        QVERIFY(!config->contains(QStringLiteral("a/b")));
        QCOMPARE(config->intValue(QStringLiteral("a/b"), 7), 7);
        QVERIFY(config->childKeys().isEmpty());
    }

    void typedGetters_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QVariant>("expected");

        // An invalid QVariant stands for a key that was never set.
        QTest::newRow("missing bool gives default") << QVariant() << "bool" << QVariant(true);
        QTest::newRow("text to int") << QVariant(QStringLiteral("42")) << "int" << QVariant(42);
        // The default is for a missing key only: typedGetters() passes -1 here, yet text that is
        // no number must give 0.
        QTest::newRow("no number gives 0")
            << QVariant(QStringLiteral("abc")) << "int" << QVariant(0);
        // Larger than 2147483647, so a getter that went through a 32-bit int would lose the value.
        // The unsigned row below likewise exceeds that limit.
        QTest::newRow("int64") << QVariant(Q_INT64_C(9000000000)) << "int64"
                               << QVariant(Q_INT64_C(9000000000));
        QTest::newRow("double") << QVariant(2.5) << "double" << QVariant(2.5);
        QTest::newRow("unsigned") << QVariant(4000000000u) << "uint" << QVariant(4000000000u);
        QTest::newRow("text") << QVariant(QStringLiteral("Zel")) << "string"
                              << QVariant(QStringLiteral("Zel"));
        QTest::newRow("bool text") << QVariant(QStringLiteral("true")) << "bool" << QVariant(true);
    }

    void typedGetters()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, getter);
        QFETCH(QVariant, expected);
        AppConfig* config = AppConfig::instance();
        const QString key = QStringLiteral("group/key");
        if (stored.isValid())
            config->setValue(key, stored);
        // Written out and loaded again, the value has become ini text, so the getters are tested
        // on what a new start of the program would find.
        config->sync();
        AppConfig::free();
        AppConfig::instance()->load(m_path); // read back from the file
        config = AppConfig::instance();

        QVariant actual;
        if (getter == QLatin1String("bool"))
            actual = config->boolValue(key, true);
        else if (getter == QLatin1String("int"))
            actual = config->intValue(key, -1);
        else if (getter == QLatin1String("int64"))
            actual = config->int64Value(key);
        else if (getter == QLatin1String("double"))
            actual = config->doubleValue(key);
        else if (getter == QLatin1String("uint"))
            actual = config->unsignedIntValue(key);
        else
            actual = config->stringValue(key);
        QCOMPARE(actual, expected);
    }

    void fileFormat()
    {
        AppConfig* config = AppConfig::instance();
        QCOMPARE(config->boolValue(QStringLiteral("theme/largeicons"), false), false);
        config->setValue(QStringLiteral("theme/largeicons"), true);
        QJsonObject json {{QStringLiteral("a"), 1}, {QStringLiteral("list"), QJsonArray {1, 2}}};
        config->setJson(QStringLiteral("view/state"), json);
        config->sync();

        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The part before the slash becomes the section and the rest the key. The line break in
        // the expected text demands that the key stands directly below its section's header.
        QVERIFY2(text.contains(QLatin1String("[theme]\nlargeicons=true")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("state=@ByteArray(")), qPrintable(text));
        QCOMPARE(config->jsonValue(QStringLiteral("view/state")), json);
    }

    void jsonAndPictureEdgeCases()
    {
        AppConfig* config = AppConfig::instance();
        const QJsonObject fallback {{QStringLiteral("x"), 1}};
        QCOMPARE(config->jsonValue(QStringLiteral("none"), fallback), fallback);
        config->setValue(QStringLiteral("broken"), QByteArray("bm90IGpzb24="));
        // The key exists but gives no JSON, so the result is an empty object; the fallback is kept
        // for missing keys.
        QCOMPARE(config->jsonValue(QStringLiteral("broken"), fallback), QJsonObject());

        QImage fallbackImage(4, 4, QImage::Format_RGB32);
        fallbackImage.fill(Qt::red);
        config->setImage(QStringLiteral("pic"), QImage(), "PNG");
        // A null picture is stored as empty text, not left out: the key exists, so neither the "x"
        // here nor the fallback picture below is returned.
        QCOMPARE(config->stringValue(QStringLiteral("pic"), QStringLiteral("x")), QString());
        QVERIFY(config->imageValue(QStringLiteral("pic"), fallbackImage).isNull());
        QCOMPARE(config->imageValue(QStringLiteral("missing"), fallbackImage), fallbackImage);

        config->setImage(QStringLiteral("pic"), fallbackImage, "PNG");
        const QImage back = config->imageValue(QStringLiteral("pic"));
        // Size and one pixel are compared instead of the whole picture, because the pixel format
        // may differ after reading. PNG loses nothing, so the colour must match exactly.
        QCOMPARE(back.size(), QSize(4, 4));
        QCOMPARE(back.pixelColor(1, 1), QColor(Qt::red));
    }

    void colours()
    {
        AppConfig* config = AppConfig::instance();
        config->setValue(QStringLiteral("c/text"), QStringLiteral("#d31145"));
        config->setValue(QStringLiteral("c/color"), QColor(0, 70, 147));
        config->setValue(QStringLiteral("c/bad"), QStringLiteral("nocolour"));
        QCOMPARE(config->colorValue(QStringLiteral("c/text")), QColor(QStringLiteral("#d31145")));
        QCOMPARE(config->colorValue(QStringLiteral("c/color")), QColor(0, 70, 147));
        // As with the other getters, a stored value that can't be read gives an invalid result,
        // here no valid colour, and not the default.
        QVERIFY(!config->colorValue(QStringLiteral("c/bad"), Qt::red).isValid());
        QCOMPARE(config->colorValue(QStringLiteral("c/none"), Qt::red), QColor(Qt::red));
    }

    void groups()
    {
        AppConfig* config = AppConfig::instance();
        config->beginGroup(QStringLiteral("device_ABC123"));
        config->setValue(QStringLiteral("processImage"), true);
        config->beginGroup(QStringLiteral("inner"));
        config->setValue(QStringLiteral("x"), 3);
        config->endGroup();
        // The group still open is device_ABC123, and only its direct keys count: "inner/x" lies
        // one level deeper and isn't listed.
        QCOMPARE(config->childKeys(), QStringList {QStringLiteral("processImage")});
        config->endGroup();
        QVERIFY(config->boolValue(QStringLiteral("device_ABC123/processImage")));
        QCOMPARE(config->intValue(QStringLiteral("device_ABC123/inner/x")), 3);
    }

    // The device thread uses full keys while the GUI thread has a group open: each thread
    // must see only its own group.
    void groupsBelongToTheirThread()
    {
        AppConfig* config = AppConfig::instance();
        config->beginGroup(QStringLiteral("ellipsesettings"));
        // Both threads write 200 times so that their calls overlap while the group is open here.
        // The last value each writes is 199.
        QThread* device = QThread::create([config] {
            for (int i = 0; i < 200; ++i)
                config->setValue(QStringLiteral("device_00FF/count"), i);
        });
        device->start();
        for (int i = 0; i < 200; ++i)
            config->setValue(QStringLiteral("radius"), i);
        // The thread has to be finished before it is deleted and before its values are read;
        // QThread::create() leaves the deletion to the caller.
        QVERIFY(device->wait(10000));
        delete device;
        config->endGroup();
        QCOMPARE(config->intValue(QStringLiteral("device_00FF/count")), 199);
        QCOMPARE(config->intValue(QStringLiteral("ellipsesettings/radius")), 199);
        QVERIFY(!config->contains(QStringLiteral("ellipsesettings/device_00FF/count")));
    }

    // A change reaches the file on the store's next turn of the event loop, without sync().
    void changesAreWrittenSoon()
    {
        AppConfig::instance()->setValue(QStringLiteral("theme/largeicons"), true);
        // Runs the event loop between the tries, which is what lets the delayed write happen.
        QTRY_VERIFY(fileText().contains(QLatin1String("largeicons=true")));
    }

    // On a full disk the settings file keeps what it held, the store keeps the change and says
    // at once which file could not be written; with room again everything is written.
    void fullDiskKeepsTheFileAndSaysSo()
    {
        AppConfig* config = AppConfig::instance();
        config->setValue(QStringLiteral("lang/sellang"), QStringLiteral("de"));
        QVERIFY(config->sync());
        const QString before = fileText();
        QSignalSpy failed(config, &AppConfig::writeFailed);
        bool written = true;
        bool told = false;
        {
            // The shortage lasts as long as this object, so the results are kept in variables and
            // checked after the block.
            FullDisk full;
            QVERIFY(full.active());
            config->setValue(QStringLiteral("lang/sellang"), QStringLiteral("ar"));
            config->setValue(QStringLiteral("view/notes"), QString(3000, QLatin1Char('n')));
            told = failed.wait(TestSupport::PatienceMs);
            written = config->sync();
        }
        QVERIFY(told);
        QVERIFY(!written);
        // One failure comes from the delayed write during the wait, the second from the explicit
        // sync().
        QCOMPARE(failed.count(), 2);
        const QString message = failed.first().first().toString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(m_path)), qPrintable(message));
        QCOMPARE(fileText(), before);
        // Nothing of the failed writes is left beside the file.
        QCOMPARE(QDir(m_dir.path())
                     .entryList({QFileInfo(m_path).fileName() + QLatin1Char('*')}, QDir::Files),
            QStringList {QFileInfo(m_path).fileName()});
        QCOMPARE(config->stringValue(QStringLiteral("lang/sellang")), QStringLiteral("ar"));

        // Saving works again without setting the values anew, and the reload below proves that
        // both came from the file.
        QVERIFY(config->sync());
        AppConfig::free();
        AppConfig::instance()->load(m_path);
        config = AppConfig::instance();
        QCOMPARE(config->stringValue(QStringLiteral("lang/sellang")), QStringLiteral("ar"));
        QCOMPARE(config->stringValue(QStringLiteral("view/notes")).size(), 3000);
    }

    // The changes made last are written when the store is freed, and nothing else stays behind.
    void freeingWritesTheChanges()
    {
        AppConfig::instance()->setValue(QStringLiteral("a/b"), 5);
        AppConfig::free();
        // Neither sync() nor a turn of the event loop came before, so only free() can have written
        // the value.
        QVERIFY(fileText().contains(QLatin1String("b=5")));
        QCOMPARE(QDir(m_dir.path())
                     .entryList({QFileInfo(m_path).fileName() + QLatin1Char('*')}, QDir::Files),
            QStringList {QFileInfo(m_path).fileName()});
    }

private:
    QString fileText() const
    {
        // A file that can't be opened reads as empty text, so a polling check simply tries again
        // while the file isn't there yet.
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Shared by the tests and removed with this object; the counter keeps their files apart.
    QTemporaryDir m_dir;
    QString m_path;
    int m_count = 0;
};

GLIMORA_TEST_MAIN(TestAppConfig)
#include "tst_appconfig.moc"
