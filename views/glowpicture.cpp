#include "views/glowpicture.h"

#include <QTransform>
#include <QVector>
#include <QtMath>

#include <algorithm>

QImage clearWhiteBackground(const QImage& picture)
{
    // Opaque white is the same word premultiplied or not, and no other colour premultiplies
    // to it: one conversion, then one pass.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb white = qRgb(255, 255, 255);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == white)
                line[x] = 0;
        }
    }
    return image;
}

namespace {

// The sampling of the raster engine's scaled image drawing (qt_scale_image_32bit) of the whole
// picture onto a blank picture of the target size at the origin; what it leaves is blank.
void samplePainted(const QImage& source, QImage& target, const QRectF& targetRect)
{
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const qreal sx = targetRect.width() / qreal(sourceWidth);
    const qreal sy = targetRect.height() / qreal(sourceHeight);
    const int ix = int(0x00010000 / sx);
    const int iy = int(0x00010000 / sy);
    const int tx1 = qMax(qRound(targetRect.left()), 0);
    const int tx2 = qMin(qRound(targetRect.right()), target.width());
    const int ty1 = qMax(qRound(targetRect.top()), 0);
    const int ty2 = qMin(qRound(targetRect.bottom()), target.height());
    int h = qMax(ty2 - ty1, 0);
    int w = qMax(tx2 - tx1, 0);
    const quint32 basex = quint32(qCeil((tx1 + qreal(0.5) - targetRect.left()) * ix) - 1);
    quint32 srcy = quint32(qCeil((ty1 + qreal(0.5) - targetRect.top()) * iy) - 1);
    // Rounding may reach one pixel past the picture: that row or column stays blank.
    if (h > 0 && int((srcy + quint32(iy) * quint32(h - 1)) >> 16) >= sourceHeight)
        --h;
    if (w > 0 && int((basex + quint32(ix) * quint32(w - 1)) >> 16) >= sourceWidth)
        --w;
    // The source column of each target column, the same on every row.
    QVector<int> columns(w);
    quint32 srcx = basex;
    for (int x = 0; x < w; ++x, srcx += quint32(ix))
        columns[x] = int(srcx >> 16);
    // Drawn wider, a source pixel covers several target columns in a row: those are filled.
    QVector<int> runEnds;
    if (ix < 0x00010000) {
        for (int x = 1; x <= w; ++x) {
            if (x == w || columns.at(x) != columns.at(x - 1))
                runEnds.append(x);
        }
    }
    const int* column = columns.constData();
    const int width = target.width();
    uchar* const targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    // Drawn taller, a source row makes several target rows in a row: those are copies.
    int lastSourceRow = -1;
    const quint32* lastRow = nullptr;
    for (int y = 0; y < target.height(); ++y) {
        auto* out = reinterpret_cast<quint32*>(targetBits + y * targetStride);
        if (y < ty1 || y >= ty1 + h) {
            std::fill(out, out + width, 0u);
            continue;
        }
        const int sourceRow = int(srcy >> 16);
        srcy += quint32(iy);
        if (sourceRow == lastSourceRow) {
            std::copy(lastRow, lastRow + width, out);
            lastRow = out;
            continue;
        }
        const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(sourceRow));
        std::fill(out, out + tx1, 0u);
        quint32* row = out + tx1;
        if (runEnds.isEmpty()) {
            for (int x = 0; x < w; ++x)
                row[x] = in[column[x]];
        } else {
            int start = 0;
            for (const int end : qAsConst(runEnds)) {
                std::fill(row + start, row + end, in[column[start]]);
                start = end;
            }
        }
        std::fill(out + tx1 + w, out + width, 0u);
        lastSourceRow = sourceRow;
        lastRow = out;
    }
}

} // namespace

QImage fastScaled(const QImage& picture, const QSize& size)
{
    const bool premultiplied = picture.format() == QImage::Format_ARGB32_Premultiplied;
    const bool opaque = picture.format() == QImage::Format_RGB32;
    if (!(premultiplied || opaque) || picture.isNull() || size.isEmpty())
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (size == picture.size())
        return picture;
    // The target size and the matrix as QImage::transformed works them out.
    const int ws = picture.width();
    const int hs = picture.height();
    const QTransform matrix
        = QTransform::fromScale(qreal(size.width()) / ws, qreal(size.height()) / hs);
    const int wd = qRound(qAbs(matrix.m11()) * ws);
    const int hd = qRound(qAbs(matrix.m22()) * hs);
    // An opaque picture shrunk to less than half in either direction is sampled another way
    // by Qt; that way is left to Qt.
    if (wd == 0 || hd == 0 || (opaque && (hd * 2 < hs || wd * 2 < ws)))
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage scaled(wd, hd, picture.format());
    if (scaled.isNull())
        return scaled;
    samplePainted(picture, scaled, QRectF(0, 0, ws * matrix.m11(), hs * matrix.m22()));
    scaled.setDotsPerMeterX(picture.dotsPerMeterX());
    scaled.setDotsPerMeterY(picture.dotsPerMeterY());
    scaled.setDevicePixelRatio(picture.devicePixelRatio());
    return scaled;
}
