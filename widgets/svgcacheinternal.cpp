/*
 * Keeps parsed renderers by path in a single object created on demand. get returns a stored
 * renderer or parses and stores a new one, and the cache owns them all.
 */
#include "widgets/svgcacheinternal.h"

#include <QCoreApplication>
#include <QSvgRenderer>

namespace {
SVGCacheInternal* s_instance = nullptr;
} // namespace

SVGCacheInternal::SVGCacheInternal()
    : m_cache(MaxRenderers)
{
}

SVGCacheInternal::~SVGCacheInternal() = default;

void SVGCacheInternal::destroy()
{
    delete s_instance;
    // Cleared so that a later instance() would not return the deleted object.
    s_instance = nullptr;
}

SVGCacheInternal* SVGCacheInternal::instance()
{
    if (!s_instance) {
        s_instance = new SVGCacheInternal();
        // Renderers are GUI objects: they go with the application, before its statics.
        qAddPostRoutine(&SVGCacheInternal::destroy);
    }
    return s_instance;
}

QSvgRenderer* SVGCacheInternal::get(const QString& path)
{
    if (QSvgRenderer* renderer = m_cache.object(path))
        return renderer;
    auto* renderer = new QSvgRenderer(path);
    // Each renderer costs 1, so the limit counts renderers. An item within the limit is not
    // dropped by its own insertion, so the pointer is still valid on return.
    m_cache.insert(path, renderer, 1);
    return renderer;
}
