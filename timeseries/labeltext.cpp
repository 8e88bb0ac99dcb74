#include "timeseries/labeltext.h"

#include "timeseries/timeserieskeys.h"

#include <QRegularExpression>

QString cleanLabelText(const QString& text)
{
    QString clean = text;
    clean.remove(TimeSeriesKeys::ExpDataSplitter);
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    clean.replace(lineBreaks, QStringLiteral(" "));
    clean.replace(QLatin1Char(';'), QLatin1Char(','));
    // Removing the splitter may have joined a new one out of its remains.
    while (clean.contains(TimeSeriesKeys::ExpDataSplitter))
        clean.remove(TimeSeriesKeys::ExpDataSplitter);
    return clean;
}
