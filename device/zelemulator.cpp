/*
 * Simulates a camera without using a transport: a ring of glow is computed in polar cells and
 * drawn onto a noisy frame. The constructor maps frame pixels to cells once and runs the glow long
 * enough to fill the ring. After that each scan advances the glow one step and paints it through
 * the map. Opening starts the timer by which a scan decides to refresh the battery value, so it
 * has to come before the first scan.
 */
#include "device/zelemulator.h"

#include "app/debuglogger.h"
#include "device/noisepool.h"
#include "device/zelhardwareemulator.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const char* const ParamBattery = "battery";
const char* const ParamFanOn = "fan_on";
const char* const ParamFanTimeout = "fan_timeout";
constexpr qint64 BatteryRefreshMs = 60000;

// Built at the first call and shared by all emulators in the process.
NoisePool& noise()
{
    static NoisePool pool;
    return pool;
}
} // namespace

ZelEmulator::ZelEmulator(QObject* parent)
    : ZelDevice(parent)
    , m_current(RingBufferSize, '\0')
    , m_other(RingBufferSize, '\0')
    , m_pixelMap(PixelCount, NoCell)
{
    // Post-processing starts switched off here, while the base class starts with it on.
    setProcessImage(false);
    setType(DeviceType::EMULATOR);
    buildPixelMap();
    // Start with a glowing ring.
    for (int i = 0; i < RingCount + 5; ++i)
        genInternalFrame();
    addParameter(DeviceParameter::Integer, QLatin1String(ParamBattery),
        QLatin1String(QT_TRANSLATE_NOOP("DeviceParameter", "Battery")), 0, 0, 100, true);
    addParameter(DeviceParameter::Integer, QLatin1String(ParamFanOn),
        QLatin1String(QT_TRANSLATE_NOOP("DeviceParameter", "Fan on")), 0, 0, 1, false);
    addParameter(DeviceParameter::Integer, QLatin1String(ParamFanTimeout),
        QLatin1String(QT_TRANSLATE_NOOP("DeviceParameter", "Fan timeout")), 0, 0, 255, false);
}

void ZelEmulator::buildPixelMap()
{
    for (int dy = -OuterRadius; dy < OuterRadius; ++dy) {
        for (int dx = -OuterRadius; dx < OuterRadius; ++dx) {
            // The distance is cut to a whole number, so r from 50 to 79 belongs to the ring.
            const int r = int(std::sqrt(double(dx * dx + dy * dy)));
            if (r < InnerRadius || r >= OuterRadius)
                continue;
            // Row 29 is the inner edge and row 0 the outer one: r = 50 gives 30 + 50 - 50 - 1 =
            // 29, r = 79 gives 0.
            const int row = RingCount + InnerRadius - r - 1;
            double theta = std::atan2(double(dy), double(dx));
            if (theta < 0)
                theta += 2 * M_PI;
            else if (theta >= 2 * M_PI)
                theta -= 2 * M_PI;
            // The full turn is spread over 350 columns starting at 5, which keeps clear of columns
            // 0 and 359: genInternalFrame does not write those two outside the innermost row.
            const int column = int((AngleSteps - 10) * theta / (2 * M_PI)) + 5;
            m_pixelMap[(CenterY + dy) * Width + CenterX + dx] = quint16(row * AngleSteps + column);
        }
    }
}

