/*
 * Drives the report editor window as a user would, by triggering its actions, answering its
 * dialogs and closing it, then checks the settings, PDF files and requests that result. Dialog
 * handlers are registered before the action that opens the dialog, because results are read as
 * soon as trigger() returns. Windows are made with plain new and end by being closed, which must
 * delete them. Settings outlive a single window under the name it was given, so a test that reads
 * them back needs a name of its own. The fake service and the list of opened links are shared by
 * the whole class.
 */
#include "app/appconfig.h"
#include "app/deployment.h"
#include "document/datafile.h"
#include "fakeservice.h"
#include "modalwatcher.h"
#include "reports/editdocumentwindow.h"
#include "reports/exttextedit.h"
#include "reports/pageelement.h"
#include "reports/pageoptionsdialog.h"
#include "reports/paramsreport.h"
#include "reports/reportprinter.h"
#include "reporttestsupport.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/sharebutton.h"
#include "testsupport.h"
#include "widgets/widgetkeys.h"
#include "widgets/windowplacement.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Serves as the document title and, with .pdf added, as the file name the save dialog proposes.
// The time is therefore written 13_07, since a colon is not allowed in file names on every
// platform.
const QString Title = QStringLiteral("2024-03-05 13_07 - Anna Berg (Parameters)");

// A window showing the parameters report of the full-scan fixture.
EditDocumentWindow* reportWindow(const QString& settingsName)
{
    // The report is given a bare pointer to this session. The session is declared first, so it is
    // destroyed after the report and stays valid while the content is built.
    auto session = ReportTest::fullScan(
        QStringLiteral("Anna Berg"), QDateTime(QDate(2024, 3, 5), QTime(13, 7)));
    ParamsReport report(false);
    report.setReportText(QStringLiteral("CHAKRASHEADER"), QStringLiteral("Chakras"));
    report.setDataFileList({session.get()});
    auto* window = new EditDocumentWindow(settingsName);
    // The resources go in ahead of the HTML, so that a picture the HTML names can already be found
    // when the text is loaded.
    window->addImageResources(report.resources());
    window->loadHtml(report.content(), Title);
    window->resize(1000, 700);
    return window;
}

// Searches all descendants by objectName. An unknown name gives null and callers use the result
// directly, so the names in the tests must match the ones the window sets.
QAction* action(const EditDocumentWindow& window, const char* name)
{
    return window.findChild<QAction*>(QLatin1String(name));
}

// File dialogs start in the folder (the one they remember may be gone).
void startFileDialogsIn(const QString& folder)
{
    AppConfig::instance()->setValue(QLatin1String(WidgetKeys::FileDialogPath), folder);
}

// Closing has to delete the window, not just hide it: the QPointer turns null only on destruction.
// The wait runs the event loop, which a deferred deletion needs. A failure returns from this
// helper alone, so the calling test still runs on.
void closeAndWait(EditDocumentWindow* window)
{
    QPointer<EditDocumentWindow> alive(window);
    window->close();
    QTRY_VERIFY(alive.isNull());
}

// Looks at any depth, so that two lists taken before and after an action show a PDF that was left
// in some subfolder.
QStringList pdfFilesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test of the same name. openUrl stands among the public slots, so it is not run as a test.
class TestEditDocumentWindow : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through the meta-object system, see initTestCase, so it has to stay a slot
    // that takes one QUrl.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    FakeService m_service;
    // Never cleared between tests. shareMakesThePdfInMemory expects exactly one entry, so another
    // test that opens an https link would upset its count.
    QList<QUrl> m_opened;

