/*
 * Drives the login window as a user would, with key presses and clicks, against a fake service and
 * a password store held in memory. A typed login goes from the form through the login manager to
 * the service, and the tests follow it by the window's state, the requests the service received
 * and the global user data. Configuration, user data, language engine and service are shared by
 * all tests, so init() puts most of that back before each one, and tests that change the language
 * or the answer delay restore these themselves. Modal windows block the click that opens them, so
 * the action that closes them is always scheduled before the click.
 */
#include "app/appenginewidgets.h"
#include "app/languagesource.h"
#include "capture/deviceconfigform.h"
#include "capture/newexpwindow.h"
#include "server/logindialog.h"
#include "server/loginmanager.h"
#include "server/remotecontentsource.h"
#include "server/userdata.h"
#include "servertestsupport.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace ServerTestSupport;

// Receives the addresses that the window opens in the web browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // Qt calls this by its name, given as "open" to setUrlHandler(), so it has to stay a slot that
    // takes one QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::tolerateMessage(QRegularExpression(QStringLiteral("propagateSizeHints")));
        // Creates the language engine before the first window; cleanupTestCase() frees it after
        // the last one.
        AppEngineWidgets::instance();
        QVERIFY(startService(m_service));
        // The first name and the "view" function come back with the login, and userLogsIn() looks
        // for both in the user data.
        m_service.addAccount(QStringLiteral("bob"), QStringLiteral("pw"),
            QJsonObject {{"fname", "Bob"}, {"functions", QJsonObject {{"view", QJsonObject()}}}});
        // Login and password are the same word here, which lets offersTheLastLogin() pass one step
        // for both.
        for (const char* login : {"demo", "colleague"})
            m_service.addAccount(QLatin1String(login), QLatin1String(login), {});
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    }

    // Runs before every test and every data row. A failed check leaves its test at once, so the
    // clean-up is done here and not left to the end of each test.
    void init()
    {
        AppConfig* config = AppConfig::instance();
        // The names of the list are stored under "logins/", the last login and its remember flag
        // under "defl/". Left in place, they would fill in the next window or even start a login
        // by themselves.
        for (const char* key : {"defl", "logins"})
            config->remove(QLatin1String(key));
        m_store.passwords.clear();
        // A scripted answer that an earlier test's request did not reach (a short wait that
        // ended before the request got there) is not left to the next login.
        m_service.clearRequests();
        m_service.clearReplies();
        m_service.releaseStalled();
        UserData::instance()->reset();
        // Undoes the short wait of busyLoginEnds(), also when that test stopped before its own
        // reset.
        RemoteContentSource::setBlockingTimeout(-1);
    }

    void cleanupTestCase()
    {
        // The handler points to a member of this object, so it is taken back before the object
        // goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        AppEngineWidgets::free();
    }

    // Checks the form by object names and the state before any input. Other tests look up the same
    // names, so a renamed widget shows up here first, with its name in the message.
    void formAndIdleState()
    {
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Serantis"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        const QList<QPair<const char*, const char*>> form {{"TopLogoLabel", "QLabel"},
            {"LangBox", "QComboBox"}, {"label", "QLabel"}, {"LoginCombo", "QComboBox"},
            {"label_3", "QLabel"}, {"PasswordEdit", "QLineEdit"}, {"RememberCheckBox", "QCheckBox"},
            {"ForgotPasswordLabel", "QLabel"}, {"LoadingIndicator", "ProgressIndicator"},
            {"StatusLabel", "InformationLabel"}, {"LoginButton", "QPushButton"},
            {"WorkOfflinePanelWidget", "QWidget"}, {"OfflineTextLabel", "QLabel"},
            {"WorkOfflineButton", "QToolButton"}, {"DeleteAccountPanelWidget", "QWidget"},
            {"DeleteAccountLabel", "QLabel"}, {"DeleteAccountButton", "QToolButton"}};
        for (const auto& item : form) {
            QWidget* widget = dialog.findChild<QWidget*>(QLatin1String(item.first));
            // inherits() accepts derived classes too and goes by the class name, so the custom
            // widgets need no header here.
            QVERIFY2(widget && widget->inherits(item.second), item.first);
        }
        QCOMPARE(child<QComboBox>(dialog, "LoginCombo")->maxVisibleItems(), 15);
        QVERIFY(child<QComboBox>(dialog, "LoginCombo")->isEditable());
        QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QPushButton>(dialog, "LoginButton")->property("class").toString(),
            QStringLiteral("btn-info btn_big"));
        QCOMPARE(child<QLabel>(dialog, "label")->property("class").toString(),
            QStringLiteral("subtitle"));
        QCOMPARE(child<QComboBox>(dialog, "LangBox")->count(),
            AppEngineWidgets::instance()->getLanguagesVector().size());

        // Nothing was typed and nothing is remembered, so there is no login to start, while
        // working offline is already possible.
        QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());
        QVERIFY(child<QToolButton>(dialog, "WorkOfflineButton")->isEnabled());
        QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
        QVERIFY(child<QWidget>(dialog, "StatusLabel")->isHidden());
        // The address comes from the user data as reset by init(), thus before any login.
        const QString account = UserData::instance()->getFunctionOptionString("urls", "account");
        QCOMPARE(child<QLabel>(dialog, "ForgotPasswordLabel")->text(),
            QStringLiteral("<a href=\"%1forgotpassword.html\">Forgot password?</a>").arg(account));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        m_urls.urls.clear();
        QTest::mouseClick(child<QToolButton>(dialog, "DeleteAccountButton"), Qt::LeftButton);
        // The signal is sent directly, which saves finding the place of the link inside the
        // label's text. The list below must hold both addresses in the order of the two actions.
        emit child<QLabel>(dialog, "ForgotPasswordLabel")
            ->linkActivated(account + QStringLiteral("forgotpassword.html"));
        QCOMPARE(m_urls.urls,
            (QList<QUrl> {QUrl(account + QStringLiteral("delete.html")),
                QUrl(account + QStringLiteral("forgotpassword.html"))}));
    }

    // Where no web browser opens a page, the user is told its address.
    void pageWithoutBrowser_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("delete") << "delete.html";
        QTest::newRow("forgot password") << "forgotpassword.html";
    }

    void pageWithoutBrowser()
    {
        QFETCH(QString, page);
        const QString address
            = UserData::instance()->getFunctionOptionString("urls", "account") + page;
        // Without the handler, the request to open the page goes to the platform, which is then
        // left without any browser to start.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // No browser to be found on the way the platform looks for one.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", "");
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        // The warning is expected: it is kept out of the log, and the test fails if it does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("openUrl|browser")));
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        // Stays empty if no message box opens, and the comparison at the end then fails.
        QString shown;
        // Scheduled before the click, because the box is closed from inside this action while the
        // click still waits for it.
        whenModalOpens([&shown](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                shown = box->text() + QLatin1Char('|') + box->informativeText();
                box->accept();
            }
        });
        if (page == QLatin1String("delete.html"))
            QTest::mouseClick(child<QToolButton>(dialog, "DeleteAccountButton"), Qt::LeftButton);
        else
            emit child<QLabel>(dialog, "ForgotPasswordLabel")->linkActivated(address);
        // Path and handler are restored before the comparison, as a failed one would leave the
        // test and take the later tests' handler with it.
        qputenv("PATH", path);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        // Both texts of the box are joined by "|", so one comparison covers the sentence and the
        // address that follows it.
        QCOMPARE(shown,
            QStringLiteral("No web browser could open the page. Please open this address "
                           "yourself:|")
                + QUrl(address).toString());
    }

    void buttonsFollowTheInputs_data()
    {
        // Blanks count as nothing in either field: "   " with "pw" and "bob" with two spaces both
        // keep the login closed, and only "bob" with "pw" opens it.
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("canLogin");
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("blank login") << "   "
                                     << "pw" << false;
        QTest::newRow("no password") << "bob"
                                     << "" << false;
        QTest::newRow("blank password") << "bob"
                                        << "  " << false;
        QTest::newRow("both") << "bob"
                              << "pw" << true;
    }

    void buttonsFollowTheInputs()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, canLogin);
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        // Working offline needs no account: one rule before and after any typing.
        QVERIFY(child<QToolButton>(dialog, "WorkOfflineButton")->isEnabled());
        // Types a letter and removes it again. The fields are as empty as before, but the window
        // has now handled a change of its input.
        QTest::keyClicks(child<QComboBox>(dialog, "LoginCombo")->lineEdit(), QStringLiteral("x"));
        QTest::keyClick(child<QComboBox>(dialog, "LoginCombo")->lineEdit(), Qt::Key_Backspace);
        type(dialog, login, password);
        QCOMPARE(child<QPushButton>(dialog, "LoginButton")->isEnabled(), canLogin);
        QVERIFY(child<QToolButton>(dialog, "WorkOfflineButton")->isEnabled());

        // Return only logs in while the Login button could. A login begins at once (the inputs
        // wait for its end) or not at all.
        QTest::keyClick(child<QLineEdit>(dialog, "PasswordEdit"), Qt::Key_Return);
        // For "bob" and "pw" the field is locked right after the key press, the window then closes
        // and the service gets one request. In the other rows the field stays open, the window
        // stays and no request is sent.
        QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->isEnabled(), !canLogin);
        QTRY_COMPARE(dialog.isVisible(), !canLogin);
        QCOMPARE(m_service.calls(QStringLiteral("user_getInfo")).size(), canLogin ? 1 : 0);
    }

    void userLogsIn()
    {
        // The scripted answer holds the request back, which keeps the busy state in place long
        // enough to look at it.
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::stall());
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        type(dialog, QStringLiteral("bob"), QStringLiteral("pw"));
        QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);

        // Busy while the service does not answer.
        QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isVisible());
        QVERIFY(child<QWidget>(dialog, "CancelLoginButton")->isVisible());
        for (const char* name : {"LoginCombo", "PasswordEdit", "RememberCheckBox", "LoginButton"})
            QVERIFY2(!child<QWidget>(dialog, name)->isEnabled(), name);
        // The request needs the event loop to reach the service. Releasing before it is held there
        // would release nothing, and the login would go on waiting.
        QTRY_COMPARE(m_service.stalledCount(), 1);
        m_service.releaseStalled();

        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // Accepting the window is not enough: the answer must also have filled the global user
        // data that the rest of the program reads.
        QVERIFY(UserData::instance()->loaded());
        QCOMPARE(UserData::instance()->fname(), QStringLiteral("Bob"));
        QVERIFY(UserData::instance()->checkPermission("view"));
    }

    // A busy login offers its way back (the Cancel button or Escape) and ends by itself after
    // the wait of the service calls; the window stays, ready for another try.
    void busyLoginEnds_data()
    {
        // "way" selects the branch of the test and "status" is the text expected afterwards.
        // Button and Escape must end in the same message, the time-out in one of its own.
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("status");
        QTest::newRow("cancel") << "cancel"
                                << "The login was cancelled.";
        QTest::newRow("escape") << "escape"
                                << "The login was cancelled.";
        QTest::newRow("time-out") << "wait"
                                  << "The service did not answer in time. Please try again later.";
    }

    void busyLoginEnds()
    {
        QFETCH(QString, way);
        QFETCH(QString, status);
        // Only the time-out row shortens the wait, to 300 ms; the two cancelled rows must not end
        // by time before the user acts.
        RemoteContentSource::setBlockingTimeout(way == QLatin1String("wait") ? 300 : -1);
        m_service.addReply(QStringLiteral("user_getInfo"), FakeReply::stall());
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        type(dialog, QStringLiteral("bob"), QStringLiteral("pw"));
        QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
        // Cancelled while the request waits at the service. (The short wait of the service
        // calls may end on a slow machine before the request got there: it times out alike.)
        if (way != QLatin1String("wait"))
            QTRY_COMPARE(m_service.stalledCount(), 1);
        if (way == QLatin1String("cancel"))
            QTest::mouseClick(child<QPushButton>(dialog, "CancelLoginButton"), Qt::LeftButton);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);

        // The label is hidden in an idle window, so its appearance marks the end of the login in
        // all three rows.
        QLabel* label = child<QLabel>(dialog, "StatusLabel");
        QTRY_VERIFY(label->isVisible());
        // Set back as soon as the login has ended, ahead of the checks that could leave the test.
        RemoteContentSource::setBlockingTimeout(-1);
        QCOMPARE(label->text(), status);
        QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
        QVERIFY(child<QWidget>(dialog, "CancelLoginButton")->isHidden());
        QVERIFY(child<QPushButton>(dialog, "LoginButton")->isEnabled());
        QVERIFY(dialog.isVisible());
        // The service must lose its held request as well: ending a login gives up the call itself
        // and does not merely reset the window.
        QTRY_COMPARE(m_service.stalledCount(), 0);
        // Rejected is also the result of a dialog that was not closed at all, so it is the
        // visibility check above that shows the window stayed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void failureIsShown()
    {
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        // The account exists with the password "pw", so the service answers and refuses, unlike
        // the cases above where no answer comes.
        type(dialog, QStringLiteral("bob"), QStringLiteral("wrong"));
        QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
        QLabel* status = child<QLabel>(dialog, "StatusLabel");
        QTRY_VERIFY(status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Incorrect password, please try again."));
        QVERIFY(child<QWidget>(dialog, "LoadingIndicator")->isHidden());
        for (const char* name : {"LoginCombo", "PasswordEdit", "RememberCheckBox", "LoginButton"})
            QVERIFY2(child<QWidget>(dialog, name)->isEnabled(), name);
        // The typed password is kept, so the user can correct it instead of typing it anew.
        QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->text(), QStringLiteral("wrong"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.isVisible());
        QVERIFY(!UserData::instance()->loaded());
    }

    void rememberedLoginLogsInByItself()
    {
        {
            // A real login with the box checked leaves the name in the configuration and the
            // password in the store. The second window has to work from these two alone.
            LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
            dialog.show();
            type(dialog, QStringLiteral("bob"), QStringLiteral("pw"));
            child<QCheckBox>(dialog, "RememberCheckBox")->setChecked(true);
            QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
            QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // A second name that sorts before "bob". A window that simply took the first entry would
        // offer "ann"; the right one selects "bob" at index 1.
        AppConfig::instance()->setValue("logins/ann", true);
        // Forgets the first login's request and user data, so the single request counted at the
        // end belongs to the login that starts by itself.
        m_service.clearRequests();
        UserData::instance()->reset();

        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        // The fields are checked before show(), so the constructor must have filled them. Nothing
        // is clicked after that; showing the window is what sets off the login.
        QComboBox* logins = child<QComboBox>(dialog, "LoginCombo");
        QCOMPARE(logins->count(), 2);
        QCOMPARE(logins->currentText(), QStringLiteral("bob"));
        QCOMPARE(logins->currentIndex(), logins->findText("bob"));
        QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->text(), QStringLiteral("pw"));
        QVERIFY(child<QCheckBox>(dialog, "RememberCheckBox")->isChecked());
        dialog.show();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_service.calls(QStringLiteral("user_getInfo")).size(), 1);
    }

    void rememberedLoginWithoutPasswordWaits()
    {
        AppConfig* config = AppConfig::instance();
        // The list holds "bob" only, while the last login is "carl" with the remember flag set,
        // and the store has no password for him. This leaves the automatic login without what it
        // needs.
        config->setValue("logins/bob", true);
        config->setValue("defl/rm", true);
        config->setValue("defl/lg", "carl");
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        QComboBox* logins = child<QComboBox>(dialog, "LoginCombo");
        QCOMPARE(logins->count(), 1);
        // The last login appears as text in the edit field without being added to the list, so a
        // search for it finds nothing and the count stays 1.
        QCOMPARE(logins->currentText(), QStringLiteral("carl"));
        QCOMPARE(logins->findText("carl"), -1);
        // Proves that nothing happens: a remembered login with its password starts 100 ms after
        // the window opens; this one does not start within three times that.
        QTest::qWait(300);
        // A running login would have locked this field, and the empty request list shows that none
        // came and went either.
        QVERIFY(child<QLineEdit>(dialog, "PasswordEdit")->isEnabled());
        QVERIFY(m_service.requests().isEmpty());
        QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());
        // The name is already filled in, so a single letter of a password is enough to open the
        // button.
        QTest::keyClicks(child<QLineEdit>(dialog, "PasswordEdit"), QStringLiteral("x"));
        QVERIFY(child<QPushButton>(dialog, "LoginButton")->isEnabled());
    }

    // The window offers the login that signed in last, whether it was remembered or not and
    // after a log-out too; the list itself stays in the order of the names. A step is a login
    // ("+" after it: with "Remember me") or a log-out of the main window.
    void offersTheLastLogin_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("nobody yet") << QStringList() << QString() << false;
        QTest::newRow("second name of the list")
            << QStringList {"colleague", "demo"} << "demo" << false;
        QTest::newRow("first name of the list")
            << QStringList {"demo", "colleague"} << "colleague" << false;
        // The log-out after "demo+" drops what was remembered but not who was last: "demo" is
        // still offered, with the box unchecked.
        QTest::newRow("logged out")
            << QStringList {"colleague", "demo+", "logout"} << "demo" << false;
        // The earlier "+" belongs to "demo". The last login was made without it, so the box is
        // unchecked for "colleague".
        QTest::newRow("remembered earlier, not now")
            << QStringList {"demo+", "colleague"} << "colleague" << false;
        QTest::newRow("again after another")
            << QStringList {"demo", "colleague", "demo"} << "demo" << false;
        QTest::newRow("remembered") << QStringList {"demo", "colleague+"} << "colleague" << true;
    }

    void offersTheLastLogin()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, offered);
        QFETCH(bool, remembered);
        // Each step is copied, because the "+" is cut off below.
        for (QString step : steps) {
            if (step == QLatin1String("logout")) {
                LoginManager::forgetRemembered(&m_store);
                continue;
            }
            // "demo+" becomes the login "demo" with remember set to true; the "+" must be gone
            // before the step serves as name and password.
            const bool remember = step.endsWith(QLatin1Char('+'));
            step.remove(QLatin1Char('+'));
            LoginManager manager(nullptr, &m_store);
            // Set up before the login starts, so its end is recorded however early it comes.
            QSignalSpy ended(&manager, &LoginManager::endlogin);
            manager.doLogin(step, step, remember);
            QTRY_COMPARE(ended.size(), 1);
            // The first argument carries the error text and is empty after a successful login. A
            // failed step would make the rest of the test meaningless.
            QCOMPARE(ended.first().first().toString(), QString());
        }

        // The window is never shown here, so the remembered row cannot start its automatic login
        // while the fields are read.
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        QComboBox* logins = child<QComboBox>(dialog, "LoginCombo");
        QCOMPARE(logins->currentText(), offered);
        // With nobody in the list, both sides are -1; otherwise the offered name must be the
        // selected entry and not just text in the field.
        QCOMPARE(logins->currentIndex(), logins->findText(offered));
        QCOMPARE(child<QCheckBox>(dialog, "RememberCheckBox")->isChecked(), remembered);
        QStringList names;
        for (int i = 0; i < logins->count(); ++i)
            names << logins->itemText(i);
        // The last login must not move to the top: the order of the names holds whoever is
        // selected, and a failure prints the list.
        QVERIFY2(std::is_sorted(names.cbegin(), names.cend()), qPrintable(names.join(',')));
        // Not remembered, the password is typed: the Login button waits for it.
        if (!remembered)
            QVERIFY(!child<QPushButton>(dialog, "LoginButton")->isEnabled());
    }

    // A combo box keeps no padding of the direction it left: after a switch of the language
    // its edit field and line edit sit as in a window opened in the new language.
    void comboBoxesFollowTheDirection_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Arabic to German") << "ar"
                                          << "de";
        QTest::newRow("German to Arabic") << "de"
                                          << "ar";
    }

    void comboBoxesFollowTheDirection()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Describes the inner edges of both boxes as text, so that two windows can be compared in
        // one step and a difference is readable in the failure message.
        const auto insets = [](LoginDialog& dialog) {
            QStringList sides;
            for (const char* name : {"LangBox", "LoginCombo"}) {
                QComboBox* combo = child<QComboBox>(dialog, name);
                QStyleOptionComboBox option;
                // This takes over size, state and layout direction from the widget, but knows
                // nothing of combo boxes, so the editable flag is set by hand.
                option.initFrom(combo);
                option.editable = combo->isEditable();
                const QRect field = combo->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
                // The second number is the distance from the right edge. QRect::right() is left +
                // width - 1, so a field at 10 with width 160 in a box of 200 gives 200 - 169:
                // "10..31".
                sides << QStringLiteral("%1 field %2..%3")
                             .arg(QLatin1String(name))
                             .arg(field.left())
                             .arg(combo->width() - field.right());
                // A box that is not editable has no line edit and adds only its field.
                if (QLineEdit* edit = combo->lineEdit()) {
                    sides << QStringLiteral("%1 text %2..%3 %4")
                                 .arg(QLatin1String(name))
                                 .arg(edit->x())
                                 .arg(combo->width() - edit->geometry().right())
                                 .arg(edit->isRightToLeft() ? "rtl" : "ltr");
                }
            }
            return sides;
        };
        AppEngineWidgets* engine = AppEngineWidgets::instance();
        // Switches through the window's own box, as a user does, and checks that the language
        // engine followed.
        const auto use = [engine](LoginDialog& dialog, const QString& code) {
            QComboBox* languages = child<QComboBox>(dialog, "LangBox");
            languages->setCurrentIndex(languages->findData(code));
            QCOMPARE(engine->getCurrentLanguageLocale(), code);
        };
        QStringList opened;
        {
            const QVector<LanguageItem*> languages = engine->getLanguagesVector();
            for (int i = 0; i < languages.size(); ++i) {
                // The reference window is opened with the target language already set, so its
                // boxes have never had the other direction.
                if (languages.at(i)->locale() == to)
                    engine->setCurrentLangIndex(i);
            }
            LoginDialog dialog(nullptr, &m_store, engine);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            opened = insets(dialog);
        }
        LoginDialog dialog(nullptr, &m_store, engine);
        // The second window starts in the other language and is shown in it, so its boxes are
        // first laid out for the direction they are about to leave.
        use(dialog, from);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList before = insets(dialog);
        use(dialog, to);
        // The new layout may need some turns of the event loop, so the measures are taken again
        // until they match or the time is up.
        QTRY_COMPARE(insets(dialog), opened);
        // Guards the test itself: if both directions measured alike, the match above would prove
        // nothing.
        QVERIFY(before != opened);
        // The engine outlives this test, and later ones compare English texts.
        engine->setCurrentLangIndex(0);
    }

    void languageSwitch()
    {
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        type(dialog, QStringLiteral("bob"), QStringLiteral("pw"));
        QComboBox* languages = child<QComboBox>(dialog, "LangBox");
        AppEngineWidgets* engine = AppEngineWidgets::instance();
        QCOMPARE(languages->currentIndex(), engine->getCurrentLangIndex());

        // The entries carry the locale code as their data, so the choice depends neither on their
        // order nor on the displayed names.
        languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
        QCOMPARE(engine->getCurrentLanguageLocale(), QStringLiteral("de"));
        // The login manager must learn of the switch too, because it is the one that sends the
        // language with the login, as checked at the end.
        QCOMPARE(dialog.loginManager()->language(), QStringLiteral("de"));
        // The form's texts are set again, and the password with them.
        QCOMPARE(child<QLineEdit>(dialog, "PasswordEdit")->text(), QString());
        QVERIFY(child<QPushButton>(dialog, "LoginButton")->isEnabled());

        // The switch emptied the field, so the password is typed again before the click.
        QTest::keyClicks(child<QLineEdit>(dialog, "PasswordEdit"), QStringLiteral("pw"));
        QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        // If no request came, value(0) gives an empty one and the comparison fails without reading
        // past the end of the list.
        QCOMPARE(m_service.calls(QStringLiteral("user_getInfo"))
                     .value(0)
                     .params.value("lang")
                     .toString(),
            QStringLiteral("de"));
        engine->setCurrentLangIndex(0);
    }

    void workOfflineOpensTheOfflineCapture()
    {
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        QString opened;
        QWidget* parent = nullptr;
        // The variables are captured by reference, which works because the action runs while the
        // click below is still waiting. Rejecting the offline window lets that click return.
        whenModalOpens([&opened, &parent](QWidget* window) {
            opened = QLatin1String(window->metaObject()->className());
            parent = window->parentWidget();
            if (auto* offline = qobject_cast<QDialog*>(window))
                offline->reject();
        });
        QTest::mouseClick(child<QToolButton>(dialog, "WorkOfflineButton"), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("NewExperimentWindow"));
        // The login window is the parent of the offline window and is still open once that has
        // been closed.
        QCOMPARE(parent, &dialog);
        QVERIFY(dialog.isVisible());
        QVERIFY(m_service.requests().isEmpty());
    }

    // Choosing to work offline cancels a pending login: its late answer never closes the
    // window behind the offline window.
    void workOfflineCancelsPendingLogin()
    {
        // The delay leaves a gap between the arrival of the request and its answer, in which the
        // user can choose to work offline.
        m_service.setAnswerDelay(200);
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        type(dialog, QStringLiteral("bob"), QStringLiteral("pw"));
        QTest::mouseClick(child<QPushButton>(dialog, "LoginButton"), Qt::LeftButton);
        // Waits until the service has the request, so the login is truly under way when the button
        // is clicked.
        QTRY_COMPARE(m_service.calls(QStringLiteral("user_getInfo")).size(), 1);
        bool stayedOpen = false;
        whenModalOpens([&dialog, &stayedOpen](QWidget* window) {
            // Proves that nothing happens: the service answers 200 ms after the request, and
            // that late answer does not close the window within more than twice that.
            QTest::qWait(500);
            // Noted while the offline window is still open, as that is when a late answer would
            // have closed the window behind it.
            stayedOpen = dialog.isVisible();
            if (auto* offline = qobject_cast<QDialog*>(window))
                offline->reject();
        });
        QTest::mouseClick(child<QToolButton>(dialog, "WorkOfflineButton"), Qt::LeftButton);
        // The delay is not part of init(), so it is removed before the first check that could
        // leave the test.
        m_service.setAnswerDelay(0);
        QVERIFY(stayedOpen);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!UserData::instance()->loaded());
        // The label shows the same message as after the Cancel button, so the user can see what
        // became of the login.
        QCOMPARE(child<QLabel>(dialog, "StatusLabel")->text(),
            QStringLiteral("The login was cancelled."));
    }

    // A language change keeps the window where it is, also where the user moved it.
    void languageChangeKeepsThePlace()
    {
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::PatienceMs));
        dialog.move(37, 41);
        // Read back after the move instead of assumed, as the platform decides where the window
        // really goes.
        const QPoint place = dialog.pos();
        QComboBox* languages = child<QComboBox>(dialog, "LangBox");
        // The languages differ in text length, and each step is compared with the same place, so
        // small shifts cannot add up unnoticed. English comes last and stays set for the tests
        // that follow.
        for (const char* code : {"de", "ru", "en"}) {
            languages->setCurrentIndex(languages->findData(QLatin1String(code)));
            // Lets a delayed move or resize take effect before the position is compared.
            QApplication::processEvents();
            QCOMPARE(dialog.pos(), place);
        }
    }

    void deviceServiceEntry_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("opens");
        // The two spaces at the end must not matter. The last row gives the right password but
        // cancels, so the answer alone is not enough to open the form.
        QTest::newRow("service password") << Deployment::servicePassword() + "  " << true << true;
        QTest::newRow("wrong") << "nope" << true << false;
        QTest::newRow("cancelled") << Deployment::servicePassword() << false << false;
    }

    void deviceServiceEntry()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(bool, opens);
        LoginDialog dialog(nullptr, &m_store, AppEngineWidgets::instance());
        dialog.show();
        // A shortcut works only in the active window, so the dialog is made active before the keys
        // are sent.
        QApplication::setActiveWindow(&dialog);
        whenModalOpens([answer, accepted](QWidget* window) {
            auto* input = qobject_cast<QInputDialog*>(window);
            if (!input)
                return;
            input->setTextValue(answer);
            if (accepted)
                input->accept();
            else
                input->reject();
        });
        // The password prompt is answered while this key press is handled, so the forms can be
        // looked for right after it.
        QTest::keyClick(&dialog, Qt::Key_J, Qt::ControlModifier);
        QList<DeviceConfigForm*> forms;
        // The form has no parent, so it is searched among the program's top-level windows and not
        // among the dialog's children.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<DeviceConfigForm*>(widget))
                forms.append(form);
        }
        QCOMPARE(forms.size(), opens ? 1 : 0);
        if (opens) {
            QVERIFY(forms.first()->isVisible());
            QVERIFY(!forms.first()->parentWidget());
            // No parent closes the form along with the dialog. It must be gone before the next
            // row, which expects to find none.
            forms.first()->close();
        }
    }

