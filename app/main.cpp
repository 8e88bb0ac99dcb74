#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/deployment.h"
#include "app/fontwarmup.h"
#include "app/loginloop.h"
#include "app/utils.h"
#include "platform/qtsingleapplication.h"
#include "widgets/widgethelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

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

    // The fonts load beside the rest of the start: the login window lists every language by
    // its own name.
    FontWarmUp fonts;
    AppEngineWidgets* engine = AppEngineWidgets::instance();
    QStringList languageNames;
    for (const LanguageItem* language : engine->getLanguagesVector())
        languageNames.append(language->name());
    fonts.measure(QGuiApplication::font(), languageNames);
    QObject::connect(&app, &QtSingleApplication::messageReceived, [](const QString& text) {
        DebugLogger::instance()->write(QStringLiteral("Message from a new start: %1").arg(text));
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

    return LoginLoop::run(app, message);
}
