#include "app/pdfcompression.h"

#include <zlib.h>

namespace {
thread_local int t_scopes = 0;
} // namespace

QuickPdfCompression::QuickPdfCompression()
{
    ++t_scopes;
}

QuickPdfCompression::~QuickPdfCompression()
{
    --t_scopes;
}

bool QuickPdfCompression::active()
{
    return t_scopes > 0;
}

// The engine offers no choice of level: it starts each compression with deflateInit() at the
// default level. The program defines zlib's deflateInit_ (what that macro calls) itself, so that
// the engine's calls reach this definition before zlib's; it is zlib's own definition with the
// level replaced while a scope lives on the calling thread. A program that links this file does
// so for every caller of deflateInit(), which keeps its level everywhere else.
extern "C" __attribute__((visibility("default"))) int deflateInit_(
    z_streamp stream, int level, const char* version, int streamSize)
{
    if (level == Z_DEFAULT_COMPRESSION && QuickPdfCompression::active())
        level = Z_BEST_SPEED;
    // zlib's memory level for deflateInit() (DEF_MEM_LEVEL in its zutil.h).
    constexpr int DefaultMemoryLevel = 8;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, DefaultMemoryLevel,
        Z_DEFAULT_STRATEGY, version, streamSize);
}
