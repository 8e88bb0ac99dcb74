#pragma once

#include <QObject>

// The content sources: the service's JSON-RPC sources and the two download sources with their
// cache (completed by the server issue).
class ContentSourceManager : public QObject
{
    Q_OBJECT

public:
    static ContentSourceManager* instance();
    // Makes the "webcache" and "cache" folders and the download sources, and prunes the cache.
    static void init();
    static void free();

private:
    ContentSourceManager();
    ~ContentSourceManager() override;
};
