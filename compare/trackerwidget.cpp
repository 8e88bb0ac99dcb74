/*
 * Draws three cycles computed from a birthday together with the measured values of sessions over a
 * range of dates. The range goes into the model, and the chart follows when the model stops
 * loading; a new birthday or parameter redraws it at once. Each redraw cuts the range into
 * buckets, hours for a single day and days otherwise, and adds points and a label bucket by
 * bucket. A separate request fetches the days of the card's sessions, which set the first range
 * and feed the note on sessions outside it.
 */
#include "compare/trackerwidget.h"

#include "app/colortable.h"
#include "app/htmlsafety.h"
#include "app/utils.h"
#include "app/utilsgui.h"
#include "compare/comparekeys.h"
#include "compare/experimentpropertymodel.h"
#include "document/analysiszone.h"
#include "document/analysiszoneslist.h"
#include "lists/carditem.h"
#include "lists/exptypesmodel.h"
#include "lists/listkeys.h"
#include "platform/qjsonrpcmessage.h"
#include "server/contentsource.h"
#include "server/contentsourcemanager.h"
#include "views/biorhythmsform.h"
#include "widgets/datecombowidget.h"
#include "widgets/datefilterpopup.h"
#include "widgets/flowlayout.h"
#include "widgets/iconsource.h"
#include "widgets/informationlabel.h"
#include "widgets/overlaywidget.h"
#include "widgets/plotmultipointsarray.h"
#include "widgets/plotnumericaxis.h"
#include "widgets/plotpointsarray.h"
#include "widgets/plotsymbolicaxis.h"
#include "widgets/plotwidget.h"

#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {
constexpr int SecondsPerHour = 3600;
constexpr int HoursPerDay = 24;
// Up to this many days after the begin every day is labelled.
constexpr int DailyLabelsDays = 31;
// The month name stands under the 15th, near the middle of its month. A month whose 15th lies
// outside the range therefore has no name on the axis.
constexpr int LabelledDayOfMonth = 15;
// The fewest days between the 15ths of two months in a row.
constexpr int ShortestMonthDays = 28;
// The fewest days between the first of July of two years in a row. Like the shortest month it
// gives the tightest spacing, so labels that fit by it also fit across a leap year.
constexpr int ShortestYearDays = 365;
// Years alone are labelled in the middle of the year.
constexpr int LabelledMonthOfYear = 7;
constexpr int ValuesMarkerSize = 6;
// The series stand this far inside the chart's frame: a marker at an end of either axis (today,
// in a range that ends today) shows whole, its outline included.
constexpr int SeriesMargin = ValuesMarkerSize + 2;
constexpr int ParameterBoxExtra = 50;
constexpr int ToolTipCommentLength = 200;
// Widths up to this count as zero, so that a rounding remainder does not split a zone.
constexpr double NoZoneWidth = 1e-12;
// Over ranges too long for day labels the curves run faint, so that the few measured points
// stand out from their many waves.
constexpr int FaintCycleAlpha = 70;

QPen cyclePen(const QColor& color)
{
    return QPen(color);
}

QPen errorPen()
{
    return QPen(QBrush(Qt::black), 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
}

// A missing key gives an invalid QVariant, which converts to 0 or an empty text, so callers need
// no check of their own unless they must tell the two apart.
QVariant mapValue(const QMap<QString, QVariant>& data, const char* name)
{
    return data.value(QLatin1String(name));
}
} // namespace

// The order of the steps matters: the layout stacks the parts in the order they are added, and
// connectControls needs the widgets and the model to exist. The range is set after the connections
// are made.
TrackerWidget::TrackerWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setUpErrorLabel(layout);
    setUpControlRow(layout);
    setUpOutsideLabel(layout);
    setUpDatePopups();
    setUpPlot(layout);
    setUpCurves();
    setUpLoadingOverlay();
    setUpModel();
    connectControls();

    // The span request has a source of its own, so cancelling it on a change of card leaves the
    // model's requests alone.
    m_spanSource = ContentSourceManager::instance()->createSource(this);
    connect(m_spanSource, &ContentSource::ready, this, &TrackerWidget::sessionSpanReceived);

    const QDate today = QDate::currentDate();
    m_model->setDateRange(today, today);
    // Fills the button texts directly, so that they do not depend on the model having signalled a
    // change.
    dateChanged();
}

