/*
 * Runs the share button against a fake local service and checks what the user and the service get
 * to see. A share takes a document from the button's callback, asks for an address when it goes by
 * e-mail, calls "share_put" and then opens a share page with the answered link or shows a message.
 * The desktop's http and https handlers are redirected to the test object, so pages end up in a
 * list. That list and the service's requests are emptied before each data row, while a timer
 * answers the modal dialogs that would otherwise hold up the test.
 */
#include "badanswers.h"
#include "server/contentsourcemanager.h"
#include "server/networkmanager.h"
#include "server/remotecontentsource.h"
#include "server/sharebutton.h"
#include "server/sharehelper.h"
#include "servertestsupport.h"
#include "widgets/overlaywidget.h"

#include "testsupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QUrlQuery>

using namespace ServerTestSupport;

namespace {

// Answers the modal dialogs of a share as they come: the address question with the given
// text (a null text cancels it) and every message box with OK, noting its text.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(const QString& address)
        : m_address(address)
    {
        // Modal dialogs run their own event loop, and the timer keeps firing in it; this is how
        // code here can run while the call that opened the dialog has yet to return. Between
        // dialogs no modal widget is active, both casts give null and the tick does nothing.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                questions.append(input->labelText());
                // Null and empty differ here: a null address rejects the dialog, while an empty
                // one would be typed in and accepted.
                if (m_address.isNull()) {
                    input->reject();
                } else {
                    input->setTextValue(m_address);
                    input->accept();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.append(box->text());
                box->accept();
            }
        });
        m_timer.start(0);
    }

    QStringList questions;
    QStringList messages;

private:
    QString m_address;
    QTimer m_timer;
};

} // namespace

