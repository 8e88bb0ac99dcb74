// Stored line-plot series: the first byte chooses the display, the rest is the stored stream
// (the Base64 text of it is what settings and documents keep). A series that loads is edited,
// painted and stored, and the stored text loads to the same points.
#include "fuzzsupport.h"
#include "widgets/linedataset.h"
#include "widgets/lineplot_p.h"

#include <QImage>
#include <QPainter>

namespace {
bool samePoints(const LineDataSet& a, const LineDataSet& b)
{
    if (a.points.size() != b.points.size())
        return false;
    for (int i = 0; i < a.points.size(); ++i) {
        const LinePlotValue& p = a.points.at(i);
        const LinePlotValue& q = b.points.at(i);
        const bool sameValue = p.value == q.value || (p.value != p.value && q.value != q.value);
        if (!sameValue || p.time != q.time || p.label != q.label)
            return false;
    }
    return true;
}

void paint(LinePlotWidgetPrivate& plot, uchar options)
{
    plot.showAsBars = options & 1;
    plot.showCalcValues = options & 2;
    plot.showSeconds = options & 4;
    plot.autoScale = options & 8;
    plot.scaleX = 1 + (options >> 4);
    plot.blockBegin = 0;
    plot.blockEnd = 3;
    QImage target(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    plot.paintTo(painter, target.rect(), options & 16, options & 32);
}
} // namespace

GLIMORA_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uchar options = data[0];
    const QByteArray stream = FuzzSupport::bytes(data + 1, size - 1);
    LineDataSet set;
    set.loadFromString(QString::fromLatin1(stream.toBase64()));

    LineDataSet copy;
    copy.loadFromString(set.toString());
    FUZZ_CHECK(samePoints(set, copy));

    LinePlotWidgetPrivate plot;
    plot.dataSets.append(set);
    set.addValues(1.0, 3);
    set.addLabel(QStringLiteral("mark"), -1);
    set.deletePoints(1, 2);
    set.undo();
    set.getMiddle();
    plot.dataSets.append(set);
    paint(plot, options);
    return 0;
}
