/*
 * Holds the frames of a series as table rows and derives moving-window statistics from them. Rows
 * arrive through append() with only their three measured values, and the statistics stay zero
 * until calc() fills them in, so calc() has to run before the table or its export is of full use.
 * data() and exportCSV() then only read what is stored. The caption list, the lookup in data() and
 * the value list in exportCSV() share one column order and must be changed together.
 */
#include "capture/calcresultsmodel.h"

#include "app/csvfile.h"
#include "app/utils.h"

#include <algorithm>
#include <cmath>

namespace {
// Columns 0 to 2 hold measured values that calc() leaves alone; its change signal starts here.
constexpr int FirstStatisticsColumn = 3;
// A mean this close to zero is not used as a divisor in calc().
constexpr double Tiny = 0.00001;

struct WindowStatistics
{
    double mean = 0;
    double range = 0;
    double sampleDeviation = 0;
};

// The statistics of the values of `length` rows ending at row `last`.
template<typename Value>
WindowStatistics windowStatistics(
    const QVector<ResultItem>& items, int last, int length, Value ResultItem::*field)
{
    WindowStatistics s;
    // Starting from a value of the window, not from zero, keeps the extremes right for values of
    // either sign.
    double low = items.at(last).*field;
    double high = low;
    double sum = 0;
    // The window must lie inside the table: last 10 with length 10 reads rows 1 to 10.
    for (int j = last - length + 1; j <= last; ++j) {
        const double v = items.at(j).*field;
        sum += v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    s.mean = sum / length;
    s.range = high - low;
    // The squares need the finished mean, hence a second pass over the same rows.
    double squares = 0;
    for (int j = last - length + 1; j <= last; ++j) {
        const double d = items.at(j).*field - s.mean;
        squares += d * d;
    }
    // Dividing by length - 1 needs a length of at least two. The values 1, 2, 3 have mean 2 and
    // squares 2, which gives sqrt(2 / 2) = 1.
    s.sampleDeviation = std::sqrt(squares / (length - 1));
    return s;
}
} // namespace

CalcResultsModel::CalcResultsModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(
          {QStringLiteral("Area"), QStringLiteral("Intensity"), QStringLiteral("Inner radius"),
              QStringLiteral("Mid Area(20)"), QStringLiteral("Mid Intensity(20)"),
              QStringLiteral("Mid Area(10)"), QStringLiteral("Mid Intensity(10)"),
              QStringLiteral("Diff Area,%"), QStringLiteral("Diff Intensity,%"),
              QStringLiteral("St.Dev(Area)"), QStringLiteral("St.Dev(Int)"),
              QStringLiteral("St.Dev(Area)/Mid(Area),%"), QStringLiteral("St.Dev(Int)/Mid(In),%")})
{
}

int CalcResultsModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_items.size();
}

int CalcResultsModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_headers.size();
}

QVariant CalcResultsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_items.size()
        || index.column() >= m_headers.size())
        return QVariant();
    const ResultItem& r = m_items.at(index.row());
    // Column c is found at c - 1, so column 3 gives reals[2], the 20-row mean area. The 0 only
    // holds the place of column 2, which the switch answers itself as an integer.
    const double reals[] = {r.intensity, 0, r.midArea20, r.midIntensity20, r.midArea10,
        r.midIntensity10, r.diffArea, r.diffIntensity, r.stDevArea, r.stDevIntensity,
        r.stDevAreaPercent, r.stDevIntensityPercent};
    switch (index.column()) {
    case 0:
        return r.area;
    case 2:
        return r.innerRadius;
    default:
        return shownNumber(reals[index.column() - 1]);
    }
}

QVariant CalcResultsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

// The rows must exist and count must be at least one, because the model is told the inclusive
// range row to row + count - 1.
bool CalcResultsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    return true;
}

