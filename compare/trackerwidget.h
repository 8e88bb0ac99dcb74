#pragma once

#include "widgets/plotvalue.h"

#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class CardItem;
class QFontMetrics;
class ContentSource;
class DateComboWidget;
class DatefilterPopup;
class ExperimentPropertyModel;
class InformationLabel;
class OverlayWidget;
class QComboBox;
class QPlotBase;
class QPlotMultiPointsArray;
class QPlotNumericAxis;
class QPlotPointsArray;
class QPlotSymbolicAxis;
class QPlotWidget;
class QJsonRpcMessage;
class QToolButton;
class QVBoxLayout;

// One person's energy or stress over a day (hour by hour) or over a date range (day by
// day): every session is a point in the bucket it was made in, over the parameter's value
// zones, with the person's biorhythm cycles on ranges of several days. The sessions and their
// values come from the trend model, which fetches and caches them.
class TrackerWidget : public QWidget
{
    Q_OBJECT

public:
    // A stretch of time the chart gives one mark: [from, to) with its mark label.
    struct Bucket
    {
        QDateTime from;
        QDateTime to;
        QDate day; // the bucket's day on ranges of several days, else null
        QString label;
    };

    explicit TrackerWidget(QWidget* parent = nullptr);

    // Shows the card's sessions. Until the user chooses a range, the range follows the card:
    // from the day of its first session (at most a year before the last) to the day of its
    // last (the service is asked for them); a card without sessions keeps the range.
    void setCard(const QSharedPointer<CardItem>& card);
    // Whether the user has chosen a range (then cards no longer move it).
    bool rangeChosen() const { return m_rangeChosen; }

    // The buckets of a range: 24 hours of the day when begin equals end, else one per day
    // with "dd" labels up to 31 days after begin, beyond that the month's name on the 15th.
    static QVector<Bucket> buckets(const QDate& begin, const QDate& end);
    // The least room between two labels of the date axis, in pixels (the chart's rounding of
    // the marks to whole pixels takes at most one of them).
    static constexpr int AxisLabelGap = 3;
    // The first of the ascending steps whose stride of step * unitWidth pixels holds a label
    // of widest pixels and the gap; the last step when none does.
    static int labelStep(const QVector<int>& steps, double unitWidth, int widest);
    // The labels the date axis draws for marks of markWidth pixels, measured with metrics:
    // the buckets' labels where they fit; else every 2nd, 3rd, 4th, 6th or 12th hour, every
    // few days, the name of every 2nd, 3rd or 6th month (January first), or the years alone,
    // every 1, 2, 5, 10, ... of them, on the 1st of July.
    static QStringList axisLabels(
        const QDate& begin, const QDate& end, const QFontMetrics& metrics, double markWidth);
    // A biorhythm curve's point: the cycle's sine brought to 0 .. span.
    static double cyclePoint(qint64 days, int period, double span);
    // The note on the sessions (their days, in order) that lie before the range begin .. end
    // and after it: how many on each side and on which days; empty when the range holds all.
    static QString outsideNote(
        const QVector<QDate>& sessionDays, const QDate& begin, const QDate& end);

    ExperimentPropertyModel* model() const { return m_model; }
    QPlotWidget* plotWidget() const { return m_plotWidget; }
    DateComboWidget* birthdayEdit() const { return m_birthdayEdit; }
    QComboBox* parameterBox() const { return m_parameterBox; }
    QPlotMultiPointsArray* valuesPlot() const { return m_valuesPlot; }
    QPlotPointsArray* cyclePlot(int index) const;
    QPlotSymbolicAxis* xAxis() const { return m_xAxis; }
    QPlotNumericAxis* yAxis() const { return m_yAxis; }
    QToolButton* dateBeginButton() const { return m_dateBeginButton; }
    QToolButton* dateEndButton() const { return m_dateEndButton; }
    InformationLabel* errorLabel() const { return m_errorLabel; }
    // Says that the person has sessions outside the range, and offers to show them all;
    // hidden while the range holds every session.
    InformationLabel* outsideLabel() const { return m_outsideLabel; }
    OverlayWidget* loadingOverlay() const { return m_loadingOverlay; }

    // The text of a session point's tool tip.
    QString pointToolTip(const PlotValue& value) const;

private slots:
    void refreshPlot();
    void loadingChanged();
    void errorChanged();
    void hoverPoint(const PlotValue& v, const QPlotBase* plot);
    void dateChanged();
    void sessionSpanReceived(const QJsonRpcMessage& response);

private:
    // The steps of the set-up, in their order.
    void setUpErrorLabel(QVBoxLayout* layout);
    void setUpOutsideLabel(QVBoxLayout* layout);
    // Birthday, date range and parameter.
    void setUpControlRow(QVBoxLayout* layout);
    void setUpDatePopups();
    // The chart and its axes.
    void setUpPlot(QVBoxLayout* layout);
    // The three cycles and the sessions' values.
    void setUpCurves();
    void setUpLoadingOverlay();
    void setUpModel();
    // The controls, the popups, the chart and the model to the widget.
    void connectControls();
    void getValuesForDate(const QDateTime& from, const QDateTime& to, const QString& path,
        QVector<double>& values, QVector<QVariantMap>& datas) const;
    // Puts the parameter's value zones on the value axis; lo and hi come out as their range.
    void setValueZones(int parameter, double& lo, double& hi);
    void showPopup(DatefilterPopup* popup, QToolButton* button, const QDate& date);
    // Shows or hides the note on sessions outside the range.
    void updateOutsideLabel();

    QPlotWidget* m_plotWidget;
    DateComboWidget* m_birthdayEdit;
    QPlotNumericAxis* m_yAxis;
    QPlotSymbolicAxis* m_xAxis;
    QPlotPointsArray* m_physicalPlot;
    QPlotPointsArray* m_emotionalPlot;
    QPlotPointsArray* m_intellectualPlot;
    QPlotMultiPointsArray* m_valuesPlot;
    QToolButton* m_dateBeginButton;
    QToolButton* m_dateEndButton;
    DatefilterPopup* m_dateBeginPopup;
    DatefilterPopup* m_dateEndPopup;
    QComboBox* m_parameterBox;
    ExperimentPropertyModel* m_model;
    InformationLabel* m_errorLabel;
    InformationLabel* m_outsideLabel;
    OverlayWidget* m_loadingOverlay;
    ContentSource* m_spanSource;
    bool m_rangeChosen = false;
    // The range when the card's sessions were asked for.
    QPair<QDate, QDate> m_spanAskedFor;
    // The days of the card's sessions, in order; empty until the service told them.
    QVector<QDate> m_sessionDays;
};
