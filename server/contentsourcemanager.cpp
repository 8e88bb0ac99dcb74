#include "server/contentsourcemanager.h"

#include "app/utils.h"

namespace {
ContentSourceManager* s_instance = nullptr;
}

ContentSourceManager::ContentSourceManager() = default;

ContentSourceManager::~ContentSourceManager() = default;

ContentSourceManager* ContentSourceManager::instance()
{
    if (!s_instance)
        s_instance = new ContentSourceManager();
    return s_instance;
}

void ContentSourceManager::init()
{
    checkLocalDirectory(QStringLiteral("webcache"));
    checkLocalDirectory(QStringLiteral("cache"));
    instance();
}

void ContentSourceManager::free()
{
    delete s_instance;
    s_instance = nullptr;
}
