/*
 * Declares a camera that computes its frames itself and fills in the ZelDevice hooks without
 * hardware. The constants tie the polar glow cells to the frame's pixels, and the pixel map and
 * both glow buffers are sized from them.
 */
#pragma once

#include "device/zeldevice.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QVector>

// The emulated camera: a 370 x 285 frame with a flickering glow ring, three parameters and a
// pretended fan.
class ZelEmulator : public ZelDevice
{
    Q_OBJECT

public:
    static constexpr const char* ModelId = "emulator";
    static constexpr int Width = 370;
    static constexpr int Height = 285;
    static constexpr int CenterX = 185;
    static constexpr int CenterY = 142;
    static constexpr int PixelCount = Width * Height;
    static constexpr int AngleSteps = 360;
    // Has to equal OuterRadius - InnerRadius, here 80 - 50 = 30, or the pixel map would point
    // outside the ring buffer or leave rows unused.
    static constexpr int RingCount = 30;
    static constexpr int RingBufferSize = AngleSteps * RingCount;
    static constexpr int InnerRadius = 50;
    static constexpr int OuterRadius = 80;
    // Lies above the largest cell index, 30 * 360 - 1 = 10799, so it cannot be mistaken for a
    // cell.
    static constexpr quint16 NoCell = 0xFFFF;

    explicit ZelEmulator(QObject* parent = nullptr);

    bool readParams() override;
    bool haveFan() const override;
    int fanTimeout() const override;
    bool setFan(bool on) override;

public slots:
    void processTicker(int counter) override;

protected:
    bool internalOpen() override;
    bool makeScan(QByteArray& frame, bool& compressed, bool fromBuffer) override;
    bool internalWriteParams(const QStringList& names) override;

private:
    void buildPixelMap();
    void genInternalFrame();

    QByteArray m_current;
    QByteArray m_other;
    QVector<quint16> m_pixelMap;
    QElapsedTimer m_refreshTimer;
};
