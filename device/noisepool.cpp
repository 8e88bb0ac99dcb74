#include "device/noisepool.h"

#include "capture/mathhelpers.h"

#include <algorithm>
#include <cmath>

NoisePool::NoisePool()
{
    for (uchar& byte : m_bytes) {
        // Negative values wrap to large bytes and are capped like high ones.
        const auto v = uchar(int(std::trunc(gaussian() * 5.0 + 10.0)));
        byte = std::min(v, MaxValue);
    }
}
