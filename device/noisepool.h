#pragma once

#include "capture/mathhelpers.h"

#include <QtGlobal>

#include <array>
#include <atomic>

// A ring of 1000 noise bytes (0..20, negative draws capped like high ones) drawn once from a
// normal distribution around 10 and then handed out in turn: cheap noise for synthetic frames.
class NoisePool
{
public:
    static constexpr int Size = NoiseTableSize;
    static constexpr uchar MaxValue = NoiseMax;

    NoisePool();

    uchar next()
    {
        return m_bytes[size_t(m_cursor.fetch_add(1, std::memory_order_relaxed) % Size)];
    }

private:
    std::array<uchar, Size> m_bytes;
    std::atomic<quint64> m_cursor {0};
};