class TestShareButton : public QObject
{
    Q_OBJECT

public slots:
    // Must stay a slot with a QUrl parameter, since QDesktopServices calls it by its name as given
    // in initTestCase.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    FakeService m_service;
    QList<QUrl> m_opened;

private slots:
    void initTestCase()
    {
        prepare();
        // The offscreen platform's note on every dialog.
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        QVERIFY(startService(m_service));
        ContentSourceManager::instance()->setLoginPass(QStringLiteral("bob"), QStringLiteral("h"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    }

    // Runs before each test function and, in data-driven ones, before each row, so the counts of
    // calls and opened pages below start from zero. The blocking timeout is a static setting and
    // is therefore set here as well.
    void init()
    {
        m_service.clearRequests();
        m_opened.clear();
        RemoteContentSource::setBlockingTimeout(-1);
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        ContentSourceManager::free();
        NetworkManager::free();
    }

    void menu()
    {
        ShareButton button(nullptr, nullptr);
        QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
        QCOMPARE(button.toolTip(), QStringLiteral("Share picture"));
        const QList<QAction*> actions = button.menu()->actions();
        QStringList texts;
        QList<int> types;
        for (QAction* action : actions) {
            texts.append(action->text());
            // Each action carries its share type as data. Position and type agree from 0 to 3,
            // which share() relies on when it picks the action with at(type).
            types.append(action->data().toInt());
        }
        QCOMPARE(texts, (QStringList {"Facebook", "Twitter", "Telegram", "E-Mail"}));
        QCOMPARE(types, (QList<int> {0, 1, 2, 3}));
    }

    void share_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("serviceFails");
        QTest::addColumn<QString>("sentAddress"); // null: no call
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("message");
        // The link's own "&" and "=" have to be escaped inside the page address: unescaped, "&k=a
        // b" would end the url item and begin another one. So "&" becomes %26, "=" becomes %3D and
        // the space %20.
        const QString link = QStringLiteral("http://share.example/s?id=7&k=a b");
        const QString encoded
            = QStringLiteral("http%3A%2F%2Fshare.example%2Fs%3Fid%3D7%26k%3Da%20b");
        const QString title = QStringLiteral("2024-05-01 Jörg (energy field)");
        // The sentAddress column holds an empty, non-null string for shares that call the service
        // without an address. A null QString() in it stands for no call at all, so the two must
        // not be swapped.
        QTest::newRow("facebook") << 0 << QString() << "iVBO" << link << false << ""
                                  << "https://www.facebook.com/sharer/sharer.php?u=" + encoded
                                  << "";
        QTest::newRow("twitter") << 1 << QString() << "iVBO" << link << false << ""
                                 << "https://twitter.com/intent/tweet?url=" + encoded << "";
        QTest::newRow("telegram") << 2 << QString() << "iVBO" << link << false << ""
                                  << "https://t.me/share/url?url=" + encoded
                + "&text=" + QString::fromLatin1(QUrl::toPercentEncoding(title))
                                  << "";
        QTest::newRow("e-mail, trimmed") << 3 << "  ann@example.org "
                                         << "iVBO" << link << false << "ann@example.org"
                                         << ""
                                         << "Message sent.";
        QTest::newRow("e-mail inside a text") << 3 << "Ann <ann@example.org>"
                                              << "iVBO" << link << false << QString() << ""
                                              << "Invalid email address.";
        QTest::newRow("two e-mails") << 3 << "ann@example.org, bob@example.org"
                                     << "iVBO" << link << false << QString() << ""
                                     << "Invalid email address.";
        QTest::newRow("e-mail cancelled")
            << 3 << QString() << "iVBO" << link << false << QString() << ""
            << "";
        QTest::newRow("service fails") << 0 << QString() << "iVBO" << link << true << ""
                                       << ""
                                       << "Error sharing.";
        // The callback is asked and gives empty data, so the share fails before a call: made is 1
        // and calls is empty.
        QTest::newRow("no document") << 0 << QString() << "" << link << false << QString() << ""
                                     << "Error sharing.";
    }

    void share()
    {
        QFETCH(int, type);
        QFETCH(QString, address);
        QFETCH(QString, content);
        QFETCH(QString, link);
        QFETCH(bool, serviceFails);
        QFETCH(QString, sentAddress);
        QFETCH(QString, page);
        QFETCH(QString, message);
        if (!sentAddress.isNull()) {
            m_service.addReply(QStringLiteral("share_put"),
                FakeReply::ofResult(serviceFails ? QJsonObject {{"errorcode", 3}}
                                                 : QJsonObject {{"errorcode", 0}, {"url", link}}));
        }

        QWidget window;
        int made = 0;
        ShareButton button(&window, [&](QString& title, QString& data, QString& dataType) {
            ++made;
            title = QStringLiteral("2024-05-01 Jörg (energy field)");
            data = content;
            dataType = QStringLiteral("pdf");
        });
        // While the call runs: the window is covered, the button off, the cursor busy.
        bool covered = false;
        // The request arrives while trigger() below is still running, so this is the moment to
        // look at the window. With &button as context the connection ends with the button, and
        // requests of the next row cannot reach this row's locals.
        connect(&m_service, &FakeService::requestReceived, &button, [&] {
            const auto* overlay = window.findChild<OverlayWidget*>();
            covered = overlay && overlay->isVisibleTo(&window) && !button.isEnabled()
                && QApplication::overrideCursor();
        });
        window.show();
        // Must exist before the trigger, as trigger() returns only once the share is over and its
        // dialogs have been closed.
        DialogAnswerer answerer(address);
        button.menu()->actions().at(type)->trigger();

        QCOMPARE(answerer.questions.size(), type == ShareHelper::EMail ? 1 : 0);
        QCOMPARE(answerer.messages, message.isEmpty() ? QStringList() : QStringList {message});
        const QList<FakeRequest> calls = m_service.calls(QStringLiteral("share_put"));
        QCOMPARE(calls.size(), sentAddress.isNull() ? 0 : 1);
        if (!calls.isEmpty()) {
            const QJsonObject params = calls.first().params;
            QCOMPARE(
                params.value("title").toString(), QStringLiteral("2024-05-01 Jörg (energy field)"));
            QCOMPARE(params.value("image").toString(), content);
            QCOMPARE(params.value("type").toString(), QStringLiteral("pdf"));
            QCOMPARE(params.value("emailaddress").toString(), sentAddress);
            QVERIFY(covered);
        }
        // A cancelled or refused address makes no document.
        QCOMPARE(made, type == ShareHelper::EMail && sentAddress.isNull() ? 0 : 1);
        QCOMPARE(m_opened.size(), page.isEmpty() ? 0 : 1);
        if (!page.isEmpty()) {
            // Compared fully encoded so that the escapes are part of the check; the decoded query
            // item below must then give back the link exactly. Facebook names that item "u", the
            // other two "url".
            QCOMPARE(m_opened.first().toString(QUrl::FullyEncoded), page);
            QCOMPARE(QUrlQuery(m_opened.first())
                         .queryItemValue(
                             type == ShareHelper::Facebook ? "u" : "url", QUrl::FullyDecoded),
                link);
        }
        // Whatever way the share ended, the covering from the running call has to be undone: no
        // overlay left in the window, the button on, the cursor restored.
        QVERIFY(!window.findChild<OverlayWidget*>());
        QVERIFY(button.isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    void unreadableAnswer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QJsonValue>("answer");
        for (const auto& answer : BadAnswers::nonObjects()) {
            QTest::newRow(qPrintable(QStringLiteral("telegram, ") + answer.first))
                << int(ShareHelper::Telegram) << answer.second;
        }
        // These objects report success with errorcode 0 and still lack a usable link. The url " "
        // shows that a blank text counts as none, and a number or a list is not turned into text.
        const QList<QPair<const char*, QJsonObject>> links {
            {"no url", QJsonObject {{"errorcode", 0}}},
            {"empty url", QJsonObject {{"errorcode", 0}, {"url", " "}}},
            {"url null", QJsonObject {{"errorcode", 0}, {"url", QJsonValue::Null}}},
            {"url a number", QJsonObject {{"errorcode", 0}, {"url", 7}}},
            {"url a list", QJsonObject {{"errorcode", 0}, {"url", QJsonArray {"http://s/1"}}}},
        };
        for (const auto& link : links)
            QTest::newRow(link.first) << int(ShareHelper::Facebook) << QJsonValue(link.second);
        // For e-mail the url may be missing, as emailNeedsNoLink shows, but one of the wrong type
        // still makes the share fail.
        QTest::newRow("e-mail, url a number")
            << int(ShareHelper::EMail) << QJsonValue(QJsonObject {{"errorcode", 0}, {"url", 7}});
    }

    // An answer without a link to open is a failed share, never an empty share page.
    void unreadableAnswer()
    {
        QFETCH(int, type);
        QFETCH(QJsonValue, answer);
        m_service.addReply(QStringLiteral("share_put"), FakeReply::ofResult(answer));
        QWidget window;
        ShareButton button(&window, [](QString& title, QString& data, QString&) {
            title = QStringLiteral("t");
            data = QStringLiteral("iVBO");
        });
        window.show();
        DialogAnswerer answerer(QStringLiteral("ann@example.org"));
        button.shareTo(ShareHelper::ShareType(type));
        QCOMPARE(m_service.calls(QStringLiteral("share_put")).size(), 1);
        QCOMPARE(answerer.messages, QStringList {QStringLiteral("Error sharing.")});
        QVERIFY(m_opened.isEmpty());
    }

    // The service sends the e-mail itself: its answer needs no link.
    void emailNeedsNoLink()
    {
        m_service.addReply(
            QStringLiteral("share_put"), FakeReply::ofResult(QJsonObject {{"errorcode", 0}}));
        ShareButton button(nullptr, [](QString& title, QString& data, QString&) {
            title = QStringLiteral("t");
            data = QStringLiteral("iVBO");
        });
        DialogAnswerer answerer(QStringLiteral("ann@example.org"));
        button.shareTo(ShareHelper::EMail);
        QCOMPARE(answerer.messages, QStringList {QStringLiteral("Message sent.")});
        QVERIFY(m_opened.isEmpty());
    }

    // With no parent window there is nothing to cover, and the share must still run through to the
    // opened page. No dialog answerer is needed, since a link share that succeeds shows no
    // message.
    void withoutParent()
    {
        m_service.addReply(QStringLiteral("share_put"),
            FakeReply::ofResult(QJsonObject {{"errorcode", 0}, {"url", "http://s/1"}}));
        ShareButton button(nullptr, [](QString& title, QString& data, QString&) {
            title = QStringLiteral("t");
            data = QStringLiteral("iVBO");
        });
        button.shareTo(ShareHelper::Twitter);
        QCOMPARE(m_opened.size(), 1);
    }

    void hostsAreSettings()
    {
        // The host is given without a scheme and with a trailing slash: http is put in front, and
        // the path intent/tweet follows without a second slash.
        AppConfig::instance()->setValue(
            QLatin1String(Deployment::KeyTwitterShareHost), QStringLiteral("share.test/"));
        QCOMPARE(ShareHelper::sharePage(ShareHelper::Twitter, QStringLiteral("x"), QString()),
            QUrl(QStringLiteral("http://share.test/intent/tweet?url=x")));
        AppConfig::instance()->setValue(QLatin1String(Deployment::KeyTwitterShareHost), QString());
        QCOMPARE(
            ShareHelper::sharePage(ShareHelper::EMail, QStringLiteral("x"), QString()), QUrl());
    }
};

GLIMORA_TEST_MAIN(TestShareButton)
#include "tst_sharebutton.moc"
