#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

class DateComboWidget;
class QPlotSymbolicAxis;
class QPlotWidget;

// A person's three biorhythm cycles day by day over a span of months: physical (23 days),
// emotional (28) and intellectual (33), each a sine in percent counted from the birthday.
class BiorhythmsForm : public QWidget
{
    Q_OBJECT

public:
    struct Cycle
    {
        const char* name;
        int period;
    };
    static const Cycle Cycles[3];

    // The days of a span: from the first day of the earlier month to the last day of the
    // later one, both in the year; months counts them.
    struct Span
    {
        QDate first;
        QDate last;
        int months = 1;
    };

    // A standalone form is a window of its own with a close button.
    explicit BiorhythmsForm(bool standalone = false, QWidget* parent = nullptr);

    void setBirthday(const QDate& date);

    // 100 x sin(2 pi x days / period); days before the birthday count negative.
    static double cycleValue(qint64 days, int period);
    static Span span(int startMonth, int endMonth, int year);
    // The day of the month ("dd") every months-th day counted from the first, else empty.
    static QStringList dayLabels(const Span& span);
    // The labels the day axis draws for marks of markWidth pixels, measured with metrics:
    // those of dayLabels where they keep apart, else every second, third, ... of them, so
    // that day numbers stay under a narrow chart.
    static QStringList fittingDayLabels(
        const Span& span, const QFontMetrics& metrics, double markWidth);
    // The least room between two day numbers.
    static constexpr int LabelGap = 3;

    QPlotWidget* chart() const { return m_chart; }
    DateComboWidget* birthdayPicker() const { return m_birthday; }
    DateComboWidget* startPicker() const { return m_start; }
    DateComboWidget* endPicker() const { return m_end; }

public slots:
    void refreshPlot();

private:
    QPlotWidget* m_chart;
    DateComboWidget* m_birthday;
    DateComboWidget* m_start;
    DateComboWidget* m_end;
    QPlotSymbolicAxis* m_dayAxis;
};
