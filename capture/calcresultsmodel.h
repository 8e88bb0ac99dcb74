#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// One frame of a service-form series with the moving-window statistics computed after it.
struct ResultItem
{
    int area = 0;
    double intensity = 0;
    int innerRadius = 0;
    double midArea20 = 0;
    double midIntensity20 = 0;
    double midArea10 = 0;
    double midIntensity10 = 0;
    double diffArea = 0;
    double diffIntensity = 0;
    double stDevArea = 0;
    double stDevIntensity = 0;
    double stDevAreaPercent = 0;
    double stDevIntensityPercent = 0;
};

// The frames of a capture series in the device service form, one row each: the glow area,
// mean intensity and inner radius, and after the series the means, ranges and deviations over
// the 10 and 20 rows ending at each row. Exported as CSV.
class CalcResultsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ShortWindow = 10;
    static constexpr int LongWindow = 20;

    explicit CalcResultsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    const ResultItem& item(int row) const { return m_items.at(row); }
    void append(int area, double intensity, int innerRadius);
    void clear();
    // Fills the statistics of every row from its windows.
    void calc();
    // Writes the table as CSV; false when the file could not be written.
    bool exportCSV(const QString& path) const;

private:
    QStringList m_headers;
    QVector<ResultItem> m_items;
};
