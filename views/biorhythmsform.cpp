/*
 * Draws three sine curves of fixed periods, counted in days from a birthday, over a range of whole
 * months. The three date pickers feed refreshPlot, which rebuilds the chart from nothing on each
 * change: span turns the months into a first and last day, cycleValue gives the height of each
 * point, and the day's offset from the first day serves as both its x position and its label
 * index. Labels are thinned twice, by the number of months in dayLabels and by the room on the
 * axis in fittingDayLabels. Without a valid birthday or range the chart stays empty.
 */
#include "views/biorhythmsform.h"

#include "app/colortable.h"
#include "app/utilsgui.h"
#include "widgets/datecombowidget.h"
#include "widgets/flowlayout.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"
#include "widgets/windowplacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace ProgramColors;

namespace {
// Between a caption and its picker; twice that between two pickers.
constexpr int PickerSpacing = 4;
} // namespace

// The names are only marked for translation here; refreshPlot passes them through tr when it makes
// the curves, so they follow the language in use then. The order also decides the colours, which
// refreshPlot picks by the same index.
const BiorhythmsForm::Cycle BiorhythmsForm::Cycles[3] = {
    {QT_TRANSLATE_NOOP("BiorhythmsForm", "Physical cycle"), 23},
    {QT_TRANSLATE_NOOP("BiorhythmsForm", "Emotional cycle"), 28},
    {QT_TRANSLATE_NOOP("BiorhythmsForm", "Intellectual cycle"), 33},
};

BiorhythmsForm::BiorhythmsForm(bool standalone, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Biorhythms"));
    resize(732, 465);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* inner = new QWidget(this);
    outer->addWidget(inner);
    auto* layout = new QVBoxLayout(inner);

    // Each picker with its caption, in a row that goes on to a second line where the form is
    // too narrow for it: a picker never shrinks below its text.
    auto* row = new QHBoxLayout();
    auto* pickers = new FlowLayout(nullptr, 2 * PickerSpacing, PickerSpacing);
    const auto group = [inner, pickers](const QString& caption, DateComboWidget* picker) {
        auto* part = new QWidget(inner);
        auto* partLayout = new QHBoxLayout(part);
        partLayout->setContentsMargins(0, 0, 0, 0);
        partLayout->setSpacing(0);
        partLayout->addWidget(new QLabel(caption, part));
        partLayout->addSpacing(PickerSpacing);
        // The picker was made as a child of the inner widget and moves into its group, so caption
        // and picker wrap together.
        picker->setParent(part);
        partLayout->addWidget(picker);
        pickers->addWidget(part);
    };
    m_birthday = new DateComboWidget(0, inner);
    m_birthday->endYearsAtThisYear();
    m_birthday->setObjectName(QStringLiteral("BirthdayEdit"));
    group(tr("Birthday"), m_birthday);
    m_start = new DateComboWidget(0, inner);
    // The start picker offers a month only; its year is ignored and the end picker's year holds
    // for both. Both start at today's date, so the form opens on the current month.
    m_start->setDateSelectType(DateComboWidget::MonthOnly);
    m_start->setWithEmpty(false);
    m_start->setDate(QDate::currentDate());
    group(tr("Show from"), m_start);
    m_end = new DateComboWidget(0, inner);
    m_end->setDateSelectType(DateComboWidget::MonthYear);
    m_end->setWithEmpty(false);
    m_end->setDate(QDate::currentDate());
    group(tr("to"), m_end);
    row->addLayout(pickers, 1);
    if (standalone) {
        auto* close = new QToolButton(inner);
        close->setObjectName(QStringLiteral("CloseButton"));
        close->setText(tr("Close"));
        close->setToolButtonStyle(Qt::ToolButtonTextOnly);
        close->setProperty("class", QStringLiteral("btn-danger"));
        connect(close, &QToolButton::clicked, this, &QWidget::close);
        row->addWidget(close);
    }
    layout->addLayout(row);

    m_chart = new QPlotWidget(tr("Biorhythms"), inner);
    m_chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_chart->showTitle(false);
    m_chart->showLegend(true);
    // The fixed range holds every curve, as cycleValue stays between -100 and 100.
    auto* percent = new QPlotNumericAxis(QStringLiteral("%"), -100, 100, 21, 0, 0, false);
    percent->showGridLines(true);
    percent->showLabels(true);
    m_chart->setYAxis(percent);
    m_dayAxis = new QPlotSymbolicAxis(tr("Day"), QStringList());
    m_dayAxis->showGridLines(true);
    m_dayAxis->showLabels(true);
    // The labeller thins the day numbers out where they would meet.
    m_dayAxis->alwaysShowLabels(true);
    m_chart->setXAxis(m_dayAxis);
    layout->addWidget(m_chart);

    // Connected only after the starting dates are set and the chart and its axis exist, because
    // refreshPlot uses both without checking them.
    for (DateComboWidget* picker : {m_birthday, m_start, m_end})
        connect(picker, &DateComboWidget::dateChanged, this, &BiorhythmsForm::refreshPlot);

    if (standalone) {
        // A standalone form deletes itself when closed, so its creator must not keep using a plain
        // pointer to it afterwards.
        setAttribute(Qt::WA_DeleteOnClose);
        centerWindowOnDesktop(this);
    }
    refreshPlot();
}