void TrackerWidget::setUpErrorLabel(QVBoxLayout* layout)
{
    m_errorLabel = new InformationLabel(this);
    m_errorLabel->setStyle(InformationLabel::Error);
    m_errorLabel->setOpenExternalLinks(true);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);
}

void TrackerWidget::setUpOutsideLabel(QVBoxLayout* layout)
{
    m_outsideLabel = new InformationLabel(this);
    m_outsideLabel->setStyle(InformationLabel::Information);
    m_outsideLabel->setWordWrap(true);
    m_outsideLabel->hide();
    // The note carries a single link, so the handler need not look at its target. The days are
    // sorted, which makes the first and last of them the full span. Marking the range as chosen
    // keeps a later answer about the span from replacing it.
    connect(m_outsideLabel, &QLabel::linkActivated, this, [this] {
        if (m_sessionDays.isEmpty())
            return;
        m_rangeChosen = true;
        m_model->setDateRange(m_sessionDays.constFirst(), m_sessionDays.constLast());
    });
    layout->addWidget(m_outsideLabel);
}

void TrackerWidget::setUpControlRow(QVBoxLayout* layout)
{
    // The birthday, the date range and the parameter, each with its caption, in one row that
    // goes on to a second line on a small screen.
    auto* row = new FlowLayout();
    // Puts a caption into a part of its own and returns that part's layout, to which the caller
    // adds the control. Caption and control are one item of the flow layout and so move to the
    // next line together.
    const auto group = [this, row](const QString& caption) {
        auto* part = new QWidget(this);
        auto* partLayout = new QHBoxLayout(part);
        partLayout->setContentsMargins(0, 0, 0, 0);
        partLayout->setSpacing(0);
        partLayout->addWidget(new QLabel(caption, part));
        partLayout->addSpacing(8);
        row->addWidget(part);
        return partLayout;
    };
    m_birthdayEdit = new DateComboWidget(0, this);
    m_birthdayEdit->endYearsAtThisYear();
    group(tr("Birthday"))->addWidget(m_birthdayEdit);
    QHBoxLayout* range = group(tr("Date range:"));
    m_dateBeginButton = new QToolButton(this);
    m_dateEndButton = new QToolButton(this);
    for (QToolButton* button : {m_dateBeginButton, m_dateEndButton}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        range->addWidget(button);
    }
    // The style sheet draws the two as one control.
    m_dateBeginButton->setProperty("class", QStringLiteral("noright_radius"));
    m_dateEndButton->setProperty("class", QStringLiteral("noleft_border"));
    m_parameterBox = new QComboBox(this);
    // The position in this box is the key to the parameter: refreshPlot passes it to the model's
    // propertyName, and setValueZones takes 0 for energy. The entries must keep the order in which
    // setUpModel appends the properties.
    m_parameterBox->addItem(tr("Energy"));
    m_parameterBox->addItem(tr("Stress"));
    m_parameterBox->setMinimumWidth(
        m_parameterBox->fontMetrics().horizontalAdvance(QStringLiteral("0000000"))
        + ParameterBoxExtra);
    group(tr("Parameter"))->addWidget(m_parameterBox);
    layout->addLayout(row);
}

void TrackerWidget::setUpDatePopups()
{
    m_dateBeginPopup = new DatefilterPopup(this);
    m_dateEndPopup = new DatefilterPopup(this);
    for (DatefilterPopup* popup : {m_dateBeginPopup, m_dateEndPopup}) {
        popup->setWithEmpty(false);
        popup->setShowResetButton(false);
    }
}

void TrackerWidget::setUpPlot(QVBoxLayout* layout)
{
    m_plotWidget = new QPlotWidget(tr("Biorhythms"), this);
    m_plotWidget->showTitle(false);
    m_plotWidget->showLegend(true);
    m_plotWidget->setHoverPoints(true);
    m_plotWidget->setSeriesMargin(SeriesMargin);
    m_plotWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_plotWidget);

    // These limits stand only until setValueZones finds a scale with zones and sets the axis to
    // its range.
    m_yAxis = new QPlotNumericAxis(QString(), -100, 100, 21, 0, 0, false);
    m_yAxis->showGridLines(true);
    m_yAxis->showLabels(true);
    m_yAxis->setPrecision(2);
    m_plotWidget->setYAxis(m_yAxis);
    // The axis starts without marks; refreshPlot gives it one for each bucket.
    m_xAxis = new QPlotSymbolicAxis(QString(), QStringList());
    m_xAxis->showGridLines(true);
    m_xAxis->showLabels(true);
    m_xAxis->alwaysShowLabels(true);
    m_plotWidget->setXAxis(m_xAxis);
}

