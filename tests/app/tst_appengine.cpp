/*
 * Checks the program's engine as a whole: what it cleans and logs at start, how a language is
 * chosen and reaches texts and formats, its helpers, its shutdown and a start without a usable
 * data folder. One engine, made in initTestCase(), serves the tests through m_engine, and Qt Test
 * runs them in the order of their declaration, so that order counts. The language tests end in
 * English, which later ones rely on. shutdownWritesSettingsAndLogsLast() frees the shared engine;
 * only unwritableDataFolder(), which makes its own, can come after it.
 */
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/languagelocale.h"
#include "app/utils.h"
#include "results/propertiesdialog.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/toolbaractions.h"

#include "fulldisk.h"
#include "testsupport.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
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
        // Qt's offscreen platform prints a warning with this word when it shows windows.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // What a crash during two saves left behind, beside the session it was saving.
        const QString cache = getDataStorageDir() + QStringLiteral("cache/");
        QVERIFY(QDir().mkpath(cache));
        // One finished session and two temporaries. A temporary has the name of the file being
        // saved plus a dot and six characters, as QSaveFile makes them; the second has no finished
        // file beside it.
        for (const QString& name : {QStringLiteral("off_4.gmd"), QStringLiteral("off_4.gmd.Qw12Er"),
                 QStringLiteral("tmpdata.tmp.x9Y8z7")}) {
            QFile file(cache + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<glimora>");
        }
        // Made only after the files are in place, because the clean-up belongs to the engine's
        // start.
        m_engine = AppEngineWidgets::instance();
    }

    // At start the temporaries of interrupted saves go, and the log says so; the finished
    // session stays.
    void startRemovesWhatInterruptedSavesLeft()
    {
        // The clean-up is already over when this runs, so the test only looks at what it left in
        // the folder and in the log.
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
        // The message is expected to take the active window as its parent, so the test has to wait
        // until this one really is active.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window, TestSupport::PatienceMs));
        // The engine opens the box itself and hands out no pointer, so it is searched for among
        // the visible top-level windows.
        const auto shownBox = [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                    return box;
            }
            // Both returns of the lambda must have the same type for it to be deduced; a bare
            // nullptr would have another.
            return static_cast<QMessageBox*>(nullptr);
        };
        bool told = false;
        {
            FullDisk full;
            QVERIFY(full.active());
            AppConfig::instance()->setValue(QStringLiteral("view/columns"), 7);
            // Waiting runs the event loop, in which the delayed write fails and the box appears.
            // The checks follow after the block, when the disk has room again.
            told = QTest::qWaitFor([&] { return shownBox() != nullptr; }, TestSupport::PatienceMs);
        }
        QVERIFY(told);
        QMessageBox* box = shownBox();
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(AppConfig::instance()->fileName())),
            qPrintable(box->text()));
        QCOMPARE(box->parentWidget(), &window);
        box->accept();
        // Writes the setting that failed, so that no change is left over for the tests that
        // follow.
        QVERIFY(AppConfig::instance()->sync());
    }

    void startLinesOpenTheLog()
    {
        QVERIFY(m_engine->dataFolderProblem().isEmpty());
        QFile file(DebugLogger::instance()->getLogName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The separator, the start line and the three lines on processor, kernel and system make
        // up the five.
        QVERIFY(lines.size() >= 5);
        const QStringList expected {QStringLiteral("-------------------------"),
            QStringLiteral("Start Serantis (6.0.8.28)!"), QStringLiteral("CPU: "),
            QStringLiteral("Kernel: "), QStringLiteral("OS Version: ")};
        for (int i = 0; i < expected.size(); ++i) {
            // Takes everything after the first bar, as the prefix before it differs from line to
            // line: "x|CPU: y" gives "CPU: y".
            const QString text = lines.at(i).section(QLatin1Char('|'), 1);
            // Only the beginnings are compared, since the rest depends on the machine.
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
        // English comes first and the others follow in alphabetical order of their codes. The
        // positions matter: switchingLanguage() counts on Arabic at 1 and German at 4. Some codes
        // are the program's own, such as "jp" for Japanese and "se" for Swedish.
        QCOMPARE(codes,
            (QStringList {"en", "ar", "cn", "cs", "de", "el", "es", "fr", "hu", "it", "jp", "ko",
                "nl", "pt", "ro", "ru", "se", "sl", "sr", "tw"}));
        QCOMPARE(items.at(codes.indexOf(QStringLiteral("de")))->name(), QStringLiteral("Deutsch"));
        QCOMPARE(items.at(codes.indexOf(QStringLiteral("ru")))->name(), QStringLiteral("Русский"));

        const QVariantList list = m_engine->getLanguages().toList();
        QCOMPARE(list.size(), 20);
        const QVariantMap first = list.first().toMap();
        // A QVariantMap keeps its keys sorted, so this order doesn't depend on how the engine
        // fills it.
        QCOMPARE(first.keys(), (QStringList {QStringLiteral("locale"), QStringLiteral("name")}));
    }

    // Every language's name can be drawn with the installed fonts (no boxes in the list).
    void languageNamesHaveGlyphs()
    {
        QList<QRawFont> fonts;
        const QStringList families = QFontDatabase().families();
        // One font with the character is enough, because Qt takes a glyph from another font when
        // the chosen one lacks it.
        for (const QString& family : families)
            fonts.append(QRawFont::fromFont(QFont(family)));
        QStringList missing;
        for (const LanguageItem* item : m_engine->getLanguagesVector()) {
            // Whole code points, as supportsCharacter() expects them; in UTF-16 a character beyond
            // the first 65536 would be two halves.
            const QVector<uint> characters = item->name().toUcs4();
            for (uint character : characters) {
                const bool drawn
                    = std::any_of(fonts.cbegin(), fonts.cend(), [character](const QRawFont& font) {
                          return font.supportsCharacter(character);
                      });
                if (!drawn) {
                    missing.append(QStringLiteral("%1 (%2)").arg(item->name(), item->locale()));
                    // One missing character is enough to list the language, so it is named once.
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
        // Only the language part of the system's name has to match: "de_AT" finds "de".
        QTest::newRow("German system") << QString() << "de_AT"
                                       << "de";
        QTest::newRow("no catalogue") << QString() << "fi_FI"
                                      << "en";
        QTest::newRow("stored wins") << "ru"
                                     << "de_DE"
                                     << "ru";
        // A stored code that isn't among the languages leads to English and not to the system's
        // language, though German would be there.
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
        // An empty entry means that nothing was chosen before, so the key has to be absent and not
        // empty.
        if (stored.isEmpty())
            config->remove(QStringLiteral("lang/sellang"));
        else
            config->setValue(QStringLiteral("lang/sellang"), stored);
        m_engine->initTranslations(system);
        QCOMPARE(m_engine->getCurrentLanguageLocale(), selected);
        // The language found is stored as well, so one taken from the system or used as the
        // fallback counts as chosen from then on.
        QCOMPARE(config->stringValue(QStringLiteral("lang/sellang")), selected);
    }

    void switchingLanguage()
    {
        // Starts from English before the spy listens, so that the calls below can be judged by the
        // signals alone.
        m_engine->setCurrentLangIndex(0);
        QSignalSpy spy(m_engine, &AppEngine::currentLangIndexChanged);
        // The same index again and the first ones beyond both ends, as valid positions run from 0
        // to 19: none may change the language or send the signal.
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
        // English shows the source texts themselves, so the lookup gives back the text it was
        // asked for.
        QCOMPARE(QCoreApplication::translate("Language", "Langname"), QStringLiteral("Langname"));
    }

    // Qt's own dialogs and standard buttons speak the language: the standard buttons the
    // program's windows show through the program's catalogue, the file, print and colour
    // dialogs through Qt's catalogues where Qt has one for the language.
    void standardButtonsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("qtDialogs");
        // Where a language writes a button as English does.
        QTest::addColumn<QStringList>("asInEnglish");
        // English has no row because the test compares against it. False in the last column marks
        // the languages whose Qt dialogs are expected to stay in English: Greek, Romanian and
        // Serbian.
        const struct
        {
            const char* code;
            const char* cancel;
            bool qtDialogs;
        } rows[] = {{"ar", "إلغاء", true}, {"cn", "取消", true}, {"cs", "Zrušit", true},
            {"de", "Abbrechen", true}, {"el", "Άκυρο", false}, {"es", "Cancelar", true},
            {"fr", "Annuler", true}, {"hu", "Mégse", true}, {"it", "Annulla", true},
            {"jp", "キャンセル", true}, {"ko", "취소", true}, {"nl", "Annuleren", true},
            {"pt", "Cancelar", true}, {"ro", "Anulează", false}, {"ru", "Отмена", true},
            {"se", "Avbryt", true}, {"sl", "Prekliči", true}, {"sr", "Откажи", false},
            {"tw", "取消", true}};
        for (const auto& row : rows) {
            const QString code = QString::fromLatin1(row.code);
            // Spanish and Italian write this button just as English does, so the test must not
            // take it for untranslated.
            const QStringList same = code == QLatin1String("es") || code == QLatin1String("it")
                ? QStringList {QStringLiteral("&No")}
                : QStringList();
            QTest::newRow(row.code)
                << code << QString::fromUtf8(row.cancel) << row.qtDialogs << same;
        }
    }

    void standardButtonsSpeakTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(bool, qtDialogs);
        QFETCH(QStringList, asInEnglish);
        // Looks for one known file first, so that a machine without Qt's catalogues gives a clear
        // message instead of a failure in each language.
        QVERIFY2(QFileInfo::exists(LanguageLocale::qtCatalogueFolder() + "/qtbase_de.qm"),
            "Qt's catalogues are missing: scripts/install-deps.sh installs them");
        const QDialogButtonBox::StandardButtons shown = QDialogButtonBox::Ok
            | QDialogButtonBox::Cancel | QDialogButtonBox::Close | QDialogButtonBox::Save
            | QDialogButtonBox::Discard | QDialogButtonBox::Yes | QDialogButtonBox::No
            | QDialogButtonBox::Abort | QDialogButtonBox::Ignore
            | QDialogButtonBox::RestoreDefaults;
        // Made before the switch, its texts serve as the English ones to compare with. That needs
        // English to be set at the start, which the last line of the test sees to for the next
        // row.
        QDialogButtonBox english(shown);
        selectLanguage(code);
        QDialogButtonBox box(shown);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
        QStringList untranslated;
        for (QAbstractButton* button : box.buttons()) {
            // The two boxes are matched by the button's meaning, because the order of the buttons
            // isn't something to rely on.
            const auto which = box.standardButton(button);
            // "OK" is left out, as many languages write it the same way.
            if (which != QDialogButtonBox::Ok && !asInEnglish.contains(button->text())
                && button->text() == english.button(which)->text())
                untranslated.append(button->text());
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral(", "))));
        // A text of each: the file dialog, the print preview and the colour dialog.
        const std::pair<const char*, const char*> dialogTexts[] = {{"QFileDialog", "File &name:"},
            {"QPrintPreviewDialog", "Landscape"}, {"QColorDialog", "&Basic colors"}};
        for (const auto& text : dialogTexts) {
            // translate() gives back the source text when no installed catalogue has it, so a
            // different text proves a translation. The check goes both ways: a language marked
            // false must really show English here.
            const bool translated = QCoreApplication::translate(text.first, text.second)
                != QLatin1String(text.second);
            QVERIFY2(translated == qtDialogs, text.second);
        }
        selectLanguage(QStringLiteral("en"));
    }

    // Dates, numbers and month names follow the chosen language in the windows: birthdays (the
    // card list, the session properties), the creation time with its month's name, chart marks.
    void languageSetsFormats_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("mark");
        const struct
        {
            const char* code;
            const char* birthday;
            const char* created;
            const char* mark;
        } rows[] = {{"en", "1990-05-17", "Friday, December 18, 2026 10:05:07", "4.27"},
            {"ar", "17\u200f/5\u200f/1990", "الجمعة، 18 ديسمبر 2026 10:05:07", "4,27"},
            {"cn", "1990/5/17", "2026年12月18日星期五 10:05:07", "4.27"},
            {"cs", "17.05.1990", "pátek 18. prosince 2026 10:05:07", "4,27"},
            {"de", "17.05.1990", "Freitag, 18. Dezember 2026 10:05:07", "4,27"},
            {"el", "17/5/1990", "Παρασκευή, 18 Δεκεμβρίου 2026 10:05:07", "4,27"},
            {"hu", "1990. 05. 17.", "2026. december 18., péntek 10:05:07", "4,27"},
            {"jp", "1990/05/17", "2026年12月18日金曜日 10:05:07", "4.27"},
            {"ko", "1990. 5. 17.", "2026년 12월 18일 금요일 10:05:07", "4.27"},
            {"pt", "17/05/1990", "sexta-feira, 18 de dezembro de 2026 10:05:07", "4,27"},
            {"ru", "17.05.1990", "пятница, 18 декабря 2026 г. 10:05:07", "4,27"},
            {"se", "1990-05-17", "fredag 18 december 2026 10:05:07", "4,27"},
            {"sr", "17.5.1990.", "петак, 18. децембар 2026. 10:05:07", "4,27"},
            {"tw", "1990/5/17", "2026年12月18日 星期五 10:05:07", "4.27"}};
        for (const auto& row : rows)
            QTest::newRow(row.code)
                << QString::fromLatin1(row.code) << QString::fromUtf8(row.birthday)
                << QString::fromUtf8(row.created) << QString::fromUtf8(row.mark);
    }

    void languageSetsFormats()
    {
        QFETCH(QString, code);
        QFETCH(QString, birthday);
        QFETCH(QString, created);
        QFETCH(QString, mark);
        // A date edit made in English takes the language's formats when it changes.
        PropertiesDialog before;
        selectLanguage(code);
        PropertiesDialog after;
        // The first dialog was made in English and has to follow the change, the second was made
        // after it; both must end with the default locale.
        for (PropertiesDialog* dialog : {&before, &after}) {
            auto* edit = dialog->findChild<QDateEdit*>(QStringLiteral("BirthdayEdit"));
            QCOMPARE(edit->locale(), QLocale());
        }
        auto* birthdayEdit = after.findChild<QDateEdit*>(QStringLiteral("BirthdayEdit"));
        birthdayEdit->setDate(QDate(1990, 5, 17));
        // Many languages shorten the year to two digits in their short date, which would leave the
        // century of a birthday open.
        QCOMPARE(birthdayEdit->sectionText(QDateTimeEdit::YearSection), QStringLiteral("1990"));
        QCOMPARE(shownDate(QDate(1990, 5, 17)), birthday);
        QCOMPARE(shownDateTime(QDateTime(QDate(2026, 12, 18), QTime(10, 5, 7))), created);
        const QPlotNumericAxis axis(QStringLiteral("Energy"), 0, 8.54, 3, 0, 2, false);
        // Mark 1 lies in the middle of the range 0 to 8.54, at 8.54 / 2 = 4.27, so only the
        // decimal sign tells the languages apart.
        QCOMPARE(axis.getMarkLabel(1), mark);
        selectLanguage(QStringLiteral("en"));
    }

    // A language shows its usual formats, or the system's when the system speaks it with Latin
    // digits (the country's formats stay).
    void localeOfLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German on C") << "de"
                                     << "C"
                                     << "de_DE";
        QTest::newRow("German on Austrian") << "de"
                                            << "de_AT"
                                            << "de_AT";
        // The system's formats count only if it speaks the chosen language; a German system leaves
        // English with its usual en_US.
        QTest::newRow("English on German") << "en"
                                           << "de_DE"
                                           << "en_US";
        QTest::newRow("English on British") << "en"
                                            << "en_GB"
                                            << "en_GB";
        // Egypt's locale writes Arabic-Indic digits, so the usual Arabic locale takes its place.
        // Morocco's, in the next row, has Latin digits and stays.
        QTest::newRow("Arabic on Egyptian digits") << "ar"
                                                   << "ar_EG"
                                                   << "ar_LY";
        QTest::newRow("Arabic on Moroccan") << "ar"
                                            << "ar_MA"
                                            << "ar_MA";
        // Both are Chinese, but the system's script is the traditional one, so it doesn't count as
        // the same language.
        QTest::newRow("simplified on traditional") << "cn"
                                                   << "zh_TW"
                                                   << "zh_CN";
        // The program's Serbian is Cyrillic, so a system set to Serbian in Latin script keeps only
        // the country, not the script.
        QTest::newRow("Serbian on Latin") << "sr"
                                          << "sr_Latn_RS"
                                          << "sr_RS";
        QTest::newRow("Japanese") << "jp"
                                  << "C"
                                  << "ja_JP";
        QTest::newRow("Swedish") << "se"
                                 << "C"
                                 << "sv_SE";
        QTest::newRow("Portuguese on Brazilian") << "pt"
                                                 << "pt_BR"
                                                 << "pt_BR";
    }

    void localeOfLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, system);
        QFETCH(QString, locale);
        // The system's locale is passed in, which makes the result independent of the machine that
        // runs the test.
        const QLocale chosen = LanguageLocale::forLanguage(code, QLocale(system));
        QCOMPARE(chosen.name(), locale);
        // Holds for each row, whatever the system's own digits are.
        QCOMPARE(chosen.zeroDigit(), QLatin1Char('0'));
    }

    // Qt's catalogue files of a language: its modules, or its older catalogue of everything
    // where there is no "qtbase" one; the preferred one is installed last.
    void qtCataloguesOfLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("files");
        // The folder made by the test also has qt_de.qm, which must not appear: the old catalogue
        // counts only where "qtbase" is missing.
        QTest::newRow("German") << "de" << QStringList {"qtbase_de.qm", "qtserialport_de.qm"};
        QTest::newRow("Japanese") << "jp" << QStringList {"qtbase_ja.qm"};
        QTest::newRow("Swedish") << "se" << QStringList {"qt_sv.qm"};
        // Qt searches the translator installed last first, so European Portuguese wins and the
        // Brazilian file fills its gaps.
        QTest::newRow("Portuguese") << "pt" << QStringList {"qtbase_pt_BR.qm", "qt_pt_PT.qm"};
        QTest::newRow("Greek") << "el" << QStringList();
        QTest::newRow("English") << "en" << QStringList();
    }

    void qtCataloguesOfLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        // Empty files are enough, since the lookup goes by their names. The one for zh_TW belongs
        // to none of the rows and must not turn up in any result.
        for (const char* name : {"qtbase_de.qm", "qtserialport_de.qm", "qt_de.qm", "qtbase_ja.qm",
                 "qt_sv.qm", "qtbase_pt_BR.qm", "qt_pt_PT.qm", "qtbase_zh_TW.qm"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList found = LanguageLocale::qtCatalogues(code, folder.path());
        // The results carry the path of the temporary folder, which changes with each run, so only
        // the names are compared.
        for (QString& file : found)
            file = QFileInfo(file).fileName();
        QCOMPARE(found, files);
    }

    void lowDiskSpace()
    {
        // The limit is 100 * 1024 * 1024 = 104857600 bytes: exactly that much is still enough, one
        // byte less is low.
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
        // The placeholder plus the years from ten ahead to a hundred back: 1 + 10 + 1 + 100 = 112.
        QCOMPARE(years.size(), 112);
        QCOMPARE(years.at(0), QStringLiteral("YYYY"));
        QCOMPARE(years.at(1), QString::number(year + 10));
        QCOMPARE(years.last(), QString::number(year - 100));
        // The placeholder and 31 days; without it, as in the next line, the list starts at "01".
        QCOMPARE(m_engine->getDaysList(true).size(), 32);
        QCOMPARE(m_engine->getDaysList(false).first(), QStringLiteral("01"));
        // Counted from 0 and without a placeholder, so 4 is the fifth month. The English name
        // needs English to be the current language.
        QCOMPARE(m_engine->getMonthList(false).at(4), QStringLiteral("May"));
        QCOMPARE(m_engine->daysInMonth(2024, 2), 29);
        // This day is a Thursday, so by the ISO rule its week is the first of 2026.
        QCOMPARE(m_engine->getWeekNumber(QDate(2026, 1, 1)), 1);
        QCOMPARE(AppEngineWidgets::iconSize(), QSize(16, 16));
        m_engine->setLargeIcons(true);
        QCOMPARE(AppEngineWidgets::iconSize(), QSize(24, 24));
    }

    void largeIconsChangedThroughTheWidgetKitAreStored()
    {
        // The settings dialog changes the flag below the engine; the engine stores that.
        m_engine->setLargeIcons(false);
        // The engine was set to false just before, so the true read below can only have come up
        // from the widget kit. It stays set, and the shutdown test looks for it in the settings
        // file.
        setLargeToolIcons(true);
        QVERIFY(m_engine->largeIcons());
    }

    void shutdownWritesSettingsAndLogsLast()
    {
        // Both names are asked for while the engine lives, since the files are read after it is
        // gone.
        const QString logName = DebugLogger::instance()->getLogName();
        const QString settings = AppConfig::instance()->fileName();
        AppEngineWidgets::free();
        // free() has destroyed the object, so the pointer must not be used again.
        m_engine = nullptr;
        QVERIFY(!AppEngineWidgets::exists());

        QFile log(logName);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Without trimming, the line break at the end of the log would make the last entry an
        // empty text.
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
        // The kernel lets no one make a folder there, not even root. The empty text in the next
        // row tells the test to build its own home.
        QTest::newRow("can't be made") << "/proc/sys/glimora-home";
        QTest::newRow("read-only") << QString();
    }

    void unwritableDataFolder()
    {
        QFETCH(QString, home);
        // The data folder is settled when the engine starts, so a new HOME needs a new engine.
        AppEngineWidgets::free();
        m_engine = nullptr;
        const QByteArray ownHome = qgetenv("HOME");
        QTemporaryDir temp;
        if (home.isEmpty()) {
            // A folder in which nobody can write, root included.
            home = temp.path();
            qputenv("HOME", home.toLocal8Bit());
            // Asked for after HOME has changed, so it lies in the temporary folder. It ends with a
            // slash, which chopped(1) takes off, because a link can't be made under a name with
            // one.
            const QString folder = getDataStorageDir();
            QVERIFY(QDir().mkpath(QFileInfo(folder.chopped(1)).absolutePath()));
            // The data folder becomes a link to a folder that exists but takes no files, so making
            // it isn't the problem, only writing to it.
            QVERIFY(QFile::link(QStringLiteral("/proc/sys"), folder.chopped(1)));
        }
        qputenv("HOME", home.toLocal8Bit());
        const QString folder = QDir::toNativeSeparators(getDataStorageDir());

        AppEngineWidgets* engine = AppEngineWidgets::instance();
        const QString problem = engine->dataFolderProblem();
        const int languages = engine->getLanguagesVector().size();
        // Shows that a setting can still be changed and read back during a run without a data
        // folder.
        AppConfig::instance()->setValue(QStringLiteral("theme/largeicons"), true);
        const bool kept = AppConfig::instance()->boolValue(QStringLiteral("theme/largeicons"));
        // The results are gathered first, and the engine is freed and HOME put back before they
        // are checked: a failed check leaves the test at once and would pass the false home on.
        AppEngineWidgets::free();
        qputenv("HOME", ownHome);

        QVERIFY2(
            problem.startsWith(QStringLiteral("The data folder %1 can't be written.").arg(folder)),
            qPrintable(problem));
        QCOMPARE(languages, 20);
        QVERIFY(kept);
    }

private:
    // Looks up the position for a code, as the engine takes only positions. An unknown code
    // changes nothing and fails in the comparison at the end, which marks the test as failed but
    // only leaves this helper.
    void selectLanguage(const QString& code)
    {
        const QVector<LanguageItem*> items = m_engine->getLanguagesVector();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i)->locale() == code)
                m_engine->setCurrentLangIndex(i);
        }
        QCOMPARE(m_engine->getCurrentLanguageLocale(), code);
    }

    // The singleton, not owned here: it is released through AppEngineWidgets::free(), and the
    // pointer is set to null along with that.
    AppEngineWidgets* m_engine = nullptr;
};

GLIMORA_TEST_MAIN(TestAppEngine)
#include "tst_appengine.moc"