void BiorhythmsForm::setBirthday(const QDate& date)
{
    m_birthday->setDate(date);
    refreshPlot();
}

// The sine starts at 0 on the day of birth. For a period of 28, day 7 gives 100, day 14 gives 0
// and day 21 gives -100, apart from rounding. Days before birth are negative and carry the curve
// on backwards. The period must not be 0.
double BiorhythmsForm::cycleValue(qint64 days, int period)
{
    return 100.0 * std::sin(2.0 * M_PI * double(days) / period);
}

BiorhythmsForm::Span BiorhythmsForm::span(int startMonth, int endMonth, int year)
{
    // Months in reverse order are swapped, not wrapped into the next year: November to February
    // becomes February to November of the one year.
    if (endMonth < startMonth)
        std::swap(startMonth, endMonth);
    startMonth = qBound(1, startMonth, 12);
    endMonth = qBound(1, endMonth, 12);
    Span result;
    result.first = QDate(year, startMonth, 1);
    const QDate lastMonth(year, endMonth, 1);
    // Found from the length of the last month, so leap years come out right: March to May ends on
    // 31 May and counts 3 months. A year that QDate rejects leaves both dates invalid, which
    // refreshPlot checks for.
    result.last = lastMonth.addDays(lastMonth.daysInMonth() - 1);
    result.months = endMonth - startMonth + 1;
    return result;
}

// Returns one entry per day, blank where no number is shown, so that indexes stay equal to day
// offsets. For January and February every second day is named: index 30 is 31 January and index 32
// is 02 February.
QStringList BiorhythmsForm::dayLabels(const Span& span)
{
    QStringList labels;
    const int days = int(span.first.daysTo(span.last)) + 1;
    for (int k = 0; k < days; ++k) {
        labels.append(k % span.months == 0 ? span.first.addDays(k).toString(QStringLiteral("dd"))
                                           : QString());
    }
    return labels;
}

QStringList BiorhythmsForm::fittingDayLabels(
    const Span& span, const QFontMetrics& metrics, double markWidth)
{
    QStringList labels = dayLabels(span);
    int widest = 0;
    for (const QString& label : qAsConst(labels))
        widest = qMax(widest, getFontSize(metrics, label).width());
    // Every months-th day, or a multiple of that; the first alone where not even all of the
    // days give room.
    const int count = labels.size();
    // Growing in steps of the month count lands only on days that dayLabels has named. With one
    // month, marks 5 wide and 18 needed for text and gap, the step goes 1, 2, 3, 4 and stops at
    // 20, leaving 01, 05, 09 and so on. The test against count ends the loop even for a mark width
    // of 0.
    int step = span.months;
    while (step < count && step * markWidth < widest + LabelGap)
        step += span.months;
    for (int k = 0; k < count; ++k) {
        if (k % step != 0)
            labels[k].clear();
    }
    return labels;
}

void BiorhythmsForm::refreshPlot()
{
    // Done before the checks below, so that an early return leaves no old curves behind.
    m_chart->removeAllPlots();
    const QDate birthday = m_birthday->getDate();
    if (!birthday.isValid()) {
        m_dayAxis->setMarkLabels(QStringList());
        m_chart->fullUpdate();
        return;
    }
    int year = 0;
    int startMonth = 0;
    int endMonth = 0;
    int day = 0;
    int ignoredYear = 0;
    m_start->getYMD(ignoredYear, startMonth, day);
    m_end->getYMD(year, endMonth, day);
    const Span days = span(startMonth, endMonth, year);
    if (!days.first.isValid() || !days.last.isValid()) {
        m_dayAxis->setMarkLabels(QStringList());
        m_chart->fullUpdate();
        return;
    }

    const QColor colours[3] = {PRed, PLightGreen, PLightBlue};
    QPlotPointsArray* series[3];
    // Both end days count: a 30-day month has 29 days between first and last, hence 30 points.
    const int count = int(days.first.daysTo(days.last)) + 1;
    for (int c = 0; c < 3; ++c) {
        series[c] = new QPlotPointsArray(
            tr(Cycles[c].name), QPen(colours[c]), QPen(Qt::black, 1, Qt::DotLine));
        series[c]->reserve(count);
    }
    for (int k = 0; k < count; ++k) {
        // Negative for the days shown before the birthday, which cycleValue accepts.
        const qint64 fromBirth = birthday.daysTo(days.first.addDays(k));
        for (int c = 0; c < 3; ++c)
            series[c]->addPoint(cycleValue(fromBirth, Cycles[c].period), k, -1, -1);
    }
    m_dayAxis->setMarkLabels(dayLabels(days));
    // The span is captured by value, as the local one is gone once this function returns and the
    // axis may ask for labels later, with another font or width.
    m_dayAxis->setLabeller([days](const QFontMetrics& metrics, double markWidth) {
        return fittingDayLabels(days, metrics, markWidth);
    });
    for (QPlotPointsArray* cycle : series)
        m_chart->addPlot(cycle);
    m_chart->fullUpdate();
}