void TrackerWidget::setUpCurves()
{
    using namespace ProgramColors;
    m_physicalPlot = new QPlotPointsArray(tr("Physical cycle"), cyclePen(POrange), errorPen());
    m_emotionalPlot
        = new QPlotPointsArray(tr("Emotional cycle"), cyclePen(PLightGreen), errorPen());
    m_intellectualPlot
        = new QPlotPointsArray(tr("Intellectual cycle"), cyclePen(PLightBlue), errorPen());
    // Name and pen are replaced in refreshPlot by those of the chosen parameter.
    m_valuesPlot = new QPlotMultiPointsArray(QString(), QPen(PRed));
    m_valuesPlot->setPointsVisibility(true);
    m_valuesPlot->markerSize = ValuesMarkerSize;
    m_valuesPlot->hoverEnabled = true;
    for (QPlotBase* plot : std::initializer_list<QPlotBase*> {
             m_physicalPlot, m_emotionalPlot, m_intellectualPlot, m_valuesPlot})
        m_plotWidget->addPlot(plot);
}

void TrackerWidget::setUpLoadingOverlay()
{
    m_loadingOverlay = new OverlayWidget(this);
    m_loadingOverlay->setAlpha(128);
    m_loadingOverlay->setBgColor(ProgramColors::POffWhite);
    m_loadingOverlay->setIcon(QIcon(CompareKeys::key(CompareKeys::DownloadIcon)));
    m_loadingOverlay->hide();
}

void TrackerWidget::setUpModel()
{
    // Appended in the order of the parameter box, because both are addressed by the same index.
    m_model = new ExperimentPropertyModel(this);
    m_model->appendProperty(tr("Energy"), CompareKeys::key(CompareKeys::EnergyPath));
    m_model->appendProperty(tr("Stress"), CompareKeys::key(CompareKeys::StressPath));
}

void TrackerWidget::connectControls()
{
    connect(m_birthdayEdit, &DateComboWidget::dateChanged, this, &TrackerWidget::refreshPlot);
    // The mark is set before the date, so that whatever the model's change sets off already sees
    // the range as the user's. It stays set when the card changes, and the chosen range then
    // carries over to the next card.
    connect(m_dateBeginPopup, &DatefilterPopup::applyFilter, m_model, [this](int y, int m, int d) {
        m_rangeChosen = true;
        m_model->setDateBegin(QDate(y, m, d));
    });
    connect(m_dateEndPopup, &DatefilterPopup::applyFilter, m_model, [this](int y, int m, int d) {
        m_rangeChosen = true;
        m_model->setDateEnd(QDate(y, m, d));
    });
    // The date is read from the model at the click, so the popup opens on the current begin even
    // after the range was changed elsewhere.
    connect(m_dateBeginButton, &QToolButton::clicked, this,
        [this] { showPopup(m_dateBeginPopup, m_dateBeginButton, m_model->dateBegin()); });
    connect(m_dateEndButton, &QToolButton::clicked, this,
        [this] { showPopup(m_dateEndPopup, m_dateEndButton, m_model->dateEnd()); });
    connect(m_parameterBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &TrackerWidget::refreshPlot);
    connect(m_plotWidget, &QPlotWidget::hoverPoint, this, &TrackerWidget::hoverPoint);
    // The chart has no connection to the date signals. A changed range reaches it through the end
    // of loading, when the values for that range are there.
    connect(
        m_model, &ExperimentPropertyModel::loadingChanged, this, &TrackerWidget::loadingChanged);
    connect(m_model, &ExperimentPropertyModel::isErrorChanged, this, &TrackerWidget::errorChanged);
    connect(m_model, &ExperimentPropertyModel::dateBeginChanged, this, &TrackerWidget::dateChanged);
    connect(m_model, &ExperimentPropertyModel::dateEndChanged, this, &TrackerWidget::dateChanged);
}

