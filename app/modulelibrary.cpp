#include "app/modulelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ModuleLibrary {

namespace {
QStringList folders()
{
    QStringList list;
    if (QCoreApplication::instance())
        list.append(QCoreApplication::applicationDirPath());
#ifdef GLIMORA_MODULE_DIR
    const QString built = QStringLiteral(GLIMORA_MODULE_DIR);
    if (!list.contains(built))
        list.append(built);
#endif
    return list;
}

// The opened modules by name; a module that failed is tried again at the next call. The
// objects go at exit; the modules themselves stay loaded (QLibrary unloads only when told).
std::unordered_map<std::string, std::unique_ptr<QLibrary>>& opened()
{
    static std::unordered_map<std::string, std::unique_ptr<QLibrary>> libraries;
    return libraries;
}
} // namespace

void* resolve(const char* name, const char* symbol, QString* error)
{
    // A C++ lock, which ThreadSanitizer sees: pool jobs open modules side by side.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    const QString fileName = QStringLiteral("libglimora%1.so").arg(QLatin1String(name));
    std::unique_ptr<QLibrary>& library = opened()[name];
    if (!library) {
        QString why;
        const QStringList places = folders();
        for (const QString& folder : places) {
            const QString path = QDir(folder).filePath(fileName);
            if (!QFileInfo::exists(path))
                continue;
            auto candidate = std::make_unique<QLibrary>(path);
            if (candidate->load()) {
                library = std::move(candidate);
                break;
            }
            why = candidate->errorString();
        }
        if (!library) {
            if (error) {
                *error = why.isEmpty()
                    ? QStringLiteral("The program's module %1 is missing (looked in %2)")
                          .arg(fileName, places.join(QStringLiteral(", ")))
                    : QStringLiteral("The program's module %1 can't be loaded: %2")
                          .arg(fileName, why);
            }
            return nullptr;
        }
    }
    void* address = reinterpret_cast<void*>(library->resolve(symbol));
    if (!address && error)
        *error = QStringLiteral("The program's module %1 has no %2: %3")
                     .arg(fileName, QLatin1String(symbol), library->errorString());
    return address;
}

} // namespace ModuleLibrary
