/*
 * Looks up entry points in the modules at run time, then inspects the built files themselves.
 * Lookups that must fail are judged by their error text, and those that must succeed by the
 * address they return. The last test loads nothing: it runs readelf on the program and on each
 * module and compares the libraries they name with two lists. The paths of those files are
 * compiled in through macros, so the files must exist there when the test runs.
 */
#include "app/modulelibrary.h"

#include "testsupport.h"

#include <QProcess>

// The loaded modules: what a missing module or entry tells, and that the program itself no
// longer needs the libraries the modules carry (a layer that linked one again would load it
// at every start).
class TestModuleLibrary : public QObject
{
    Q_OBJECT

private slots:
    void failuresNameTheModule_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("missing module")
            << QByteArray("nosuchpart") << QByteArray("glimoraVideoApi")
            << QStringList {QStringLiteral("libglimoranosuchpart.so"), QStringLiteral("missing")};
        // The module itself is there and only the symbol is not, so the message has to name both.
        QTest::newRow("missing entry")
            << QByteArray("video") << QByteArray("noSuchEntry")
            << QStringList {QStringLiteral("libglimoravideo.so"), QStringLiteral("noSuchEntry")};
    }

    void failuresNameTheModule()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, symbol);
        QFETCH(QStringList, told);
        QString error;
        QVERIFY(!ModuleLibrary::resolve(module.constData(), symbol.constData(), &error));
        // Only parts of the message are compared, which leaves its wording free. qAsConst keeps
        // the loop from detaching the list.
        for (const QString& part : qAsConst(told))
            QVERIFY2(error.contains(part), qPrintable(error));
    }

    void entriesResolveOnce()
    {
        const QList<QPair<const char*, const char*>> entries {{"video", "glimoraVideoApi"},
            {"audio", "glimoraAudioApi"}, {"statistics", "glimoraStatisticsApi"}};
        for (const auto& entry : entries) {
            QString error;
            void* first = ModuleLibrary::resolve(entry.first, entry.second, &error);
            QVERIFY2(first, qPrintable(error));
            // Asking again must give the same address, not merely another valid one.
            QCOMPARE(ModuleLibrary::resolve(entry.first, entry.second, &error), first);
        }
    }

    void programLeavesHeavyLibrariesToModules_data()
    {
        QTest::addColumn<QString>("file");
        // Names are given without a version, since they are searched for as parts of the full
        // library names.
        QTest::addColumn<QStringList>("needed");
        QTest::addColumn<QStringList>("notNeeded");
        const QStringList carried {QStringLiteral("libavcodec"), QStringLiteral("libavformat"),
            QStringLiteral("libswscale"), QStringLiteral("libmp3lame"),
            QStringLiteral("libSoundTouch"), QStringLiteral("libalglib")};
        // The needed library also guards the other list: if no names were read from the output,
        // notNeeded would pass for nothing, but needed would fail.
        QTest::newRow("program") << QStringLiteral(GLIMORA_EXECUTABLE)
                                 << QStringList {QStringLiteral("libQt5Widgets")} << carried;
        QTest::newRow("video module")
            << QStringLiteral(GLIMORA_MODULE_FOLDER "/libglimoravideo.so")
            << QStringList {QStringLiteral("libavcodec"), QStringLiteral("libavformat")}
            << QStringList {QStringLiteral("libQt5Widgets"), QStringLiteral("libmp3lame")};
        QTest::newRow("audio module")
            << QStringLiteral(GLIMORA_MODULE_FOLDER "/libglimoraaudio.so")
            << QStringList {QStringLiteral("libmp3lame"), QStringLiteral("libSoundTouch")}
            << QStringList {QStringLiteral("libQt5Widgets"), QStringLiteral("libavcodec")};
        QTest::newRow("statistics module")
            << QStringLiteral(GLIMORA_MODULE_FOLDER "/libglimorastatistics.so")
            << QStringList {QStringLiteral("libalglib")}
            << QStringList {QStringLiteral("libQt5Widgets"), QStringLiteral("libQt5Gui")};
    }

    void programLeavesHeavyLibrariesToModules()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, needed);
        QFETCH(QStringList, notNeeded);
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), file});
        // Without the tool there is nothing to compare, so the row is skipped rather than failed.
        if (!readelf.waitForStarted())
            QSKIP("readelf is not installed");
        QVERIFY(readelf.waitForFinished(60000));
        // A failed run could leave an incomplete list, so the exit code is checked before the
        // output is read.
        QCOMPARE(readelf.exitCode(), 0);
        QStringList libraries;
        const QList<QByteArray> lines = readelf.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            // The searched text is 17 characters long, so the name starts at open + 17 and ends
            // before the bracket. With open at 30 and the closing bracket at 65, the length is 65
            // - 30 - 17 = 18, which fits libQt5Widgets.so.5. Lines of other kinds lack the text
            // and are passed over.
            const int open = line.indexOf("Shared library: [");
            if (open >= 0)
                libraries.append(
                    QString::fromUtf8(line.mid(open + 17, line.indexOf(']') - open - 17)));
        }
        for (const QString& name : qAsConst(needed))
            QVERIFY2(!libraries.filter(name).isEmpty(), qPrintable(libraries.join(' ')));
        // The list holds only what the file itself names, not what those libraries load in turn.
        for (const QString& name : qAsConst(notNeeded))
            QVERIFY2(libraries.filter(name).isEmpty(), qPrintable(libraries.join(' ')));
    }
};

GLIMORA_TEST_GUILESS_MAIN(TestModuleLibrary)
#include "tst_modulelibrary.moc"
