#pragma once

#include "app/colortable.h"
#include "widgets/plotwidget.h"

#include <QStringList>
#include <QVector>

class QPlotNumericAxis;
class QPlotSymbolicAxis;

// The energy of one organ: left side, right side and balance (100 is perfect).
struct EnergyBalanceValue
{
    double left = 0;
    double right = 0;
    double balance = 0;
};

// The left and right energy of paired organs as pairs of bars over five energy zones. Organs
// whose balance is 80 or more are drawn pale.
class EnergyBalancePlot : public QPlotWidget
{
    Q_OBJECT

public:
    static constexpr double PaleBalance = EvenBalance;

    explicit EnergyBalancePlot(QWidget* parent = nullptr);

    void setShowXLabels(bool show);
    void setXAxisTitle(const QString& title);
    void addLRValues(const QStringList& names, const QVector<EnergyBalanceValue>& values);

    // The Y axis end for the largest energy: rounded up to a whole number, 0 without values.
    static double axisEndFor(double maximum);
    // Whether an organ's bars are drawn pale.
    static bool isPale(double balance) { return balance >= PaleBalance; }

    QPlotSymbolicAxis* xAxis() const;
    QPlotNumericAxis* yAxis() const;
};
