#include "app/appconfig.h"
#include "paintedtexts.h"
#include "reports/customprintpreviewdialog.h"
#include "reports/fullreportoptionsdialog.h"
#include "reports/imagepageddevice.h"
#include "reporttestsupport.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPicture>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>

namespace {

const QStringList Boxes = {"AboutCheck", "EnergyCheck", "AnalysisCheck", "DiagramCheck",
    "DiagramRCheck", "BalanceCheck", "ChakraCheck", "ChakraDescrCheck", "DoshasCheck",
    "BiorhytmsCheck", "YinYangCheck", "OrgansCheck", "ConclusionsCheck"};

void paintChart(QPagedPaintDevice* device)
{
    QPainter painter(device);
    painter.drawText(QRect(0, 0, 2000, 400), QStringLiteral("Chart of the series"));
    painter.drawRect(QRect(100, 500, 1500, 800));
}

} // namespace

class TestReportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ReportTest::prepare();
        // The offscreen platform's note on fixed-size windows.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
    }

    void sectionChoicesAreKept()
    {
        {
            FullReportOptionsDialog dialog(nullptr, QStringLiteral("fullreport/"));
            QCOMPARE(dialog.findChildren<QCheckBox*>().size(), Boxes.size());
            for (const QString& name : Boxes)
                QVERIFY2(dialog.checked(name), qPrintable(name));
            QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Report options"));

            dialog.findChild<QCheckBox*>(QStringLiteral("DoshasCheck"))->setChecked(false);
            dialog.removeCheck(QStringLiteral("OrgansCheck"));
            dialog.removeCheck(QStringLiteral("NoSuchCheck"));
            // Withheld for this report only: the choice stays, unless the box was removed.
            dialog.withholdCheck(QStringLiteral("ChakraCheck"));
            dialog.withholdCheck(QStringLiteral("OrgansCheck"));
            QVERIFY(!dialog.checked(QStringLiteral("ChakraCheck")));
            QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("ChakraCheck"))->isHidden());
            dialog.setCheckText(QStringLiteral("EnergyCheck"), QStringLiteral("Aura"));
            dialog.setCheckText(QStringLiteral("NoSuchCheck"), QStringLiteral("x"));
            QVERIFY(!dialog.checked(QStringLiteral("NoSuchCheck")));
            QVERIFY(!dialog.checked(QStringLiteral("OrgansCheck")));
            QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("OrgansCheck"))->isHidden());
            QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("EnergyCheck"))->text(),
                QStringLiteral("Aura"));
            dialog.reject(); // Escape: the choices are kept all the same
        }
        FullReportOptionsDialog again(nullptr, QStringLiteral("fullreport/"));
        QVERIFY(!again.checked(QStringLiteral("DoshasCheck")));
        QVERIFY(!again.checked(QStringLiteral("OrgansCheck")));
        QVERIFY(!again.findChild<QCheckBox*>(QStringLiteral("OrgansCheck"))->isHidden());
        QCOMPARE(again.findChild<QCheckBox*>(QStringLiteral("EnergyCheck"))->text(),
            QStringLiteral("Energy Field"));
        QVERIFY(again.checked(QStringLiteral("AboutCheck")));
        QVERIFY(again.checked(QStringLiteral("ChakraCheck")));
        QVERIFY(!AppConfig::instance()->boolValue(QStringLiteral("fullreport/DoshasCheck"), true));

        // Another prefix keeps its own choices.
        FullReportOptionsDialog compare(nullptr, QStringLiteral("comparefullreport/"));
        QVERIFY(compare.checked(QStringLiteral("DoshasCheck")));
    }

    void sizeFollowsTheBoxes()
    {
        FullReportOptionsDialog dialog(nullptr, QStringLiteral("sizetest/"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));
        const int height = dialog.height();
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        for (const char* name : {"DoshasCheck", "YinYangCheck", "OrgansCheck"})
            dialog.removeCheck(QLatin1String(name));
        QTRY_VERIFY(dialog.height() < height);
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    // The chakras' description is indented under them, from the side the lines start on.
    void descriptionIndented_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void descriptionIndented()
    {
        QFETCH(Qt::LayoutDirection, direction);
        const auto restore = qScopeGuard([] { qApp->setLayoutDirection(Qt::LeftToRight); });
        qApp->setLayoutDirection(direction);
        FullReportOptionsDialog dialog(nullptr, QStringLiteral("indenttest/"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));
        QCOMPARE(dialog.layoutDirection(), direction);
        const auto indicator = [&dialog](const char* name) {
            auto* box = dialog.findChild<QCheckBox*>(QLatin1String(name));
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect rect
                = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            return rect.translated(box->mapTo(&dialog, QPoint(0, 0)));
        };
        const QRect chakras = indicator("ChakraCheck");
        const QRect description = indicator("ChakraDescrCheck");
        const int indent = direction == Qt::LeftToRight ? description.left() - chakras.left()
                                                        : chakras.right() - description.right();
        QCOMPARE(indent, 20);
    }

    void previewToolBar()
    {
        QPrinter printer;
        CustomPrintPreviewDialog dialog(&printer);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print preview"));
        QCOMPARE(dialog.minimumSize(), QSize(400, 300));
        QToolBar* toolBar = dialog.findChild<QToolBar*>();
        QVERIFY(toolBar);
        QCOMPARE(toolBar->property("class").toString(),
            QStringLiteral("notop_border noright_border noleft_border"));

        const QList<QAction*> actions = toolBar->actions();
        int print = -1;
        for (int i = 0; i < actions.size(); ++i) {
            if (actions.at(i)->text() == QLatin1String("Print"))
                print = i;
        }
        QVERIFY(print >= 5);
        const auto label = [](const QAction* action) {
            return action->isSeparator() ? QStringLiteral("|") : action->text();
        };
        QStringList before;
        for (int i = print - 5; i < print; ++i)
            before << label(actions.at(i));
        QCOMPARE(before, (QStringList {"|", "Save as picture", "Save as PDF", "Save as CSV", "|"}));
        QAction* csv = actions.at(print - 2);
        QVERIFY(!csv->isVisible());
        dialog.setCSVExport(true);
        QVERIFY(csv->isVisible());

        QSignalSpy spy(&dialog, &CustomPrintPreviewDialog::onExportToCSV);
        csv->trigger();
        QCOMPARE(spy.count(), 1);
    }

    void previewExports()
    {
        QTemporaryDir dir;
        QPrinter printer;
        printer.setPageOrientation(QPageLayout::Landscape);
        const QPrinter::OutputFormat format = printer.outputFormat();
        const QString fileName = printer.outputFileName();
        CustomPrintPreviewDialog dialog(&printer);
        connect(&dialog, &CustomPrintPreviewDialog::paintPages, &paintChart);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));

        const QString pdfPath = dir.filePath(QStringLiteral("chart"));
        QVERIFY(dialog.exportToPDFFile(pdfPath));
        QCOMPARE(printer.outputFormat(), format);
        QCOMPARE(printer.outputFileName(), fileName);
        QFile pdfFile(pdfPath);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        const ReportTest::PdfInfo pdf = ReportTest::readPdf(pdfFile.readAll());
        QCOMPARE(pdf.pages, 1);
        QVERIFY(pdf.text.contains(QStringLiteral("Chart of the series")));

        const QString missing = dir.filePath(QStringLiteral("missing/chart.pdf"));
        QVERIFY(!dialog.exportToPDFFile(missing));
        QVERIFY(dialog.errorString().contains(missing));
        QCOMPARE(printer.outputFileName(), fileName);

        const QString pngPath = dir.filePath(QStringLiteral("chart.png"));
        QVERIFY(dialog.exportToPictureFile(pngPath));
        const QImage picture(pngPath);
        const QGraphicsView* view
            = dialog.findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>();
        QCOMPARE(picture.size(), view->size());
        QVERIFY(!dialog.exportToPictureFile(dir.filePath(QStringLiteral("missing/chart.png"))));
        QVERIFY(!dialog.errorString().isEmpty());
    }

    // The preview shows each run of text as the page pictures and the PDF do: in a
    // right-to-left line the blanks and brackets of a right-to-left run keep its direction.
    void previewShowsRunsAsLaidOut_data() { PaintedTexts::addBracketedTimeRows(); }

    void previewShowsRunsAsLaidOut()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        const auto paint = [&](QPagedPaintDevice* device) {
            QPainter painter(device);
            painter.setLayoutDirection(direction);
            painter.drawText(QRect(0, 0, 600, 60), Qt::AlignCenter, text);
        };
        // Each run's letters (marks of direction draw nothing) and direction, from the left.
        const auto runs = [](QVector<PaintedTexts::Text> texts) {
            std::stable_sort(texts.begin(), texts.end(),
                [](const PaintedTexts::Text& a, const PaintedTexts::Text& b) {
                    return a.box.left() < b.box.left();
                });
            QStringList shown;
            for (const PaintedTexts::Text& run : texts) {
                const QString letters = QString(run.text).remove(QChar(0x200F));
                if (!letters.trimmed().isEmpty())
                    shown << letters + (run.rightToLeft ? QStringLiteral(" rtl") : QString());
            }
            return shown;
        };

        QPrinter printer(QPrinter::ScreenResolution);
        ImagePagedDevice pages;
        pages.setPageLayout(printer.pageLayout());
        pages.setResolution(printer.resolution());
        paint(&pages);
        const QPicture* page = pages.pages().constFirst();
        const QStringList laidOut = runs(PaintedTexts::record(
            QSize(600, 60), [page](QPainter& player) { player.drawPicture(0, 0, *page); }));
        QVERIFY(!laidOut.isEmpty());

        CustomPrintPreviewDialog dialog(&printer);
        connect(&dialog, &CustomPrintPreviewDialog::paintPages, paint);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));
        const QGraphicsView* view
            = dialog.findChild<QPrintPreviewWidget*>()->findChild<QGraphicsView*>();
        // The preview keeps each page it showed as a pixmap; painted afresh, its texts are seen.
        for (QGraphicsItem* item : view->scene()->items())
            item->setCacheMode(QGraphicsItem::NoCache);
        QCOMPARE(runs(PaintedTexts::ownTexts(view->viewport())), laidOut);
    }
};

GLIMORA_TEST_MAIN(TestReportDialogs)
#include "tst_reportdialogs.moc"
