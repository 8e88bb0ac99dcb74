/*
 * Keeps a button's text in step with the choice made in a popup. The popup holds the values, the
 * selection and the layout settings, so the setters pass straight through to it, and a choice
 * comes back through its selected signal. A press positions the popup and shows it.
 */
#include "widgets/multicolumnpopupbutton.h"

#include "widgets/multicolumnpopup.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

MultiColumnPopupButton::MultiColumnPopupButton(QWidget* parent)
    : QToolButton(parent)
    , m_popup(new MultiColumnPopup(this))
{
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    // The empty menu only makes the style draw the drop-down arrow; it never opens.
    setMenu(new QMenu(this));
    connect(m_popup, &MultiColumnPopup::selected, this, &MultiColumnPopupButton::onPopupSelected);
}

void MultiColumnPopupButton::setValues(const QStringList& values)
{
    m_popup->setValues(values);
}

void MultiColumnPopupButton::setSelectedValue(const QString& value)
{
    m_popup->setSelectedValue(value);
}

void MultiColumnPopupButton::setSelectedIndex(int index)
{
    m_popup->setSelectedIndex(index);
}

void MultiColumnPopupButton::setColumnCount(int count)
{
    m_popup->setColumnCount(count);
}

void MultiColumnPopupButton::setWithEmpty(bool on)
{
    m_popup->setWithEmpty(on);
}

void MultiColumnPopupButton::setEmptyValueName(const QString& name)
{
    m_popup->setEmptyValueName(name);
    // An index of -1 means that nothing is selected, so the new name replaces the text at once and
    // goes out as the value.
    if (m_popup->selectedIndex() == -1) {
        setText(name);
        emit valueChanged(name);
    }
}

int MultiColumnPopupButton::selectedIndex() const
{
    return m_popup->selectedIndex();
}

void MultiColumnPopupButton::onPopupSelected(const QString& text)
{
    setText(text);
    emit valueChanged(this->text());
    emit indexChanged(m_popup->selectedIndex());
}

void MultiColumnPopupButton::mousePressEvent(QMouseEvent* event)
{
    // The layout is brought up to date first because the clamping below reads the popup's width
    // and height.
    m_popup->updateLayout();
    QPoint pos = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = QGuiApplication::screenAt(pos)) {
        const QSize available = screen->availableSize();
        pos.setX(qMin(pos.x(), available.width() - m_popup->width()));
        pos.setY(qMin(pos.y(), available.height() - m_popup->height()));
    }
    m_popup->move(pos);
    m_popup->show();
    // The press is not passed on to QToolButton, whose InstantPopup mode would open the empty
    // menu.
    event->accept();
    update();
}

void MultiColumnPopupButton::leaveEvent(QEvent* event)
{
    update();
    QToolButton::leaveEvent(event);
}
