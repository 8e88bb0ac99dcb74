#include "app/pdfcompression.h"
#include "testsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <thread>
#include <zlib.h>

namespace {

// Text of the kind a report's page holds: numbers, repeated words.
QByteArray sample()
{
    QByteArray text;
    for (int i = 0; i < 4000; ++i)
        text += QByteArray::number(i * 7.123457, 'f', 6) + " 3.00010774 re\nf\n";
    return text;
}

// What deflateInit() makes of the bytes, at the default level as Qt's PDF engine calls it.
QByteArray deflatedAt(const QByteArray& bytes, int level = Z_DEFAULT_COMPRESSION)
{
    z_stream stream {};
    if (deflateInit(&stream, level) != Z_OK)
        return QByteArray();
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

QByteArray compressedAt(const QByteArray& bytes, int level)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(int(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()), level)
        != Z_OK)
        return QByteArray();
    out.resize(int(size));
    return out;
}

// A page of table-like text and rules, as Qt's engine writes it.
QByteArray writtenPdf()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("test"));
        QPainter painter(&writer);
        for (int row = 0; row < 60; ++row) {
            for (int column = 0; column < 6; ++column) {
                const QRectF cell(100 + column * 300, 100 + row * 50, 300, 50);
                painter.fillRect(QRectF(cell.topLeft(), QSizeF(300, 3)), Qt::gray);
                painter.fillRect(QRectF(cell.topLeft(), QSizeF(3, 50)), Qt::gray);
                painter.drawText(cell, QString::number(row * 6.25 + column, 'f', 2));
            }
        }
    }
    return bytes;
}

// The compressed streams of a PDF, as written and inflated (the engine writes their lengths as
// objects of their own, so a stream ends where "endstream" follows it).
QList<QPair<QByteArray, QByteArray>> streams(const QByteArray& pdf)
{
    QList<QPair<QByteArray, QByteArray>> found;
    for (int at = pdf.indexOf("/FlateDecode"); at >= 0; at = pdf.indexOf("/FlateDecode", at + 1)) {
        const int begin = pdf.indexOf("stream\n", at) + 7;
        const int end = pdf.indexOf("endstream", begin);
        if (begin < 7 || end < 0)
            break;
        QByteArray packed = pdf.mid(begin, end - begin);
        if (packed.endsWith('\n'))
            packed.chop(1);
        QByteArray plain(1 << 22, '\0');
        uLongf size = uLongf(plain.size());
        if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size()))
            != Z_OK)
            continue;
        plain.resize(int(size));
        found.append({packed, plain});
    }
    return found;
}

} // namespace

class TestPdfCompression : public QObject
{
    Q_OBJECT

private slots:
    // The level changes inside a scope on its thread only, and not after it.
    void levelFollowsTheScope()
    {
        const QByteArray text = sample();
        const QByteArray usual = compressedAt(text, Z_DEFAULT_COMPRESSION);
        const QByteArray fastest = compressedAt(text, Z_BEST_SPEED);
        const QByteArray best = compressedAt(text, Z_BEST_COMPRESSION);
        QVERIFY(usual != fastest && best != fastest);
        QCOMPARE(deflatedAt(text), usual);
        QVERIFY(!QuickPdfCompression::active());
        {
            const QuickPdfCompression quick;
            QVERIFY(QuickPdfCompression::active());
            QCOMPARE(deflatedAt(text), fastest);
            // An explicit level is kept.
            QCOMPARE(deflatedAt(text, Z_BEST_COMPRESSION), best);
            QByteArray elsewhere;
            std::thread other([&] { elsewhere = deflatedAt(text); });
            other.join();
            QCOMPARE(elsewhere, usual);
            {
                const QuickPdfCompression nested;
                QCOMPARE(deflatedAt(text), fastest);
            }
            QCOMPARE(deflatedAt(text), fastest);
        }
        QVERIFY(!QuickPdfCompression::active());
        QCOMPARE(deflatedAt(text), usual);
    }

    // A PDF written in the scope holds the same streams, compressed at the fastest level.
    void pdfHoldsTheSamePages()
    {
        const QByteArray usual = writtenPdf();
        QByteArray quick;
        {
            const QuickPdfCompression scope;
            quick = writtenPdf();
        }
        const auto usualStreams = streams(usual);
        const auto quickStreams = streams(quick);
        QVERIFY(!usualStreams.isEmpty());
        QCOMPARE(quickStreams.size(), usualStreams.size());
        bool faster = false;
        for (int i = 0; i < usualStreams.size(); ++i) {
            QCOMPARE(quickStreams.at(i).second, usualStreams.at(i).second);
            const QByteArray& plain = quickStreams.at(i).second;
            if (plain.size() > 100000) {
                QCOMPARE(quickStreams.at(i).first, compressedAt(plain, Z_BEST_SPEED));
                QCOMPARE(usualStreams.at(i).first, compressedAt(plain, Z_DEFAULT_COMPRESSION));
                faster = true;
            }
        }
        // The page's own stream is large enough for the levels to differ.
        QVERIFY(faster);
    }
};

GLIMORA_TEST_MAIN(TestPdfCompression)
#include "tst_pdfcompression.moc"
