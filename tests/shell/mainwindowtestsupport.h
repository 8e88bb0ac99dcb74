#pragma once

#include "app/appconfig.h"
#include "lists/cardsjsonmodel.h"
#include "server/userdata.h"
#include "shell/cardlistwidget.h"
#include "shell/mainwindow.h"
#include "shelltestsupport.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVector>

// What the main window's tests, screenshots and figures share: the fixture account with its
// addresses on the fake service, lists filled from the fixture documents and a window shown
// with its first page loaded.
namespace MainWindowTestSupport {

inline QByteArray fixture(const QString& name)
{
    QFile file(TestSupport::dataPath(QStringLiteral("document/%1.gmd").arg(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture account (every scan, view and add-on, editing allowed, two received sessions);
// its pages and update channel are on the fake service, so nothing leaves the machine.
inline QJsonObject accountInfo(const FakeService& service)
{
    QFile file(TestSupport::dataPath(QStringLiteral("server/service/account.json")));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    QJsonObject info = QJsonDocument::fromJson(file.readAll()).object();
    QJsonObject functions = info.value(QStringLiteral("functions")).toObject();
    functions.insert(QStringLiteral("urls"),
        QJsonObject {{QStringLiteral("account"), service.address() + QStringLiteral("/account/")},
            {QStringLiteral("help"), service.address() + QStringLiteral("/help/")},
            {QStringLiteral("update"), service.address() + QStringLiteral("/update/")}});
    info.insert(QStringLiteral("functions"), functions);
    return info;
}

// Puts an account into force as a login does.
inline void signIn(
    const QJsonObject& info, const QString& login = QLatin1String(ListsTestSupport::Login))
{
    UserData* user = UserData::instance();
    user->reset();
    user->setLogin(login);
    user->load(info);
}

inline QJsonObject withFunctions(QJsonObject info, const QJsonObject& functions)
{
    info.insert(QStringLiteral("functions"), functions);
    return info;
}

// The cards and sessions of the filled lists.
struct Seed
{
    int anna = -1;
    int boris = -1;
    QVector<int> annaSessions; // newest first
    int received = -1;
};

// Cards with labels, sessions of several types with their documents, a received session.
inline Seed seedLists(FakeService& service)
{
    FakeLists& lists = service.lists();
    lists.clear();
    const FakeLists::SampleLabels labels = lists.addSampleLabels();
    const int family = labels.family;
    const int checked = labels.checked;

    Seed seed;
    seed.anna = lists.addCard(QStringLiteral("Anna Berg"), 1, QDate(1990, 5, 17), family);
    seed.boris = lists.addCard(QStringLiteral("Boris Novak"), 0, QDate(1975, 11, 2));
    for (const QString& name :
        {QStringLiteral("Clara Diaz"), QStringLiteral("Karl Weber"), QStringLiteral("Kim Lee"),
            QStringLiteral("Olga Petrova"), QStringLiteral("Zoe Martin")})
        lists.addCard(name);

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const struct
    {
        const char* document;
        int type;
        int age; // days
        int length;
        const char* comments;
        int label;
    } sessions[] = {
        {"fullscan", 2, 1, 0, "Morning measurement.", checked},
        {"stresstest", 4, 3, 0, "", 0},
        {"environment", 1, 5, 1800, "Office, afternoon", 0},
        {"onefinger", 8, 8, 0, "", 0},
        {"fullscan", 2, 12, 0, "Before the holidays", 0},
    };
    for (const auto& session : sessions) {
        const int id = lists.addSession(seed.anna, session.type, now - session.age * 86400,
            session.length, QLatin1String(session.comments), session.label);
        service.setDocument(id, fixture(QLatin1String(session.document)));
        seed.annaSessions << id;
    }
    const int borisScan = lists.addSession(seed.boris, 2, now - 2 * 86400);
    service.setDocument(borisScan, fixture(QStringLiteral("fullscan")));
    seed.received = lists.addReceived(QLatin1String(ListsTestSupport::Login),
        QStringLiteral("colleague"), QStringLiteral("Maria Lenz"), 2, now - 86400);
    service.setDocument(seed.received, fixture(QStringLiteral("fullscan")));
    return seed;
}

// Shows the window and waits until the card list's first page is there.
inline bool showLoaded(MainWindow& window, QSize size = QSize(1200, 720))
{
    window.resize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, TestSupport::PatienceMs))
        return false;
    const CardsJSONModel& cards = *window.cardList()->cardsModel;
    if (!QTest::qWaitFor([&cards] { return cards.getNumLines() > 0; }, TestSupport::PatienceMs))
        return false;
    return ListsTestSupport::settle(cards);
}

// The start of a picture tool, once its application exists: the folder its first argument
// names (made when missing), the fake service with the emulator as camera. Empty when the
// service can't listen.
inline QString startPictureTool(int argc, char** argv, FakeService& service)
{
    qApp->setAttribute(Qt::AA_Use96Dpi, true);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    ShellTestSupport::tolerateWindowNoise();
    if (!ListsTestSupport::start(service))
        return QString();
    AppConfig::instance()->setValue(QStringLiteral("device/hardware"), QStringLiteral("Emulator"));
    return folder;
}

// Whether the action's icon carries a counter badge (a red patch at its top right).
inline bool hasBadge(const QAction* action, const QSize& size)
{
    const QImage image = action->icon().pixmap(size).toImage();
    if (image.isNull())
        return false;
    const QColor corner = image.pixelColor(image.width() - 3, 3);
    return corner.alpha() > 100 && corner.red() > 150 && corner.green() < 120;
}

// While it lives, answers the modal dialogs as they come: message boxes with Yes where they
// have it, else OK (their texts kept); input dialogs and file dialogs with the next prepared
// answer (an empty file name cancels); any other dialog is rejected and counted. Owned by the
// test function, so that nothing of it outlives the test.
class Answers : public QObject
{
public:
    QStringList boxes;
    QStringList shownBoxes; // the texts as the boxes show them
    QStringList boxDetails; // the informative texts
    QStringList inputs;
    QStringList files;
    int inputsAsked = 0;
    int filesAsked = 0;
    QStringList otherDialogs;

    Answers()
    {
        connect(&m_timer, &QTimer::timeout, this, &Answers::answer);
        m_timer.start(10);
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            shownBoxes << TestSupport::shownText(box->text(), box->textFormat());
            boxDetails << box->informativeText();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(inputs.value(inputsAsked++));
            input->accept();
        } else if (auto* fileDialog = qobject_cast<QFileDialog*>(modal)) {
            const QString path = files.value(filesAsked++);
            if (path.isEmpty()) {
                fileDialog->reject();
                return;
            }
            fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(fileDialog)->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            otherDialogs << QLatin1String(dialog->metaObject()->className());
            dialog->reject();
        }
    }

    QTimer m_timer;
};

} // namespace MainWindowTestSupport
