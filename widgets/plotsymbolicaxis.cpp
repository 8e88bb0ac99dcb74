/*
 * Keeps a list of category labels as axis marks and lets an optional labeller replace the texts at
 * drawing time.
 */
#include "widgets/plotsymbolicaxis.h"

QPlotSymbolicAxis::QPlotSymbolicAxis(const QString& name, const QStringList& labels)
    : QPlotAxis(name, Symbolic)
    , m_labels(labels)
{
}

QPlotSymbolicAxis::QPlotSymbolicAxis(const QPlotSymbolicAxis& other) = default;

QPlotAxis* QPlotSymbolicAxis::clone() const
{
    return new QPlotSymbolicAxis(*this);
}

void QPlotSymbolicAxis::setMarkLabels(const QStringList& labels)
{
    // Lists sharing one storage are equal, so the assignment would change nothing.
    if (m_labels.isSharedWith(labels))
        return;
    m_labels = labels;
}

QStringList QPlotSymbolicAxis::drawnLabels(const QFontMetrics& metrics, double markWidth) const
{
    return m_labeller ? m_labeller(metrics, markWidth) : m_labels;
}