// Without a card the birthday becomes an invalid date and the model gets the id -1. The old
// session days are dropped before the early return, so the note about the previous card goes away
// in that case too.
void TrackerWidget::setCard(const QSharedPointer<CardItem>& card)
{
    m_birthdayEdit->setDate(card ? card->birthday() : QDate());
    const int id = card ? card->id() : -1;
    m_model->setCardId(id);
    // An answer about the previous card no longer applies.
    m_spanSource->cancelRequests();
    m_sessionDays.clear();
    updateOutsideLabel();
    // The span of the card's sessions sets the range until the user chose one, and tells
    // whether sessions lie outside it.
    if (id <= 0)
        return;
    // The range at the time of asking is kept for comparison with the range when the answer comes.
    // If the two differ, the range was changed in between and the answer must not overwrite it.
    m_spanAskedFor = {m_model->dateBegin(), m_model->dateEnd()};
    using namespace ListKeys;
    using CompareKeys::key;
    m_spanSource->sendRequest(key(ServiceMethods::ExpGetExpList),
        QJsonObject {{key(KeyFromPos), 0}, {key(KeyLimit), 0},
            {key(KeyTypeFilter), CompareKeys::TrackerTypeFilter}, {key(KeyYmdFilter), QString()},
            {key(KeyOrderField), key(CompareKeys::TrackerOrderField)},
            {key(KeyLabelFilter), QString()}, {key(KeyCardId), id}});
}

void TrackerWidget::sessionSpanReceived(const QJsonRpcMessage& response)
{
    // Without an answer the range stays (the model reports its own failures).
    if (response.type() != QJsonRpcMessage::Response)
        return;
    const QJsonObject result = response.result().toObject();
    QVector<QDate> days;
    for (const QJsonValue& entry : result.value(QLatin1String(ListKeys::KeyExpList)).toArray()) {
        // The time is in seconds since the epoch and may come as a number or as numeric text. An
        // entry without a usable time reads as 0 and is left out. The day is taken in local time,
        // as in the buckets.
        const qint64 dt = entry.toObject().value(QStringLiteral("dt")).toVariant().toLongLong();
        if (dt > 0)
            days.append(QDateTime::fromSecsSinceEpoch(dt).date());
    }
    // The note searches these days by bisection, and the ends of the list serve as the span, so
    // they must be in order. Two sessions on one day stay as two entries, because the note counts
    // sessions.
    std::sort(days.begin(), days.end());
    m_sessionDays = days;
    // At most the last year of them, where every month keeps its name; the note says
    // what lies before. A range chosen or set meanwhile stays.
    if (!days.isEmpty() && !m_rangeChosen
        && m_spanAskedFor == qMakePair(m_model->dateBegin(), m_model->dateEnd())) {
        const QDate last = days.constLast();
        // With sessions from 2020-03-01 to 2024-05-20 the range begins on 2023-05-20; if the first
        // session were on 2024-02-10, it would begin there instead.
        m_model->setDateRange(qMax(days.constFirst(), last.addYears(-1)), last);
    }
    // Needed even where the range stays as it was, because the days the note is made from are new.
    updateOutsideLabel();
}

// Counts the sessions on either side of the range by bisection, so sessionDays must be sorted. The
// begin and end days belong to the range. For sessions on the 1st, 1st, 5th and 9th and a range
// from the 2nd to the 5th, it reports two before, both on the 1st, and one after, on the 9th.
// Without sessions outside the range the note is empty.
QString TrackerWidget::outsideNote(
    const QVector<QDate>& sessionDays, const QDate& begin, const QDate& end)
{
    // The days as the date buttons show them, left to right in every language.
    const auto day
        = [](const QDate& date) { return leftToRightIsolate(date.toString(Qt::ISODate)); };
    const auto before = std::lower_bound(sessionDays.cbegin(), sessionDays.cend(), begin);
    const auto after = std::upper_bound(sessionDays.cbegin(), sessionDays.cend(), end);
    QStringList sentences;
    if (before != sessionDays.cbegin()) {
        const int count = int(before - sessionDays.cbegin());
        const QDate first = sessionDays.constFirst();
        // The bound points at the first day inside the range, so the entry in front of it is the
        // last one outside. It exists because the bound is not at the start of the list.
        const QDate last = *(before - 1);
        sentences << (first == last
                ? tr("Sessions before this range: %n, on %1.", nullptr, count).arg(day(first))
                : tr("Sessions before this range: %n, from %1 to %2.", nullptr, count)
                      .arg(day(first), day(last)));
    }
    if (after != sessionDays.cend()) {
        const int count = int(sessionDays.cend() - after);
        const QDate first = *after;
        const QDate last = sessionDays.constLast();
        sentences << (first == last
                ? tr("Sessions after this range: %n, on %1.", nullptr, count).arg(day(first))
                : tr("Sessions after this range: %n, from %1 to %2.", nullptr, count)
                      .arg(day(first), day(last)));
    }
    return sentences.join(QLatin1Char(' '));
}

