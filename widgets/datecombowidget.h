#pragma once

#include <QDate>
#include <QWidget>

class MultiColumnPopupButton;

// Day, month and year pickers side by side, each of which may be left empty, for entering a
// date or a partial date without a calendar.
class DateComboWidget : public QWidget
{
    Q_OBJECT

public:
    // Which pickers are shown; any other value shows all three.
    enum DateSelectType {
        DayMonthYear = 0,
        MonthYear = 1,
        MonthOnly = 2,
        YearOnly = 3,
    };

    // The years run from two after the current one down to firstYear (1922 for 0).
    explicit DateComboWidget(unsigned firstYear = 0, QWidget* parent = nullptr);
    // For a birthday: the years end at the current one. A chosen later year is dropped.
    void endYearsAtThisYear();

    // An invalid date empties the pickers; a year missing from the list keeps the year picked.
    void setDate(const QDate& date);
    // A null date unless all three parts are set.
    QDate getDate() const;
    // Unset parts give 0.
    void getYMD(int& year, int& month, int& day) const;
    // True when any part is unset, shown or not.
    bool isEmpty() const;
    void setWithEmpty(bool on);
    void setDateSelectType(int type);
    int dateSelectType() const { return m_selectType; }
    void setExpanding();

    MultiColumnPopupButton* dayButton() const { return m_day; }
    MultiColumnPopupButton* monthButton() const { return m_month; }
    MultiColumnPopupButton* yearButton() const { return m_year; }

signals:
    void dateChanged();

private slots:
    void indexChanged(int index);

private:
    void setYears(int newest);

    MultiColumnPopupButton* m_day;
    MultiColumnPopupButton* m_month;
    MultiColumnPopupButton* m_year;
    int m_selectType = DayMonthYear;
    int m_firstYear = 0;
};
