/*
 * Sets up the process a harness runs in, moves input bytes to and from files, and turns a broken
 * rule into an abort. init() creates an application object only when prepare() reports the first
 * call, so repeated calls leave a single one.
 */
#include "fuzzsupport.h"

#include "testsupport.h"

#include <QFile>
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

bool prepare(char*** argv)
{
    static bool prepared = false;
    if (prepared)
        return false;
    prepared = true;
    TestSupport::prepareEnvironment((*argv)[0]);
    // Qt picks its platform when the application object is constructed, so this has to come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    return true;
}

void init(int* argc, char*** argv)
{
    if (prepare(argv))
        new QGuiApplication(*argc, *argv);
}

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write fails the run as well, not just an error.
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fail(const char* rule, const char* file, int line)
{
    std::fprintf(stderr, "Broken rule: %s (%s:%d)\n", rule, file, line);
    std::abort();
}

} // namespace FuzzSupport
