/*
 * Places numbered notes on a spine picture by pairing each entry with an anchor from a fixed
 * table. load gets the anchor indices from anchorSequence and looks up colour and position in
 * anchors(), which converts the table once to fractions of the picture.
 */
#include "views/vertebraswidget.h"

#include "document/system.h"
#include "views/viewkeys.h"

namespace {
// The anchors in picture units of a 190 x 632 spine picture.
struct Anchor
{
    // Holds no alpha; QColor::fromRgb ignores it and makes the colour opaque.
    QRgb colour;
    double x;
    double y;
};

constexpr Anchor AnchorTable[VertebrasWidget::AnchorCount] = {
    {0xffc922, 107, 8.5},
    {0xffc922, 116, 25.5},
    {0xffc922, 127, 39.5},
    {0xffc922, 133, 54},
    {0xffc922, 141, 68.5},
    {0xffc922, 148, 84},
    {0xffc922, 152, 102.5},
    {0x00b3c8, 149, 122},
    {0x00b3c8, 143, 145},
    {0x00b3c8, 134, 164},
    {0x00b3c8, 124, 181.5},
    {0x00b3c8, 114, 203.5},
    {0x00b3c8, 108, 222},
    {0x00b3c8, 103, 242.5},
    {0x00b3c8, 109, 265.5},
    {0x00b3c8, 117, 287},
    {0x00b3c8, 127, 309},
    {0x00b3c8, 138, 332.5},
    {0x00b3c8, 153, 357.5},
    {0xccdb00, 169, 382.5},
    {0xccdb00, 181, 414},
    {0xccdb00, 187, 443.5},
    {0xccdb00, 187, 474},
    {0xccdb00, 181, 505},
    {0xff5000, 123, 563},
    {0xa86ac6, 81, 615.5},
};
constexpr double PictureWidth = 190;
constexpr double PictureHeight = 632;
} // namespace

VertebrasWidget::VertebrasWidget(QWidget* parent)
    : ImageNotesWidget(parent)
{
    setVectorImage(QString::fromLatin1(ViewKeys::VertebrasPicture));
}

const QVector<QPair<QColor, QPointF>>& VertebrasWidget::anchors()
{
    // Built on the first call and kept, so the returned reference stays valid. Anchor 0 at (107,
    // 8.5) becomes about (0.563, 0.013).
    static const QVector<QPair<QColor, QPointF>> table = [] {
        QVector<QPair<QColor, QPointF>> list;
        for (const Anchor& anchor : AnchorTable) {
            list.append(qMakePair(QColor::fromRgb(anchor.colour),
                QPointF(anchor.x / PictureWidth, anchor.y / PictureHeight)));
        }
        return list;
    }();
    return table;
}

// With the skip a round has 25 anchors instead of 26: note 21 sits at anchor 21, note 22 at 23,
// note 24 at 25, and note 25 starts again at 0.
QVector<int> VertebrasWidget::anchorSequence(int count, bool skipAnchor22)
{
    QVector<int> sequence;
    int anchor = 0;
    for (int i = 0; i < count; ++i) {
        sequence.append(anchor);
        ++anchor;
        if (skipAnchor22 && anchor == SkippedAnchor)
            ++anchor;
        if (anchor >= AnchorCount)
            anchor = 0;
    }
    return sequence;
}

bool VertebrasWidget::load(const QVector<System*>& vertebras, bool skipAnchor22)
{
    // Runs even for an empty list, so the notes of the previous session do not remain.
    clear();
    const QVector<int> sequence = anchorSequence(vertebras.size(), skipAnchor22);
    const auto& table = anchors();
    for (int i = 0; i < vertebras.size(); ++i) {
        const System* entry = vertebras.at(i);
        const auto& anchor = table.at(sequence.at(i));
        // A null entry still gets a note, with an empty name, so the entries after it keep their
        // anchors.
        addValue(entry ? entry->name() : QString(), anchor.first, anchor.second);
    }
    update();
    return !vertebras.isEmpty();
}
