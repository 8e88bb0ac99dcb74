#pragma once

#include <QCache>
#include <QObject>
#include <QString>

class QSvgRenderer;

// The one cache of parsed SVG renderers behind SVGCache: at most 100, least recently used
// dropped first. Created on first use, deleted at program exit.
class SVGCacheInternal : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRenderers = 100;

    static SVGCacheInternal* instance();

    // The renderer of the path, parsed on first use; it may be deleted by a later call.
    QSvgRenderer* get(const QString& path);

private:
    SVGCacheInternal();
    ~SVGCacheInternal() override;
    static void destroy();

    QCache<QString, QSvgRenderer> m_cache;
};
