#pragma once

#include "device/zeldevice.h"

// A small camera model for the tests, speaking a one-byte protocol over any transport:
// "S" takes a picture of 4 x 2 bytes, "B" fetches the kept one, "P" reads the parameter
// "gain" (one byte), "W" and a byte writes it (answer 06).
class ReplayCamera : public ZelDevice
{
    Q_OBJECT

public:
    static constexpr const char* KeepingId = "replaycm";
    static constexpr const char* ForgettingId = "replaynk";
    static constexpr int Width = 4;
    static constexpr int Height = 2;

    explicit ReplayCamera(bool keepsPicture, QObject* parent = nullptr);

    bool readParams() override;
    bool haveFan() const override { return false; }
    int fanTimeout() const override { return 0; }
    bool setFan(bool) override { return true; }
    bool keepsLastPicture() const override { return m_keepsPicture; }

public slots:
    void processTicker(int) override { }

protected:
    bool internalOpen() override;
    bool makeScan(QByteArray& frame, bool& compressed, bool fromBuffer) override;
    bool internalWriteParams(const QStringList& names) override;

private:
    bool m_keepsPicture;
};
