#pragma once

#include <QIODevice>
#include <QPointer>

// A pass-through stream over an open device that keeps the XOR of every byte read and of
// every byte written. Closing it leaves the inner device open.
class ChecksumDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit ChecksumDevice(QIODevice* inner, QObject* parent = nullptr);

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    void close() override;

    quint8 checksumR() const { return m_readChecksum; }
    quint8 checksumW() const { return m_writeChecksum; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 len) override;

private:
    QPointer<QIODevice> m_inner;
    quint8 m_readChecksum = 0;
    quint8 m_writeChecksum = 0;
};
