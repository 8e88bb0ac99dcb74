/*
 * Shows an HTML text in a read-only view that fills the window. setContent stores the kind of
 * window and the text, then two chained timers first fit the height and afterwards place the
 * window, since centring needs the final size. Both steps branch on m_toolWindow.
 */
#include "widgets/quickinfowidget.h"

#include "widgets/clickeventtextedit.h"
#include "widgets/widgethelpers.h"
#include "widgets/windowplacement.h"

#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

QuickInfoWidget::QuickInfoWidget(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , m_view(new ClickEventTextEdit(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Description"));
    resize(650, 51);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setReadOnly(true);
    m_view->setUndoRedoEnabled(false);
    m_view->setProperty("class", QStringLiteral("tooltipclass"));
    connect(m_view, &ClickEventTextEdit::clicked, this, &QuickInfoWidget::close);
}

void QuickInfoWidget::setContent(const QString& html, bool toolWindow)
{
    m_toolWindow = toolWindow;
    if (toolWindow) {
        // Changing the window flags hides a widget that is already on screen, so showing it has to
        // come after this.
        setWindowFlags(Qt::Tool);
        m_view->setStyleSheet(QStringLiteral("border: 0;"));
    } else {
        setWindowFlags(Qt::Popup);
    }
    m_view->setHtml(html);
    // With this as the context object, a window closed and deleted in the meantime drops the
    // pending step.
    QTimer::singleShot(1, this, [this] {
        fitHeight();
        QTimer::singleShot(1, this, &QuickInfoWidget::place);
    });
}

void QuickInfoWidget::fitHeight()
{
    const QMargins margins = m_view->contentsMargins();
    // Rounded up: a fractional line would otherwise bring up a scroll bar.
    const int height = margins.top()
        + static_cast<int>(std::ceil(m_view->document()->size().height())) + margins.bottom();
    if (m_toolWindow) {
        if (const QScreen* screen = getActiveScreen(this))
            setFixedHeight(qMin(height, screen->availableGeometry().height()));
    } else {
        // Only the view gets a fixed height here; the layout passes it on to the pop-up.
        m_view->setFixedHeight(height);
    }
}

void QuickInfoWidget::place()
{
    if (m_toolWindow) {
        centerWindowOnDesktop(this);
    } else if (const QWidget* owner = parentWidget()) {
        // An owner 400 wide and a pop-up 650 wide give x = -125, an equal overhang on both sides.
        // Without a parent the pop-up is not moved.
        move(owner->mapToGlobal(
            QPoint((owner->width() - width()) / 2, (owner->height() - height()) / 2)));
    }
}

void QuickInfoWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawMenuFrame(&painter, this);
}
