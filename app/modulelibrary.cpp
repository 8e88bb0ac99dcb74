#include "app/modulelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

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

// The opened modules by name; a module that failed is tried again at the next call.
QHash<QByteArray, QLibrary*>& opened()
{
    static QHash<QByteArray, QLibrary*> libraries;
    return libraries;
}
} // namespace

void* resolve(const char* name, const char* symbol, QString* error)
{
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    const QString fileName = QStringLiteral("libglimora%1.so").arg(QLatin1String(name));
    QLibrary* library = opened().value(name);
    if (!library) {
        QString why;
        const QStringList places = folders();
        for (const QString& folder : places) {
            const QString path = QDir(folder).filePath(fileName);
            if (!QFileInfo::exists(path))
                continue;
            auto* candidate = new QLibrary(path);
            if (candidate->load()) {
                library = candidate;
                break;
            }
            why = candidate->errorString();
            delete candidate;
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
        opened().insert(name, library);
    }
    void* address = reinterpret_cast<void*>(library->resolve(symbol));
    if (!address && error)
        *error = QStringLiteral("The program's module %1 has no %2: %3")
                     .arg(fileName, QLatin1String(symbol), library->errorString());
    return address;
}

} // namespace ModuleLibrary
