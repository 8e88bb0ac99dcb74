#pragma once

#include "reports/report.h"

#include <QString>

// The full energy report of one full-scan session: energy field, distribution, centres,
// biorhythms and the recommended products. FullReportModel::fill gives it the sections, the
// values read from the session and the pictures the full-scan window draws ("aura.png",
// "params.png", "chakras.png", "biorhythms.png", ...) with PARAMSHEIGHT.
class PvFullReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString products READ products WRITE setProducts NOTIFY productsChanged)

public:
    explicit PvFullReport(QObject* parent = nullptr);

    // Whether the report may show the biorhythms (the user's choice); they need a birthday
    // as well. On at first.
    void setBiorhythmsWanted(bool wanted) { m_biorhythmsWanted = wanted; }
    bool biorhythmsWanted() const { return m_biorhythmsWanted; }
    // The HTML of the products page.
    QString products() const { return m_products; }
    void setProducts(const QString& products);

    // The product table of a products page: from its first "<table" to its last "</table>";
    // empty when it holds no table.
    static QString productTable(const QString& products);
    // Sets BRCURDATE and BIORHYTMSEXISTS for a person with that birthday.
    static void setBiorhythms(Report* report, const QDate& birthday);
    // Sets the names and bounds of the value zones that the explanations state, from the
    // rules the program labels and colours values by: the stress, energy and balance scales
    // of the zone catalogue, the energy colour rule and the even balance.
    static void setZoneRanges(Report* report);

signals:
    void productsChanged();

protected:
    void prepareReport() override;

private:
    QString m_products;
    bool m_biorhythmsWanted = true;
};
