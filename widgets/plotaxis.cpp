/*
 * Carries the name, kind and drawing switches of a chart axis; concrete axes supply the marks and
 * labels.
 */
#include "widgets/plotaxis.h"

QPlotAxis::QPlotAxis(const QString& name, Type type)
    : m_name(name)
    , m_type(type)
{
}

QPlotAxis::QPlotAxis(const QPlotAxis& other)
    : m_name(other.m_name)
    , m_type(other.m_type)
    , m_showGridLines(other.m_showGridLines)
    , m_showLabels(other.m_showLabels)
{
}

QPlotAxis::~QPlotAxis() = default;
