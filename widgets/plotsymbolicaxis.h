#pragma once

#include "widgets/plotaxis.h"

#include <QStringList>

#include <functional>

class QFontMetrics;

// One mark per category label, in display order. A labeller, where set, chooses the labels
// drawn from the room the marks have, so that labels too many for it thin out instead of
// running into each other.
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

    // The labels to draw, one per mark (missing ones are drawn empty), given the font they
    // are drawn in and the width of one mark in pixels.
    using Labeller = std::function<QStringList(const QFontMetrics& metrics, double markWidth)>;
    void setLabeller(Labeller labeller) { m_labeller = std::move(labeller); }
    // The labeller's labels for that room; without a labeller the labels set.
    QStringList drawnLabels(const QFontMetrics& metrics, double markWidth) const;

private:
    QStringList m_labels;
    Labeller m_labeller;
};
