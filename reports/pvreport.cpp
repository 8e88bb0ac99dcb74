/*
 * Turns the product list JSON into table rows and puts them into the report as one table, or a
 * short text when there are none. productRows() does the conversion and reports every kind of
 * unusable input in the same way, by an empty string, which prepareReport() tests. pictureBox()
 * gives each picture its printed size.
 */
#include "reports/pvreport.h"

#include "app/changerule.h"
#include "app/htmlsafety.h"
#include "app/jsontext.h"
#include "app/utils.h"
#include "reports/reportkeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

PvReport::PvReport(QObject* parent)
    : Report(parent)
{
    setSettingsName(ReportKeys::key(ReportKeys::PvParamsReport));
    setTemplateName(ReportKeys::PvTemplate);
}

void PvReport::setJsonContent(const QString& json)
{
    ChangeRule::set(this, m_jsonContent, json, &PvReport::jsonContentChanged);
}

QSize PvReport::pictureBox(int width, int height)
{
    // Negative sides become 0, and scaled() returns the full target when a side is 0. Otherwise
    // the longer side becomes 100, also for smaller pictures: 300 x 200 gives 100 x 66 and 50 x 25
    // gives 100 x 50.
    return QSize(std::max(width, 0), std::max(height, 0)).scaled(100, 100, Qt::KeepAspectRatio);
}

QString PvReport::productRows(const QString& json)
{
    QJsonParseError error;
    const QJsonDocument document = JsonText::read(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QString();
    const QJsonValue items = document.object().value(QStringLiteral("items"));
    if (!items.isArray())
        return QString();

    QString rows;
    const QJsonArray array = items.toArray();
    for (const QJsonValue& entry : array) {
        const QJsonObject item = entry.toObject();
        const QJsonObject image = item.value(QStringLiteral("image")).toObject();
        // A side that is missing or not a whole number reads as 0, so such a picture gets the full
        // 100 x 100 box.
        const QSize box = pictureBox(image.value(QStringLiteral("width")).toInt(),
            image.value(QStringLiteral("height")).toInt());
        // Texts and addresses from the service are never markup; a description keeps only
        // its formatting.
        const QString url = htmlSpecialChars(item.value(QStringLiteral("url")).toString());
        rows += QLatin1String("<tr>");
        // The three values are passed in one arg() call on purpose. With chained calls, a "%2"
        // inside a picture address, as in "%2F", would be taken for the next placeholder.
        rows += QStringLiteral("<td><img src=\"%1\" width=\"%2\" height=\"%3\" /></td>")
                    .arg(htmlSpecialChars(image.value(QStringLiteral("url")).toString()),
                        QString::number(box.width()), QString::number(box.height()));
        rows += QLatin1String("<td>");
        rows += QStringLiteral("<h2>%1</h2>")
                    .arg(htmlSpecialChars(item.value(QStringLiteral("title")).toString()));
        rows += HtmlSafety::keepFormatting(item.value(QStringLiteral("description")).toString());
        rows += QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(url);
        rows += QLatin1String("</td>");
        rows += QLatin1String("</tr>");
    }
    return rows;
}

void PvReport::prepareReport()
{
    Report::prepareReport();
    const QString rows = productRows(m_jsonContent);
    if (rows.isEmpty()) {
        // Set as text, so the translation is escaped. The table below is set as a value, which
        // also takes the key out of the escaped ones if an earlier build had put this text there.
        setReportText(ReportKeys::key(ReportKeys::ProductList), tr("List empty"));
        return;
    }
    setReportValue(ReportKeys::key(ReportKeys::ProductList),
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\" width=\"100%\">")
            + rows + QStringLiteral("</table>"));
}
