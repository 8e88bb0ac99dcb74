#include "app/appenginewidgets.h"
#include "app/datafolderlock.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/exitwhenshown.h"
#include "app/fontwarmup.h"
#include "app/loginloop.h"
#include "app/settingskeys.h"
#include "app/utils.h"
#include "capture/interruptedsessionprompt.h"
#include "platform/qtsingleapplication.h"
#include "widgets/widgethelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

#include <cstdio>

namespace {
const char* const ArgumentSeparator = "##########";

// The arguments after the program name, joined for the running instance. Relative document
// paths are made absolute here: the running instance has another working folder.
QString joinedArguments(const QStringList& arguments)
{
    QStringList parts;
    for (int i = 1; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')) && QFileInfo(argument).isRelative())
            argument = QFileInfo(argument).absoluteFilePath();
        parts.append(argument);
    }
    return parts.join(QLatin1String(ArgumentSeparator));
}

// A start refused by the data folder speaks the user's language without the engine, which it
// must not make: that would write the log and settings of the folder in use.
void installStoredLanguage(QCoreApplication& app)
{
    const QSettings settings(getSettingsFileName(), QSettings::IniFormat);
    QString code = settings.value(QLatin1String(SettingsKeys::SelectedLanguage)).toString();
    if (code.isEmpty())
        code = QLocale::system().name().toLower().section(QLatin1Char('_'), 0, 0);
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("glimora_") + code, QStringLiteral(":/lang")))
        QCoreApplication::installTranslator(translator);
}

// Another program works with the data folder: the start goes to it when it can be reached,
// else the user is told which process holds the folder. The exit code of the start.
int refuseStart(QCoreApplication& app, const DataFolderLock& lock, const QString& message)
{
    const QString server = lock.holderServer();
    const bool handedOver
        = !server.isEmpty() && QtSingleApplication::sendMessageTo(server, message, 5000);
    installStoredLanguage(app);
    const QString text = lock.refusal(handedOver);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (handedOver)
        return 0;
    QMessageBox box(
        QMessageBox::Critical, QLatin1String(Deployment::ProductName), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    setRTL(&box);
    if (qEnvironmentVariableIsSet(ExitWhenShown::Variable))
        box.installEventFilter(new ExitWhenShown(&box));
    box.exec();
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // A start that only prints needs no screen: let it print where no display is reachable.
    if (AppEngine::onlyPrints(arguments) && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    AppEngine::init();
    QtSingleApplication app(QLatin1String(Deployment::ApplicationId), argc, argv);
    // Help, version and unknown options print in this process and end it here, before
    // anything is handed to a running instance or written to the log.
    AppEngine::processCommandLine(QCoreApplication::arguments());

    const QString message = joinedArguments(QCoreApplication::arguments());
    if (app.sendMessage(message, 5000))
        return 0;
    // One data folder serves one program, also when the single-instance check above could not
    // see the other one; taken before anything is written there.
    DataFolderLock folderLock;
    if (folderLock.tryLock() == DataFolderLock::HeldByOther)
        return refuseStart(app, folderLock, message);
    folderLock.noteServer(app.serverName());

    // The fonts load beside the rest of the start: the login window lists every language by
    // its own name.
    FontWarmUp fonts;
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    QStringList languageNames;
    for (const LanguageItem* language : engine->getLanguagesVector())
        languageNames.append(language->name());
    fonts.measure(QGuiApplication::font(), languageNames);
    QObject::connect(&app, &QtSingleApplication::messageReceived, [](const QString& text) {
        LOG.noquote() << QStringLiteral("Message from a new start: %1").arg(text);
    });
    // Told once, the folder named as it is; the program goes on without its files.
    if (!engine->dataFolderProblem().isEmpty())
        showPlainMessage(
            nullptr, QMessageBox::Warning, engine->getGmDeviceName(), engine->dataFolderProblem());
    if (engine->getNoFreeDiskSpace()) {
        const QString title
            = QCoreApplication::translate("QApplication", "Not enough free disk space");
        const QString text
            = QCoreApplication::translate("QApplication",
                "%1 requires additional free space. Please free up more disk space by deleting "
                "old or unnecessary files.\n\nFree space %2 (%3)")
                  .arg(engine->getGmDeviceName(), getFileSizeString(engine->getFreeDiskSpace()),
                      getFileSizeString(engine->getTotalDiskSpace()));
        const auto answer = QMessageBox::critical(
            nullptr, title, text, QMessageBox::Ignore | QMessageBox::Abort, QMessageBox::Abort);
        if (answer != QMessageBox::Ignore)
            return -1;
    }

    // What a program ended without storing is offered before anything new is measured.
    InterruptedSessionPrompt::run(nullptr);

    return LoginLoop::run(app, message);
}
