/*
 * Joins three pop-up buttons into one date entry. The buttons alone hold the chosen parts: index
 * -1 is an empty part, day and month indexes are one below their number, and the year is read from
 * the button's text because its list runs from newest to oldest. Changes arrive in indexChanged,
 * which fits the day to the month before it emits dateChanged.
 */
#include "widgets/datecombowidget.h"

#include "app/utils.h"
#include "widgets/multicolumnpopupbutton.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

namespace {
constexpr int oldestYear = 1922;

// Up to 14 years go into one column, 15 to 29 into five and 30 or more into ten.
int yearColumns(int years)
{
    if (years > 29)
        return 10;
    if (years < 15)
        return 1;
    return 5;
}

// A button that is not hidden is shown (or will be, with the widget): showing it again while
// the widget is not on screen would only style it and its popup before they are needed.
void setButtonShown(QWidget* button, bool shown)
{
    // isHidden is the opposite of shown, so unequal values mean the button is already as wanted.
    if (shown != button->isHidden())
        return;
    button->setVisible(shown);
}
} // namespace

DateComboWidget::DateComboWidget(unsigned firstYear, QWidget* parent)
    : QWidget(parent)
    , m_day(new MultiColumnPopupButton(this))
    , m_month(new MultiColumnPopupButton(this))
    , m_year(new MultiColumnPopupButton(this))
{
    // The list has 31 days whatever the month; indexChanged corrects a day the month lacks.
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
    m_day->setValues(days);
    m_day->setColumnCount(7);

    QStringList months;
    for (int month = 0; month < 12; ++month)
        months << getMonthName(month);
    m_month->setValues(months);
    m_month->setColumnCount(1);

    // Has to be set before setYears, which counts down to it.
    m_firstYear = firstYear == 0 ? oldestYear : int(firstYear);
    setYears(QDate::currentDate().year() + 2);

    // Connected after the lists are filled, so that nothing the filling emits is passed on as a
    // date change.
    for (MultiColumnPopupButton* button : {m_day, m_month, m_year})
        connect(
            button, &MultiColumnPopupButton::indexChanged, this, &DateComboWidget::indexChanged);

    m_day->setEmptyValueName(tr("DD"));
    m_month->setEmptyValueName(tr("MM"));
    m_year->setEmptyValueName(tr("YYYY"));

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_day);
    layout->addWidget(m_month);
    layout->addWidget(m_year);
    setDate(QDate());
}

void DateComboWidget::setYears(int newest)
{
    // Read before the list is replaced. 0 stands for no year picked.
    const int chosen = m_year->selectedIndex() == -1 ? 0 : m_year->text().toInt();
    QStringList years;
    for (int year = newest; year >= m_firstYear; --year)
        years << QString::number(year);
    m_year->setValues(years);
    m_year->setColumnCount(yearColumns(years.size()));
    // A year no longer listed is not found and gives -1, which empties the picker: 2027 goes when
    // the list now ends at 2026. The 0 for no year ends the same way.
    m_year->setSelectedIndex(years.indexOf(QString::number(chosen)));
}

void DateComboWidget::endYearsAtThisYear()
{
    setYears(QDate::currentDate().year());
}

void DateComboWidget::setDate(const QDate& date)
{
    if (!date.isValid()) {
        m_year->setSelectedIndex(-1);
        m_month->setSelectedIndex(-1);
        m_day->setSelectedIndex(-1);
        return;
    }
    // The day comes last: set while an old February was still chosen, a 31 could be cut to 28 by
    // indexChanged and stay so.
    m_year->setSelectedValue(QString::number(date.year()));
    m_month->setSelectedIndex(date.month() - 1);
    m_day->setSelectedIndex(date.day() - 1);
}

// Hidden pickers count as well, so a selection of month and year alone gives a null date while the
// day is unset; getYMD returns such partial dates.
QDate DateComboWidget::getDate() const
{
    if (isEmpty())
        return QDate();
    int year = 0;
    int month = 0;
    int day = 0;
    getYMD(year, month, day);
    return QDate(year, month, day);
}

void DateComboWidget::getYMD(int& year, int& month, int& day) const
{
    year = m_year->selectedIndex() == -1 ? 0 : m_year->text().toInt();
    // An empty picker's -1 turns into 0 without a special case.
    month = m_month->selectedIndex() + 1;
    day = m_day->selectedIndex() + 1;
}

bool DateComboWidget::isEmpty() const
{
    return m_year->selectedIndex() == -1 || m_month->selectedIndex() == -1
        || m_day->selectedIndex() == -1;
}

void DateComboWidget::setWithEmpty(bool on)
{
    for (MultiColumnPopupButton* button : {m_day, m_month, m_year})
        button->setWithEmpty(on);
}

// Changes only what is shown; a hidden picker keeps its value, and getYMD still returns it.
void DateComboWidget::setDateSelectType(int type)
{
    setButtonShown(m_day, type != MonthYear && type != MonthOnly && type != YearOnly);
    setButtonShown(m_month, type != YearOnly);
    setButtonShown(m_year, type != MonthOnly);
    m_selectType = type;
}

void DateComboWidget::setExpanding()
{
    const QSizePolicy::Policy vertical = m_day->sizePolicy().verticalPolicy();
    for (MultiColumnPopupButton* button : {m_day, m_month, m_year})
        button->setSizePolicy(QSizePolicy::Expanding, vertical);
}

void DateComboWidget::indexChanged(int)
{
    // The length of February depends on the year, so the day is checked only once all three parts
    // are set.
    if (!isEmpty()) {
        int year = 0;
        int month = 0;
        int day = 0;
        getYMD(year, month, day);
        // For 31 February 2023 this is 28, and the day moves to index 27.
        const int days = QDate(year, month, 1).daysInMonth();
        if (day > days) {
            // One announcement for the whole change.
            const QSignalBlocker blocker(m_day);
            m_day->setSelectedIndex(days - 1);
        }
    }
    emit dateChanged();
}
