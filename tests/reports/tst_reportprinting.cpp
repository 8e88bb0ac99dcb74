/*
 * Prints a report from the editor window through the system's print service and examines the PDF
 * that comes out. A script is run first to provide the printer, and the tests are skipped if it
 * fails. Each row then opens the report, fills in the modal print dialog from a callback, waits
 * for the file in the printer's folder and reads it with pdfinfo and pdftotext. The job's title is
 * what links the window to its file.
 */
#include "document/datafile.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/paramsreport.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QAction>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

namespace {
const QString Queue = QStringLiteral("GlimoraPDF");

// Waits for at most 180000 ms, three minutes, and returns standard output followed by standard
// error. The exit code is -1 if the program does not start, crashes or runs too long, so none of
// these passes for success.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool ended = process.waitForFinished(180000);
    if (exitCode)
        *exitCode = ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(ended
            ? process.readAllStandardOutput() + process.readAllStandardError()
            : QByteArray("does not end"));
}

// A line "Pages:   3" gives 3. Without such a line the result is -1, so a count above 0 also tells
// that the file can be read.
int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch pages = QRegularExpression(
        QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                                              .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The final argument sends the text to standard output. Each run of spaces and line ends becomes
// one space, so a name of two words is found whatever the layout put between them.
QString textOf(const QString& pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .simplified();
}
} // namespace

// The report editor's Print button prints through the system's print service: the job reaches
// a PDF printer of CUPS, whose file holds the report's pages and text.
class TestReportPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportTest::prepare();
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        int code = 0;
        const QString setup = run(QStringLiteral(GLIMORA_PDF_PRINTER_SCRIPT), {Queue}, &code);
        if (code != 0)
            QSKIP(qPrintable(QStringLiteral("NO PRINTER, PRINTING NOT TESTED: ") + setup));
        // The folder must be the last line of all that the script writes, standard error included,
        // since run appends that.
        m_folder = setup.trimmed().split(QLatin1Char('\n')).last();
        // The print dialog offers the test's printer first.
        qputenv("PRINTER", Queue.toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(QPrinterInfo::availablePrinterNames().contains(Queue), 30000);
    }

    void printButtonPrints_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("all pages") << 0 << 0;
        QTest::newRow("second page") << 2 << 2;
    }

    void printButtonPrints()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        // The job of this run is found by its title among the printer's files.
        const QString title = QStringLiteral("Report%1%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QString::fromLatin1(QTest::currentDataTag()).remove(' '));
        const QString person = QStringLiteral("Anna Berg");
        auto session = ReportTest::fullScan(person, QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
        ParamsReport report(false);
        report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
        report.setDataFileList({session.get()});
        EditDocumentWindow window(QStringLiteral("printing"));
        window.addImageResources(report.resources());
        window.loadHtml(report.content(), title);
        window.resize(1000, 700);
        window.show();
        QAction* print = window.findChild<QAction*>(QStringLiteral("actionPrint"));
        QVERIFY(print->isVisible());
        const int pages = window.editor()->getPageCount();
        QVERIFY2(pages >= 2, "the report needs two pages to print one of them");

        QString chosen;
        // Registered before the action is triggered, because trigger returns only after the dialog
        // is closed. By then chosen is filled for the comparison below.
        whenModal<QPrintDialog>([&chosen, from, to](QPrintDialog* dialog) {
            chosen = dialog->printer()->printerName();
            // 0 leaves the dialog at its own choice, all pages. The range controls are found by
            // the object names they have in Qt's print dialog.
            if (from > 0) {
                dialog->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
                dialog->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(from);
                dialog->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(to);
            }
            dialog->accept();
        });
        print->trigger();
        QCOMPARE(chosen, Queue);

        QString printed;
        const auto find = [this, &title, &printed] {
            const QStringList files
                = QDir(m_folder).entryList({QStringLiteral("*%1*.pdf").arg(title)}, QDir::Files);
            // The backend writes the file while the job runs: it is done once it can be read.
            if (files.size() == 1 && pageCount(m_folder + QLatin1Char('/') + files.first()) > 0)
                printed = m_folder + QLatin1Char('/') + files.first();
            return !printed.isEmpty();
        };
        // A job goes through the print service's filters: give a loaded machine time.
        QTRY_VERIFY_WITH_TIMEOUT(find(), 120000);
        const QString text = textOf(printed);
        // The whole report begins with the person; its second page holds the doshas.
        if (from > 0) {
            // Both ends count: from 2 to 2 is 2 - 2 + 1 = 1 page. The missing name shows that the
            // first page was left out.
            QCOMPARE(pageCount(printed), to - from + 1);
            QVERIFY2(text.contains(QStringLiteral("Doshas")), qPrintable(text));
            QVERIFY(!text.contains(person));
        } else {
            QCOMPARE(pageCount(printed), pages);
            QVERIFY2(text.contains(person) && text.contains(QStringLiteral("Chakras"))
                    && text.contains(QStringLiteral("Doshas")),
                qPrintable(text));
        }
        // Reached when the checks have passed; after a failed one the PDF stays in the folder.
        QFile::remove(printed);
    }

private:
    QString m_folder;
};

GLIMORA_TEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
