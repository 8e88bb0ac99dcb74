// A stand-alone fake service for trying the program by hand: it serves the fixture account
// and documents on 127.0.0.1. Point the program's "deployment/servicehost" setting at it.
#include "fakedemo.h"
#include "fakeservice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The exit code tells the cause: 1 when the port can't be listened on, 2 for an invalid key, 3 for
// a state file that can't be taken.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fake service for trying glimora by hand"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1 (default 8090)."), QStringLiteral("port"),
        QStringLiteral("8090"));
    // The default folder is a macro the build has to define as a string literal, since
    // QStringLiteral takes nothing else.
    const QCommandLineOption dataOption(QStringLiteral("data"),
        QStringLiteral("Folder with account.json, products.json, <id>.gmd and <id>.json."),
        QStringLiteral("folder"), QStringLiteral(GLIMORA_FAKE_DATA));
    const QCommandLineOption loginOption(QStringLiteral("login"),
        QStringLiteral("Login of the account (default demo)."), QStringLiteral("login"),
        QStringLiteral("demo"));
    const QCommandLineOption passwordOption(QStringLiteral("password"),
        QStringLiteral("Password of the account (default demo)."), QStringLiteral("password"),
        QStringLiteral("demo"));
    // Has no default value, so that isSet below decides whether the service keeps its built-in
    // key.
    const QCommandLineOption keyOption(QStringLiteral("key"),
        QStringLiteral("Service key, as in the setting deployment/servicekey (default: built-in)."),
        QStringLiteral("key"));
    const QCommandLineOption delayOption(QStringLiteral("delay"),
        QStringLiteral("Milliseconds every answer waits (default 0)."), QStringLiteral("ms"),
        QStringLiteral("0"));
    const QCommandLineOption stateOption(QStringLiteral("state"),
        QStringLiteral("File that keeps the cards, labels, sessions and documents between runs "
                       "(default: none, every run starts from the fixtures)."),
        QStringLiteral("file"));
    parser.addOptions(
        {portOption, dataOption, loginOption, passwordOption, keyOption, delayOption, stateOption});
    // Ends the program itself for --help and for unknown options, so the code below sees only
    // options that were parsed.
    parser.process(app);

    QTextStream out(stdout);
    FakeService service;
    if (parser.isSet(keyOption)) {
        const QString text = parser.value(keyOption);
        bool ok = false;
        // The prefix chooses the base: "0x1F" is read as "1F" in base 16 and gives 31, as does
        // "31" in base 10. "1F" without the prefix fails, and so does a number beyond 64 bits.
        const quint64 key = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
            ? text.mid(2).toULongLong(&ok, 16)
            : text.toULongLong(&ok, 10);
        if (!ok) {
            out << "Invalid key\n";
            return 2;
        }
        service.setServiceKey(key);
    }

    // toInt gives 0 for text that isn't a number, which means no delay.
    service.setAnswerDelay(parser.value(delayOption).toInt());
    FakeDemo::Options options;
    options.login = parser.value(loginOption);
    options.password = parser.value(passwordOption);
    options.dataFolder = parser.value(dataOption);
    options.documentFolder = QStringLiteral(GLIMORA_FAKE_DOCUMENTS);
    options.stateFile = parser.value(stateOption);
    QString error;
    // Comes before listen, so that no client connects before the accounts, the documents and the
    // state are in place.
    if (!FakeDemo::setUp(service, options, &error)) {
        out << "Can't read the state file " << options.stateFile << ": " << error
            << " (remove it to start afresh)\n";
        return 3;
    }

    // Port 0 takes any free port; the line printed below shows which one it became.
    if (!service.listen(static_cast<quint16>(parser.value(portOption).toUInt()))) {
        out << "Can't listen on port " << parser.value(portOption) << "\n";
        return 1;
    }
    // The function holds a reference to out, which is declared before the service and so outlives
    // it and this connection.
    QObject::connect(&service, &FakeService::requestReceived, [&out](const FakeRequest& request) {
        out << request.httpMethod << ' ' << request.path;
        // A call is logged like "POST /tqa/rpc.php user_getInfo login=demo", a download with its
        // "expid", other requests with the path alone.
        if (!request.method.isEmpty())
            out << ' ' << request.method << " login=" << request.login;
        else if (request.query.contains(QStringLiteral("expid")))
            out << " expid=" << request.query.value(QStringLiteral("expid"));
        out << '\n';
        // QTextStream buffers, so without this a line could show up long after its request.
        out.flush();
    });
    out << "Fake service at " << service.address() << " (login " << options.login
        << ", second account " << FakeDemo::ColleagueLogin << ", data " << options.dataFolder
        << (options.stateFile.isEmpty() ? QString()
                                        : QStringLiteral(", state ") + options.stateFile)
        << ")\n";
    out.flush();
    return QCoreApplication::exec();
}
