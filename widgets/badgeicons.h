#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QAction;
class QWidget;

// Tool icons that carry a number: a count badge, and a round download progress icon. GUI
// thread only.

// The icon of the path, with a badge showing the count when it is 1 or more.
void setOnOffIconCounter(QAction* action, const QString& iconPath, const QSize& size, int count,
    bool whiteText, bool small);
// Paints a count badge into the top-right corner of the pixmap.
QPixmap RenderCounter(QPixmap pixmap, int count, bool whiteText, bool small);
// A round download progress icon of the size (percent limited to 0..100), kept in the
// toolkit's pixmap cache.
QPixmap getDownloadIcon(QWidget* widget, int size, int percent, bool dark);
