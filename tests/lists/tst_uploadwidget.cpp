/*
 * Drives the upload panel against a fake service: runs of several sessions, refused, malformed and
 * missing answers, and the Edit and Delete buttons in the table cells. A test writes session files
 * into the cache folder, scripts the service's replies, then builds the panel, which lists the
 * files it finds, and clicks its button. Modal boxes block the code that opens them, so their
 * answers are armed before the click. Outcomes are read from several sides: row status and text,
 * the result label, the files left on disk and the requests the service received. init() and
 * cleanup() reset the shared service, log and folder between tests.
 */
#include "app/appconfig.h"
#include "badanswers.h"
#include "document/datafile.h"
#include "document/offlinefingercache.h"
#include "fulldisk.h"
#include "lists/uploadmodel.h"
#include "lists/uploadwidget.h"
#include "liststestsupport.h"
#include "modalwatcher.h"
#include "server/remotecontentsource.h"
#include "shell/editimagewindow.h"
#include "shell/editofflineexpdialog.h"
#include "shell/imageareawidget.h"
#include "uploadtestsupport.h"
#include "views/fingerpanel.h"
#include "views/fingersgridwidget.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using namespace ListsTestSupport;
using namespace UploadTestSupport;

namespace {
// The method name under which replies are scripted and received requests are looked up.
const char* const Upload = "exp_uploadExperiment";

// Answers the next message boxes with their default button and keeps their texts as shown.
struct BoxWatch
{
    QStringList texts;
    // Must be called before the action that opens the box, because that action does not return
    // until the box is answered. The handlers capture this object, so it has to live until the
    // last expected box is closed. The box must offer the given button, since
    // QMessageBox::button() returns null for one it does not have.
    void expect(int count, QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        for (int n = 0; n < count; ++n) {
            whenModal<QMessageBox>([this, answer](QMessageBox* box) {
                // Compares what the user reads, not the raw string, so markup or escaping in the
                // text shows up in the tests.
                texts << TestSupport::shownText(box->text(), box->textFormat());
                box->button(answer)->click();
            });
        }
    }
};

// An offline editor that writes a marker comment while it runs; one that cannot write ends as
// its user does then, without saving.
class FakeEditor : public OfflineSessionEditor
{
public:
    explicit FakeEditor(bool loads, bool saves = true)
        : m_loads(loads)
        , m_saves(saves)
    {
    }
    bool load(DataFile& session) override
    {
        // Keeps a pointer to the caller's session for exec(), so load() has to come first and the
        // session must outlive the editor.
        m_session = &session;
        return m_loads && session.isOffline();
    }
    bool exec() override
    {
        // The comment is set in memory in both cases. With m_saves false the && stops before
        // saveFile(), so the file keeps its old content and exec() reports false.
        m_session->setComments(QStringLiteral("edited"));
        return m_saves && m_session->saveFile();
    }

private:
    bool m_loads;
    bool m_saves;
    DataFile* m_session = nullptr;
};

QString statusText(const UploadWidget& panel, int row)
{
    const UploadModel* model = panel.table()->uploadModel();
    return model->data(model->index(row, 1)).toString();
}

UploadItem::Status status(const UploadWidget& panel, int row)
{
    // The row must exist, as the item is used without a null check.
    return panel.table()->uploadModel()->uploadItem(row)->status();
}

// What the panel says beside its Upload button about the last run.
QString resultText(const UploadWidget& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("RunResultLabel"))->text();
}
} // namespace

class TestUploadWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Matches the warning Qt's offscreen platform plugin prints when a window is shown, which
        // says nothing about the panel.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // If the fake service does not start, this failure makes Qt Test skip all the test
        // functions.
        QVERIFY(start(m_service));
    }

    void init()
    {
        // A session file left by an earlier test would show up as an extra row in the next panel.
        clearCache();
        m_service.clearRequests();
        // lostAnswerStopsTheRun() compares the complete list of error entries, so entries of
        // earlier tests must be gone.
        DebugLogger::instance()->clear();
    }

    void cleanup()
    {
        // Done here and not at the end of a test, because a failed check returns early from the
        // test function while cleanup() still runs. Two tests shorten the timeout to 300, which
        // would otherwise carry over into the tests after them.
        RemoteContentSource::setBlockingTimeout(-1);
        m_service.clearReplies();
        m_service.releaseStalled();
    }

    void cleanupTestCase() { stop(); }

    void nothingToSend()
    {
        // With an empty folder a click still starts a run, which ends with endUploading and a
        // result text but sends no request.
        UploadWidget panel;
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        auto* button = panel.findChild<QPushButton*>("UploadButton");
        auto* progress = panel.findChild<QProgressBar*>("progressBarTotal");
        button->click();
        QVERIFY(!button->isEnabled());
        // isHidden() and not isVisible(): the panel itself is not shown here, so isVisible() would
        // be false for its children in any case.
        QVERIFY(!progress->isHidden());
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(progress->isHidden());
        // The button stays disabled after the run because no session is left to send.
        QVERIFY(!button->isEnabled());
        QVERIFY(m_service.calls(Upload).isEmpty());
        QCOMPARE(resultText(panel), QStringLiteral("No session was waiting to be uploaded."));
    }

    void uploadRun_data()
    {
        // "first" answers the first of two sessions, "error" is the text expected in its row, and
        // "goesOn" tells whether the second session is still sent. An empty error stands for an
        // accepted upload.
        QTest::addColumn<FakeReply>("first");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("result");
        QTest::newRow("accepted") << FakeReply::ofResult(0) << "" << true
                                  << "2 of 2 sessions uploaded.";
        // Code 5 rejects this one session and does not stop the run, so the second session is sent
        // and the result is 1 of 2.
        QTest::newRow("not calculable")
            << FakeReply::ofResult(5) << "Experiment data was wrong and can not be calculated."
            << true << "1 of 2 sessions uploaded.";
        QTest::newRow("bad login")
            << FakeReply::ofResult(1) << "Invalid login or password. Please try again." << false
            << "0 of 2 sessions uploaded.";
        QTest::newRow("bad password")
            << FakeReply::ofResult(2) << "Incorrect password, please try again." << false
            << "0 of 2 sessions uploaded.";
        QTest::newRow("denied") << FakeReply::ofResult(6) << "Access denied." << false
                                << "0 of 2 sessions uploaded.";
        // Stands for codes without a text of their own, which fall back to the connection message.
        QTest::newRow("other code") << FakeReply::ofResult(9) << "Please check internet connection."
                                    << false << "0 of 2 sessions uploaded.";
        // The service's own message, "down", is not shown: an rpc error reads the same as the
        // failed HTTP status below.
        QTest::newRow("rpc error") << FakeReply::ofError(-32000, "down")
                                   << "Error connect to server. Please check internet connection."
                                   << false << "0 of 2 sessions uploaded.";
        QTest::newRow("transport error")
            << FakeReply::httpStatus(503)
            << "Error connect to server. Please check internet connection." << false
            << "0 of 2 sessions uploaded.";
    }

    void uploadRun()
    {
        QFETCH(FakeReply, first);
        QFETCH(QString, error);
        QFETCH(bool, goesOn);
        QFETCH(QString, result);
        const QStringList paths = writeOffline({"fullscan", "stresstest"});
        // Only the first request has a scripted answer. The second session and the repeated run
        // get the fake service's normal reply, which the checks below expect to be an acceptance.
        m_service.addReply(Upload, first);
        UploadWidget panel;
        QAbstractItemModelTester tester(
            panel.table()->uploadModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        auto* button = panel.findChild<QPushButton*>("UploadButton");
        auto* progress = panel.findChild<QProgressBar*>("progressBarTotal");
        BoxWatch boxes;
        // A box appears only when the run stops. A session refused with code 5 is reported in its
        // row alone.
        if (!goesOn)
            boxes.expect(1);
        button->click();
        // The maximum is set during the click itself and counts the sessions waiting, here 2.
        QCOMPARE(progress->maximum(), 2);
        // A stopped run shows a box and does not emit endUploading, so either of the two signs
        // ends the wait. Both can come before the panel has finished submitting, hence the second
        // wait.
        QTRY_VERIFY(ended.count() > 0 || boxes.texts.size() > 0);
        QTRY_VERIFY(!panel.isSubmitting());

        const bool firstAccepted = error.isEmpty();
        QTRY_COMPARE(
            status(panel, 0), firstAccepted ? UploadItem::UPLOADED : UploadItem::ERROR_UPLOAD);
        QCOMPARE(statusText(panel, 0), firstAccepted ? QStringLiteral("Uploaded") : error);
        QCOMPARE(QFile::exists(paths.at(0)), !firstAccepted);
        // After a stop the second session was not tried: it keeps NOT_UPLOADED and its file, and
        // the service saw one call.
        QTRY_COMPARE(status(panel, 1), goesOn ? UploadItem::UPLOADED : UploadItem::NOT_UPLOADED);
        QCOMPARE(QFile::exists(paths.at(1)), !goesOn);
        QCOMPARE(m_service.calls(Upload).size(), goesOn ? 2 : 1);
        QCOMPARE(ended.count(), goesOn ? 1 : 0);
        QCOMPARE(boxes.texts, goesOn ? QStringList() : QStringList {error});
        QCOMPARE(resultText(panel), result);
        QVERIFY(progress->isHidden());
        // The button follows what is left to send: nothing after two accepted sessions, at least
        // the failed one in the other cases.
        QCOMPARE(button->isEnabled(), !firstAccepted);
        QCOMPARE(panel.isAnyUploadsCanBe(), !firstAccepted);

        // The next run sends the failed session again.
        if (!firstAccepted) {
            // Progress counts sessions dealt with, not accepted ones, so it reaches 2 although the
            // first was refused.
            if (goesOn)
                QCOMPARE(progress->value(), 2);
            // The count so far is 1 after code 5 and 0 after a stopped run, so the second run is
            // measured against it.
            const int runs = ended.count();
            button->click();
            QTRY_COMPARE(ended.count(), runs + 1);
            QCOMPARE(status(panel, 0), UploadItem::UPLOADED);
            QVERIFY(!QFile::exists(paths.at(0)));
            // After code 5 only the refused session is left, giving 1 of 1. After a stop both are
            // left, giving 2 of 2.
            QCOMPARE(resultText(panel),
                goesOn ? QStringLiteral("1 of 1 sessions uploaded.")
                       : QStringLiteral("2 of 2 sessions uploaded."));
        }
    }

    // Every answer but the number that means accepted keeps the session's file, and the row
    // and a box say why; the run stops there.
    void badAnswerKeepsTheFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        const QList<BadAnswers::Case> cases = BadAnswers::cases();
        for (int i = 0; i < cases.size(); ++i) {
            const BadAnswers::Case& answer = cases.at(i);
            QString message = BadAnswers::reason(answer);
            // Codes the service has no text for.
            if (answer.reading == BadAnswers::Code)
                message = QStringLiteral("Please check internet connection.");
            // The row carries the index of its case, and the test looks the replies up again with
            // it, so cases() has to return the same order on each call.
            QTest::newRow(answer.name) << i << message;
        }
    }

    void badAnswerKeepsTheFile()
    {
        QFETCH(int, answer);
        QFETCH(QString, message);
        RemoteContentSource::setBlockingTimeout(300);
        const QStringList paths = writeOffline({"fullscan"});
        BadAnswers::script(m_service, Upload, BadAnswers::cases().at(answer).replies);
        UploadWidget panel;
        BoxWatch boxes;
        boxes.expect(1);
        panel.findChild<QPushButton*>("UploadButton")->click();
        // Comparing the whole list also proves that no second box was shown by then.
        QTRY_COMPARE(boxes.texts, QStringList {message});
        QTRY_VERIFY(!panel.isSubmitting());
        QCOMPARE(status(panel, 0), UploadItem::ERROR_UPLOAD);
        QCOMPARE(statusText(panel, 0), message);
        QVERIFY(QFile::exists(paths.first()));
        // A case can script several replies, so the number of requests is left open and only its
        // being above zero is checked.
        QVERIFY(!m_service.calls(Upload).isEmpty());
        QVERIFY(panel.isAnyUploadsCanBe());
    }

    void uploadSendsTheSession()
    {
        writeOffline({"offline_fullscan"});
        UploadWidget panel;
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        panel.findChild<QPushButton*>("UploadButton")->click();
        QTRY_COMPARE(ended.count(), 1);
        // value(0) gives an empty call when no request arrived, so the comparisons fail instead of
        // reading past the end of the list.
        const QJsonObject params = m_service.calls(Upload).value(0).params;
        // An offline session belongs to no card on the service yet, which is sent as -1.
        QCOMPARE(params.value("cardid").toInt(), -1);
        QCOMPARE(params.value("fieldsarray").toObject().value("name").toString(),
            QStringLiteral("Anna Berg"));
        QCOMPARE(m_service.calls(Upload).value(0).login, QLatin1String(Login));
    }

    void acceptedCalibrationResetsItsDates()
    {
        const QStringList paths = writeOffline({"calibration"});
        DataFile session;
        QVERIFY(session.load(paths.first()));
        // Read before the upload, since the accepted session's file is removed and the settings
        // keys are built from this id.
        const QString chip = session.chipId();
        QVERIFY(!chip.isEmpty());
        // Both dates start out nonzero, so reading 0 after the run proves that the upload reset
        // them.
        AppConfig::instance()->setValue("calibration/date_" + chip, 1700000000);
        AppConfig::instance()->setValue("calibration/dateOffline_" + chip, 1700000001);
        UploadWidget panel;
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        panel.findChild<QPushButton*>("UploadButton")->click();
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(AppConfig::instance()->value("calibration/date_" + chip).toLongLong(), 0);
        QCOMPARE(AppConfig::instance()->value("calibration/dateOffline_" + chip).toLongLong(), 0);
        QVERIFY(!QFile::exists(paths.first()));
    }

    // A file that does not load is named, as it is, and the run goes on.
    void unreadableFileIsSkipped()
    {
        QStringList paths = writeOffline({"broken_truncated", "fullscan"});
        // The name holds characters that rich text would treat as markup. The box must show them
        // literally, and the rename has to happen before the panel lists the folder.
        const QString marked = cacheDir() + QStringLiteral("off_<b>x & y.gmd");
        QVERIFY(QFile::rename(paths.first(), marked));
        paths.first() = marked;
        UploadWidget panel;
        // The row is marked as failed when the file is listed, before any run has started.
        QCOMPARE(status(panel, 0), UploadItem::ERROR_UPLOAD);
        QSignalSpy ended(&panel, &UploadWidget::endUploading);
        BoxWatch boxes;
        boxes.expect(1);
        panel.findChild<QPushButton*>("UploadButton")->click();
        // Unlike a refusal that stops the run, an unreadable file shows its box and the run still
        // ends with endUploading.
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(boxes.texts, QStringList {UploadModel::loadErrorText(paths.at(0))});
        QCOMPARE(status(panel, 0), UploadItem::ERROR_UPLOAD);
        QCOMPARE(status(panel, 1), UploadItem::UPLOADED);
        // The one request is for the readable session; the broken file is not sent.
        QCOMPARE(m_service.calls(Upload).size(), 1);
        QVERIFY(QFile::exists(paths.at(0)));
    }

    void lostAnswerStopsTheRun()
    {
        RemoteContentSource::setBlockingTimeout(300);
        writeOffline({"fullscan"});
        // The answer is held back, so the request can end only through the shortened timeout set
        // above.
        m_service.addReply(Upload, FakeReply::stall());
        UploadWidget panel;
        BoxWatch boxes;
        boxes.expect(1);
        panel.findChild<QPushButton*>("UploadButton")->click();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.first(),
            QStringLiteral("Error connect to server. Please check internet connection."));
        QTRY_VERIFY(!panel.isSubmitting());
        QCOMPARE(status(panel, 0), UploadItem::ERROR_UPLOAD);
        // The log names the timeout exactly once, while the user sees the general connection
        // message.
        QCOMPARE(ServerTestSupport::logEntriesStartingWith("Err: "),
            QStringList {"Err: request timed out (-32100)"});
    }

    void cellButtons_data()
    {
        // "editTip" also says whether the Edit button is offered: an empty tip means that pointing
        // at its place shows nothing and clicking there does nothing.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("editTip");
        QTest::newRow("full scan") << "fullscan" << true << false << "Edit";
        // The session type can be edited, but without an editor factory the panel offers no Edit
        // button.
        QTest::newRow("no editor") << "fullscan" << false << false << "";
        QTest::newRow("calibration") << "calibration" << true << false << "";
        QTest::newRow("environment") << "environment" << true << false << "";
        QTest::newRow("failed full scan") << "fullscan" << true << true << "Edit";
    }

    void cellButtons()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, editor);
        QFETCH(bool, failed);
        QFETCH(QString, editTip);
        writeOffline({fixture});
        UploadWidget panel;
        if (editor)
            panel.setOfflineEditorFactory([](QWidget*) {
                return std::unique_ptr<OfflineSessionEditor>(new FakeEditor(true));
            });
        panel.resize(600, 300);
        panel.show();
        // The cell's rectangle and the simulated mouse events need a window that is laid out and
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&panel, TestSupport::PatienceMs));
        UploadTableWidget* table = panel.table();
        // Only the table's answer to the pointer is looked at here.
        table->disconnect(&panel);
        if (failed)
            table->uploadModel()->setRowStatus(0, UploadItem::ERROR_UPLOAD, "Access denied.");
        // Column 1 holds the status text and the buttons. Both button areas are derived from the
        // cell's rectangle, so the test does not depend on fixed coordinates.
        const QRect cell = table->visualRect(table->model()->index(0, 1));
        const QPoint onDelete = UploadTableWidget::deleteArea(cell).center();
        const QPoint onEdit = UploadTableWidget::editArea(cell).center();
        // With the panel disconnected, a click on a button ends in this spy instead of opening an
        // editor or a delete question.
        QSignalSpy clicked(table, &UploadTableWidget::clickOnCellButton);

        QTest::mouseMove(table->viewport(), onEdit);
        QTRY_COMPARE(table->toolTip(), editTip);
        QTest::mouseMove(table->viewport(), onDelete);
        QTRY_COMPARE(table->toolTip(), QStringLiteral("Delete"));
        // 60 pixels left of the centre lies outside both buttons, so the tip must be cleared
        // again.
        QTest::mouseMove(table->viewport(), cell.center() - QPoint(60, 0));
        QTRY_COMPARE(table->toolTip(), QString());

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, onEdit);
        QCOMPARE(clicked.count(), editTip.isEmpty() ? 0 : 1);
        // Uploaded rows offer nothing.
        table->uploadModel()->setRowStatus(0, UploadItem::UPLOADED, QString());
        // Drops the click counted on Edit, so the count below covers the Delete click on the
        // uploaded row alone.
        clicked.clear();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, onDelete);
        QCOMPARE(clicked.count(), 0);
    }

    // The finger pictures kept for an offline session go with it, once its upload was accepted
    // or the user deleted it; an upload the service did not take keeps them.
    void sessionPicturesGoWithTheSession_data()
    {
        // 0 and 5 are codes the service answers with; -1 is not sent at all but selects deletion
        // by the user.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("gone");
        QTest::newRow("accepted") << 0 << true;
        QTest::newRow("not calculable") << 5 << false;
        QTest::newRow("deleted") << -1 << true;
    }

    void sessionPicturesGoWithTheSession()
    {
        QFETCH(int, answer);
        QFETCH(bool, gone);
        const QStringList paths = writeOffline({"fullscan"});
        {
            // The inner block ends the cache object before the panel is built. handOver() ties the
            // pictures to the session file, which is how the panel can later remove them together.
            OfflineFingerCache session;
            QVERIFY(session.startJournal(OfflineFingerCache::SessionInfo()));
            QImage picture(8, 8, QImage::Format_Grayscale8);
            picture.fill(70);
            for (int index = 0; index < 2; ++index)
                QVERIFY(
                    session.addFile(index, FingerType::Type(index), nullptr, picture, QString()));
            QVERIFY(session.handOver(paths.first()));
        }
        // Two added pictures leave three matching entries. The list itself is kept, so that a
        // refused upload is checked for the same names and not just the same number.
        const QStringList kept = QDir(cacheDir()).entryList({QStringLiteral("off_finger_*")});
        QCOMPARE(kept.size(), 3);
        UploadWidget panel;
        if (answer < 0) {
            BoxWatch boxes;
            boxes.expect(1, QMessageBox::Yes);
            // The slot is found by name at run time, so its name and argument types must match
            // exactly; a mismatch only prints a warning. In the same thread the call is direct and
            // returns after the box was answered, so the local watch lives long enough.
            QMetaObject::invokeMethod(&panel, "clickOnCell",
                Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::DeleteButton),
                Q_ARG(int, 0));
        } else {
            m_service.addReply(Upload, FakeReply::ofResult(answer));
            QSignalSpy ended(&panel, &UploadWidget::endUploading);
            panel.findChild<QPushButton*>("UploadButton")->click();
            // Code 5 does not stop a run, so endUploading comes for both scripted answers.
            QTRY_COMPARE(ended.count(), 1);
        }
        QCOMPARE(QFile::exists(paths.first()), !gone);
        QCOMPARE(QDir(cacheDir()).entryList({QStringLiteral("off_finger_*")}),
            gone ? QStringList() : kept);
    }

    void deleteRow()
    {
        const QStringList paths = writeOffline({"fullscan"});
        UploadWidget panel;
        QSignalSpy removed(&panel, &UploadWidget::uploadRemoved);
        auto* button = panel.findChild<QPushButton*>("UploadButton");
        BoxWatch boxes;
        // The first round answers No: the file, the row and the uploadRemoved count must stay as
        // they were.
        boxes.expect(1, QMessageBox::No);
        QMetaObject::invokeMethod(&panel, "clickOnCell",
            Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::DeleteButton),
            Q_ARG(int, 0));
        QCOMPARE(boxes.texts, QStringList {"Delete experiment?"});
        QVERIFY(QFile::exists(paths.first()));
        QCOMPARE(removed.count(), 0);

        boxes.expect(1, QMessageBox::Yes);
        QMetaObject::invokeMethod(&panel, "clickOnCell",
            Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::DeleteButton),
            Q_ARG(int, 0));
        QVERIFY(!QFile::exists(paths.first()));
        QCOMPARE(panel.table()->uploadModel()->getCount(), 0);
        QCOMPARE(removed.count(), 1);
        // The deleted session was the last one, so nothing is left to upload.
        QVERIFY(!button->isEnabled());
    }

    void editRow()
    {
        // The first fixture has to be an offline session, because FakeEditor::load() refuses
        // others.
        const QStringList paths = writeOffline({"offline_fullscan", "environment"});
        UploadWidget panel;
        bool loads = true;
        bool saves = true;
        // The flags are captured by reference, so changing them later sets how the next editor
        // behaves without installing a new factory.
        panel.setOfflineEditorFactory([&loads, &saves](QWidget*) {
            return std::unique_ptr<OfflineSessionEditor>(new FakeEditor(loads, saves));
        });
        UploadModel* model = panel.table()->uploadModel();
        model->setRowStatus(0, UploadItem::ERROR_UPLOAD, "Access denied.");
        QMetaObject::invokeMethod(&panel, "clickOnCell",
            Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::EditButton), Q_ARG(int, 0));
        // A saved edit clears the failed status, so the row is ready to be sent again.
        QCOMPARE(status(panel, 0), UploadItem::NOT_UPLOADED);
        DataFile saved;
        QVERIFY(saved.load(paths.at(0)));
        QCOMPARE(saved.comments(), QStringLiteral("edited"));

        loads = false;
        BoxWatch boxes;
        boxes.expect(1);
        // Calls the slot directly, since the table offers no Edit button for an environment
        // session. An editor that refuses to load must lead to the load error box.
        QMetaObject::invokeMethod(&panel, "clickOnCell",
            Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::EditButton), Q_ARG(int, 1));
        QCOMPARE(boxes.texts, QStringList {UploadModel::loadErrorText(paths.at(1))});

        // An editor left without saving keeps the row's failed status; the editor itself said
        // what it could not write, the panel adds nothing.
        loads = true;
        saves = false;
        // The saved edit above cleared the failure, so it is set again to see whether an unsaved
        // edit leaves it alone.
        model->setRowStatus(0, UploadItem::ERROR_UPLOAD, "Access denied.");
        {
            // Would answer and record a box if one came up, so an unexpected message fails the
            // check below instead of blocking the test.
            const QuestionWatch none {QMessageBox::Ok};
            QMetaObject::invokeMethod(&panel, "clickOnCell",
                Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::EditButton),
                Q_ARG(int, 0));
            QVERIFY(!none.asked());
        }
        QCOMPARE(status(panel, 0), UploadItem::ERROR_UPLOAD);
    }

    void editorOnAFullDisk_data()
    {
        QTest::addColumn<bool>("savedAgain");
        QTest::newRow("saved again with room") << true;
        QTest::newRow("then closed without saving") << false;
    }

    // The program's editor writes the session while it is open: on a full disk "Save changes"
    // says at once which file could not be written and why, and the editor stays with the
    // edit, which a second save writes (the row is ready to upload again) or a close discards
    // (the file and the row stay as they were).
    void editorOnAFullDisk()
    {
        QFETCH(bool, savedAgain);
        const QStringList paths = writeOffline({"offline_fullscan"});
        QCOMPARE(paths.size(), 1);
        // Kept to prove that closing without saving leaves the file's text unchanged.
        const QString before = TestSupport::readText(paths.first());
        UploadWidget panel;
        panel.setOfflineEditorFactory(EditOfflineExpDialog::editorFactory());
        UploadModel* model = panel.table()->uploadModel();
        model->setRowStatus(0, UploadItem::ERROR_UPLOAD, "Access denied.");

        // The handler only records what it sees and the checks follow after the slot returns. A
        // failed check inside it would return from the lambda alone and leave the dialog open,
        // with the slot still waiting for it.
        bool diskWasFull = false;
        QString warning;
        bool keptOpen = false;
        QImage edited;
        whenModal<EditOfflineExpDialog>([&](EditOfflineExpDialog* dialog) {
            FingerPanel* finger = dialog->fingersGrid()->getPanel(0);
            // Armed before the signal below, because the image window opens inside that emit,
            // which returns once the window was accepted.
            whenModal<EditImageWindow>([](EditImageWindow* editor) {
                QTest::mouseClick(
                    editor->imageArea, Qt::LeftButton, {}, editor->imageArea->rect().center());
                editor->accept();
            });
            emit finger->clicked(finger->finger());
            // Taken after the image window closed, so it holds the picture with the edit in it.
            edited = finger->getOriginalImage();
            auto* save = dialog->findChild<QToolButton*>(QStringLiteral("SaveButton"));
            {
                // The disk counts as full for this block only; once it ends, the second save has
                // room again.
                FullDisk full;
                // Recorded because without a full disk the first save would succeed and the test
                // would show nothing.
                diskWasFull = full.active();
                const QuestionWatch warned {QMessageBox::Ok};
                save->click();
                warning = warned.text();
            }
            // The failed save must leave the dialog open, still marked as edited, and with the
            // edited picture in place.
            keptOpen
                = dialog->isVisible() && dialog->isEdited() && finger->getOriginalImage() == edited;
            if (savedAgain) {
                save->click();
                return;
            }
            // Closing with unsaved changes asks a question, so the watch must exist before the
            // click and live through it.
            const QuestionWatch discard {QMessageBox::Discard};
            dialog->findChild<QToolButton*>(QStringLiteral("CloseButton"))->click();
        });
        QMetaObject::invokeMethod(&panel, "clickOnCell",
            Q_ARG(UploadTableWidget::EditButtonKind, UploadTableWidget::EditButton), Q_ARG(int, 0));

        QVERIFY(diskWasFull);
        const QString named = QStringLiteral("Can't write the session file %1: ")
                                  .arg(QDir::toNativeSeparators(paths.first()));
        // The message has to begin with the file's full path, written with the platform's
        // separators.
        QVERIFY2(warning.startsWith(named), qPrintable(warning));
        // Takes the rest of the first line after the path, which must give a reason. Its wording
        // is not fixed here.
        QVERIFY2(!warning.mid(named.size()).section(QLatin1Char('\n'), 0, 0).isEmpty(),
            qPrintable(warning));
        QVERIFY(keptOpen);
        QCOMPARE(
            status(panel, 0), savedAgain ? UploadItem::NOT_UPLOADED : UploadItem::ERROR_UPLOAD);
        if (!savedAgain) {
            QCOMPARE(TestSupport::readText(paths.first()), before);
            return;
        }
        DataFile saved;
        QVERIFY(saved.load(paths.first()));
        // A second dialog reads the saved file back, so the edited picture is compared after the
        // full way through the file.
        EditOfflineExpDialog reread;
        QVERIFY(reread.load(saved));
        QCOMPARE(reread.fingersGrid()->getPanel(0)->getOriginalImage(), edited);
    }

private:
    // One service serves all the tests, which is why requests are cleared before each test and
    // scripted or stalled replies after it.
    FakeService m_service;
};

GLIMORA_TEST_MAIN(TestUploadWidget)
#include "tst_uploadwidget.moc"
