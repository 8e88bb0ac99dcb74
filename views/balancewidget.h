#pragma once

#include "document/organsparams.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class DataFile;
class EnergyBalancePlot;
class QComboBox;
class QLabel;

// The energy of the paired organs of one session, left against right, for all systems or one
// of them, with a line naming the numbered organs under the chart.
class BalanceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BalanceWidget(QWidget* parent = nullptr);

    // Takes the session's organs result; with resetSelection the chart shows all systems,
    // else the same row of the selector. A session without the result empties the selector,
    // the chart and the label.
    void load(const DataFile* file, bool resetSelection = true);

    QString getCurrentSystem() const;
    QLabel* getLabel() const { return m_label; }
    QComboBox* selector() const { return m_selector; }
    EnergyBalancePlot* plot() const { return m_plot; }

    QPixmap getAsPixmap(QSize size, double scale, bool allSystems, bool withLabel);
    bool saveAsPicture(const QString& path, bool allSystems);

public slots:
    void currentIndexChanged(int index);

private:
    EnergyBalancePlot* m_plot;
    QComboBox* m_selector;
    QLabel* m_label;
    // Owned by its session record, which may go away before the view.
    QPointer<const OrgansParams> m_params;
};
