#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/utils.h"
#include "widgets/toolbaractions.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QRawFont>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

class TestAppEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // What a crash during two saves left behind, beside the session it was saving.
        const QString cache = getDataStorageDir() + QStringLiteral("cache/");
        QVERIFY(QDir().mkpath(cache));
        for (const QString& name : {QStringLiteral("off_4.gmd"), QStringLiteral("off_4.gmd.Qw12Er"),
                 QStringLiteral("tmpdata.tmp.x9Y8z7")}) {
            QFile file(cache + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<glimora>");
        }
        m_engine = AppEngineWidgets::instance();
    }

    // At start the temporaries of interrupted saves go, and the log says so; the finished
    // session stays.
    void startRemovesWhatInterruptedSavesLeft()
    {
        const QString cache = getDataStorageDir() + QStringLiteral("cache/");
        QVERIFY(QFile::exists(cache + QStringLiteral("off_4.gmd")));
        QVERIFY(!QFile::exists(cache + QStringLiteral("off_4.gmd.Qw12Er")));
        QVERIFY(!QFile::exists(cache + QStringLiteral("tmpdata.tmp.x9Y8z7")));
        const QString log = TestSupport::readText(DebugLogger::instance()->getLogName());
        QVERIFY2(log.contains(QStringLiteral("Removed %1, left by an interrupted save")
                                  .arg(cache + QStringLiteral("off_4.gmd.Qw12Er"))),
            qPrintable(log));
    }

    // A setting that can't be written is told at once, above the window in use, naming the
    // settings file.
    void settingsThatCannotBeWrittenAreTold()
    {
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto shownBox = [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    return box;
            }
            return static_cast<QMessageBox*>(nullptr);
        };
        bool told = false;
        {
            FullDisk full;
            QVERIFY(full.active());
            AppConfig::instance()->setValue(QStringLiteral("view/columns"), 7);
            told = QTest::qWaitFor([&] { return shownBox() != nullptr; }, 5000);
        }
        QVERIFY(told);
        QMessageBox* box = shownBox();
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(AppConfig::instance()->fileName())),
            qPrintable(box->text()));
        QCOMPARE(box->parentWidget(), &window);
        box->accept();
        QVERIFY(AppConfig::instance()->sync());
    }

    void startLinesOpenTheLog()
    {
        QVERIFY(m_engine->dataFolderProblem().isEmpty());
        QFile file(DebugLogger::instance()->getLogName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.size() >= 5);
        const QStringList expected {QStringLiteral("-------------------------"),
            QStringLiteral("Start Serantis (6.0.8.28)!"), QStringLiteral("CPU: "),
            QStringLiteral("Kernel: "), QStringLiteral("OS Version: ")};
        for (int i = 0; i < expected.size(); ++i) {
            const QString text = lines.at(i).section(QLatin1Char('|'), 1);
            QVERIFY2(text.startsWith(expected.at(i)), qPrintable(lines.at(i)));
        }
    }

    void languages()
    {
        const QVector<LanguageItem*> items = m_engine->getLanguagesVector();
        QCOMPARE(items.size(), 20);
        QCOMPARE(items.first()->locale(), QStringLiteral("en"));
        QCOMPARE(items.first()->name(), QStringLiteral("English"));
        QStringList codes;
        for (const LanguageItem* item : items)
            codes.append(item->locale());
        QCOMPARE(codes,
            (QStringList {"en", "ar", "cn", "cs", "de", "el", "es", "fr", "hu", "it", "jp", "ko",
                "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw"}));
        QCOMPARE(items.at(codes.indexOf(QStringLiteral("de")))->name(), QStringLiteral("Deutsch"));
        QCOMPARE(items.at(codes.indexOf(QStringLiteral("ru")))->name(), QStringLiteral("Русский"));

        const QVariantList list = m_engine->getLanguages().toList();
        QCOMPARE(list.size(), 20);
        const QVariantMap first = list.first().toMap();
        QCOMPARE(first.keys(), (QStringList {QStringLiteral("locale"), QStringLiteral("name")}));
    }

    // Every language's name can be drawn with the installed fonts (no boxes in the list).
    void languageNamesHaveGlyphs()
    {
        QList<QRawFont> fonts;
        const QStringList families = QFontDatabase().families();
        for (const QString& family : families)
            fonts.append(QRawFont::fromFont(QFont(family)));
        QStringList missing;
        for (const LanguageItem* item : m_engine->getLanguagesVector()) {
            const QVector<uint> characters = item->name().toUcs4();
            for (uint character : characters) {
                const bool drawn
                    = std::any_of(fonts.cbegin(), fonts.cend(), [character](const QRawFont& font) {
                          return font.supportsCharacter(character);
                      });
                if (!drawn) {
                    missing.append(QStringLiteral("%1 (%2)").arg(item->name(), item->locale()));
                    break;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void systemLocaleSelectsLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("selected");
        QTest::newRow("German system") << QString() << "de_AT"
                                       << "de";
        QTest::newRow("no catalogue") << QString() << "fi_FI"
                                      << "en";
        QTest::newRow("stored wins") << "ru"
                                     << "de_DE"
                                     << "ru";
        QTest::newRow("stored without catalogue") << "xx"
                                                  << "de_DE"
                                                  << "en";
    }

    void systemLocaleSelectsLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, selected);
        AppConfig* config = AppConfig::instance();
        if (stored.isEmpty())
            config->remove(QStringLiteral("lang/sellang"));
        else
            config->setValue(QStringLiteral("lang/sellang"), stored);
        m_engine->initTranslations(system);
        QCOMPARE(m_engine->getCurrentLanguageLocale(), selected);
        QCOMPARE(config->stringValue(QStringLiteral("lang/sellang")), selected);
    }

    void switchingLanguage()
    {
        m_engine->setCurrentLangIndex(0);
        QSignalSpy spy(m_engine, &AppEngine::currentLangIndexChanged);
        m_engine->setCurrentLangIndex(0);
        m_engine->setCurrentLangIndex(-1);
        m_engine->setCurrentLangIndex(20);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!m_engine->getRTL());

        m_engine->setCurrentLangIndex(1); // Arabic
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_engine->getCurrentLanguageLocale(), QStringLiteral("ar"));
        QVERIFY(m_engine->getRTL());
        QCOMPARE(AppConfig::instance()->stringValue(QStringLiteral("lang/sellang")),
            QStringLiteral("ar"));

        m_engine->setCurrentLangIndex(4); // German
        QCOMPARE(QCoreApplication::translate("Language", "Langname"), QStringLiteral("Deutsch"));
        QVERIFY(!m_engine->getRTL());
        m_engine->setCurrentLangIndex(0);
        QCOMPARE(QCoreApplication::translate("Language", "Langname"), QStringLiteral("Langname"));
    }

    void lowDiskSpace()
    {
        QVERIFY(!AppEngine::isLowDiskSpace(104857600));
        QVERIFY(AppEngine::isLowDiskSpace(104857599));
        QVERIFY(m_engine->getTotalDiskSpace() >= m_engine->getFreeDiskSpace());
    }

    void helpers()
    {
        QCOMPARE(m_engine->capitalize(QString()), QString());
        QCOMPARE(m_engine->capitalize(QStringLiteral("mULADHARA")), QStringLiteral("Muladhara"));
        const QStringList years = m_engine->getYearList(true);
        const int year = QDate::currentDate().year();
        QCOMPARE(years.size(), 112);
        QCOMPARE(years.at(0), QStringLiteral("YYYY"));
        QCOMPARE(years.at(1), QString::number(year + 10));
        QCOMPARE(years.last(), QString::number(year - 100));
        QCOMPARE(m_engine->getDaysList(true).size(), 32);
        QCOMPARE(m_engine->getDaysList(false).first(), QStringLiteral("01"));
        QCOMPARE(m_engine->getMonthList(false).at(4), QStringLiteral("May"));
        QCOMPARE(m_engine->daysInMonth(2024, 2), 29);
        QCOMPARE(m_engine->getWeekNumber(QDate(2026, 1, 1)), 1);
        QCOMPARE(AppEngineWidgets::iconSize(), QSize(16, 16));
        m_engine->setLargeIcons(true);
        QCOMPARE(AppEngineWidgets::iconSize(), QSize(24, 24));
    }

    void largeIconsChangedThroughTheWidgetKitAreStored()
    {
        // The settings dialog changes the flag below the engine; the engine stores that.
        m_engine->setLargeIcons(false);
        setLargeToolIcons(true);
        QVERIFY(m_engine->largeIcons());
    }

    void shutdownWritesSettingsAndLogsLast()
    {
        const QString logName = DebugLogger::instance()->getLogName();
        const QString settings = AppConfig::instance()->fileName();
        AppEngineWidgets::free();
        m_engine = nullptr;
        QVERIFY(!AppEngineWidgets::exists());

        QFile log(logName);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines
            = QString::fromUtf8(log.readAll()).trimmed().split(QLatin1Char('\n'));
        QVERIFY(lines.last().endsWith(QLatin1String("|Exit from Serantis!")));

        QFile ini(settings);
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(ini.readAll().contains("largeicons=true"));
    }

    // A data folder that can't be written (or made) is named in the text for the user, and
    // the engine goes on without it.
    void unwritableDataFolder_data()
    {
        QTest::addColumn<QString>("home");
        QTest::newRow("can't be made") << "/proc/sys/glimora-home";
        QTest::newRow("read-only") << QString();
    }

    void unwritableDataFolder()
    {
        QFETCH(QString, home);
        AppEngineWidgets::free();
        m_engine = nullptr;
        const QByteArray ownHome = qgetenv("HOME");
        QTemporaryDir temp;
        if (home.isEmpty()) {
            // A folder in which nobody can write, root included.
            home = temp.path();
            qputenv("HOME", home.toLocal8Bit());
            const QString folder = getDataStorageDir();
            QVERIFY(QDir().mkpath(QFileInfo(folder.chopped(1)).absolutePath()));
            QVERIFY(QFile::link(QStringLiteral("/proc/sys"), folder.chopped(1)));
        }
        qputenv("HOME", home.toLocal8Bit());
        const QString folder = QDir::toNativeSeparators(getDataStorageDir());

        AppEngineWidgets* engine = AppEngineWidgets::instance();
        const QString problem = engine->dataFolderProblem();
        const int languages = engine->getLanguagesVector().size();
        AppConfig::instance()->setValue(QStringLiteral("theme/largeicons"), true);
        const bool kept = AppConfig::instance()->boolValue(QStringLiteral("theme/largeicons"));
        AppEngineWidgets::free();
        qputenv("HOME", ownHome);

        QVERIFY2(
            problem.startsWith(QStringLiteral("The data folder %1 can't be written.").arg(folder)),
            qPrintable(problem));
        QCOMPARE(languages, 20);
        QVERIFY(kept);
    }

private:
    AppEngineWidgets* m_engine = nullptr;
};

GLIMORA_TEST_MAIN(TestAppEngine)
#include "tst_appengine.moc"