void CalcResultsModel::append(int area, double intensity, int innerRadius)
{
    // The new row's index is the size before the append, so it is announced before the item goes
    // in.
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    ResultItem item;
    item.area = area;
    item.intensity = intensity;
    item.innerRadius = innerRadius;
    m_items.append(item);
    endInsertRows();
}

void CalcResultsModel::clear()
{
    // An empty table would announce the range 0 to -1, which beginRemoveRows() does not accept.
    if (m_items.isEmpty())
        return;
    removeRows(0, m_items.size());
}

void CalcResultsModel::calc()
{
    // Without rows the signal at the end would have no valid last cell.
    if (m_items.isEmpty())
        return;
    // The first window ends at row 10 (20), not 9 (19): row 0 belongs to no window.
    for (int i = ShortWindow; i < m_items.size(); ++i) {
        const WindowStatistics area = windowStatistics(m_items, i, ShortWindow, &ResultItem::area);
        const WindowStatistics intensity
            = windowStatistics(m_items, i, ShortWindow, &ResultItem::intensity);
        ResultItem& r = m_items[i];
        r.midArea10 = area.mean;
        r.midIntensity10 = intensity.mean;
        // The spread as a percentage of the mean: values from 190 to 210 with mean 200 give 100 *
        // 20 / 200 = 10. A mean near zero reports 100.
        r.diffArea = Tiny > std::fabs(area.mean) ? 100 : 100 * area.range / area.mean;
        r.diffIntensity
            = Tiny > std::fabs(intensity.mean) ? 100 : 100 * intensity.range / intensity.mean;
    }
    // A table of 20 rows or fewer never enters this loop, so its 20-row means and deviations keep
    // their earlier values.
    for (int i = LongWindow; i < m_items.size(); ++i) {
        const WindowStatistics area = windowStatistics(m_items, i, LongWindow, &ResultItem::area);
        const WindowStatistics intensity
            = windowStatistics(m_items, i, LongWindow, &ResultItem::intensity);
        ResultItem& r = m_items[i];
        r.midArea20 = area.mean;
        r.midIntensity20 = intensity.mean;
        r.stDevArea = area.sampleDeviation;
        r.stDevIntensity = intensity.sampleDeviation;
        // Here a mean near zero reports 0, unlike the 100 of the range columns. A deviation of 5
        // at mean 200 gives 2.5.
        r.stDevAreaPercent = std::fabs(area.mean) > Tiny ? 100 * r.stDevArea / area.mean : 0;
        r.stDevIntensityPercent
            = std::fabs(intensity.mean) > Tiny ? 100 * r.stDevIntensity / intensity.mean : 0;
    }
    // One signal covers the statistics columns of all rows, instead of one per row.
    emit dataChanged(
        index(0, FirstStatisticsColumn), index(m_items.size() - 1, m_headers.size() - 1));
}

bool CalcResultsModel::exportCSV(const QString& path) const
{
    CSVFile csv;
    if (!csv.open(path))
        return false;
    // The row number, counted from 1, is an extra first column that the model itself does not
    // have.
    csv << QStringLiteral("N");
    for (const QString& caption : m_headers)
        csv << CSVFile::separator() << caption;
    csv << CSVFile::endl();
    for (int i = 0; i < m_items.size(); ++i) {
        const ResultItem& r = m_items.at(i);
        csv << (i + 1) << CSVFile::separator() << r.area << CSVFile::separator() << r.intensity
            << CSVFile::separator() << r.innerRadius;
        // The order follows the captions, with the 20-row means before the 10-row ones. The
        // numbers are written as stored, without the shownNumber() step of data().
        for (double value : {r.midArea20, r.midIntensity20, r.midArea10, r.midIntensity10,
                 r.diffArea, r.diffIntensity, r.stDevArea, r.stDevIntensity, r.stDevAreaPercent,
                 r.stDevIntensityPercent})
            csv << CSVFile::separator() << value;
        csv << CSVFile::endl();
    }
    // The outcome of closing decides the result, so true is returned only after the file has been
    // closed successfully.
    return csv.close();
}