// Must run after each change of the range or of the session days, since the note depends on both.
// An empty note hides the label.
void TrackerWidget::updateOutsideLabel()
{
    const QString note = outsideNote(m_sessionDays, m_model->dateBegin(), m_model->dateEnd());
    if (!note.isEmpty())
        m_outsideLabel->setText(
            note + QStringLiteral(" <a href=\"#all\">%1</a>").arg(tr("Show all")));
    m_outsideLabel->setVisible(!note.isEmpty());
}

// The index follows the order physical, emotional, intellectual, the same as in the arrays of
// refreshPlot; any other index gives null.
QPlotPointsArray* TrackerWidget::cyclePlot(int index) const
{
    switch (index) {
    case 0:
        return m_physicalPlot;
    case 1:
        return m_emotionalPlot;
    case 2:
        return m_intellectualPlot;
    default:
        return nullptr;
    }
}

// Cuts the range into spans that include their from and exclude their to, so that neighbours share
// no instant. Hour buckets leave day invalid, and axisLabels and refreshPlot recognise them by
// that. An invalid or reversed range gives no buckets.
QVector<TrackerWidget::Bucket> TrackerWidget::buckets(const QDate& begin, const QDate& end)
{
    QVector<Bucket> result;
    if (!begin.isValid() || !end.isValid() || end < begin)
        return result;
    if (begin == end) {
        result.reserve(HoursPerDay);
        for (int hour = 0; hour < HoursPerDay; ++hour) {
            Bucket bucket;
            bucket.from = QDateTime(begin, QTime(hour, 0), Qt::LocalTime);
            bucket.to = bucket.from.addSecs(SecondsPerHour);
            bucket.label = QTime(hour, 0).toString(QStringLiteral("hh:mm"));
            result.append(bucket);
        }
        return result;
    }
    const qint64 days = begin.daysTo(end);
    // Both ends count: from the 1st to the 3rd is a distance of two days but takes three buckets.
    result.reserve(int(days + 1));
    for (QDate day = begin; day <= end; day = day.addDays(1)) {
        Bucket bucket;
        bucket.day = day;
        bucket.from = QDateTime(day, QTime(0, 0), Qt::LocalTime);
        // The end is the next midnight rather than 24 hours later, so a day on which the clocks
        // change is covered in full and does not run into its neighbour.
        bucket.to = QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime);
        // From 1 January to 1 February the distance is 31 and each day has its number. One day
        // more, and only 15 January is labelled, with the month's name.
        if (days <= DailyLabelsDays)
            bucket.label = day.toString(QStringLiteral("dd"));
        else if (day.day() == LabelledDayOfMonth)
            bucket.label = getMonthName(day.month() - 1);
        result.append(bucket);
    }
    return result;
}

// Returns the first step whose labels have room, so the steps must be given in rising order; 0
// means that none fits. With marks 10 pixels apart and 25 pixels needed for label and gap, steps
// 1, 2 and 3 give 10, 20 and 30, and the result is 3.
int TrackerWidget::labelStep(const QVector<int>& steps, double unitWidth, int widest)
{
    for (int step : steps) {
        if (step * unitWidth >= widest + AxisLabelGap)
            return step;
    }
    return 0;
}

