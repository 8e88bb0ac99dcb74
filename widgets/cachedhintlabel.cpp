/*
 * Answers both size hints from one table shared by the labels, measuring with QLabel only when a
 * key is new.
 */
#include "widgets/cachedhintlabel.h"

#include <QHash>
#include <QTextStream>

CachedHintLabel::Hints CachedHintLabel::hints() const
{
    // The font and the margins come with the style sheet.
    ensurePolished();
    const QMargins margins = contentsMargins();
    // Whatever affects the measured size belongs in the key, or labels that differ in it would
    // share one entry.
    QString key;
    QTextStream(&key) << font().key() << '|' << logicalDpiY() << '|' << margins.left() << ','
                      << margins.top() << ',' << margins.right() << ',' << margins.bottom() << '|'
                      << margin() << '|' << indent() << '|' << frameWidth() << '|'
                      << int(alignment()) << '|' << wordWrap() << '|' << int(textFormat()) << '|'
                      << text();
    static QHash<QString, Hints> measured;
    auto found = measured.constFind(key);
    // Both calls name QLabel, as the overrides would lead back here.
    if (found == measured.constEnd())
        found = measured.insert(key, {QLabel::sizeHint(), QLabel::minimumSizeHint()});
    return *found;
}

QSize CachedHintLabel::sizeHint() const
{
    return hints().size;
}

QSize CachedHintLabel::minimumSizeHint() const
{
    return hints().minimum;
}
