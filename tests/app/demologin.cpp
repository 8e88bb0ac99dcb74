// The program as the demo starts it, with the user's hands replaced: it logs in with the login
// and password given as its two arguments, waits for the main window's card list and the
// camera, prints what it found and ends with 0; it ends with 1 and says what is missing when
// that takes longer than a minute. Run by the demo test through scripts/demo.sh, so it gets
// the demo's data folder and settings exactly as the program does.
#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/deployment.h"
#include "app/loginloop.h"
#include "device/devicecontroller.h"
#include "lists/cardsjsonmodel.h"
#include "platform/qtsingleapplication.h"
#include "server/logindialog.h"
#include "server/passwordstore.h"
#include "shell/cardlistwidget.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {
// No keyring in a headless run: the remembered password stays in memory.
class MemoryStore : public PasswordStore
{
public:
    QString read(const QString& login) override { return m_passwords.value(login); }
    bool write(const QString& login, const QString& password) override
    {
        m_passwords.insert(login, password);
        return true;
    }
    void remove(const QString& login) override { m_passwords.remove(login); }

private:
    QHash<QString, QString> m_passwords;
};

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}
} // namespace

int main(int argc, char* argv[])
{
    AppEngine::init();
    QtSingleApplication app(QLatin1String(Deployment::ApplicationId), argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        out() << "Usage: demologin <login> <password>\n";
        return 2;
    }
    // The program's name names its data folder.
    QCoreApplication::setApplicationName(QStringLiteral("glimora"));
    if (app.isRunning()) {
        out() << "FAIL: another program runs with the demo's temporary folder\n";
        return 1;
    }
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    if (!engine->dataFolderProblem().isEmpty()) {
        out() << "FAIL: " << engine->dataFolderProblem() << '\n';
        return 1;
    }
    const QString host
        = AppConfig::instance()->stringValue(QLatin1String(Deployment::KeyServiceHost));
    MemoryStore passwords;
    const QDeadlineTimer deadline(60000);
    bool loggedIn = false;

    const int code = LoginLoop::run(
        app, QString(),
        [&] {
            LoginDialog* dialog = LoginLoop::makeLoginDialog(&passwords);
            // A window after the first (a refused login leaves the first one open) is closed.
            QTimer::singleShot(0, dialog, [dialog, &arguments, &loggedIn] {
                if (loggedIn) {
                    dialog->reject();
                    return;
                }
                // Typed as a user types, so that the window takes the texts in.
                auto* login = dialog->findChild<QComboBox*>(QStringLiteral("LoginCombo"));
                login->clearEditText();
                QTest::keyClicks(login, arguments.at(1));
                auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("PasswordEdit"));
                password->clear();
                QTest::keyClicks(password, arguments.at(2));
                dialog->findChild<QPushButton*>(QStringLiteral("LoginButton"))->click();
            });
            // A login that is refused or does not come back in time closes the window.
            QTimer::singleShot(
                std::max<qint64>(0, deadline.remainingTime()), dialog, &QDialog::reject);
            return dialog;
        },
        [&] {
            loggedIn = true;
            auto* window = new MainWindow();
            DeviceController* camera = DeviceController::instance();
            auto* poll = new QTimer(window);
            QObject::connect(poll, &QTimer::timeout, window, [window, camera, &deadline, &host] {
                const int cards = window->cardList()->cardsModel->getCount();
                if (cards > 0 && camera->connected()) {
                    out() << "Logged in at " << host << ": " << cards << " cards, camera "
                          << camera->deviceName() << '\n';
                    QApplication::exit(0);
                } else if (deadline.hasExpired()) {
                    out() << "FAIL: after a minute " << cards << " cards, camera "
                          << (camera->connected() ? "connected" : "not connected") << '\n';
                    QApplication::exit(1);
                }
            });
            poll->start(100);
            return window;
        });
    if (!loggedIn)
        out() << "FAIL: the login at " << host << " was refused or did not answer\n";
    out().flush();
    return loggedIn ? code : 1;
}
