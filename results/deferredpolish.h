#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

class QStackedWidget;
class QWidget;

// Holds back the style's polish of the widgets on the hidden pages of a stacked widget until a
// page is shown, or its looks are needed otherwise (polish()). Styling every widget of every
// page, most of which the user may never open, is much of the cost of opening a result window
// under the application's style sheet. Watches the pages' widgets from construction on, and those a
// page gets later when watch() is told; other widgets added later are polished as usual.
class DeferredPolish : public QObject
{
    Q_OBJECT

public:
    explicit DeferredPolish(QStackedWidget* pages);

    // Holds back the polish of the widgets a page got since, while the page's own is held.
    void watch(QWidget* page);
    // Polishes what was held back on the page (a page of the stacked widget).
    void polish(QWidget* page);
    // Polishes what was held back on every page.
    void polishAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release(QWidget* page);

    QStackedWidget* m_pages;
    // The page of each watched widget.
    QHash<QObject*, QWidget*> m_pageOf;
    // The widgets held back, per page, in the order the style came to them: parents first.
    QHash<QWidget*, QVector<QPointer<QWidget>>> m_held;
};