// Thins the bucket labels to what the width holds, trying month names before years on long ranges.
// Labels are blanked and not removed, because the position in the list is the number of the mark.
QStringList TrackerWidget::axisLabels(
    const QDate& begin, const QDate& end, const QFontMetrics& metrics, double markWidth)
{
    const QVector<Bucket> all = buckets(begin, end);
    QStringList labels;
    labels.reserve(all.size());
    int widest = 0;
    for (const Bucket& bucket : all) {
        labels.append(bucket.label);
        if (!bucket.label.isEmpty())
            widest = qMax(widest, getFontSize(metrics, bucket.label).width());
    }
    if (all.isEmpty())
        return labels;
    const int n = all.size();
    if (!all.first().day.isValid() || begin.daysTo(end) <= DailyLabelsDays) {
        // Hours or days: every step-th from the first, or the first alone.
        const int step = labelStep(all.first().day.isValid() ? QVector<int> {1, 2, 3, 4, 7, 14}
                                                             : QVector<int> {1, 2, 3, 4, 6, 12},
            markWidth, widest);
        // With step 3 the indices 0, 3, 6 and so on keep their labels. With step 0 the index 0
        // alone does.
        for (int i = 0; i < n; ++i) {
            if (step == 0 ? i > 0 : i % step != 0)
                labels[i].clear();
        }
        return labels;
    }
    // The steps divide twelve, so the spacing carries on evenly over the turn of the year.
    // Counting from January, step 3 keeps January, April, July and October, wherever the range
    // begins.
    if (const int step = labelStep({1, 2, 3, 6}, ShortestMonthDays * markWidth, widest)) {
        for (int i = 0; i < n; ++i) {
            if ((all.at(i).day.month() - 1) % step != 0)
                labels[i].clear();
        }
        return labels;
    }
    // Too narrow for month names: the years, as many as the room holds, else one of them.
    int widestYear = 0;
    for (int year = begin.year(); year <= end.year(); ++year)
        widestYear = qMax(widestYear, getFontSize(metrics, QString::number(year)).width());
    const int years = end.year() - begin.year() + 1;
    QVector<int> steps;
    // Builds the steps 1, 2, 5, 10, 20, 50 and so on. Twelve years reach up to 50; a single year
    // gives no steps, and labelStep then returns 0.
    for (int decade = 1; decade < years; decade *= 10)
        steps << decade << 2 * decade << 5 * decade;
    const int step = labelStep(steps, ShortestYearDays * markWidth, widestYear);
    for (int i = 0; i < n; ++i) {
        const QDate day = all.at(i).day;
        // Where no step fits, the number of years serves as the divisor, which exactly one of that
        // many consecutive years meets: of 2015 to 2024, ten years, it is 2020.
        const bool labelled = day.month() == LabelledMonthOfYear && day.day() == 1
            && day.year() % (step > 0 ? step : years) == 0;
        labels[i] = labelled ? QString::number(day.year()) : QString();
    }
    return labels;
}

// Turns a cycle value of -100 into 0, 0 into half the span and 100 into the whole span. A value of
// 50 over a span of 10 gives (0.5 + 1) * 10 * 0.5 = 7.5.
double TrackerWidget::cyclePoint(qint64 days, int period, double span)
{
    return (BiorhythmsForm::cycleValue(days, period) / 100.0 + 1.0) * span * 0.5;
}

// Replaces the zones of the value axis by those of the parameter and returns their outer limits.
// Without a scale or without zones, lo stays above hi, which tells the caller that there are no
// limits.
void TrackerWidget::setValueZones(int parameter, double& lo, double& hi)
{
    m_yAxis->zones.clear();
    const AnalysisZonesList* catalogue = AnalysisZonesList::instance();
    const AnalysisZones* scale = parameter == 0 ? catalogue->energy() : catalogue->stress();
    lo = std::numeric_limits<double>::max();
    hi = -lo;
    if (!scale)
        return;
    for (const AnalysisZone* zone : scale->zoneList()) {
        lo = qMin(lo, zone->min());
        hi = qMax(hi, zone->max());
        QColor whole = zone->zoneColor();
        whole.setAlpha(128);
        const QPlotZoneType type(zone->name(), whole, Qt::white);
        if (qAbs(zone->subZoneWidth()) <= NoZoneWidth) {
            m_yAxis->zones.append(QPlotTypifiedZone(zone->min(), zone->max(), type));
            continue;
        }
        // The sub-zone position is a fraction of the zone's height. A zone from 10 to 20 with
        // position 0.25 splits at 12.5: below it has the zone's colour, above the sub-zone's.
        const double split = (zone->max() - zone->min()) * zone->subZonePos() + zone->min();
        QColor sub = zone->subZoneColor();
        sub.setAlpha(128);
        m_yAxis->zones.append(QPlotTypifiedZone(zone->min(), split, type));
        m_yAxis->zones.append(
            QPlotTypifiedZone(split, zone->max(), QPlotZoneType(zone->name(), sub, Qt::white)));
    }
    // The check keeps the reversed start values away from the axis, which then holds its previous
    // limits.
    if (lo <= hi)
        m_yAxis->setLimits(lo, hi);
}

