#pragma once

// Qt's PDF engine compresses every page at zlib's default level, and for a long report that
// compression is about a quarter of the time the PDF takes. While a QuickPdfCompression lives,
// what the engine compresses on its thread is compressed at zlib's fastest level instead: the
// same pages in files about a sixth larger. Compression on other threads, and on this one once
// the scope has ended, stays zlib's own.
class QuickPdfCompression
{
public:
    QuickPdfCompression();
    ~QuickPdfCompression();
    QuickPdfCompression(const QuickPdfCompression&) = delete;
    QuickPdfCompression& operator=(const QuickPdfCompression&) = delete;

    // Whether one lives on the calling thread.
    static bool active();
};
