/*
 * Drives EnergyWindow::exportToCSV through its section dialog and checks what the dialog offers
 * and what lands in the file. The answers to the dialogs are queued before the export call,
 * because that call only gets past its modal dialogs with someone to answer them. The test object
 * owns the loaded sessions and hands out raw pointers, so a list is good until the next one is
 * built. Check box object names identify the sections, both in the expected lists and when boxes
 * are cleared.
 */
#include "app/utils.h"
#include "document/datafile.h"
#include "results/energywindow.h"
#include "resultstestsupport.h"
#include "testsupport.h"
#include "widgets/paramsexportdialog.h"

#include "../document/resulttesthelpers.h"
#include "modalwatcher.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <time.h>

using ResultsTest::answerFileDialog;

// The full-scan CSV export: which sections the account and the sessions offer, and that the
// chosen ones (and only they) reach the file.
class TestFullScanExport : public QObject
{
    Q_OBJECT

private:
    // Keeps the files behind the pointers from sessions() alive until that method is called again.
    std::vector<std::unique_ptr<DataFile>> m_sessions;

    // Loads every path into a DataFile of its own, so a path given three times makes three
    // sessions. Clearing first destroys the files of an earlier call, and pointers from that call
    // must not be used afterwards. A failed load ends the run through qFatal, since QVERIFY
    // returns without a value and cannot stand in a function that returns one.
    QVector<DataFile*> sessions(const QStringList& paths)
    {
        m_sessions.clear();
        QVector<DataFile*> list;
        for (const QString& path : paths) {
            m_sessions.push_back(std::make_unique<DataFile>());
            if (!m_sessions.back()->load(path))
                qFatal("%s does not load", qPrintable(path));
            // Growing the vector moves the unique_ptr, not the DataFile, so pointers taken earlier
            // in the loop stay valid.
            list << m_sessions.back().get();
        }
        return list;
    }

