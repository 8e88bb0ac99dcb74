/*
 * Stops the polish events of widgets on pages that are not current and sends them again when the
 * page is released. The constructor and watch() install this object as event filter, and
 * eventFilter() queues what it stops in m_held. A page's key in m_held is also its state: while it
 * is there polish is held, and once release() takes it out the page is never held again.
 */
#include "results/deferredpolish.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QStackedWidget>

DeferredPolish::DeferredPolish(QStackedWidget* pages)
    : QObject(pages)
    , m_pages(pages)
{
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        if (page == pages->currentWidget())
            continue;
        m_pageOf.insert(page, page);
        page->installEventFilter(this);
        const QList<QWidget*> children = page->findChildren<QWidget*>();
        for (QWidget* child : children) {
            m_pageOf.insert(child, page);
            child->installEventFilter(this);
        }
        m_held.insert(page, {});
    }
    // Whatever makes a page current, it is styled before it is painted.
    connect(pages, &QStackedWidget::currentChanged, this,
        [this](int index) { polish(m_pages->widget(index)); });
}

void DeferredPolish::watch(QWidget* page)
{
    // A page that was current at construction or is already released has no key here, so its new
    // widgets are polished as usual.
    if (!page || !m_held.contains(page))
        return;
    const QList<QWidget*> children = page->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (m_pageOf.contains(child))
            continue;
        m_pageOf.insert(child, page);
        child->installEventFilter(this);
    }
}

void DeferredPolish::polish(QWidget* page)
{
    if (page && m_held.contains(page))
        release(page);
}

void DeferredPolish::polishAll()
{
    const QList<QWidget*> pages = m_held.keys();
    for (QWidget* page : pages)
        release(page);
}

void DeferredPolish::release(QWidget* page)
{
    const QVector<QPointer<QWidget>> held = m_held.take(page);
    // Widgets gone since have taken their filter with them; those left are looked up afresh.
    QList<QWidget*> watched = page->findChildren<QWidget*>();
    watched.append(page);
    for (QWidget* widget : qAsConst(watched)) {
        widget->removeEventFilter(this);
        m_pageOf.remove(widget);
    }
    // The event the style would have had, parents first, as Qt sends it.
    for (const QPointer<QWidget>& widget : held) {
        if (!widget)
            continue;
        // Qt marks a widget as polished before it sends the event, so ensurePolished() would not
        // repeat the one that was stopped.
        QEvent polish(QEvent::Polish);
        QCoreApplication::sendEvent(widget, &polish);
    }
}

bool DeferredPolish::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        QWidget* page = m_pageOf.value(watched);
        if (page && m_held.contains(page)) {
            // Kept as a guarded pointer, because the widget may be deleted before release()
            // reaches it.
            m_held[page].append(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
