#pragma once

#include "widgets/plotaxis.h"

#include <QStringList>

// One mark per category label, in display order.
class QPlotSymbolicAxis : public QPlotAxis
{
public:
    QPlotSymbolicAxis(const QString& name, const QStringList& labels);
    QPlotSymbolicAxis(const QPlotSymbolicAxis& other);

    QPlotAxis* clone() const override;
    int getMarksNumber() const override { return m_labels.size(); }
    // The label at the index; empty outside the list.
    QString getMarkLabel(int index) const override { return m_labels.value(index); }

    void setMarkLabels(const QStringList& labels);
    QStringList getMarkLabels() const { return m_labels; }

private:
    QStringList m_labels;
};
