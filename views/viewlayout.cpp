/*
 * Wraps views in scroll areas and splitters and puts them into the owner's layout. The two
 * functions chain: the scroll area from inScrollArea can be passed to place as the widget.
 */
#include "views/viewlayout.h"

#include "widgets/legendwidget.h"
#include "widgets/widgethelpers.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QSplitter>

namespace ViewLayout {

LegendWidget* place(QWidget* parent, QWidget* widget, bool withLegend, int insertIndex)
{
    QWidget* placed = widget;
    LegendWidget* legend = nullptr;
    QSplitter* splitter = nullptr;
    if (withLegend) {
        splitter = new QSplitter(parent);
        splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        splitter->addWidget(widget);
        splitter->addWidget(LegendWidget::createLegendWidget(&legend));
        decorateSplitter(splitter);
        placed = splitter;
    }
    // Without a parent or a layout nothing is inserted, yet the legend is still created and
    // returned.
    if (QLayout* layout = parent ? parent->layout() : nullptr) {
        auto* box = qobject_cast<QBoxLayout*>(layout);
        if (insertIndex != -1 && box)
            box->insertWidget(insertIndex, placed);
        else
            layout->addWidget(placed);
    }
    if (splitter)
        splitter->setSizes({1000, 200});
    return legend;
}

QWidget* inScrollArea(QWidget* parent, QWidget* view)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Hands ownership of the view to the scroll area, whatever parent it had before.
    scroll->setWidget(view);
    return scroll;
}

} // namespace ViewLayout
