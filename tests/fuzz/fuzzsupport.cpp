#include "fuzzsupport.h"

#include "testsupport.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Readers warn about bad input all the time; only a fatal message ends the run.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Fatal: %s (%s:%d)\n", qPrintable(message),
            context.file ? context.file : "", context.line);
        std::abort();
    }
}
} // namespace

namespace FuzzSupport {

void init(int* argc, char*** argv)
{
    static QGuiApplication* application = nullptr;
    if (application)
        return;
    TestSupport::prepareEnvironment((*argv)[0]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    application = new QGuiApplication(*argc, *argv);
}

void fail(const char* rule, const char* file, int line)
{
    std::fprintf(stderr, "Broken rule: %s (%s:%d)\n", rule, file, line);
    std::abort();
}

} // namespace FuzzSupport