// New random values enter at the innermost row, and the glow spreads outwards by one row a step.
// Reading from one buffer and writing to the other keeps a step from seeing its own results. Row 0
// is not written and stays dark.
void ZelEmulator::genInternalFrame()
{
    const auto* s = reinterpret_cast<const uchar*>(m_current.constData());
    auto* t = reinterpret_cast<uchar*>(m_other.data());
    uchar* inner = t + (RingCount - 1) * AngleSteps;
    for (int c = 0; c < AngleSteps; ++c)
        inner[c] = uchar(std::rand() % 256);
    for (int j = RingCount - 2; j >= 1; --j) {
        const uchar* sj = s + j * AngleSteps;
        const uchar* below = s + (j + 1) * AngleSteps;
        uchar* tj = t + j * AngleSteps;
        // Integer division gives -1 for row 28 and -5 for row 1, so outer rows fade faster. Cells
        // of 100, 80, 90 and 110 average 95 and become 94 in row 28. The fade is below zero in
        // every row, so the sum cannot pass 255 and only the lower end is clamped.
        const int fade = (5 * j) / 30 - 5;
        for (int c = 1; c < AngleSteps - 1; ++c) {
            const int v = (sj[c] + below[c - 1] + below[c] + below[c + 1]) / 4 + fade;
            tj[c] = uchar(std::max(0, v));
        }
    }
    // From here m_current is the newest generation and m_other the one it was computed from.
    std::swap(m_current, m_other);
}

bool ZelEmulator::internalOpen()
{
    setChipId(QLatin1String(ZelHardwareEmulator::ChipId));
    setImageSize(QSize(Width, Height));
    LOG.noquote() << QStringLiteral("Emulator opened: %1 (%2x%3)")
                         .arg(chipId())
                         .arg(imageSize().width())
                         .arg(imageSize().height());
    // makeScan asks this timer for the elapsed time, which is undefined for a timer that was not
    // started.
    m_refreshTimer.start();
    return readParams();
}

bool ZelEmulator::readParams()
{
    LOG.noquote() << QStringLiteral("Emulator: read params");
    // Gives 20 to 99, so the battery never appears empty or full.
    setParameter(QLatin1String(ParamBattery), std::rand() % 80 + 20);
    emit parametersChanged();
    return true;
}

bool ZelEmulator::internalWriteParams(const QStringList& names)
{
    Q_UNUSED(names)
    LOG.noquote() << QStringLiteral("Emulator: write params");
    return true;
}

bool ZelEmulator::haveFan() const
{
    return findParam(QLatin1String(ParamFanOn)) != nullptr;
}

int ZelEmulator::fanTimeout() const
{
    const DeviceParameter* p = findParam(QLatin1String(ParamFanTimeout));
    return p ? p->value().toInt() : 0;
}

bool ZelEmulator::setFan(bool on)
{
    if (!haveFan())
        return true;
    return writeParams({{QLatin1String(ParamFanOn), on ? 1 : 0}});
}

void ZelEmulator::processTicker(int counter)
{
    Q_UNUSED(counter)
}

bool ZelEmulator::makeScan(QByteArray& frame, bool& compressed, bool fromBuffer)
{
    Q_UNUSED(fromBuffer)
    compressed = false;
    if (m_refreshTimer.elapsed() > BatteryRefreshMs) {
        m_refreshTimer.start();
        readParams();
    }
    LOG.noquote() << QStringLiteral("Emulator: scanning");
    genInternalFrame();

    // The frame shows the generation that the step just took as its source.
    const auto* cells = reinterpret_cast<const uchar*>(m_other.constData());
    // A buffer of its own for every frame: the one before may still be read on the GUI
    // thread, which reuse would race with (the toolkit's sharing check is not a hand-over).
    QByteArray scan(PixelCount, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(scan.data());
    NoisePool& pool = noise();
    for (int i = 0; i < PixelCount; ++i) {
        const quint16 cell = m_pixelMap.at(i);
        if (cell == NoCell) {
            out[i] = pool.next();
            continue;
        }
        uchar v = cells[cell];
        // Dark cells do not fall below the background: a cell of 10 with noise of 17 shows 17, a
        // cell of 30 stays 30.
        if (v <= 29)
            v = std::max(v, pool.next());
        out[i] = v;
    }
    // A bright square of 20 x 20 pixels to the right of the ring, whose columns end at 264. It is
    // drawn last because the loop above fills that area with noise.
    for (int y = 140; y < 160; ++y)
        std::fill(out + y * Width + 280, out + y * Width + 300, uchar(200));
    frame = scan;
    return true;
}