private slots:
    void initTestCase()
    {
        ReportTest::prepare();
        // Qt platform plugins without real windows print that they do not support
        // propagateSizeHints() when a window is shown. That message says nothing about the editor
        // and is let through.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // The service must be listening before its address is read and stored as the host to talk
        // to.
        QVERIFY(m_service.listen());
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyServiceHost), m_service.address());
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        // Links with the https scheme now end in m_opened instead of starting a browser. Other
        // schemes are not caught.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }

    void cleanupTestCase()
    {
        // The handler refers to this object, so it must be removed before the object is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        ContentSourceManager::free();
        NetworkManager::free();
    }

    // On the small test screen (800 x 600) the editor, wider than it at first, opens inside it,
    // beside a main window that stands near the bottom, and stays inside it after the layout
    // pass that follows a loaded report.
    void opensOnTheDesktop()
    {
        keepWindowsOnDesktop();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget mainWindow;
        // On a screen area reaching down to y 599 this window starts at y 449. An editor moved to
        // the same spot has about 150 pixels below it, so it can lie inside the area only if its
        // place or size is corrected.
        mainWindow.setGeometry(area.left(), area.bottom() - 150, 400, 100);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow, TestSupport::PatienceMs));
        auto* editor = new EditDocumentWindow(QStringLiteral("tst_placement"), &mainWindow);
        editor->move(mainWindow.pos());
        editor->loadHtml(QStringLiteral("<p>Report</p>"), QStringLiteral("report"));
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor, TestSupport::PatienceMs));
        // Guards the setup: on a wider screen the editor could fit without any correction, and the
        // checks below would prove nothing.
        QVERIFY(area.width() < 950);
        QVERIFY(area.contains(editor->frameGeometry()));
        // The layout pass is still pending here, so the check above saw the window before it and
        // the one below sees it afterwards. If the pass had already run, the two checks would
        // cover the same state.
        QVERIFY(TestSupport::oneShotPending(editor));
        QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::oneShotPending(editor), TestSupport::PatienceMs);
        // Delivers resize and layout events that the pass may have posted, so that the geometry
        // read next is the final one.
        QCoreApplication::sendPostedEvents();
        QVERIFY2(area.contains(editor->frameGeometry()),
            qPrintable(QStringLiteral("%1 px wide").arg(editor->frameGeometry().width())));
        closeAndWait(editor);
    }

    void pageOptionsRoundTrip_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    // Changes everything in the page options dialog and either accepts or cancels. The result is
    // then checked twice, in the open editor and in a fresh ReportPrinter that reads the settings
    // left under the same name.
    void pageOptionsRoundTrip()
    {
        QFETCH(bool, accept);
        // Gives tst_roundtrip_1 and tst_roundtrip_0. With one shared name the cancelled row would
        // start from the setup that the accepted row stored, and its default values would not be
        // found.
        const QString name = QStringLiteral("tst_roundtrip_%1").arg(accept);
        QTemporaryDir dir;
        const QString footerFile = dir.filePath(QStringLiteral("footer.png"));
        QImage footer(400, 100, QImage::Format_RGB32);
        footer.fill(Qt::darkGreen);
        QVERIFY(footer.save(footerFile, "PNG"));
        startFileDialogsIn(dir.path());

        auto* window = new EditDocumentWindow(name);
        window->loadHtml(QStringLiteral("<p>Some text</p>"), QStringLiteral("Doc"));
        ExtTextEdit* editor = window->editor();
        QVERIFY(editor->showPageNumbers());

        QMarginsF shownMargins;
        QSizeF shownHeader;
        // The dialog's values are read before any of them is changed, and kept in variables
        // outside the handler, because the dialog may be gone once trigger() returns.
        whenModal<PageOptionsDialog>([&](PageOptionsDialog* dialog) {
            shownMargins = dialog->pageMargins();
            shownHeader = dialog->headerSizemm();
            dialog->setPageMargins(QMarginsF(15, 30, 15, 12));
            dialog->setShowPageNumbers(false);
            dialog->setPageNumbersFontSize(12);
            dialog->findChild<QPushButton*>(QStringLiteral("HeaderClearPictureButton"))->click();
            // A second handler inside the first: the click below opens a file dialog on top of
            // this one, so its answer must be ready before the click.
            whenModal<QFileDialog>(
                [&](QFileDialog* files) { ReportTest::chooseFile(files, footerFile); });
            dialog->findChild<QPushButton*>(QStringLiteral("FooterLoadPictureButton"))->click();
            dialog->setFooterAlignment(Qt::AlignRight);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        // Both dialogs are over when this returns, which is why the checks follow without waiting.
        action(*window, "actionPageOptions")->trigger();
        // The dialog opened on the editor's setup; header sizes in whole millimetres.
        QCOMPARE(shownMargins, QMarginsF(10, 25, 10, 10));
        QCOMPARE(shownHeader, QSizeF(190, 21));

        PageElement* header = editor->pageElement(QStringLiteral("Header"));
        PageElement* footerElement = editor->pageElement(QStringLiteral("Footer"));
        if (accept) {
            QCOMPARE(editor->getPageMargins(), QMarginsF(15, 30, 15, 12));
            QVERIFY(!editor->showPageNumbers());
            QCOMPARE(editor->pageNumbersFontSize(), 12);
            QVERIFY(header->image().isNull());
            QCOMPARE(footerElement->image().size(), QSize(400, 100));
            // The dialog was given only the horizontal part. The element adds the vertical
            // centring itself.
            QCOMPARE(int(footerElement->alignment()), int(Qt::AlignRight | Qt::AlignVCenter));
            QVERIFY(footerElement->sizemm().width() > 0);
            // The page at once takes the new margins.
            QCOMPARE(editor->document()->rootFrame()->frameFormat().topMargin(),
                editor->reportPrinter()->getTotalPageMargins().top());
            // 30 mm at 96 DPI is 30 / 25.4 * 96 = 113.4 pixels. The half pixel of tolerance leaves
            // room for rounding.
            QVERIFY(
                qAbs(editor->reportPrinter()->getTotalPageMargins().top() - 30 / 25.4 * 96) < 0.5);
        } else {
            // The dialog had been changed in the same way before it was cancelled, so these values
            // show that nothing reaches the editor ahead of the acceptance.
            QCOMPARE(editor->getPageMargins(), QMarginsF(10, 25, 10, 10));
            QVERIFY(editor->showPageNumbers());
            QVERIFY(!header->image().isNull());
            QVERIFY(footerElement->image().isNull());
        }

        // Closing keeps the setup for the next report of this kind, and the window's place.
        closeAndWait(window);
        QVERIFY(AppConfig::instance()->value(name + QStringLiteral("/geometry_edit")).isValid());
        // Stands in for the next report of this kind: it shares only the settings name with the
        // closed window.
        ReportPrinter next(name);
        QCOMPARE(
            next.getPageMargins(), accept ? QMarginsF(15, 30, 15, 12) : QMarginsF(10, 25, 10, 10));
        QCOMPARE(next.showPageNumbers(), !accept);
        // A cleared header must be stored as cleared. If it were simply left out of the settings,
        // the default picture would return with the next report.
        QCOMPARE(next.pageElement(QStringLiteral("Header"))->image().isNull(), accept);
        QCOMPARE(next.pageElement(QStringLiteral("Footer"))->image().isNull(), !accept);
    }

    // The suffix .pdf is added only to a name that has none. With report.txt the name stays as
    // typed, and the content is a PDF all the same.
    void savePdf_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("without suffix") << "report"
                                        << "report.pdf";
        QTest::newRow("another suffix") << "report.txt"
                                        << "report.txt";
    }

    void savePdf()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QTemporaryDir dir;
        startFileDialogsIn(dir.path());
        EditDocumentWindow* window = reportWindow(QStringLiteral("tst_save"));
        QString proposed;
        whenModal<QFileDialog>([&](QFileDialog* files) {
            // Read before chooseFile() replaces the selection. value(0) gives an empty string if
            // nothing is proposed, so the comparison fails instead of crashing.
            proposed = files->selectedFiles().value(0);
            ReportTest::chooseFile(files, dir.filePath(answer));
        });
        action(*window, "actionSave")->trigger();
        QCOMPARE(QFileInfo(proposed).fileName(), Title + QStringLiteral(".pdf"));

        QFile file(dir.filePath(written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const ReportTest::PdfInfo pdf = ReportTest::readPdf(file.readAll());
        QVERIFY(pdf.ok);
        // More than one page is needed for the next comparison to mean anything, since two counts
        // that are both 1 could agree by chance.
        QVERIFY(pdf.pages > 1);
        QCOMPARE(pdf.pages, window->editor()->getPageCount());
        QCOMPARE(pdf.title, Title);
        QVERIFY(pdf.text.contains(QStringLiteral("Parameters")));
        QVERIFY(pdf.text.contains(QStringLiteral("Muladhara")));
        closeAndWait(window);
    }

    // Checks a failed write twice, first through the return value and errorString() of savePdf(),
    // then through the message box the save action shows. A folder in the file's place blocks the
    // write even for an administrator, which missing write permission would not.
    void saveFailureIsShown()
    {
        EditDocumentWindow* window = reportWindow(QStringLiteral("tst_save"));
        QTemporaryDir dir;
        // A folder stands where the file should go.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
        const QString path = dir.filePath(QStringLiteral("taken.pdf"));
        QVERIFY(!window->savePdf(path));
        QVERIFY2(window->errorString().startsWith(QStringLiteral("Can't write ") + path),
            qPrintable(window->errorString()));

        // The chosen folder vanishes before the file is written.
        const QString gone = dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(gone));
        startFileDialogsIn(gone);
        QString shown;
        whenModal<QFileDialog>([&](QFileDialog* files) {
            // The folder has to exist while the dialog opens in it, so it is removed only now,
            // between the opening and the choice.
            QDir(gone).removeRecursively();
            ReportTest::chooseFile(files, gone + QStringLiteral("/report.pdf"));
        });
        // Registered along with the file dialog's handler, because the box appears inside the same
        // trigger() call, after the file dialog has closed.
        whenModal<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        action(*window, "actionSave")->trigger();
        // The dialogs would otherwise be left starting in the folder that was just removed.
        startFileDialogsIn(dir.path());
        QVERIFY2(shown.startsWith(QStringLiteral("Can't write %1/report.pdf").arg(gone)),
            qPrintable(shown));
        closeAndWait(window);
    }

    // Rows that expect no question still carry Cancel as the answer. Should a question appear
    // after all, Cancel keeps the window open and the row fails on both counts.
    void closingAfterAnEdit_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chooseFile"); // in the file dialog that Save opens
        QTest::addColumn<bool>("closed");
        QTest::newRow("unedited") << false << false << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("saved as PDF after the edit")
            << true << true << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("discarded") << true << false << int(QMessageBox::Discard) << false << true;
        QTest::newRow("kept open") << true << false << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("saved") << true << false << int(QMessageBox::Save) << true << true;
        QTest::newRow("save not chosen")
            << true << false << int(QMessageBox::Save) << false << false;
    }

    // The report after an edit that was neither saved nor printed: closing asks whether to save
    // it as PDF first; Cancel, or a Save whose file is not chosen, keeps the window.
    void closingAfterAnEdit()
    {
        QFETCH(bool, edit);
        QFETCH(bool, savedBefore);
        QFETCH(int, answer);
        QFETCH(bool, chooseFile);
        QFETCH(bool, closed);
        QTemporaryDir dir;
        startFileDialogsIn(dir.path());
        // Becomes null when closing deletes the window, which is how the end of the test tells
        // closed from kept open.
        QPointer<EditDocumentWindow> window = reportWindow(QStringLiteral("tst_close"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, TestSupport::PatienceMs));
        // Laid out to its pages, as the window does a moment after it opens.
        QTRY_VERIFY(window->editor()->getPageCount() > 1);
        // Loading and laying out a report must not count as an edit, or the unedited row would be
        // asked about saving.
        QVERIFY(!window->isEdited());
        if (edit) {
            window->editor()->moveCursor(QTextCursor::End);
            QTest::keyClicks(window->editor(), QStringLiteral("Checked again."));
            QVERIFY(window->isEdited());
        }
        const QString before = dir.filePath(QStringLiteral("before.pdf"));
        if (savedBefore) {
            whenModal<QFileDialog>(
                [&](QFileDialog* files) { ReportTest::chooseFile(files, before); });
            action(*window, "actionSave")->trigger();
            QVERIFY(QFile::exists(before));
            // Writing the PDF settles the edit, so the later close has nothing to ask.
            QVERIFY(!window->isEdited());
        }
        const QString chosen = dir.filePath(QStringLiteral("closing.pdf"));
        // With Save as the answer, the file dialog opens while close() is still running, so its
        // handler is set up before the call.
        if (answer == QMessageBox::Save) {
            whenModal<QFileDialog>([chooseFile, chosen](QFileDialog* files) {
                if (chooseFile)
                    ReportTest::chooseFile(files, chosen);
                else
                    files->reject();
            });
        }
        {
            // Answers the question box while it is in scope, hence the block around close(). A
            // question is due only for an edit that was not saved: true and false gives one, true
            // and true none.
            const QuestionWatch question {QMessageBox::StandardButton(answer)};
            window->close();
            QCOMPARE(question.asked(), edit && !savedBefore);
        }
        // Deletion may come a moment later and is waited for. A window that stays must be there at
        // once, and still edited, so that the next close asks again.
        if (closed)
            QTRY_VERIFY(window.isNull());
        else
            QVERIFY(window && window->isVisible() && window->isEdited());
        QCOMPARE(QFile::exists(chosen), chooseFile);
        if (window) {
            // Without this the closing would ask its question once more, with no handler left to
            // answer it.
            window->editor()->document()->setModified(false);
            closeAndWait(window);
        }
    }

    void shareMakesThePdfInMemory()
    {
        // Taken before the window exists, so that a PDF written at any point from here on would
        // show as a difference.
        const QStringList before = pdfFilesUnder(TestSupport::homePath());
        EditDocumentWindow* window = reportWindow(QStringLiteral("tst_share"));
        // The answer is queued first, because the request goes out and is answered within the
        // trigger() below.
        m_service.addReply(QStringLiteral("share_put"),
            FakeReply::ofResult(
                QJsonObject {{"errorcode", 0}, {"url", "https://share.example/r"}}));
        auto* share = window->findChild<ShareButton*>();
        QVERIFY(share);
        // Print stands two places behind save, which leaves exactly one toolbar entry between
        // them.
        QCOMPARE(window->findChild<QToolBar*>()->actions().indexOf(action(*window, "actionPrint")),
            window->findChild<QToolBar*>()->actions().indexOf(action(*window, "actionSave")) + 2);
        window->show();
        share->menu()->actions().at(0)->trigger(); // Facebook

        const QList<FakeRequest> calls = m_service.calls(QStringLiteral("share_put"));
        QCOMPARE(calls.size(), 1);
        const QJsonObject params = calls.first().params;
        QCOMPARE(params.value("title").toString(), Title);
        QCOMPARE(params.value("type").toString(), QStringLiteral("pdf"));
        // The PDF travels as base64 text in the parameter named image, so it is decoded before it
        // is read.
        const ReportTest::PdfInfo pdf = ReportTest::readPdf(
            QByteArray::fromBase64(params.value("image").toString().toLatin1()));
        QVERIFY(pdf.ok);
        QCOMPARE(pdf.pages, window->editor()->getPageCount());
        QCOMPARE(pdf.title, Title);
        QCOMPARE(m_opened.size(), 1);
        // No copy of the person's report is left behind.
        QCOMPARE(pdfFilesUnder(TestSupport::homePath()), before);
        closeAndWait(window);
    }

    void shareOfAnEmptyWindow()
    {
        auto* window = new EditDocumentWindow(QStringLiteral("tst_share"));
        // Starts as a non-empty text, so that the check below shows the call really clears it. An
        // empty document still yields a PDF of one page.
        QString title = QStringLiteral("x");
        QString content;
        QString type;
        window->getDocumentShareContent(title, content, type);
        QCOMPARE(title, QString());
        QCOMPARE(type, QStringLiteral("pdf"));
        QCOMPARE(ReportTest::readPdf(QByteArray::fromBase64(content.toLatin1())).pages, 1);
        closeAndWait(window);
    }

    // The rows with a weight set it directly on the text. On the Qt 5 scale 63 is demi-bold and 57
    // is medium, so the bold action must switch somewhere between the two.
    void formatTracking_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("checked"); // the alignment action
        QTest::addColumn<int>("weight"); // 0: as the HTML has it
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("fontColor"); // the colour line, empty for none
        QTest::addColumn<QString>("background");
        QTest::newRow("plain") << "<p>plain text</p>"
                               << "actionAlign_left" << 0 << false << ""
                               << "";
        QTest::newRow("centred") << "<p align=\"center\">centred</p>"
                                 << "actionAlign_center" << 0 << false << ""
                                 << "";
        QTest::newRow("justified") << "<p align=\"justify\">justified</p>"
                                   << "actionAlign_justify" << 0 << false << ""
                                   << "";
        QTest::newRow("bold") << "<p><b>bold</b></p>"
                              << "actionAlign_left" << 0 << true << ""
                              << "";
        QTest::newRow("demi-bold counts as bold") << "<p>demi</p>"
                                                  << "actionAlign_left" << 63 << true << ""
                                                  << "";
        QTest::newRow("medium is not bold") << "<p>medium</p>"
                                            << "actionAlign_left" << 57 << false << ""
                                            << "";
        QTest::newRow("coloured")
            << "<p><span style=\"color:#ff0000; background-color:#00ff00\">red</span></p>"
            << "actionAlign_left" << 0 << false << "#ff0000"
            << "#00ff00";
    }

    void formatTracking()
    {
        QFETCH(QString, html);
        QFETCH(QString, checked);
        QFETCH(int, weight);
        QFETCH(bool, bold);
        QFETCH(QString, fontColor);
        QFETCH(QString, background);
        auto* window = new EditDocumentWindow(QStringLiteral("tst_format"));
        window->loadHtml(html, QStringLiteral("Doc"));
        if (weight > 0) {
            QTextCursor all(window->editor()->document());
            all.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setFontWeight(weight);
            all.mergeCharFormat(format);
            // The weight stands for one the report came with.
            window->editor()->document()->setModified(false);
        }
        // Into a centred paragraph first, so that each row has to move the check.
        action(*window, "actionAlign_center")
            ->setChecked(checked != QLatin1String("actionAlign_center"));
        // Position 2 lies inside the text of each row, even the three letters of "red". Moving
        // there from the start is a real change of position, which makes the window update its
        // actions.
        QTextCursor cursor = window->editor()->textCursor();
        cursor.setPosition(2);
        window->editor()->setTextCursor(cursor);

        for (const char* name :
            {"actionAlign_left", "actionAlign_center", "actionAlign_right", "actionAlign_justify"})
            QCOMPARE(action(*window, name)->isChecked(), checked == QLatin1String(name));
        QCOMPARE(action(*window, "actionBold")->isChecked(), bold);
        auto* toolBar = window->findChild<QToolBar*>();
        // Builds the exact style sheet expected on the button: #ff0000 gives a line ending in "4px
        // solid #ff0000;", and no colour gives an empty sheet, so a line from an earlier position
        // may not linger.
        const auto colorLine = [](const QString& color) {
            return color.isEmpty()
                ? QString()
                : QStringLiteral("padding-bottom: -3px; border-bottom: 4px solid %1;").arg(color);
        };
        QCOMPARE(toolBar->widgetForAction(action(*window, "actionFont_color"))->styleSheet(),
            colorLine(fontColor));
        QCOMPARE(toolBar->widgetForAction(action(*window, "actionBackground"))->styleSheet(),
            colorLine(background));
        closeAndWait(window);
    }

    // The paste action must follow each clipboard change without the window being shown. A picture
    // alone disables it, although the same action was enabled for text just before.
    void pasteFollowsTheClipboardText()
    {
        auto* window = new EditDocumentWindow(QStringLiteral("tst_paste"));
        QApplication::clipboard()->setText(QStringLiteral("words"));
        QVERIFY(action(*window, "actionPaste")->isEnabled());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QApplication::clipboard()->setImage(image);
        QVERIFY(!action(*window, "actionPaste")->isEnabled());
        QVERIFY(!action(*window, "actionCut")->isEnabled());
        closeAndWait(window);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, in the line below.
GLIMORA_TEST_MAIN(TestEditDocumentWindow)
#include "tst_editdocumentwindow.moc"
