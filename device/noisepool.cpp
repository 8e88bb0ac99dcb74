/*
 * Draws the whole noise table once, so next() merely reads it.
 */
#include "device/noisepool.h"

NoisePool::NoisePool()
    : m_bytes(drawNoiseTable(NoiseClamp::ByteCap))
{
}