private:
    // Hands the next modal window to the action once it runs.
    void whenModalOpens(const std::function<void(QWidget*)>& action)
    {
        auto* timer = new QTimer(this);
        // Looks every 10 ms, also inside the event loop of the modal window itself. The login
        // window is modal too and is passed over, or the action would get it instead of the one it
        // waits for.
        connect(timer, &QTimer::timeout, this, [timer, action] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || window->inherits("LoginDialog"))
                return;
            // Stopped before the action runs: an action may run the event loop, as the wait of 500
            // ms above does, and the timer would then start it a second time.
            timer->stop();
            timer->deleteLater();
            action(window);
        });
        timer->start(10);
    }

    // Searches the whole tree of children by type and object name, and returns null if either does
    // not match.
    template<typename T>
    static T* child(const LoginDialog& dialog, const char* name)
    {
        return dialog.findChild<T*>(QLatin1String(name));
    }

    // Empties both fields first, as the window may have filled them in from an earlier login. Real
    // key presses follow, so the window reacts as to a user; an empty text sends none and leaves
    // the field empty.
    static void type(LoginDialog& dialog, const QString& login, const QString& password)
    {
        QComboBox* combo = child<QComboBox>(dialog, "LoginCombo");
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), login);
        QLineEdit* edit = child<QLineEdit>(dialog, "PasswordEdit");
        edit->clear();
        QTest::keyClicks(edit, password);
    }

    FakeService m_service;
    // Handed to each window and login manager by pointer, so a password remembered in one window
    // is there for the next one of the same test, until init() clears it.
    MemoryPasswordStore m_store;
    UrlCatcher m_urls;
};

GLIMORA_TEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
