// A stand-alone fake service for trying the program by hand: it serves the fixture account
// and documents on 127.0.0.1. Point the program's "deployment/servicehost" setting at it.
#include "compare/comparekeys.h"
#include "document/analysisparams.h"
#include "document/datafile.h"
#include "fakeservice.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

namespace {
// Cards, labels and sessions made from the fixture documents, so that a user trying the
// program sees lists; each session serves its document.
void seedLists(FakeService& service, const QString& folder, const QString& login)
{
    FakeLists& lists = service.lists();
    const FakeLists::SampleLabels labels = lists.addSampleLabels();
    const int family = labels.family;
    const int checked = labels.checked;

    const QStringList files
        = QDir(folder).entryList(QStringList {QStringLiteral("*.gmd")}, QDir::Files, QDir::Name);
    QByteArray firstDocument;
    for (const QString& fileName : files) {
        if (fileName.startsWith(QLatin1String("broken_")))
            continue;
        const QString path = folder + QLatin1Char('/') + fileName;
        DataFile session;
        QFile file(path);
        if (!session.load(path) || !file.open(QIODevice::ReadOnly))
            continue;
        // A document without a session type is a parser fixture, not a session a service lists.
        if (session.expType() == ExperimentTypes::UNKNOWN_SCAN)
            continue;
        const QString name
            = session.userName().isEmpty() ? QStringLiteral("Laboratory") : session.userName();
        int cardId = -1;
        for (const FakeLists::Card& card : lists.cards()) {
            if (card.name == name)
                cardId = card.id;
        }
        if (cardId < 0)
            cardId = lists.addCard(name, session.userSex(), session.userBirthday(),
                lists.cards().isEmpty() ? family : 0);
        const int id
            = lists.addSession(cardId, int(session.expType()), session.created().toSecsSinceEpoch(),
                session.expLength(), session.comments(), lists.sessions().isEmpty() ? checked : 0);
        // The tracker's values of the sessions that have them.
        const AnalysisParams* analysis = session.analysisParams();
        if (analysis && analysis->loaded())
            lists.setSessionParams(id,
                QJsonObject {{CompareKeys::key(CompareKeys::EnergyPath), analysis->energy()},
                    {CompareKeys::key(CompareKeys::StressPath), analysis->stress()}});
        const QByteArray bytes = file.readAll();
        service.setDocument(id, bytes);
        if (firstDocument.isEmpty())
            firstDocument = bytes;
    }
    for (const QString& name : {QStringLiteral("Karl Weber"), QStringLiteral("Kim Lee"),
             QStringLiteral("Olga Petrova"), QStringLiteral("Zoe Martin")})
        lists.addCard(name);
    // The results of new and uploaded sessions, around the pictures they were sent.
    const QList<QPair<int, QString>> computed {{1, QStringLiteral("environment.gmd")},
        {2, QStringLiteral("fullscan.gmd")}, {4, QStringLiteral("stresstest.gmd")},
        {8, QStringLiteral("onefinger.gmd")}};
    for (const auto& type : computed) {
        QFile fixture(folder + QLatin1Char('/') + type.second);
        if (fixture.open(QIODevice::ReadOnly))
            service.setComputedDocument(type.first, fixture.readAll());
    }
    const int received = lists.addReceived(login, QStringLiteral("colleague"),
        QStringLiteral("Maria Lenz"), 2, QDateTime::currentSecsSinceEpoch() - 86400);
    service.setDocument(received, firstDocument);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake service for trying glimora by hand"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1 (default 8090)."), QStringLiteral("port"),
        QStringLiteral("8090"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Folder with account.json, <id>.gmd and <id>.json."),
        QStringLiteral("folder"), QStringLiteral(GLIMORA_FAKE_DATA));
    const QCommandLineOption loginOption(QStringLiteral("login"),
        QStringLiteral("Login of the account (default demo)."), QStringLiteral("login"),
        QStringLiteral("demo"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
        QStringLiteral("Password of the account (default demo)."), QStringLiteral("password"),
        QStringLiteral("demo"));
    const QCommandLineOption keyOption(QStringLiteral("key"),
        QStringLiteral("Service key, as in the setting deployment/servicekey (default: built-in)."),
        QStringLiteral("key"));
    const QCommandLineOption delayOption(QStringLiteral("delay"),
        QStringLiteral("Milliseconds every answer waits (default 0)."), QStringLiteral("ms"),
        QStringLiteral("0"));
    parser.addOptions(
        {portOption, dataOption, loginOption, passwordOption, keyOption, delayOption});
    parser.process(app);

    QTextStream out(stdout);
    FakeService service;
    if (parser.isSet(keyOption)) {
        const QString text = parser.value(keyOption);
        bool ok = false;
        const quint64 key = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
            ? text.mid(2).toULongLong(&ok, 16)
            : text.toULongLong(&ok, 10);
        if (!ok) {
            out << "Invalid key\n";
            return 2;
        }
        service.setServiceKey(key);
    }

    const QString folder = parser.value(dataOption);
    QJsonObject info;
    QFile accountFile(folder + QStringLiteral("/account.json"));
    if (accountFile.open(QIODevice::ReadOnly))
        info = QJsonDocument::fromJson(accountFile.readAll()).object();
    service.addAccount(parser.value(loginOption), parser.value(passwordOption), info);
    service.setDataFolder(folder);
    service.setCheckDownloadCredentials(true);
    service.setAnswerDelay(parser.value(delayOption).toInt());
    seedLists(service, QStringLiteral(GLIMORA_FAKE_DOCUMENTS), parser.value(loginOption));

    if (!service.listen(static_cast<quint16>(parser.value(portOption).toUInt()))) {
        out << "Can't listen on port " << parser.value(portOption) << "\n";
        return 1;
    }
    QObject::connect(&service, &FakeService::requestReceived, [&out](const FakeRequest& request) {
        out << request.httpMethod << ' ' << request.path;
        if (!request.method.isEmpty())
            out << ' ' << request.method << " login=" << request.login;
        else if (request.query.contains(QStringLiteral("expid")))
            out << " expid=" << request.query.value(QStringLiteral("expid"));
        out << '\n';
        out.flush();
    });
    out << "Fake service at " << service.address() << " (login " << parser.value(loginOption)
        << ", data " << folder << ")\n";
    out.flush();
    return QCoreApplication::exec();
}
