/*
 * Runs the exports of CompareWindow on cached copies of the fixture documents: parameters as CSV,
 * the current view as a picture, the report and the parameter print. Each test adds sessions,
 * clicks CompareButton and then triggers the export's action or button. Dialogs open inside that
 * trigger, so the watchers that answer them are set up beforehand. Results are checked in the
 * saved files or in the EditDocumentWindow found among the window's children. The cache is shared
 * by all tests, so the sessions are given their own ids.
 */
#include "../results/resultstestsupport.h"
#include "compare/comparewindow.h"
#include "comparetestsupport.h"
#include "lists/carditem.h"
#include "lists/expitem.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/fullreportoptionsdialog.h"
#include "widgets/paramsexportdialog.h"

#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolButton>

#include <ctime>

using namespace CompareTest;

namespace {
// Answers the next file dialog with the path and keeps the name it proposed.
void chooseFile(const QString& path, QString* proposed = nullptr)
{
    // Must be called before the action that opens the dialog. The lambda writes through proposed
    // later, so that string has to live until the dialog has been answered.
    whenModal<QFileDialog>([path, proposed](QFileDialog* dialog) {
        // This is the object name of the line edit in Qt's own file dialog; a native dialog has no
        // such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Read before the name is overwritten below.
        if (proposed)
            *proposed = name->text();
        dialog->setDirectory(QFileInfo(path).absolutePath());
        name->setText(QFileInfo(path).fileName());
        // QFileDialog declares accept() protected, while it is public in QDialog. The function is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// A section dialog before the file dialog, when the exporter has one, is accepted as it is.
void acceptSections()
{
    whenModal<ParamsExportDialog>(
        [](ParamsExportDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); }, 1000);
}

// Types without a case of their own, FULL_SCAN among them, get the full scan document.
QString fixtureFor(ExperimentTypes::Type type)
{
    switch (type) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return QStringLiteral("environment.gmd");
    case ExperimentTypes::STRESSTEST_SCAN:
        return QStringLiteral("stresstest.gmd");
    case ExperimentTypes::ONEFINGER_SCAN:
        return QStringLiteral("onefinger.gmd");
    default:
        return QStringLiteral("fullscan.gmd");
    }
}

// Takes up two ids, firstId and firstId + 1, so callers must leave both free. The sessions are a
// day apart, and only the first person has a sex and a birthday.
void compareTwo(CompareWindow& window, ExperimentTypes::Type type, int firstId)
{
    window.addToCompare(card("Anna Berg", 1, QDate(1990, 5, 17)),
        cacheSession(fixtureFor(type), firstId, type, at(3)));
    window.addToCompare(card("Bo Lind"), cacheSession(fixtureFor(type), firstId + 1, type, at(4)));
    child<QToolButton>(&window, "CompareButton")->click();
}

// The width of a picture the report gave the editor; an unknown name gives a 1 x 1 picture.
int pictureWidth(QTextDocument* document, const char* name)
{
    const QVariant picture
        = document->resource(QTextDocument::ImageResource, QUrl(QLatin1String(name)));
    // The report may register a picture as a pixmap or as an image. Callers ask for a width above
    // 1, so a missing resource fails the check whether it comes back as 1 x 1 or as a null image
    // of width 0.
    if (picture.type() == QVariant::Pixmap)
        return picture.value<QPixmap>().width();
    return picture.value<QImage>().width();
}

// A pattern and not a text, since the proposed names carry a time that is not known beforehand. It
// matches "2024-03-05 13_07", with an underscore between hours and minutes.
QString stamp()
{
    return QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d_\\d\\d");
}
} // namespace

class TestCompareExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Times in the tables are local; numbers in the system locale.
        qputenv("TZ", "UTC");
        // Makes the C library read the changed TZ. From here on at(3) is 10:00 both in local time
        // and in the UTC stamp of the document.
        tzset();
        // The expected tables are compared character by character, so a locale with a decimal
        // comma stops the run here instead of failing each table.
        QCOMPARE(QLocale::system().decimalPoint(), QChar('.'));
        prepare();
    }

    void csv_data()
    {
        // The type travels as an int and is cast back in csv(). The expected name serves twice,
        // for the reference table under compare/ and for the file the export writes; the proposed
        // name is a regular expression without its extension.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("environment") << int(ExperimentTypes::ENVIRONMENT_SCAN) << "environment.csv"
                                     << "Compare environment " + stamp();
        QTest::newRow("full scans") << int(ExperimentTypes::FULL_SCAN) << "fullscan.csv"
                                    << "Compare parameters " + stamp();
        QTest::newRow("stress tests") << int(ExperimentTypes::STRESSTEST_SCAN) << "stresstest.csv"
                                      << "Compare stress scan " + stamp();
        QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN) << "onefinger.csv"
                                    << "Compare parameters " + stamp();
    }

    void csv()
    {
        QFETCH(int, type);
        QFETCH(QString, expected);
        QFETCH(QString, proposed);
        CompareWindow window;
        // Ten ids are set aside for each type, so the pair of one row can't overwrite that of
        // another.
        compareTwo(window, ExperimentTypes::Type(type), 300 + 10 * type);
        const QString path = TestSupport::homePath() + QLatin1Char('/') + expected;
        QString name;
        // Both watchers are in place before the trigger: the section dialog, if there is one,
        // comes ahead of the file dialog.
        acceptSections();
        chooseFile(path, &name);
        child<QAction>(&window, "actionParametersExport_to_CSV")->trigger();
        // The anchors make the whole name match, so a wrong prefix or a second extension fails.
        QVERIFY2(QRegularExpression("^" + proposed + "\\.csv$").match(name).hasMatch(),
            qPrintable(name));
        const QString text = TestSupport::readText(path);
        const QString wanted = TestSupport::readText(TestSupport::dataPath("compare/" + expected));
        // Reports only the first difference, as two whole tables would be unreadable in the log.
        QVERIFY2(text == wanted, qPrintable(TestSupport::firstDifference(text, wanted)));
    }

    void pictureOfTheEnergyDiagram()
    {
        CompareWindow window;
        window.resize(1000, 700);
        window.show();
        compareTwo(window, ExperimentTypes::FULL_SCAN, 401);
        // Switches to the view to be saved; the " J" in the proposed name shows that the picture
        // is of this view.
        child<QAction>(&window, "actionDiagram_J")->trigger();
        const QString path = TestSupport::homePath() + "/diagram.png";
        QString name;
        chooseFile(path, &name);
        child<QToolButton>(&window, "SaveAsPictureButton")->click();
        QVERIFY2(
            QRegularExpression("^Compare diagram " + stamp() + " J\\.png$").match(name).hasMatch(),
            qPrintable(name));
        // A QImage is null when the file is missing or can't be decoded, so this covers both.
        QVERIFY(!QImage(path).isNull());
    }

    void noPictureOfAnEmptyView()
    {
        CompareWindow window;
        window.show();
        // Without energy fields the side-by-side view holds no set.
        for (int i = 0; i < 2; ++i)
            window.addToCompare(card("Anna"),
                cacheSession("fullscan.gmd", 411 + i, ExperimentTypes::FULL_SCAN, at(3 + i),
                    [](const QByteArray& text) { return withoutNode(text, "efield"); }));
        child<QToolButton>(&window, "CompareButton")->click();
        // Makes sure that the side-by-side view is the current one; otherwise the check below
        // would say nothing about it.
        QVERIFY(child<QAction>(&window, "actionCompare")->isChecked());
        bool asked = false;
        whenModal<QFileDialog>(
            [&asked](QFileDialog* dialog) {
                asked = true;
                // Closes a dialog that should not have opened, so that the test fails on the flag
                // instead of hanging.
                dialog->reject();
            },
            500);
        // The file dialog would open within the click.
        child<QToolButton>(&window, "SaveAsPictureButton")->click();
        QVERIFY(!asked);
    }

    void report_data()
    {
        QTest::addColumn<QStringList>("without");
        QTest::addColumn<bool>("birthday");
        QTest::newRow("every section") << QStringList() << true;
        // Both restrictions share a row because they show in different places: the switch hides
        // check boxes in the section dialog, the missing birthday leaves out the biorhythm
        // picture.
        QTest::newRow("no diagram, no birthday") << QStringList {"diagram"} << false;
    }

    void report()
    {
        QFETCH(QStringList, without);
        QFETCH(bool, birthday);
        // The account is changed before the window is built, so the window and its dialogs start
        // out with this row's switches.
        useFunctions(ResultsTest::functionsWithout(without));
        CompareWindow window;
        // birthday counts as 0 or 1, so the rows use ids 421 to 423 without it and 424 to 426 with
        // it.
        for (int i = 0; i < 3; ++i)
            window.addToCompare(card(QStringLiteral("Person %1").arg(i), 0,
                                    birthday ? QDate(1980 + i, 1, 1) : QDate()),
                cacheSession(
                    "fullscan.gmd", 421 + 3 * birthday + i, ExperimentTypes::FULL_SCAN, at(3 + i)));
        child<QToolButton>(&window, "CompareButton")->click();
        bool hiddenDiagrams = false;
        whenModal<FullReportOptionsDialog>([&hiddenDiagrams](FullReportOptionsDialog* dialog) {
            // isHidden() tells whether the box itself was hidden, whatever the state of its
            // parents. The flag is set only if both diagram boxes are hidden, and is compared
            // after the click.
            hiddenDiagrams = dialog->findChild<QCheckBox*>("DiagramCheck")->isHidden()
                && dialog->findChild<QCheckBox*>("DiagramRCheck")->isHidden();
            QVERIFY(dialog->findChild<QCheckBox*>("YinYangCheck")->isHidden());
            QVERIFY(!dialog->checked("OrgansCheck"));
            dialog->accept();
        });
        child<QToolButton>(&window, "ReportButton")->click();
        QCOMPARE(hiddenDiagrams, without.contains("diagram"));
        auto* editor = window.findChild<EditDocumentWindow*>();
        QVERIFY(editor);
        QTextDocument* document = editor->editor()->document();
        // aura0 and aura2 belong to the first and the last of the three people, so a report that
        // stops early is noticed.
        for (const char* name : {"aura0.png", "aura2.png", "params.png"})
            QVERIFY2(pictureWidth(document, name) > 1, name);
        QCOMPARE(pictureWidth(document, "biorhythms.png") > 1, birthday);
        // Each report goes by its own name, which the print job and the PDF take over.
        QVERIFY2(editor->windowTitle().startsWith("Comparison report "),
            qPrintable(editor->windowTitle()));
        delete editor;
    }

    // Uses a window for each type, so an editor found in the second can't stem from the first.
    // Environment scans must open none, while full scans get one with its own title.
    void parameterPrintOfFullScansOnly()
    {
        CompareWindow window;
        compareTwo(window, ExperimentTypes::ENVIRONMENT_SCAN, 441);
        child<QAction>(&window, "actionPrintParameters")->trigger();
        QVERIFY(!window.findChild<EditDocumentWindow*>());
        CompareWindow scans;
        compareTwo(scans, ExperimentTypes::FULL_SCAN, 451);
        child<QAction>(&scans, "actionPrintParameters")->trigger();
        QVERIFY(scans.findChild<EditDocumentWindow*>());
        QVERIFY(scans.findChild<EditDocumentWindow*>()->windowTitle().startsWith(
            "Compare parameters "));
    }
};

// The moc output below has to follow the class, which is defined in this .cpp file.
GLIMORA_TEST_MAIN(TestCompareExports)
#include "tst_compareexports.moc"
