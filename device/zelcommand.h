#pragma once

#include <QString>
#include <QtGlobal>

// One command of the four-byte protocol of the first two camera generations: the frame
// (code, two parameter bytes, their XOR), the size of the response block that follows the
// acknowledgement (its last byte the XOR of the others) and the parsed fields.
class ZelCommand
{
public:
    static constexpr int FrameSize = 4;
    // The largest response of any command.
    static constexpr int MaxResponseSize = 17;

    virtual ~ZelCommand();

    QString getCommandName() const { return m_name; }
    // The parsed fields for the log.
    virtual QString debugPrint() const = 0;
    virtual void prepareCommand(uchar* buffer, int& length) const;
    // Bytes of the response block, check byte included; 0 for none.
    virtual int getResponseSize() const;
    // Checks the block (long enough, last byte the XOR of the others); parses nothing here.
    virtual bool parseResponse(const uchar* buffer, int length);
    virtual void resetParams();

    // Writes code, parameters and their XOR; returns the frame size.
    static int FillBuf(uchar* buffer, uchar code, uchar first, uchar second);

protected:
    ZelCommand(const QString& name, uchar code, uchar first, uchar second, int responseSize);

    uchar m_first;
    uchar m_second;

private:
    QString m_name;
    uchar m_code;
    int m_responseSize;
};
