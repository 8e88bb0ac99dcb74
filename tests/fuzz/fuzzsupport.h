#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz harness shares: a private home and settings folder (as the tests have), an
// application object, silence for the toolkit's messages, and a way to fail that keeps the
// input. A harness defines LLVMFuzzerInitialize by GLIMORA_FUZZ_INIT and its
// LLVMFuzzerTestOneInput; libFuzzer or the replay program (replaymain.cpp) calls them.
namespace FuzzSupport {

// Prepares the environment once and makes the application object (a QGuiApplication on the
// offscreen platform).
void init(int* argc, char*** argv);
// The environment without the application object, for a harness that needs a widget
// application; true the first time.
bool prepare(char*** argv);

// Stops the run on a broken rule: the engine keeps the input, the replay test fails.
[[noreturn]] void fail(const char* rule, const char* file, int line);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

// Writes the bytes as the whole file; a file that can't be written fails the run.
void writeFile(const QString& name, const QByteArray& bytes);
// The file's bytes; none for a file that is not there.
QByteArray fileBytes(const QString& name);

} // namespace FuzzSupport

#define FUZZ_CHECK(rule)                                                                           \
    do {                                                                                           \
        if (!(rule))                                                                               \
            FuzzSupport::fail(#rule, __FILE__, __LINE__);                                          \
    } while (false)

#define GLIMORA_FUZZ_INIT                                                                          \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                   \
    {                                                                                              \
        FuzzSupport::init(argc, argv);                                                             \
        return 0;                                                                                  \
    }