// Builds the whole chart anew from the controls and the model. The zones come first, because the
// curves are scaled to the span they give.
void TrackerWidget::refreshPlot()
{
    const int parameter = m_parameterBox->currentIndex();
    const ExperimentProperty* property = m_model->propertyName(parameter);
    const QString path = property ? property->path() : QString();

    using namespace ProgramColors;
    m_valuesPlot->setPen(QPen(
        QBrush(parameter == 0 ? PRed : PDarkBlue), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_valuesPlot->setName(m_parameterBox->currentText());

    double lo = 0;
    double hi = 0;
    setValueZones(parameter, lo, hi);
    // Without a zone scale the curves span the axis as it stands.
    const double span = lo <= hi ? hi - lo : m_yAxis->getEnd() - m_yAxis->getStart();

    m_physicalPlot->clear();
    m_emotionalPlot->clear();
    m_intellectualPlot->clear();
    m_valuesPlot->clear();
    QPlotPointsArray* cycles[] = {m_physicalPlot, m_emotionalPlot, m_intellectualPlot};
    const QColor cycleColors[] = {POrange, PLightGreen, PLightBlue};

    const QDate birthday = m_birthdayEdit->getDate();
    const QDate begin = m_model->dateBegin();
    const QDate end = m_model->dateEnd();
    const QVector<Bucket> all = buckets(begin, end);
    const bool longRange = begin.daysTo(end) > DailyLabelsDays;
    for (int c = 0; c < 3; ++c) {
        QColor color = cycleColors[c];
        if (longRange)
            color.setAlpha(FaintCycleAlpha);
        cycles[c]->setPen(cyclePen(color));
    }
    QStringList labels;
    labels.reserve(all.size());
    for (const Bucket& bucket : all) {
        // Hour buckets have no day, so a single day shows no cycles. For longer ranges the
        // birthday decides for all buckets alike, so a curve has a point for each day or none.
        if (bucket.day.isValid() && birthday.isValid()) {
            const qint64 days = birthday.daysTo(bucket.day);
            for (int c = 0; c < 3; ++c)
                cycles[c]->addPoint(
                    cyclePoint(days, BiorhythmsForm::Cycles[c].period, span), 0, -1, -1);
        }
        QVector<double> values;
        QVector<QVariantMap> datas;
        getValuesForDate(bucket.from, bucket.to, path, values, datas);
        // A point is added even when the bucket has no values. Points carry no position of their
        // own, so leaving one out would shift the later ones against the marks.
        m_valuesPlot->addPoint(values, datas);
        labels.append(bucket.label);
    }
    // The legend names a cycle only where it is drawn: a line needs two days (none on a
    // single day, none without a birthday).
    for (QPlotPointsArray* cycle : cycles)
        cycle->showInLegend = cycle->getPointsNumber() > 1;
    m_xAxis->showGridLines(m_model->isDay() || !longRange);
    m_xAxis->setMarkLabels(labels);
    // The axis calls this later, with the font and mark width it then has, so the dates are
    // captured by value. The labels match the marks in number, because axisLabels makes its list
    // from the same buckets.
    m_xAxis->setLabeller([begin, end](const QFontMetrics& metrics, double markWidth) {
        return axisLabels(begin, end, metrics, markWidth);
    });
    m_plotWidget->fullUpdate();
}

// Appends to values and datas in step, so that a value and the session data for its tool tip share
// an index. A session without the parameter goes into neither.
void TrackerWidget::getValuesForDate(const QDateTime& from, const QDateTime& to,
    const QString& path, QVector<double>& values, QVector<QVariantMap>& datas) const
{
    for (int row = 0; row < m_model->getCount(); ++row) {
        const ExperimentPropertyItem* item = m_model->get(row);
        const QDateTime time = item->created();
        // A session at exactly 11:00 belongs to the bucket that starts then and not to the one
        // that ends there, so it is drawn once.
        if (time < from || time >= to)
            continue;
        // Held in a local variable, because the iterator found below points into this map.
        const QVariantMap expValues = item->expValues();
        const auto value = expValues.constFind(path);
        if (value == expValues.constEnd())
            continue;
        // A value that is no number reads as 0.
        values.append(value->toDouble());
        datas.append(item->getValues());
    }
}

// While loading, the overlay covers the chart as it was; the new values are drawn once, at the
// end.
void TrackerWidget::loadingChanged()
{
    if (m_model->loading()) {
        m_loadingOverlay->show();
        return;
    }
    m_loadingOverlay->hide();
    refreshPlot();
}

void TrackerWidget::errorChanged()
{
    // The text is read only when the error state changes, so the model has to set errorString
    // before isError.
    if (m_model->isError()) {
        m_errorLabel->setText(m_model->errorString());
        m_errorLabel->show();
    } else {
        m_errorLabel->hide();
    }
}

QString TrackerWidget::pointToolTip(const PlotValue& value) const
{
    bool ok = false;
    int type = mapValue(value.data, "exptype").toInt(&ok);
    if (!ok)
        type = 0;
    // The note as the text it shows, cut, and put into the tip as text.
    QString comments = HtmlSafety::noteToPlainText(mapValue(value.data, "comments").toString())
                           .left(ToolTipCommentLength)
                           .trimmed();
    // The tip is rich text, so the note is escaped. This comes after the cut: the limit then
    // counts characters of the note, and no escape sequence is cut in two.
    if (!comments.isEmpty())
        comments = QStringLiteral("<br><br>") + htmlSpecialChars(comments, true);
    // A type the reply made up shows as the unknown one.
    const auto expType = ExperimentTypes::isSessionType(type) ? ExperimentTypes::Type(type)
                                                              : ExperimentTypes::UNKNOWN_SCAN;
    // The texts go in through one call of arg, which replaces the places in a single pass. With
    // chained calls a "%1" inside a note or name would be taken for a place to fill.
    return QStringLiteral(
        "<table border=\"0\" cellspacing=\"0\" cellpadding=\"3\" width=\"100\"><tr><td><img "
        "src=\"%1\" width=\"16\" height=\"16\" border=\"0\" /></td><td style=\"white-space: "
        "nowrap\"><b style=\"font-size: 12px\">%2</b><br>%3<br><br>%4: %5%6</td></tr></table>")
        .arg(IconSource::instance()->path(expType), ExpTypesModel::instance()->getExpName(expType),
            formatExpTimes(mapValue(value.data, "dt").toUInt(),
                mapValue(value.data, "length").toUInt(), false),
            m_parameterBox->currentText(), shownNumber(value.value), comments);
}

void TrackerWidget::hoverPoint(const PlotValue& v, const QPlotBase* plot)
{
    // No plot means that no point is under the pointer; an empty text makes QToolTip hide the tip.
    if (!plot) {
        QToolTip::showText(QCursor::pos(), QString(), this);
        return;
    }
    QToolTip::showText(QCursor::pos(), pointToolTip(v), this, QRect());
}

void TrackerWidget::dateChanged()
{
    // As the session times of the lists and of the tool tips read, in every language.
    m_dateBeginButton->setText(m_model->dateBegin().toString(Qt::ISODate));
    m_dateEndButton->setText(m_model->dateEnd().toString(Qt::ISODate));
    // The begin and end decide which sessions count as outside, so the note is made again with the
    // button texts.
    updateOutsideLabel();
}

void TrackerWidget::showPopup(DatefilterPopup* popup, QToolButton* button, const QDate& date)
{
    popup->setDate(date);
    // The popup is placed in screen coordinates, with its top left corner at the button's lower
    // left one.
    popup->move(button->mapToGlobal(QPoint(0, button->height())));
    popup->show();
}
