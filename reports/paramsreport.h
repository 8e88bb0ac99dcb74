#pragma once

#include "reports/report.h"

#include <QString>

// The computed parameters of one or more full-scan sessions side by side as tables: summary,
// chakras, doshas, yin and yang, organs and systems, fingers and sectors; each section only
// when the account shows that view. The caller sets CHAKRASHEADER (the chakra section's
// heading) before content().
class ParamsReport : public Report
{
    Q_OBJECT

public:
    // centers names the chakra rows after the nervous-system centres.
    explicit ParamsReport(bool centers, QObject* parent = nullptr);

    // Colours a number cell of the organs table by its energy zone (headings and names stay).
    static void energyCellProcessFunction(int row, int column, QString& attributes, QString& text);

protected:
    void prepareReport() override;

private:
    bool m_centers;
};