    // Exports with the named boxes cleared and returns the written text. The old file goes first,
    // so a leftover from another test cannot pass as fresh output.
    QString exported(const QVector<DataFile*>& files, const QStringList& unchecked)
    {
        const QString path = TestSupport::homePath() + QStringLiteral("/export.csv");
        QFile::remove(path);
        whenModal<ParamsExportDialog>([unchecked, path](ParamsExportDialog* dialog) {
            for (const QString& name : unchecked)
                dialog->findChild<QCheckBox*>(name)->setChecked(false);
            // Queued before the click, because OK leads on to the file dialog.
            answerFileDialog(path);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        EnergyWindow::exportToCSV(
            nullptr, QStringLiteral("Chakras"), false, QStringLiteral("x.csv"), files);
        return QString::fromUtf8(file2ba(path));
    }

private slots:
    void initTestCase()
    {
        // Session times are written in local time.
        qputenv("TZ", "UTC");
        // Makes the C library read TZ again; setting the variable alone may leave an already
        // loaded zone in use.
        tzset();
        ResultsTest::tolerateWindowNoise();
    }

    void init() { ResultsTest::useFullAccount(); }

    void offeredSections_data()
    {
        // The doshas box depends on the session's data only when there is a single session: one
        // without doshas loses the box, two without them keep it. The names are compared as a
        // list, so their order counts too.
        QTest::addColumn<QStringList>("switchesOff");
        QTest::addColumn<int>("sessionCount");
        QTest::addColumn<bool>("withDoshas");
        QTest::addColumn<QStringList>("offered");
        const QStringList all {"ParametersCheck", "ChakrasCheck", "DoshasCheck", "YinYangCheck",
            "OrgansAndSystemsCheck", "FingersAndSectorsCheck"};
        QTest::newRow("everything") << QStringList() << 1 << true << all;
        QTest::newRow("one session without doshas")
            << QStringList() << 1 << false
            << QStringList {"ParametersCheck", "ChakrasCheck", "YinYangCheck",
                   "OrgansAndSystemsCheck", "FingersAndSectorsCheck"};
        QTest::newRow("two sessions without doshas") << QStringList() << 2 << false << all;
        QTest::newRow("switches off")
            << QStringList {"efield", "yin_yang", "fingers"} << 1 << true
            << QStringList {"ChakrasCheck", "DoshasCheck", "OrgansAndSystemsCheck"};
        QTest::newRow("other switches off")
            << QStringList {"chakras", "doshas", "organs_energy"} << 2 << true
            << QStringList {"ParametersCheck", "YinYangCheck", "FingersAndSectorsCheck"};
    }

    void offeredSections()
    {
        QFETCH(QStringList, switchesOff);
        QFETCH(int, sessionCount);
        QFETCH(bool, withDoshas);
        QFETCH(QStringList, offered);
        ResultsTest::useFunctions(ResultsTest::functionsWithout(switchesOff));
        const QString document = withDoshas
            ? TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"))
            : ResultTest::fixtureWithout(
                QStringLiteral("fullscan"), QStringLiteral("energy/organs/doshas"));
        QStringList paths;
        for (int i = 0; i < sessionCount; ++i)
            paths << document;
        QStringList shown;
        QString chakraCaption;
        whenModal<ParamsExportDialog>([&shown, &chakraCaption](ParamsExportDialog* dialog) {
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                // Visibility has to be read while the dialog is open. Asking for the tick as well
                // checks that offered sections start out chosen.
                if (box->isVisible() && box->isChecked())
                    shown << box->objectName();
            }
            chakraCaption = dialog->findChild<QCheckBox*>(QStringLiteral("ChakrasCheck"))->text();
            // Rejecting ends the export here, so no answer for a file dialog is queued.
            dialog->reject();
        });
        EnergyWindow::exportToCSV(nullptr, QStringLiteral("Nervous centers"), true,
            QStringLiteral("x.csv"), sessions(paths));
        QCOMPARE(shown, offered);
        QCOMPARE(chakraCaption, QStringLiteral("Nervous centers"));
    }

    // Every section of one session: the session record's own table, unchanged.
    void everySection()
    {
        const QString text = exported(
            sessions({TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"))}), {});
        QCOMPARE(text,
            QString::fromUtf8(file2ba(
                TestSupport::dataPath(QStringLiteral("document/fullscan_export_all.csv")))));
    }

    void uncheckedSectionsStayOut()
    {
        const QString path = TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"));
        const QString text = exported(sessions({path, path, path}),
            {"DoshasCheck", "FingersAndSectorsCheck", "ParametersCheck"});
        const QStringList lines = text.split(QLatin1Char('\n'));
        // One column per session in the header rows.
        QCOMPARE(lines.first().count(QStringLiteral("2024-03-05 13:07")), 3);
        // The quotes belong to the searched text, so a title matches only as a whole quoted cell.
        QVERIFY(text.contains(QStringLiteral("\"Chakras\"")));
        QVERIFY(text.contains(QStringLiteral("\"Yin Yang\"")));
        QVERIFY(text.contains(QStringLiteral("\"Organs and systems\"")));
        QVERIFY(!text.contains(QStringLiteral("\"Doshas\"")));
        QVERIFY(!text.contains(QStringLiteral("\"Fingers and sectors\"")));
        QVERIFY(!text.contains(QStringLiteral("\"Parameters\"")));
    }

    void cancelledFileWritesNothing()
    {
        const QString path = TestSupport::homePath() + QStringLiteral("/cancelled.csv");
        whenModal<ParamsExportDialog>([](ParamsExportDialog* dialog) {
            // An empty answer stands for a cancelled file dialog. The sections are still accepted
            // with OK, so the export gets as far as asking for the file.
            answerFileDialog(QString());
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        EnergyWindow::exportToCSV(nullptr, QStringLiteral("Chakras"), false, path,
            sessions({TestSupport::dataPath(QStringLiteral("document/fullscan.gmd"))}));
        QVERIFY(!QFile::exists(path));
    }
};

GLIMORA_TEST_MAIN(TestFullScanExport)
#include "tst_fullscanexport.moc"
