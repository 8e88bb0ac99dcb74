/*
 * Wraps the date pickers in a Qt::Popup window and turns both buttons into one applyFilter signal.
 * setupUi connects the on_..._clicked slots by name, so the object names in the form and the slot
 * names have to match.
 */
#include "widgets/datefilterpopup.h"

#include "ui_datefilterpopup.h"
#include "widgets/datecombowidget.h"
#include "widgets/widgethelpers.h"

#include <QPainter>

namespace {
constexpr unsigned filterFirstYear = 2012;
}

DatefilterPopup::DatefilterPopup(QWidget* parent)
    : QWidget(parent, Qt::Popup)
    , ui(std::make_unique<Ui::DatefilterPopup>())
{
    ui->setupUi(this);
    m_date = new DateComboWidget(filterFirstYear, this);
    m_date->setDate(QDate());
    m_date->setExpanding();
    ui->verticalLayout->insertWidget(0, m_date);
}

DatefilterPopup::~DatefilterPopup() = default;

void DatefilterPopup::setWithEmpty(bool on)
{
    m_date->setWithEmpty(on);
}

void DatefilterPopup::setDate(const QDate& date)
{
    m_date->setDate(date);
}

void DatefilterPopup::setShowResetButton(bool show)
{
    ui->ResetButton->setVisible(show);
}

void DatefilterPopup::on_ApplyButton_clicked()
{
    // Hiding a visible popup runs hideEvent at once, so onHide goes out before applyFilter; a
    // listener must not count on the new filter in onHide.
    hide();
    int year = 0;
    int month = 0;
    int day = 0;
    m_date->getYMD(year, month, day);
    emit applyFilter(year, month, day);
}

void DatefilterPopup::on_ResetButton_clicked()
{
    hide();
    m_date->setDate(QDate());
    emit applyFilter(0, 0, 0);
}

void DatefilterPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawMenuFrame(&painter, this);
}

void DatefilterPopup::hideEvent(QHideEvent* event)
{
    emit onHide();
    QWidget::hideEvent(event);
}
