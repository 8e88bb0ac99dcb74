#pragma once

#include "reports/report.h"

// The comparison report over several full-scan sessions. CompareReportModel::fill gives it the
// sessions, the sections and the pictures the comparison window draws: "aura<i>.png" and
// "chakras<i>.png" for every session i (from 0), "params.png" and "biorhythms.png", with
// PARAMSHEIGHT.
class PvCompareReport : public Report
{
    Q_OBJECT

public:
    explicit PvCompareReport(QObject* parent = nullptr);

protected:
    void prepareReport() override;
};
