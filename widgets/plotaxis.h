#pragma once

#include <QString>

// One axis of a chart: how many marks it shows, what each mark says and how it is drawn.
class QPlotAxis
{
public:
    enum Type { Numeric = 0, Symbolic = 1 };

    QPlotAxis(const QString& name, Type type);
    // Copies everything but the always-show-labels flag.
    QPlotAxis(const QPlotAxis& other);
    QPlotAxis& operator=(const QPlotAxis&) = delete;
    virtual ~QPlotAxis();

    virtual QPlotAxis* clone() const = 0;
    virtual int getMarksNumber() const = 0;
    virtual QString getMarkLabel(int index) const = 0;

    Type getType() const { return m_type; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    bool needToShowGridLines() const { return m_showGridLines; }
    void showGridLines(bool show) { m_showGridLines = show; }
    bool needToShowLabels() const { return m_showLabels; }
    void showLabels(bool show) { m_showLabels = show; }
    bool needToAlwaysShowLabels() const { return m_alwaysShowLabels; }
    void alwaysShowLabels(bool show) { m_alwaysShowLabels = show; }

private:
    QString m_name;
    Type m_type;
    bool m_showGridLines = false;
    bool m_showLabels = false;
    bool m_alwaysShowLabels = false;
};
