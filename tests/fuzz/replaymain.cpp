// The replay program of a fuzz harness: runs every file of the given folders and files once,
// in name order, so the inputs that once broke a reader stay mended.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (!QFileInfo(path).isDir()) {
            files.append(path);
            continue;
        }
        QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // The corpus must be there: a replay of nothing would pass silently.
    if (files.isEmpty()) {
        std::fprintf(stderr, "No inputs to replay\n");
        return 1;
    }
    files.sort();
    int one = 1;
    char** args = argv;
    LLVMFuzzerInitialize(&one, &args);
    for (const QString& path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Can't read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray data = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(
            reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    }
    std::printf("%d inputs replayed\n", int(files.size()));
    return 0;
}
